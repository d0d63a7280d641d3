/*
 * Registers gallery samples that bring up shared dialogs, tips, reward scenes and icons by calling
 * their functions directly, without tapping through screens. Each sample works through `game`,
 * which gives it the app, the data tables and the session of the player named in its macro. Most
 * samples end when the call returns, while those that show a reward or star effect let some time
 * pass first. Two helpers pick skills by a property of their table row, so no skill id is fixed
 * here.
 */
#include "kit/dialogs/CostBoxes.h"
#include "kit/dialogs/MsgBox.h"
#include "kit/dialogs/RuleDialog.h"
#include "kit/dialogs/SkillTips.h"
#include "kit/icons/HeadIcon.h"
#include "kit/icons/HeroButton.h"
#include "kit/icons/IconGrid.h"
#include "kit/icons/Icons.h"
#include "kit/rewards/Celebrations.h"
#include "kit/rewards/Rewards.h"
#include "properties/GameData.h"
#include "session/Session.h"
#include "session/models/HeroRoster.h"
#include "session/models/PlayerData.h"
#include "session/models/TitleHolders.h"
#include "session/net/Requests.h"
#include "tools/drive/Gallery.h"

namespace dw {
namespace {

/// The skill with the most to say among those that knock down.
SkillId wordySkill(const GameData& data) {
  // A skill that does not knock down counts as length 0, so a 90-character description with a
  // knock-down value beats one of 200 without it. If no skill knocked down, all would tie at 0 and
  // the first row would be taken.
  const auto length = [](const SkillBase& skill) {
    return skill.knockDownValue() ? skill.des.str().size() : 0;
  };
  // The iterator is dereferenced at once, so the table must have at least one row.
  return std::ranges::max_element(data.QX_M_SKILL, {}, length)->id;
}

// Takes the first chain skill in table order. The search result is dereferenced unchecked, so the
// table must contain one.
SkillId chainSkill(const GameData& data) {
  return std::ranges::find_if(data.QX_M_SKILL, isChain, &SkillBase::skilltype)->id;
}

}  // namespace

GALLERY_SAMPLE(MsgBox, Player::Veteran) {
  showMsgBox(game.app(), {.title = MY_STRING("buyHeroLimit"), .content = MY_STRING("hero_count_limit")});
}

GALLERY_SAMPLE(MsgBoxUntitled, Player::Veteran) {
  ShowHeroLimit(game.app(), Capacity::Equipment);
}

GALLERY_SAMPLE(MsgBoxOk, Player::None) {
  showMsgBoxOk(game.app(), MY_STRING("network_error"));
}

GALLERY_SAMPLE(UnlockDialog, Player::Veteran) {
  // The 12000 inside the text and the 12000 passed last are separate arguments; change them
  // together or the sentence and the figures disagree.
  showUnlockDialog(game.app(), MY_STRING("unlockNextCondition2", "III", 12000), 9000, 12000);
}

GALLERY_SAMPLE(PayPopup, Player::New) {
  showLack(game.app(), 250'000, ItemId("1001"), [] {});
}

GALLERY_SAMPLE(PayPopupBagRoom, Player::Veteran) {
  offerBagRoom(game.app(), Capacity::Heroes);
}

GALLERY_SAMPLE(MulPayPopup, Player::Veteran) {
  // The counts run from two to six digits, which shows short and long amounts in one popup.
  const std::vector<ItemCount> costs = {{.itemid = ItemId("1001"), .count = 8000},
                                        {.itemid = ItemId("24101"), .count = 20},
                                        {.itemid = ItemId("28201"), .count = 120'000}};
  CommonMulPayPopup(game.app(), {.costs = costs, .supplement = [] {}});
}

GALLERY_SAMPLE(RuleDialog, Player::Veteran) {
  showRuleDialog(game.app(), game.data().QX_DESSHOP.front().des.str());
}

GALLERY_SAMPLE(RuleDialogMarkup, Player::Veteran) {
  showRuleDialog(game.app(), game.data().QX_DESBASE.front().des.str(), RuleText::Markup);
}

GALLERY_SAMPLE(SkillDetail, Player::Veteran) {
  showSkillDetail(game.app(), wordySkill(game.data()), 3, 2);
}

GALLERY_SAMPLE(SkillTooltip, Player::Veteran) {
  // showSkillDes returns the tip without placing it on the dialog layer, so the caller adds it.
  // Both tips stay up together because they go to different positions.
  dialogLayer(game.app()).add(showSkillDes(game.app(), wordySkill(game.data()), 3, {30, 700}));
  dialogLayer(game.app()).add(showSkillDes(game.app(), chainSkill(game.data()), 1, {230, 300}));
}

GALLERY_SAMPLE(MercenaryTips, Player::Veteran) {
  showMercenaryTips(game.app(), MY_STRING("unlockNextTips1"));
}

GALLERY_SAMPLE(LotteryHeroScene, Player::Veteran) {
  showReward(game.app(), {.loot = {{.itemid = ItemId("1002"), .count = 50}}});
  game.wait(2.6);
}

GALLERY_SAMPLE(LotteryHeroSceneFull, Player::Veteran) {
  RewardList rewards;
  // Generic because the four tables have different row types; a row only needs an `itemid`. The
  // span is built from a start and a count with no look at the table's size, so each table must
  // hold at least `count` rows.
  const auto addFirst = [&](const auto& table, int count) {
    for (const auto& row : std::span(table.begin(), count)) {
      // The size is read before the push, so counts rise by 7 from one entry to the next: 1, 8, 15
      // and so on, through all the tables.
      rewards.loot.push_back({.itemid = row.itemid, .count = std::ssize(rewards.loot) * 7 + 1});
    }
  };
  // The four calls add 7 + 13 + 10 + 10 = 40 entries, the last with a count of 39 * 7 + 1 = 274.
  addFirst(game.data().QX_CURRENCY, 7);
  addFirst(game.data().QX_MATERIAL, 13);
  addFirst(game.data().QX_CHIP, 10);
  addFirst(game.data().QX_PACKAGE, 10);
  showReward(game.app(), rewards);
  game.wait(5);
}

GALLERY_SAMPLE(StarupEffect, Player::Veteran) {
  // Both heroes are copies, so raising the star below leaves the hero in the session as it was.
  // The effect gets the old star, the growth worked out from the old hero, and the new hero: from
  // 3 stars, say, it plays 3 to 4.
  const MyHero before = game.session().myHero.data.front();
  MyHero after = before;
  ++after.star;
  playStarupEffect(game.app(), before.star, growthOf(game.session(), before), after);
  game.wait(1.5);
}

GALLERY_SAMPLE(Icons, Player::Veteran) {
  AppBase& app = game.app();
  const GameData& data = game.data();
  Node& page = dialogLayer(app).add<Panel>().setStyle("screen");
  size_t placed = 0;
  // Passes ownership of the icon to the page and moves on by one grid index, so the order of the
  // calls below is the order of the icons on the page.
  const auto place = [&](std::unique_ptr<Node> icon) {
    page.add(std::move(icon)).setPosition(gridPlace(placed++, 5, {120, 135}, {80, page.height() - 80}));
  };

  // These thirteen ids take grid indices 0 to 12. The last two come from the ends of tables, so
  // both tables must have rows.
  for (const ItemId& id :
       {ItemId("1001"), ItemId("1009"), ItemId("6"), ItemId("10001"), ItemId("15001"), ItemId("18001"),
        ItemId("61003"), ItemId("65004"), ItemId("42002"), ItemId("30021"), ItemId("28201"),
        data.QX_CHIP.front().itemid, data.QX_HEROLOOT.back().itemid}) {
    place(createImageViewById(app, id, {.showName = true}));
  }
  place(createTouchImageViewById(app, data.QX_CHIP.back().itemid, 1'234'567));
  // Shows a need that is not met: 12 owned of 20.
  place(createImageViewById(app, ItemId("24101"), {.tcount = NeedOwn{.need = 20, .own = 12}}));

  const MyHero& hero = game.session().myHero.data.front();
  place(createImageHero(app, hero.heroId, 4, 42));
  place(createImageleaderHeroById(app, TalentId("2"), 100));
  // One button for each look: the first has the red tip, the second a power figure, the third
  // seven stars.
  for (int look = 0; look < 3; ++look) {
    auto button = HeroButton::create(app, hero.heroId, {.heroIndex = hero.heroIndex});
    if (look == 1) button->showPower(48215);
    if (look == 2) button->showStars(7);
    setRedTips(*button, look == 0);
    place(std::move(button));
  }
  // Takes whichever piece the map holds first, so the player must own equipment. The same piece is
  // drawn with both labels.
  const Equipment& piece = game.session().myData.equipment.begin()->second;
  place(createEquipIcon(piece, EquipLabel::ItemPower));
  place(createEquipIcon(piece, EquipLabel::Zhanli));
  place(createSkillIcon(app, wordySkill(data)));
  place(createSkillIcon(app, chainSkill(data)));
  // Puts the player's own id in title slot 3 before the head icon is made; done later, the icon
  // would be built without it.
  game.session().titles._title[3] = {game.session().myCommon._id};
  place(getHeadIcon(app, ownHead(game.session())));
  place(createBtnByItem(app, {.itemid = ItemId("1002"), .count = 30}, true));
  place(createBtnByItem(app, {.itemid = data.QX_CHIP.front().itemid, .count = 5}, true));
  for (auto mark : {createAddEXP, createAddgold}) {
    auto still = mark(250);
    // Stops the actions the mark was created with, so that it stays where the grid puts it.
    still->stopAllActions();
    place(std::move(still));
  }
  const std::vector<ItemCount> rewards = {{.itemid = ItemId("1000"), .count = 4200},
                                          {.itemid = ItemId("1002"), .count = 50},
                                          {.itemid = ItemId("28001"), .count = 10}};
  page.add(createRewardRow(app, rewards, {.scale = .8f})).setPosition(320, 300);
}

}  // namespace dw
