/*
 * Shows one hero on a whole screen and, for the player's own, starts the actions that change it.
 * Three setters choose the mode through isPokedex_, other_, heroIndex_ and heroPos_, and end in
 * setHeroInfo, which draws the parts from one record. Changes to an own hero go through a dialog,
 * the leveler or a direct request, and refreshHeroInfo then reads the roster again. heroIndex_ is
 * set only in the own mode, and the button handlers use that to do nothing in the others. Holding
 * the level button repeats holdStep until the release, the level cap or a step that sends nothing
 * ends it.
 */
#include "areas/heroes/HeroDetailScene.h"

#include <fmt/format.h>

#include <utility>

#include "areas/heroes/AdvanceDialog.h"
#include "areas/heroes/HeroDetail.h"
#include "areas/heroes/HeroPanels.h"
#include "areas/heroes/StarUp.h"
#include "battle/TeamBuilder.h"
#include "common/Constants.h"
#include "kit/gear/ChangeEquipDialog.h"
#include "kit/icons/Icons.h"
#include "kit/rewards/Celebrations.h"
#include "platform/Ui.h"
#include "properties/GameData.h"
#include "properties/items/Equipment.h"
#include "properties/units/Growth.h"
#include "protocol/envelope.proto.h"
#include "protocol/heroes.proto.h"
#include "session/Session.h"
#include "session/models/HeroRoster.h"
#include "session/models/PlayerData.h"
#include "session/rules/LineUps.h"
#include "session/rules/Possessions.h"
#include "shell/GuideRegistry.h"
#include "shell/MsgScene.h"
#include "shell/Sound.h"
#include "shell/routes/KitRoutes.h"

