/*
 * Lets the player arrange the line-up in use, its engines, and the choice and names of the
 * line-ups. enter() makes an editor from the session, and the grid, the engine cells and the hero
 * picker then work on that one editor, so they need it to have run. Most changes to the heroes
 * redraw the grid and are posted at once; emptying the line-up waits for a later post or for
 * leavePage. Edits are refused while a request tied to this scene is in flight. Line-up names are
 * kept in the local key-value store.
 */
#include "areas/teams/BattleTeamScene.h"

#include <fmt/format.h>

#include "areas/teams/EngineDialog.h"
#include "areas/teams/LineUpGrid.h"
#include "kit/dialogs/MsgBox.h"
#include "kit/dialogs/TextEntry.h"
#include "kit/icons/HeroButton.h"
#include "kit/icons/Icons.h"
#include "platform/Ui.h"
#include "properties/GameData.h"
#include "properties/units/Look.h"
#include "properties/world/CampaignTables.h"
#include "session/Session.h"
#include "session/models/HeroRoster.h"
#include "session/models/PlayerProfile.h"
#include "session/models/TalentModel.h"
#include "session/models/UnlockState.h"
#include "shell/GuideRegistry.h"
#include "shell/Host.h"
#include "shell/MsgScene.h"
#include "shell/NodeHelpers.h"
#include "shell/routes/HeroRoutes.h"
#include "shell/routes/TeamRoutes.h"

