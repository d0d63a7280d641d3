/*
 * Runs the line-up list: it shows the line-up in use, levels heroes while a finger holds their
 * button, and swaps or removes members. The rows come from an editor that is copied from the
 * session; edits change that copy, which is then posted as a whole. Signals from the host, the
 * session and the language lead back to the same redraw, which reuses the rows already made. Rows
 * are found by member whenever they are needed, since a rewrite can put another member in them.
 */
#include "areas/teams/TeamScene.h"

#include <fmt/format.h>

#include <algorithm>

#include "areas/teams/TeamListItem.h"
#include "core/Strings.h"
#include "platform/Ui.h"
#include "properties/units/Growth.h"
#include "session/Session.h"
#include "session/models/HeroRoster.h"
#include "session/models/UnlockState.h"
#include "shell/GuideRegistry.h"
#include "shell/Host.h"
#include "shell/MsgScene.h"
#include "shell/NodeHelpers.h"
#include "shell/Sound.h"
#include "shell/routes/HeroRoutes.h"

namespace dw {
namespace {

// Marks the repeating action of a hold, so that stopping it leaves the scene's other actions
// running.
constexpr int kHoldTag = 1;
constexpr double kHoldSeconds = .1;
constexpr float kButtonGroupSeconds = 3.5f;
constexpr float kAffordableCheckSeconds = .25f;
constexpr int kLeaderPage = 2;

}  // namespace

void TeamScene::onCreate() {
  loadLayout("TeamScene.layout").setSize(area_);
  setSize(area_);
  listview_ = &child<ListView>("ListView");
  // The list, the leveler and the first editor have to be in place before the guide and the
  // signals below can call in.
  leveler_.emplace(session());
  updateTeamInfo();
  publishToGuide();

  if (Host* host = app().mainScene()) host->heroesChanged.connect(*this, [this] { updateTeamInfo(); });
  stringStore().languageChanged.connect(*this, [this] { showRows(); });
  // Any exchange may bring a slot, a recruit, shards or the leader's experience.
  session().events.zhanliUpdated.connect(*this, [this](int64_t) { checkUnlockTeam(); });
  // Idle income arrives without one.
  scheduleBySecond(
      *this, [this](float) { std::ranges::for_each(rows_, &TeamListItem::refreshAffordable); },
      kAffordableCheckSeconds);
}

void TeamScene::publishToGuide() {
  GuideRegistry& guide = app().guide();
  // Scrolls the row into view before handing it over; null when there is no such row yet.
  const auto inView = [this](size_t number) {
    TeamListItem* item = row(number);
    if (item) listview_->reveal(*item);
    return item;
  };
  for (size_t number = 1; number <= 3; ++number)
    guide.publishTarget(fmt::format("lineUp.row{}", number), *this, [=] { return inView(number); });
  guide.publishTarget("lineUp.levelup2", *this, [inView]() -> Node* {
    const TeamListItem* item = inView(2);
    return item ? item->levelUpButton() : nullptr;
  });
  guide.publishAction("lineUp.levelup2", *this, [this] {
    // Index 1 is the second member, and a line-up with fewer has nothing to level here.
    if (editor_->members().size() >= 2) levelup(editor_->members()[1]);
  });
  guide.publishAction("lineUp.addHero", *this, [this] { btnChangeHeroCallback(); });
  guide.publishAction("lineUp.leader", *this, [this] { LeaderbtnGoCallback(); });
  guide.publishAction("lineUp.openEditor", *this, [this] {
    if (Host* host = app().mainScene()) host->btnHeroMainCallback(1);
  });
}

void TeamScene::updateTeamInfo() {
  LineUpEditor current = LineUpEditor::inUse(session());
  // The buttons belong to a row whose member may have moved, so they go when the members differ.
  // An unchanged line-up keeps them open.
  if (editor_ && editor_->members() != current.members()) buttonGroup_.remove();
  editor_ = std::move(current);
  showRows();
}

void TeamScene::checkUnlockTeam() {
  // A different number of open slots means that the editor is out of date and must be taken from
  // the session again; otherwise redrawing is enough.
  if (editor_->size() != session().unlocks.getUnlockRenshu()) return updateTeamInfo();
  showRows();
}

void TeamScene::showRows() {
  HeroRoster& roster = session().myHero;
  // One row more than the open slots, for the locked one, up to kMaxTeamSize. Rows are added but
  // not taken away.
  const auto slots = static_cast<size_t>(editor_->size());
  while (rows_.size() < std::min(slots + 1, kMaxTeamSize)) rows_.push_back(&addRow());

  size_t next = 0;
  // Starts with the whole roster and loses one for each hero shown; the leader does not count.
  // With 10 heroes and 3 of them in the line-up, 7 are left for the open slots.
  size_t benched = roster.data.size();
  for (const TeamMember& member : editor_->members()) {
    // A member whose hero is gone takes no row, so those after it move up and an open slot appears
    // at the end.
    if (member.isProtagonist()) {
      rows_[next++]->showLeader();
    } else if (const MyHero* hero = roster.getHerobyIdAndIndex(member.heroId, member.infoId)) {
      rows_[next++]->showHero(*hero);
      --benched;
    }
  }
  for (; next < rows_.size(); ++next)
    next < slots ? rows_[next]->showAdd(benched) : rows_[next]->showLocked();
}

TeamListItem& TeamScene::addRow() {
  auto& item = addView<TeamListItem>(
      *listview_,
      TeamListItem::Handlers{.iconTapped = [this](const TeamMember& member) { btnGoCallback(member); },
                             .rowTapped = [this](const TeamMember& member) { ShowButtonGroup(member); },
                             .levelUpPressed = [this](const TeamMember& member) { startHold(member); },
                             .levelUpReleased = [this] { stopHold(); },
                             .addTapped = [this] { btnChangeHeroCallback(); }});
  // The row joins rows_ after this returns, hence the + 1.
  item.setName(fmt::format("Row{}", rows_.size() + 1));
  return item;
}

TeamListItem* TeamScene::row(size_t number) const {
  return number >= 1 && number <= rows_.size() ? rows_[number - 1] : nullptr;
}

TeamListItem* TeamScene::rowOf(const TeamMember& member) const {
  const auto found =
      std::ranges::find_if(rows_, [&](const TeamListItem* item) { return item->member() == member; });
  return found == rows_.end() ? nullptr : *found;
}

void TeamScene::startHold(const TeamMember& member) {
  const auto check = [this, member](bool repeat) {
    // A tick is skipped while an answer is still due, so a hold goes no faster than the replies.
    // The first press is not held back.
    if (repeat && leveler_->waiting()) return;
    // Looked up on each tick, because the last reply may have raised the level to the cap or the
    // hero may be gone.
    const MyHero* hero = session().myHero.find(member.heroId, member.infoId);
    if (hero && hero->heroLv < heroLevelCap(data(), hero->star)) return levelup(member, repeat);
    // At the cap the hold ends and the star-up page opens; for a hero that is gone it just ends.
    stopHold();
    if (hero) starup(member);
  };
  stopHold();
  // Otherwise a finger that slips during the hold would scroll the list.
  listview_->setScrollEnabled(false);
  // The delay comes first, so the first repeat falls .1 seconds after the press, which is handled
  // at once below.
  run(act::repeatForever(act::sequence(act::delay(kHoldSeconds), act::call([check] { check(true); }))),
      kHoldTag);
  // Has to follow run: at the cap this call stops the hold, and an action started after it would
  // go on repeating.
  check(false);
}

// Also called with no hold running, as on a press or a failed single level; it then merely allows
// scrolling.
void TeamScene::stopHold() {
  stopActions(kHoldTag);
  listview_->setScrollEnabled(true);
}

void TeamScene::levelup(const TeamMember& member, bool repeat) {
  const MyHero* hero = session().myHero.find(member.heroId, member.infoId);
  if (!hero) return;
  const bool sent = leveler_->levelup(
      *hero, *this,
      [this, member](HeroLeveler::Result result) {
        app().sound().playSound(result.refused ? "click_disable" : "SE_Lvup");
        // The reply may come after a redraw, so the row is looked up now, and the effect is
        // skipped when the member has none.
        if (TeamListItem* item = rowOf(member); item && !result.refused) item->playEffect(result.powerGained);
      },
      repeat);
  // A hold would say that the player is read ten times a second.
  if (!sent) stopHold();
}

void TeamScene::starup(const TeamMember& member) {
  app().open(route::StarUp{.hero = member, .onClose = guard([this] { showRows(); })});
}

void TeamScene::btnGoCallback(const TeamMember& member) {
  if (member.isProtagonist()) return LeaderbtnGoCallback();
  if (const MyHero* hero = session().myHero.find(member.heroId, member.infoId))
    app().open(route::HeroDetail{.hero = *hero, .onClose = guard([this] { updateTeamInfo(); })});
}

void TeamScene::LeaderbtnGoCallback() {
  if (Host* host = app().mainScene()) host->btnHeroMainCallback(kLeaderPage);
}

void TeamScene::ShowButtonGroup(const TeamMember& member) {
  // One group at a time: a second tap, even on the same row, starts a new one with a full 3.5
  // seconds.
  buttonGroup_.remove();
  TeamListItem* item = rowOf(member);
  if (!item) return;
  Layout& group = item->add<Layout>("TeamlistitemButtonGroup.layout").setZOrder(30);
  buttonGroup_ = group;
  group.playTimeline("show");
  group.after(kButtonGroupSeconds, [&group] { group.remove(); });
  group.child("Button_leave").onClick([this, member] {
    buttonGroup_.remove();
    // Nothing is posted when the editor refuses to remove the member.
    if (editor_->remove(member)) postEdit();
  });
  group.child("Button_change").onClick([this, member] {
    buttonGroup_.remove();
    btnChangeHeroCallback(member);
  });
}

void TeamScene::btnChangeHeroCallback(const std::optional<TeamMember>& replaced) {
  const auto onPick = [this, replaced](const TeamMember& hero) {
    // The pick goes to the editor as it is by then, while the picker's own check below uses a copy
    // from the moment it opened.
    const LineUpEditor::Pick result = editor_->pick(hero, replaced);
    if (result == LineUpEditor::Pick::TooManyCopies) showMsg(MY_STRING("hero3tips"));
    if (result == LineUpEditor::Pick::Done) postEdit();
  };
  app().open(route::HeroPicker{
      .onPick = guard(onPick),
      .checkInTeam = [editor = *editor_](const TeamMember& hero) { return editor.checkInTeam(hero); }});
}

// Called after editor_ has taken a change, since what goes out is the whole line-up and not the
// difference.
void TeamScene::postEdit() {
  // The pick on screen: no tap to make again.
  postTeamInfo(session(), editor_->lineUp(), EngineSetsMode::Keep, {.options = {.kind = PostKind::Result}});
  // The strip's walkers follow, and so do these rows.
  if (Host* host = app().mainScene()) host->updateHero();
}

}  // namespace dw