namespace dw {
namespace {

// Lets stopActions end the hold's repeat alone, and not other actions of this node.
constexpr int kHoldTag = 1;
constexpr double kHoldSeconds = .1;
constexpr float kModelScale = 1.8f;
constexpr float kStarGap = 38;
constexpr float kEquipSize = 90;
constexpr Color kGreyLabel{42, 49, 48};
constexpr float kListFoot = 20;

const SkillBarGroups kBars{.active = "Layout_Skill",
                           .team = "Layout_Skill_Team",
                           .passive = "Layout_Skill_0",
                           .bar = "skilllayer",
                           .iconOnly = true};

void pulse(Node& dot) {
  // One beat takes 0.8 seconds: 0.4 up to full size and 0.4 down to 0.8 of it. It has no end, so
  // it is started once for each dot, and the fills only switch the dots' visibility.
  dot.run(act::repeatForever(act::sequence(act::scaleTo(.4, 1), act::scaleTo(.4, .8f))));
}

/// Whether the player has a piece that the hero could put on and nobody wears.
bool hasSpareWeapon(const Session& session, const MyHero& hero) {
  const int position = session.context.data.QX_M_HERO.at(hero.heroId).position;
  return std::ranges::any_of(session.myData.equipment, [&](const auto& entry) {
    const UserEquipment& piece = entry.second;
    return !piece.isWorn() && Equiptype(session.context.data, piece.type, position);
  });
}

}  // namespace

void HeroDetailScene::onCreate() {
  loadLayout("HeroDetailLayerS.layout");
  // Has to exist before the level button is touched, as holdStep and btnLevelupClick use it
  // without a test.
  leveler_.emplace(session());
  child("Button_Return").onClick([this] { close(); });
  // The last argument is true only for the player's own hero, and makes the detail dialog close
  // once that hero is gone.
  child("Button_Detail").onClick([this] { openDialog<HeroDetail>(app(), hero_, !isPokedex_ && heroIndex_); });
  child("Button_AddStar").onClick([this] { btnStarupClick(); });
  child("Button_SkillLevelup").onClick([this] { btnSkillupClick(); });
  child("Button_Advance").onClick([this] { btnAdvanceClick(); });
  child("Button_ChangeWeapon").onClick([this] { newitemClicked(); });
  child("Button_Lock").onClick([this] { btnLockClick(true); });
  child("Button_Unlock").onClick([this] { btnLockClick(false); });
  // Installed once: a refill under the finger keeps the hold, and its release.
  child("Button_Levelup").onTouch([this](const Touch& touch) {
    if (touch.began()) startHold();
    if (touch.finished()) stopHold();
  });
  for (const char* dot : {"Button_SkillLevelup/redpoint", "Button_Advance/redpoint"}) pulse(child(dot));
  // The dialogs refill this when they close, which may be before their last reply is in.
  session().events.zhanliUpdated.connect(*this, [this](int64_t) {
    // During a hold, the callback of each level-up refills the screen itself, so a fill here would
    // be spare work.
    if (!holding_) refreshHeroInfo();
  });
  // A lock or a level whose reply was lost is known only from this. A hero that the read took away is no
  // longer the player's to lock, level or star up.
  session().events.playerRead.connect(*this, [this] {
    // Tested before the refill, because refreshHeroInfo returns quietly when the hero is missing
    // and would leave the old one on screen with its buttons.
    if (!isPokedex_ && heroIndex_ && !session().myHero.find(heroId_, *heroIndex_)) return close();
    refreshHeroInfo();
  });
  child<Image>("Image_Exp").setImage(getInfoByItem(data(), ItemId("1000")).imgName);

  GuideRegistry& guide = app().guide();
  guide.publishTarget("heroDetail.levelup", *this, [this] { return &child("Button_Levelup"); });
  // The guide levels once through this, with no touch and so no hold.
  guide.publishAction("heroDetail.levelup", *this, [this] { btnLevelupClick(); });
}

void HeroDetailScene::setHeroInfoByHeroIdAndHeroIndex(const HeroId& heroId, int64_t heroIndex) {
  const MyHero* hero = session().myHero.getHerobyIdAndIndex(heroId, heroIndex);
  // Returns before a field is changed, so an unknown hero leaves the screen and its mode as they
  // were.
  if (!hero) return;
  isPokedex_ = false;
  other_ = false;
  heroId_ = heroId;
  heroIndex_ = heroIndex;
  heroPos_ = 0;
  const std::vector<TeamMember> team = getUsingTeam(session());
  const auto slot = std::ranges::find(team, TeamMember{heroId, heroIndex});
  // Positions count from 1: the hero at index 2 of the team gets 3. One outside the team keeps the
  // 0 set above.
  if (slot != team.end()) heroPos_ = static_cast<int>(slot - team.begin()) + 1;
  setHeroInfo(*hero);
}

void HeroDetailScene::setHeroInfoByInfo(const MyHero& hero, int slot) {
  other_ = true;
  // This flag stands for read-only in general, so it is set for another player's hero as well;
  // other_ tells that case from a collection entry.
  isPokedex_ = true;
  heroId_ = hero.heroId;
  heroIndex_.reset();
  heroPos_ = slot;
  setHeroInfo(hero);
  // Has to come after the fill: setHeroInfo shows Button_SkillLevelup whenever the hero has
  // skills, in the read-only modes too.
  hideControls();
}

void HeroDetailScene::setHeroInfoByPokedexId(const HeroId& heroId, bool showTitle) {
  other_ = false;
  isPokedex_ = true;
  heroId_ = heroId;
  heroIndex_.reset();
  heroPos_ = 0;
  setHeroInfo(pokedexHero(data(), heroId));
  hideControls();
  child("open_HI").setVisible(showTitle);
}

void HeroDetailScene::refreshHeroInfo() {
  if (!isPokedex_ && heroIndex_) setHeroInfoByHeroIdAndHeroIndex(heroId_, *heroIndex_);
}

void HeroDetailScene::hideControls() {
  for (const char* control : {"Button_Levelup", "Button_Lock", "Button_Unlock", "Button_Advance",
                              "Button_SkillLevelup", "Button_AddStar", "Layout_Controls"}) {
    child(control).hide();
  }
  // The skills take the place of the controls.
  Node& skills = child("ScrollView_Skill");
  // Height plus y stays the same, so the list grows downwards only. At y 200 and height 300 it
  // becomes 300 + 200 - 20 = 480 high at y 20. A second call then gives 480 + 20 - 20 = 480, so
  // repeated fills do not make it grow further.
  skills.setSize(skills.width(), skills.height() + skills.y() - kListFoot).setY(kListFoot);
}

void HeroDetailScene::setHeroInfo(const MyHero& hero) {
  hero_ = hero;
  const HeroBase& kind = data().QX_M_HERO.at(hero.heroId);
  const MyHero one[] = {hero};
  // The attack figures are those of the hero in a line-up alone, hence slot 1 below. Its place in
  // the real team, heroPos_, goes only to the skill bars.
  const CombatTeam team = createTeam(data(), "hero_detail", makeLineUp(session(), one));
  const AttrQuery own{.slot = 1};
  child<Text>("Text_Position").setTextKey(fmt::format("heroType{}", kind.position));
  child<Text>("Text_Ad").setTextKey("ad", team.get(Attr::ad, own));
  child<Text>("Text_Ap").setTextKey("ap", team.get(Attr::ap, own));

  // A refill keeps the figure, which would start its idle over ten times a second while the button is held.
  if (std::exchange(figureOf_, hero.heroId) != hero.heroId) showFigure(child("hero"), kind, kModelScale);
  child("rarelight").setColor(RARE_COLOR(kind.quality));
  showLevel(hero);
  showStarRow(child("Layout_star"), hero.star, kStarGap);

  localSkills_ = showSkillBars(app(), *this, hero, kBars, heroPos_, other_ ? Whose::Other : Whose::Own);
  updateEquipShow(hero);
  updateRarelevel(hero);
  showLock(hero.isLock);

  child("Button_SkillLevelup/redpoint").setVisible(!isPokedex_ && canSkillup(data(), hero));
  // Depends on localSkills_ from showSkillBars above, so the bars have to be filled first.
  child("Button_SkillLevelup").setVisible(!localSkills_.empty());
}

void HeroDetailScene::showLevel(const MyHero& hero) {
  // The cap comes from the stars, so a hero gains a higher one by a star-up and not by levelling.
  const int cap = heroLevelCap(data(), hero.star);
  child<Text>("Text_Lv").setText(fmt::format("{}/{}", hero.heroLv, cap));
  // The viewer's own shards, whoever's hero it is, against what the next level takes: most take none.
  const LevelUpOffer offer = levelUpOffer(session(), hero);
  child<Text>("Text_Bar_Title").setText(fmt::format("{}/{}", offer.chipOwned, offer.chipNeed));
  // 30 shards of 40 fill the bar to 75, and 50 of 40 are held at 100. A need of zero counts as
  // full, which also avoids a division by zero.
  child<LoadingBar>("Bar_Fragment")
      .setPercent(offer.chipNeed == 0 ? 100.0
                                      : std::min(100.0, static_cast<double>(offer.chipOwned) * 100 /
                                                            static_cast<double>(offer.chipNeed)));

  Button& button = child<Button>("Button_Levelup");
  Text& label = button.child<Text>("Text_Levelup");
  Text& cost = button.child<Text>("Text_Exp");
  const bool maximum = offer.mode == LevelUpOffer::Mode::Maximum;
  for (Node* part : std::initializer_list<Node*>{&button, &label, &cost})
    part->setVisible(!maximum && !isPokedex_);
  if (maximum) return;

  const bool levels = offer.mode == LevelUpOffer::Mode::LevelUp;
  // Only a level-up can be short, of experience or of shards: a cost of 500 with 400 in hand turns
  // the button grey. A star-up offer keeps the normal look. The grey look does not disable the
  // button.
  const bool short_ = levels && (offer.exp > session().myCommon._exp || offer.chipOwned < offer.chipNeed);
  const Size size = button.size();
  // The size is read before the image changes and set again after it, so that both images cover
  // the same area.
  button.setImage(short_ ? "btn_color6_normal.png" : "btn_color11_normal.png").setSize(size);
  label.setTextKey(levels ? "levelup" : "starup");
  label.setColor(short_ ? kGreyLabel : Color::white()).setOutline(short_ ? 0 : 2.5f);
  cost.setTextBy(
      inEveryLanguage([&] { return levels ? formatLevelUpCost(offer.exp) : MY_STRING("max_level"); }));
  child("Image_Exp").setVisible(levels);
}

void HeroDetailScene::updateEquipShow(const MyHero& hero) {
  Node& holder = child("Node_Equip");
  // Runs at every refill, so the icon of the last fill has to go or icons would pile up.
  holder.removeAllChildren();
  std::optional<Equipment> piece;
  if (hero.equipId != 0) {
    // Another player's hero brings its piece along in equipInfo. Its equipId must not be looked up
    // in this player's equipment, where the same number could be a different piece. An own piece
    // that is not found leaves the slot shown as empty.
    if (other_ && hero.equipInfo) {
      piece = initEquipment(data(), *hero.equipInfo);
    } else if (const auto found = session().myData.equipment.find(hero.equipId);
               !other_ && found != session().myData.equipment.end()) {
      piece = found->second;
    }
  }
  if (piece) {
    Node& icon = holder.add(createEquipIcon(*piece));
    icon.setTouchEnabled(false).setScale(kEquipSize / kIconSize).setPosition(kEquipSize / 2, kEquipSize / 2);
  }
  child("Image_EmptySlot").setVisible(!piece);
  // The search through the equipment comes last and runs only for an own hero with an empty slot.
  const bool spare = !isPokedex_ && !piece && hasSpareWeapon(session(), hero);
  setRedTips(child("Button_ChangeWeapon"), spare);
  // The level belongs to the hero's slot and not to the piece, so "+3" stays even while the slot
  // is empty.
  child<Text>("Text_equip").setText(hero.slotlevel > 0 ? fmt::format("+{}", hero.slotlevel) : "");
}

void HeroDetailScene::updateRarelevel(const MyHero& hero) {
  const HeroBase& kind = data().QX_M_HERO.at(hero.heroId);
  child<Text>("Text_Name")
      .setTextBy(inEveryLanguage([&] { return nameWithRank(kind.name.str(), hero.rank); }))
      .setColor(RARE_COLOR(kind.quality));
  // Ranks 0 to 19 show the button; at 20 it goes.
  const bool below = hero.rank >= 0 && hero.rank < 20;
  child("Button_Advance").setVisible(below && !isPokedex_);
  child("Button_Advance/redpoint").setVisible(!isPokedex_ && canAdvance(session(), hero).can);
}

// An own hero shows exactly one of the two buttons, and the read-only modes show neither.
void HeroDetailScene::showLock(bool locked) {
  child("Button_Unlock").setVisible(!isPokedex_ && locked);
  child("Button_Lock").setVisible(!isPokedex_ && !locked);
}

void HeroDetailScene::startHold() {
  // Set before the first step, since holdStep returns at once while this is false.
  holding_ = true;
  // A new touch replaces a repeat that is still running; two of them would step twice as often.
  stopActions(kHoldTag);
  run(act::repeatForever(act::sequence(act::delay(kHoldSeconds), act::call([this] { holdStep(true); }))),
      kHoldTag);
  // Comes last, because this step may call stopHold, which has to find the repeat already running
  // in order to end it.
  holdStep(false);
}

void HeroDetailScene::stopHold() {
  holding_ = false;
  stopActions(kHoldTag);
}

void HeroDetailScene::holdStep(bool repeat) {
  // A repeated step is skipped while the leveler waits, but the tap that began the hold goes
  // through to it.
  if (!holding_ || isPokedex_ || (repeat && leveler_->waiting())) return;
  const MyHero* hero = session().myHero.find(heroId_, heroIndex_.value_or(0));
  if (!hero) return stopHold();
  if (hero->heroLv < heroLevelCap(data(), hero->star)) return btnLevelupClick(repeat);
  // At the level cap the hold ends before the dialog opens, or the next tick a tenth of a second
  // later would open another. At the highest star there is nothing left to open.
  stopHold();
  if (hero->star < data().MAX_STAR) btnStarupClick();
}

void HeroDetailScene::btnLevelupClick(bool repeat) {
  const MyHero* hero = session().myHero.find(heroId_, heroIndex_.value_or(0));
  // The next level needs a row of its own: a hero at level 40 goes on only if row 41 exists.
  if (!hero || !data().QX_UPGRADE.find(hero->heroLv + 1)) return;
  const bool sent = leveler_->levelup(
      *hero, *this,
      [this, before = hero->heroLv](HeroLeveler::Result result) {
        // The hero is looked up again, as the pointer from before the request may no longer hold
        // when the result comes.
        const MyHero* now = session().myHero.find(heroId_, heroIndex_.value_or(0));
        // The banner and the sound need a level that really rose, say from 12 to 13. The refill
        // below follows in every case, so a refusal shows the current state too.
        if (!result.refused && now && now->heroLv > before) {
          Node& banner = child("Layout_Stage").add(createLevelup1());
          banner.setPosition(child("Layout_Stage").width() / 2, 260);
          app().sound().playSound("SE_Lvup");
        }
        refreshHeroInfo();
      },
      repeat);
  // A hold would say that the player is read ten times a second.
  if (!sent) stopHold();
}

// One request carries the whole raise, where the level button goes through leveler_ a step at a
// time.
void HeroDetailScene::levelupTo(int64_t levels) {
  if (isPokedex_ || other_ || !heroIndex_) return;
  auto request = netcmd().reset();
  auto& command = *request->mutable_heroleveluptocommand();
  command.set_levelup(levels);
  command.set_heroid(heroId_.str());
  command.set_infoid(*heroIndex_);
  netcmd().postRequest(std::move(request), *this, {.gate = this},
                       onSuccess([this](const pb::ResponseCommand& reply) {
                         if (!reply.has_heroresultcommand()) return;
                         refreshHeroInfo();
                         app().sound().playSound("SE_Lvup");
                       }));
}

void HeroDetailScene::btnStarupClick() {
  if (!heroIndex_) return;
  openDialog<StarUp>(app(), TeamMember{heroId_, *heroIndex_}).onClose(guard([this] { refreshHeroInfo(); }));
}

void HeroDetailScene::btnSkillupClick() {
  if (!heroIndex_) return;
  openDialog<SkillUp>(app(), std::make_unique<HeroSkillOwner>(session(), heroId_, *heroIndex_), 1,
                      guard([this] { refreshHeroInfo(); }));
}

void HeroDetailScene::btnAdvanceClick() {
  if (!heroIndex_) return;
  openDialog<AdvanceDialog>(app(), TeamMember{heroId_, *heroIndex_}, guard([this] { refreshHeroInfo(); }));
}

// The record changes with the reply: a refusal or a lost reply then leaves nothing to undo, whether or not
// this screen still lives. Meanwhile the buttons show what was asked.
void HeroDetailScene::btnLockClick(bool locked) {
  if (!heroIndex_ || !session().myHero.getHerobyIdAndIndex(heroId_, *heroIndex_)) return;
  showLock(locked);

  // The callbacks keep this copy and not the screen's fields, which may name another hero or be
  // gone by the time of the reply.
  const TeamMember member{heroId_, *heroIndex_};
  Request request = netcmd().reset();
  auto& command = *request->mutable_lockherocommand();
  command.set_heroid(member.heroId.str());
  command.set_infoid(member.infoId);
  command.set_islock(locked);
  // What the record holds now, the error told already.
  const auto showRecord = guard([this, member](bool done) {
    const MyHero* now = session().myHero.getHerobyIdAndIndex(member.heroId, member.infoId);
    if (!now) return;
    showLock(now->isLock);
    if (done) showMsg(MY_STRING(now->isLock ? "haslock" : "hasunlock"));
  });
  // Posted on behalf of the session and not of this screen, so that the record is still updated
  // after the screen has closed.
  netcmd().postRequest(
      std::move(request), session(), {.onFailure = [showRecord] { showRecord(false); }},
      onReply([&session = session(), member, locked, showRecord](const pb::ResponseCommand& reply) {
        // Error replies arrive here as well, so success has to be tested before the record is
        // touched.
        const bool done = !reply.has_errorcommand();
        MyHero* hero = session.myHero.getHerobyIdAndIndex(member.heroId, member.infoId);
        if (done && hero) hero->isLock = locked;
        // Called after the record is written, since it reads the lock from there; earlier, the
        // buttons would jump back to the old state.
        showRecord(done);
      }));
}

void HeroDetailScene::newitemClicked() {
  if (isPokedex_) {
    // Of the read-only modes, only another player's hero with a known piece opens anything; a
    // collection entry does nothing.
    if (!other_ || hero_.equipId == 0 || !hero_.equipInfo) return;
    EquipmentRecord piece = *hero_.equipInfo;
    // The level is kept on the hero's slot, so it is put into a copy for display: a slot at 7
    // shows the piece at 7, and hero_ stays unchanged.
    piece.level = hero_.slotlevel;
    app().open(route::ItemDetail{
        .itemid = piece.equipId, .order = piece.order, .piece = piece, .title = MY_STRING("equiptitle")});
    return;
  }
  if (!heroIndex_) return;
  changeEquip(app(), HeroSlot{heroId_, *heroIndex_}, guard([this] { refreshHeroInfo(); }));
}

}  // namespace dw