namespace dw {
namespace {

constexpr GridGeometry kGrid{{57, 355}, {103, 103}};
constexpr int kLeaderPage = 2;
constexpr int kNameWidth = 6;
constexpr int kSetNameWidth = 4;
constexpr float kFrameScale = 1.2f;
constexpr Size kCellSize{85, 85};
constexpr Color kInUse{243, 188, 39};
constexpr Color kPlainText{239, 228, 200};

// Cells count from 0 in the code and from 1 in the layout: index 0 is "Image_Engine1".
std::string engineCellName(size_t index) {
  return fmt::format("Image_Engine{}", index + 1);
}

}  // namespace

void BattleTeamScene::onCreate() {
  loadLayout("BattleTeamLayerS.layout").setSize(page_);
  setSize(page_);
  panel_ = &child("TeamPanel");

  // Taps beside the open list fold it, and the button handlers do so first as well, so it does not
  // stay open over another action.
  child("BattleTeamLayerS").onClick([this] { resetDownList(false); });
  panel_->onClick([this] { resetDownList(false); });
  child("Text_TeamName").setEnabled(false);
  child("Image_Inputbg").onClick([this] {
    resetDownList(false);
    InputPopup();
  });
  child("Button_Team").onClick([this] { resetDownList(); });
  child("Layout_Team").onClick([this] { resetDownList(false); });
  for (int number = 1; number <= kTeams; ++number)
    child(fmt::format("Button_team{}", number)).onClick([this, number] { selectTeam(number); });
  resetDownList(false);

  child("Button_HeroDetail").onClick([this] { btnHeroDetailCallback(); });
  child("Button_TeamDetails").onClick([this] { btnTeamDetailCallback(); });
  child("Button_Change").onClick([this] { btnChangeHeroCallback(); });
  child("Button_Remove").onClick([this] { btnRemoveCallback(); });
  child("Button_Removeall").onClick([this] { btnRemoveallCallback(); });
  for (size_t cell = 0; cell < kEnginesPerTeam; ++cell)
    child(engineCellName(cell)).onClick([this, cell] { EngineCallback(static_cast<int>(cell) + 1); });
  publishToGuide();
}

// The guide gets functions and not a node, so it asks for the state of the moment. The target is
// null while the first engine cell is hidden, as it is until engines are unlocked.
void BattleTeamScene::publishToGuide() {
  GuideRegistry& guide = app().guide();
  guide.publishTarget("lineUp.engine1", *this, [this]() -> Node* {
    Node& cell = child(engineCellName(0));
    return cell.shown() ? &cell : nullptr;
  });
  guide.publishAction("lineUp.openEngine1", *this, [this] { EngineCallback(1); });
}

// The grid comes first because createHeroBtns makes the editor that createTeamEngine reads.
void BattleTeamScene::enter() {
  createHeroBtns();
  createTeamEngine();
  curSelect_ = 1;
  createDropDownList();
}

void BattleTeamScene::leavePage() {
  resetDownList(false);
  // There is no editor until enter() has run, so a page left before that sends nothing. This post
  // also carries a line-up that btnRemoveallCallback emptied.
  if (editor_) postTeamInfo();
}

// The grid.

void BattleTeamScene::createHeroBtns() {
  // Back to the first slot before the grid is drawn, since resetHeroBtns places the frame by
  // curSelect_. The editor is made anew, so edits not yet posted are dropped.
  curSelect_ = 1;
  editor_ = LineUpEditor::inUse(session());
  resetHeroBtns();
}

// Builds the whole grid again. The old nodes leave the panel, so cells_, frame_ and dragImage_ are
// refilled here, and no pointer to a cell may be kept across this call.
void BattleTeamScene::resetHeroBtns() {
  panel_->removeAllChildren();
  cells_.clear();
  for (int slot = 1; slot <= editor_->size(); ++slot) addCell(slot);
  // The editor's size counts open slots, not heroes. With 4 open, a locked cell stands at 5; at
  // kMaxTeamSize there is none.
  if (editor_->size() < static_cast<int>(kMaxTeamSize)) addLockedCell(editor_->size() + 1);
  // Layer 2 keeps the frame above the cells, and layer 3 below keeps the dragged picture above
  // both.
  frame_ = &panel_->add<Image>("hero_kuang2a_quvex.png").setScale(kFrameScale).setZOrder(2);
  frame_->setPosition(kGrid.centre(curSelect_)).setName("Image_Select");
  dragImage_ = &panel_->add<Image>().setZOrder(3);
  dragImage_->setSize(kCellSize).setOpacity(128).hide();
}

// Slots count from 1 and members fill them from the front: with 3 members, slots 1 to 3 show them
// and slot 4 is empty.
void BattleTeamScene::addCell(int slot) {
  const auto& members = editor_->members();
  std::unique_ptr<Button> icon;
  if (slot <= std::ssize(members)) {
    const TeamMember& member = members[slot - 1];
    icon = member.isProtagonist() ? createImageleaderHeroById(app(), session().myTalent.getmytalent())
                                  : HeroButton::create(app(), member.heroId, {.heroIndex = member.infoId});
  }
  const bool filled = icon != nullptr;
  if (!filled) icon = std::make_unique<Button>("tianjiakuang2_quvex.png");
  Button& cell = panel_->add(std::move(icon));
  cell.setName(fmt::format("Cell{}", slot)).setPosition(kGrid.centre(slot));
  // `filled` is fixed when the cell is built, so a change of members has to be followed by
  // resetHeroBtns.
  cell.onClick([this, slot, filled] { btnCallBack(slot, filled); });
  if (filled) cell.onTouch([this, slot](const Touch& touch) { dragCell(slot, touch); });
  cells_.push_back(&cell);
}

void BattleTeamScene::addLockedCell(int slot) {
  Image& cell = panel_->add<Image>("item_teamskill_bg_48.png");
  cell.setName("Image_Locked").setSize(kCellSize).setPosition(kGrid.centre(slot));
  cell.add<Text>(MY_STRING("pass"), 21).setStyle("caption").setPosition(42.5f, 70);
  addStageLabel(cell, session().unlocks.getNextRenshuPlace());
  cell.add<Text>(MY_STRING("unlock"), 21).setStyle("caption").setPosition(42.5f, 15);
  // The next unlock is looked up at the tap, not when the cell was drawn. If there is none, a
  // general text is shown.
  cell.onClick([this] {
    resetDownList(false);
    const UnlockState& unlocks = session().unlocks;
    const std::optional<int> next = unlocks.getNextRenshu();
    showMsgBoxOk(app(), inEveryLanguage([&] {
                   return next ? unlocks.getUnlockTips(unlock::kTeamSize + *next) : MY_STRING("lineUpLocked");
                 }));
  });
}

// The slot is selected before the picker opens, because btnChangeHeroCallback works on curSelect_.
void BattleTeamScene::btnCallBack(int slot, bool filled) {
  resetDownList(false);
  curSelect_ = slot;
  frame_->setPosition(kGrid.centre(slot));
  if (!filled) btnChangeHeroCallback();
}

// Bound to filled cells only, which is why `slot` can index the members without a check. A hero or
// talent missing from its table gives an empty picture path.
void BattleTeamScene::dragCell(int slot, const Touch& touch) {
  const auto portrait = [this, slot]() -> std::string {
    const TeamMember& member = editor_->members()[slot - 1];
    if (member.isProtagonist()) {
      const TalentBase* talent = data().QX_TALENT.find(session().myTalent.getmytalent());
      return talent ? getCharImgPath(*talent) : "";
    }
    const HeroBase* hero = data().QX_M_HERO.find(member.heroId);
    return hero ? getCharImgPath(*hero) : "";
  };
  const std::optional<Vec2> point = drag_.follow(touch, *panel_, *dragImage_, portrait);
  // Tested after the drag was followed, so the picture moves with the finger even during a
  // request; just the drop is refused.
  if (!point || !editable()) return;
  const std::optional<int> target =
      dropSlot(kGrid, *point, slot, static_cast<int>(editor_->members().size()));
  // A drop on no slot, or a move that the editor refuses, changes and sends nothing.
  if (!target || !editor_->move(slot, *target)) return;
  // The selection goes along with the moved hero, and is set first because the redraw places the
  // frame by it.
  curSelect_ = *target;
  resetHeroBtns();
  postTeamInfo();
}

// The buttons.

void BattleTeamScene::btnChangeHeroCallback() {
  resetDownList(false);
  const std::optional<TeamMember> replaced = editor_->memberAt(curSelect_);
  // The protagonist cannot be swapped out, so this shows the details instead.
  if (replaced && replaced->isProtagonist()) return btnHeroDetailCallback();
  // The picker gets a function that hands out the editor, null while a request runs, so it can
  // find out at the moment of the choice whether a change is allowed. An empty `replaced` means
  // that a free slot is being filled.
  pickHero(
      app(), *this, [this] { return editable() ? &*editor_ : nullptr; }, replaced,
      [this] {
        resetHeroBtns();
        postTeamInfo();
      },
      [this] { RemoveChangeHero(); });
}

void BattleTeamScene::btnRemoveCallback() {
  resetDownList(false);
  if (!editable()) return;
  const std::optional<TeamMember> member = editor_->memberAt(curSelect_);
  if (!member) return;
  // The protagonist stays in the line-up; the player is told so and nothing is sent.
  if (member->isProtagonist()) return showMsg(MY_STRING("removetips"));
  if (!editor_->remove(*member)) return;
  resetHeroBtns();
  postTeamInfo();
}

// Redraws without posting, unlike the removal of one hero. If another edit posts before the page
// is left, it carries this change too.
void BattleTeamScene::btnRemoveallCallback() {
  resetDownList(false);
  if (!editable()) return;
  // The close of the page sends it.
  editor_->removeAll();
  resetHeroBtns();
}

void BattleTeamScene::btnHeroDetailCallback() {
  resetDownList(false);
  const std::optional<TeamMember> member = editor_->memberAt(curSelect_);
  if (!member) return;
  // The protagonist's details are a page of the main scene and not a route of their own.
  if (member->isProtagonist()) {
    if (Host* host = app().mainScene()) host->btnHeroMainCallback(kLeaderPage);
    return;
  }
  // Both ids are needed to find the hero in the roster, and one no longer there opens nothing. The
  // buttons are refreshed on closing, as the hero may have changed meanwhile.
  if (const MyHero* hero = session().myHero.find(member->heroId, member->infoId))
    app().open(route::HeroDetail{.hero = *hero, .onClose = guard([this] { RemoveChangeHero(); })});
}

void BattleTeamScene::btnTeamDetailCallback() {
  resetDownList(false);
  app().open(route::OwnTeamDetail{.members = editor_->members()});
}

// Updates the hero buttons in place, without a new grid, so selection and cells stay. The cast
// passes over cells of another kind, such as empty ones.
void BattleTeamScene::RemoveChangeHero() {
  for (Node* cell : cells_) {
    if (auto* hero = dynamic_cast<HeroButton*>(cell)) hero->update_hero();
  }
}

// Line-ups and their names.

void BattleTeamScene::selectTeam(int number) {
  resetDownList(false);
  if (!editable()) return;
  // Shows the chosen name ahead of the answer; `stay` puts the former one back on an error reply
  // or a failed request.
  setDownList(names_[number - 1]);
  // Only an accepted switch changes line-up.
  const auto stay = [this] { setDownList(currentName_); };
  // One request carries both the edits of the present line-up and the number of the next, so
  // changes not yet posted are sent before the switch.
  dw::postTeamInfo(session(), editor_->lineUp(), EngineSetsMode::Send,
                   {.nextInUse = number,
                    .onReply = guard([this, number, stay](const pb::ResponseCommand& reply) {
                      if (reply.has_errorcommand()) return stay();
                      // Must come before createHeroBtns, which takes its editor from the line-up
                      // that the session holds as in use.
                      session().myTeam.setUsingTeamByIndex(number);
                      createHeroBtns();
                      createTeamEngine();
                      createDropDownList();
                    }),
                    .options = {.gate = this, .onFailure = guard(stay)}});
  // Runs right after the request is made, without waiting for the reply; `true` keeps it from
  // posting again.
  setEngine(true);
}

bool BattleTeamScene::editable() const {
  return !netcmd().inFlight(*this);
}

void BattleTeamScene::createDropDownList() {
  KeyValueStore& store = app().keyValueStore();
  const int64_t userId = session().myCommon._id;
  // Clamped because it indexes names_: a stored 0 becomes 1 and reads names_[0].
  const int inUse = std::clamp(session().myTeam.usingTeamIndex, 1, kTeams);
  for (int number = 1; number <= kTeams; ++number) {
    // A line-up without a saved name gets the word for team and its number, so line-up 2 ends in
    // 2.
    names_[number - 1] =
        loadTeamName(store, userId, number).value_or(MY_STRING("team") + std::to_string(number));
    auto& entry = child<Text>(fmt::format("Text_team{}", number));
    limitString(entry, names_[number - 1], kNameWidth);
    // The line-up in use stands out in the list.
    entry.setColor(number == inUse ? kInUse : kPlainText);
  }
  currentName_ = names_[inUse - 1];
  showCurrentName();
}

// Without a saved name the title shows a general text, while the list's button still shows
// currentName_, such as the numbered one. The cast to void gives both branches the same type.
void BattleTeamScene::showCurrentName() {
  const int inUse = std::clamp(session().myTeam.usingTeamIndex, 1, kTeams);
  const bool named = loadTeamName(app().keyValueStore(), session().myCommon._id, inUse).has_value();
  auto& label = child<Text>("Text_TeamName");
  named ? limitString(label, currentName_, kNameWidth) : void(label.setTextKey("teamnamedefault"));
  setDownList(currentName_);
}

// No value flips the list, as Button_Team does; a value sets it outright.
void BattleTeamScene::resetDownList(std::optional<bool> visible) {
  Node& list = child("Layout_Team");
  list.setVisible(visible.value_or(!list.visible()));
}

void BattleTeamScene::setDownList(const std::string& name) {
  limitString(child<Text>("Text_Sort"), name, kNameWidth);
}

void BattleTeamScene::InputPopup() {
  if (!editable()) return;
  const auto onName = [this](const std::string& name) {
    // Asked again at confirmation, since a request may have started while the box was open. An
    // empty name keeps the old one.
    if (name.empty() || !editable()) return;
    const int inUse = std::clamp(session().myTeam.usingTeamIndex, 1, kTeams);
    // Saved before showCurrentName runs, because that reads the store to tell whether the line-up
    // has a name.
    saveTeamName(app().keyValueStore(), session().myCommon._id, inUse, name);
    names_[inUse - 1] = name;
    limitString(child<Text>(fmt::format("Text_team{}", inUse)), name, kNameWidth);
    currentName_ = name;
    showCurrentName();
  };
  showTextEntry(app(), {.title = MY_STRING("lineUpRename"),
                        .placeholder = MY_STRING("teamnamedefault"),
                        .text = currentName_,
                        .maxLength = kLongestName,
                        .refuseFiltered = true,
                        .onText = closeAndTake(guard(onName))});
}

// Engines.

void BattleTeamScene::createTeamEngine() {
  // While engines are locked, the tip takes the place of the cells.
  const UnlockState& unlocks = session().unlocks;
  const bool open = unlocks.unlockTarget(unlock::kEngines);
  child("Lock_Tips").setVisible(!open);
  if (!open)
    child<Text>("Text_LockTips").setTextBy(inEveryLanguage([&] {
      return unlocks.getUnlockTips(unlock::kEngines);
    }));
  for (size_t cell = 0; cell < kEnginesPerTeam; ++cell) child(engineCellName(cell)).setVisible(open);
  // An engine that the table lacks is replaced by "0" in the editor itself, so a later post does
  // not send the unknown id.
  for (ComposeSkillSet& set : editor_->skills()) {
    if (set.hasEngine() && !data().QX_ENGINE.find(set.icon)) set.icon = EngineId("0");
  }
  setEngine(true);
}

// Draws the cells and tidies the editor's sets on the way. With `nopost` false it also posts;
// postTeamInfo calls it back with true, which keeps the two from calling each other without end.
void BattleTeamScene::setEngine(bool nopost) {
  EngineSets& sets = editor_->skills();
  for (size_t cell = 0; cell < kEnginesPerTeam; ++cell) {
    ComposeSkillSet& set = sets[cell];
    Node& node = child(engineCellName(cell));
    Node& image = node.child("image");
    image.removeAllChildren();
    auto& label = node.child<Text>("Text_Engine");
    const std::string fallback = MY_STRING(fmt::format("engine{}", cell + 1));
    const EngineRow* engine = set.hasEngine() ? data().QX_ENGINE.find(set.icon) : nullptr;
    if (!engine) {
      // Replaces the whole set, so a name left from a former engine goes too.
      set = {.icon = EngineId("0")};
      label.setText(fallback);
      image.add<Image>("tianjiakuang2_quvex.png").setPosition(image.width() / 2, image.height() / 2);
      continue;
    }
    image.add(createEngineIcon(*engine)).setPosition(image.width() / 2, image.height() / 2);
    // Written into the set and not just shown, so the default name goes out with the next post.
    if (set.name.empty()) set.name = fallback;
    limitString(label, set.name, kSetNameWidth);
  }
  if (!nopost) postTeamInfo();
}

// Sends the line-up as the editor holds it, then redraws the engines. The dw:: prefix is needed
// because this method hides the free function of the same name.
void BattleTeamScene::postTeamInfo() {
  if (!editable()) return;
  // The edits on screen, sent as the page is left too: no tap to make again.
  dw::postTeamInfo(session(), editor_->lineUp(), EngineSetsMode::Send,
                   {.options = {.kind = PostKind::Result}});
  setEngine(true);
}

// `cell` counts from 1. Visibility is tested here because the guide's action calls this without a
// tap, so a hidden cell would not stop it.
void BattleTeamScene::EngineCallback(int cell) {
  if (!editable() || !child(engineCellName(static_cast<size_t>(cell) - 1)).visible()) return;
  engineDialog_ = openDialog<EngineDialog>(app(), *this, cell);
}

}  // namespace dw
