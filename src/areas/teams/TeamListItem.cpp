/*
 * Draws one row of a line-up list as a hero, the leader, an open slot or a locked one, and passes
 * touches on to the list's owner. The same row is rewritten again and again: showing a state first
 * swaps the visible part and the remembered member, then fills in the texts. Icons, the weapon and
 * the button's picture are remembered too and replaced only when they differ. A hero's level-up
 * offer is kept between rewrites, so the button can be checked against the player's experience
 * without working the offer out again.
 */
#include "areas/teams/TeamListItem.h"

#include <fmt/format.h>

#include <utility>

#include "common/Constants.h"
#include "core/Strings.h"
#include "kit/icons/CostPill.h"
#include "kit/icons/HeroButton.h"
#include "kit/icons/Icons.h"
#include "kit/rewards/Celebrations.h"
#include "platform/Ui.h"
#include "properties/GameData.h"
#include "properties/units/Growth.h"
#include "session/Session.h"
#include "session/models/HeroRoster.h"
#include "session/models/PlayerData.h"
#include "session/models/TalentModel.h"
#include "session/models/UnlockState.h"

namespace dw {
namespace {

using Mode = LevelUpOffer::Mode;

constexpr float kStarSize = 22;
constexpr float kStarsWidth = 110;

void showProgress(const Node& part, int64_t have, int64_t need) {
  // 15 of 20 fills 75 percent. A need of zero leaves the bar empty instead of dividing by it.
  const double share = need > 0 ? static_cast<double>(have) / static_cast<double>(need) : 0;
  part.child<LoadingBar>("Bar_Fragment").setPercent(100 * share);
  part.child<Text>("Text_Bar_Title").setText(fmt::format("{}/{}", have, need));
}

/// Sets the gain after the words that say whose power it is, and fits the pill around both.
void showGain(Node& pill, int64_t gain) {
  constexpr float kGap = 5, kEnd = 10;
  const Node& owner = pill.child("Text_GainOf");
  Text& value = pill.child<Text>("Text_Addzhanli").setText(fmt::format("+{}", gain));
  // The words before the number differ in width between languages, so its place and the pill's
  // width are measured each time.
  value.setX(owner.x() + owner.width() + kGap);
  pill.setSize(value.x() + value.width() + kEnd, pill.height());
}

void pop(Node& node, float scale) {
  // A pop still under way is stopped first, or the two would pull at the same scale. The sequence
  // ends at 1, wherever it began.
  node.stopAllActions().run(act::sequence(act::scaleTo(.05, scale), act::delay(.1), act::scaleTo(.05, 1)));
}

}  // namespace

void TeamListItem::onCreate() {
  loadLayout("TeamListItem.layout").setName("Layer");
  child("Layout_Hero").onClick([this] {
    // The member is read at the moment of the tap, since the row may have changed hands since it
    // was created.
    if (member_) handlers_.rowTapped(*member_);
  });
  child("Button_Levelup").onTouch([this](const Touch& touch) {
    if (touch.began() && member_) handlers_.levelUpPressed(*member_);
    // Reported even when the row no longer has a member, so that a hold begun on it still comes to
    // an end.
    if (touch.finished()) handlers_.levelUpReleased();
  });
  child("Image_Add_Bg").onClick(handlers_.addTapped);
}

Node& TeamListItem::showPart(std::string_view name, std::optional<TeamMember> member) {
  // This decides whom later taps report and whether levelUpButton gives a button, so it is set
  // together with the visible part.
  member_ = std::move(member);
  for (const std::string_view part : {"Layout_Hero", "Layout_zhujue", "Layout_Add", "Layout_lock"})
    child(part).setVisible(part == name);
  child("Image_bg").setVisible(member_.has_value());
  child("Layout_Icon").setVisible(member_.has_value());
  return child(name);
}

void TeamListItem::showHero(const MyHero& hero) {
  Node& part = showPart("Layout_Hero", TeamMember{hero.heroId, hero.heroIndex});
  const HeroBase& kind = data().QX_M_HERO.at(hero.heroId);

  // The icon is kept while the row shows the same hero. heroIcon_ has to turn empty when setIcon
  // drops its node, or a row that was the leader's in between would keep the wrong picture.
  if (!heroIcon_ || heroIcon_->heroIndex() != hero.heroIndex || heroIcon_->heroId() != hero.heroId) {
    auto icon = HeroButton::create(app(), hero.heroId, {.heroIndex = hero.heroIndex, .show_count = false});
    // Taken before the move, which leaves `icon` empty.
    heroIcon_ = *icon;
    setIcon(std::move(icon));
  }
  // Outside the test above, because a level changes the power but not the icon.
  heroIcon_->showPower(session().myHero.get_zhanli(hero));

  child<Text>("Text_Name")
      .setTextBy(inEveryLanguage(
          [&] { return hero.rank > 0 ? fmt::format("{}+{}", kind.name.str(), hero.rank) : kind.name.str(); }))
      .setColor(RARE_COLOR(kind.quality));
  part.child<Text>("Text_Level").setText(fmt::format("Lv.{}", hero.heroLv));
  part.child<Text>("Text_Class").setTextBy(inEveryLanguage([&] {
    return MY_STRING(fmt::format("newheroType{}", kind.position + 1));
  }));
  Node& stars = part.child("Layout_Stars");
  stars.removeAllChildren();
  stars.add(createStarRow(hero.star, kStarSize, kStarsWidth)).setAnchor(0, .5f);
  showWeapon(hero.equipId, hero.slotlevel);

  offer_ = levelUpOffer(session(), hero);
  showOffer(part);
}

void TeamListItem::showOffer(Node& part) {
  showProgress(part.child("Layout_Fragment").setVisible(offer_.chipNeed > 0), offer_.chipOwned,
               offer_.chipNeed);

  const bool levels = offer_.mode == Mode::LevelUp;
  const bool maximum = offer_.mode == Mode::Maximum;
  Text& cost = part.child<Text>("Text_Exp").setVisible(!maximum);
  cost.setTextBy(
      inEveryLanguage([&] { return levels ? formatLevelUpCost(offer_.exp) : MY_STRING("max_level"); }));
  Node& costSign = part.child("Image_Exp").setVisible(levels);
  const float middle = cost.parent()->width() / 2;
  // The sign and the text are centred as a pair, which needs the text's width and so comes after
  // it is set. In a parent 160 wide, with a sign of 20 and a text of 60, the text stands at 90 and
  // the sign at 80 - 30 - 2 = 48.
  cost.setX(middle + (levels ? costSign.width() / 2 : 0));
  costSign.setX(middle - cost.width() / 2 - 2);

  constexpr float kAboveCost = 56, kAlone = 43;
  // At the maximum no cost stands below, so the caption moves down from 56 to 43.
  part.child<Text>("Text_Levelup")
      .setTextKey(levels    ? "levelup"
                  : maximum ? "max_level"
                            : "starup")
      .setY(maximum ? kAlone : kAboveCost);
  part.child("Image_CostBg").setVisible(!maximum);
  showGain(part.child("Layout_Gain").setVisible(!maximum), offer_.gain);
  refreshAffordable();
}

void TeamListItem::refreshAffordable() {
  Button* button = levelUpButton();
  if (!button) return;
  const bool levels = offer_.mode == Mode::LevelUp;
  const bool lacksExp = levels && offer_.exp > session().myCommon._exp;
  // A level needs both experience and shards, a star-up offer is always lit, and the maximum is
  // always grey. Missing shards grey the button but leave the cost white; only missing experience
  // colours it.
  const bool lit = levels ? !lacksExp && offer_.chipOwned >= offer_.chipNeed : offer_.mode == Mode::StarUp;
  button->child("Text_Exp").setColor(lacksExp ? shortColor() : Color::white());
  // The owner may call this on a timer, so the picture changes only with the answer. lit_ starts
  // empty, which equals neither answer, so the first call always sets it.
  if (std::exchange(lit_, lit) == lit) return;
  // The size is put back after the swap, so both pictures fill the same button.
  const Size size = button->size();
  button->setImage(lit ? "ui/button_green.png" : "ui/button_grey.png").setSize(size);
}

void TeamListItem::showLeader() {
  // A default TeamMember stands for the protagonist, and for it levelUpButton gives null.
  Node& part = showPart("Layout_zhujue", TeamMember{});
  const UserTalent* talent = session().myTalent.inUse();
  if (!talent) return;
  const TalentBase& kind = data().QX_TALENT.at(talent->id);

  if (shownTalent_ != talent->id) {
    setIcon(createImageleaderHero(kind));
    // Has to follow setIcon, which clears this field.
    shownTalent_ = talent->id;
  }
  child<Text>("Text_Name")
      .setTextBy(
          inEveryLanguage([&] { return MY_STRING("lineUpLeader", kind.name.str(), MY_STRING("zhujue")); }))
      .setStyle("gold");
  part.child<Text>("Text_Level").setText(fmt::format("Lv.{}", talent->level));
  const std::optional<int64_t> target = talentExpToNext(data(), talent->level);
  showProgress(part, talent->exp, target.value_or(0));
  // Without a next level the bar was given a need of 0, and this replaces the "/0" text that came
  // of it.
  if (!target) part.child<Text>("Text_Bar_Title").setTextKey("max_level");
  showWeapon(talent->equip[0].infoId, talent->equip[0].slotlevel);
}

void TeamListItem::showAdd(size_t benched) {
  Node& part = showPart("Layout_Add", std::nullopt);
  part.child<Text>("Text_Bench")
      .setTextBy(inEveryLanguage(
          [&] { return benched > 0 ? MY_STRING("lineUpBench", benched) : MY_STRING("lineUpBenchEmpty"); }))
      .setStyle(benched > 0 ? "good" : "dim");
  // With nobody on the bench the plus turns grey, but the row still passes its tap on.
  part.child("Image_Plus").setGrey(benched == 0);
}

void TeamListItem::showLocked() {
  const UnlockState& unlocks = session().unlocks;
  // The number of the next slot is added to a base id to find the condition that opens it.
  const std::optional<int> next = unlocks.getNextRenshu();
  showPart("Layout_lock", std::nullopt).child<Text>("Text_Lock").setTextBy(inEveryLanguage([&] {
    return next ? unlocks.getUnlockTips(unlock::kTeamSize + *next) + MY_STRING("unlock_hero_position")
                : MY_STRING("lineUpLocked");
  }));
}

void TeamListItem::setIcon(std::unique_ptr<Node> icon) {
  // Whatever icon comes in, the leader's is no longer known to be on show; showLeader notes it
  // again afterwards.
  shownTalent_ = {};
  Node& holder = child("Layout_Icon");
  holder.removeAllChildren();
  holder.add(std::move(icon)).center().onClick([this] {
    if (member_) handlers_.iconTapped(*member_);
  });
}

void TeamListItem::showWeapon(int64_t infoId, int slotlevel) {
  const UserEquipment* weapon = session().myData.findEquipment(infoId);
  child<Text>("Text_SlotLevel").setText(weapon && slotlevel > 0 ? fmt::format("+{}", slotlevel) : "");
  // A weapon that the player does not have counts as 0, the same as none, so its old icon goes
  // away.
  const int64_t shown = weapon ? infoId : 0;
  // The slot's level is written above this test, since it can rise while the weapon stays the
  // same.
  if (std::exchange(shownWeapon_, shown) == shown) return;
  weaponIcon_.remove();
  if (!weapon) return;
  Node& slot = child("Image_Weapon");
  weaponIcon_ =
      slot.add(createEquipIcon(*weapon)).center().setScale(slot.width() / kIconSize).setTouchEnabled(false);
}

Button* TeamListItem::levelUpButton() const {
  return member_ && !member_->isProtagonist() ? &child<Button>("Button_Levelup") : nullptr;
}

void TeamListItem::playEffect(int64_t power) {
  Node& icon = child("Layout_Icon");
  pop(icon, 1.12f);
  // The path names the part, because the leader's part has a Text_Level as well.
  pop(child("Layout_Hero/Text_Level"), 1.4f);

  // Behind the texts and one at a time, so that the row stays readable during a hold.
  Node& lights = child("Layout_Flash");
  lights.removeAllChildren();
  lights.add(createLevelupEffect()).setSize(size()).center();
  lights.add<Image>("ui/rays.png")
      .setSize(190, 190)
      .setPosition(icon.position())
      .setColor(RARE_COLOR(5))
      .setScale(.7f)
      .run(act::spawn(act::easeOut(act::scaleTo(.35, 1.1f)), act::rotateBy(.35, 40)))
      .run(act::sequence(act::fadeOut(.35), act::removeSelf()));

  // Levels in quick succession add up to one number.
  powerGained_ = (gainLabel_ ? powerGained_ : 0) + power;
  // The sum above needs to know whether the old label is still there, so it goes only now. A label
  // lives .8 seconds: gains of 120 and 130 within that time show +120, then +250.
  gainLabel_.remove();
  Text& gain = add<Text>(fmt::format("+{}", powerGained_)).setName("Text_PowerGained").setStyle("number");
  gainLabel_ = gain;
  gain.add<Image>("power.png").setSize(30, 30).setPosition(-18, gain.height() / 2);
  // The hero's own, as on its card, and not the squad's above the list.
  gain.add<Text>(MY_STRING("lineUpHeroPower"))
      .setName("Text_PowerGainedOf")
      .setStyle("caption gold")
      .setPosition(gain.width() / 2 - 9, gain.height() + 2);
  gain.setPosition(334, 62).setScale(1.35f).run(
      act::sequence(act::backOut(act::scaleTo(.15, 1)), act::delay(.35),
                    act::spawn(act::moveBy(.3, {0, 36}), act::fadeOut(.3)), act::removeSelf()));
}

}  // namespace dw
