/*
 * Tests the summon screen with its hero, gear and gold pages, the preview of a pool, the dialog of
 * levels and the text of a chance. The fixture opens the screen by its tab button, sets what the
 * player owns on the sandbox server and taps through the rewards. Prices, bars and counts are then
 * compared with the session. Because the tab button also closes an open screen, the order of edits
 * and taps matters.
 */
#include <gtest/gtest.h>

#include "areas/inventory/GachaLevelScene.h"
#include "areas/inventory/GachaScene.h"
#include "areas/inventory/older/GachaInfoDialog.h"
#include "platform/Ui.h"
#include "properties/GameData.h"
#include "properties/items/ItemInfo.h"
#include "sandbox/Context.h"
#include "sandbox/Server.h"
#include "session/Session.h"
#include "session/models/HeroRoster.h"
#include "session/models/PlayerData.h"
#include "shell/GuideRegistry.h"
#include "shell/SceneManager.h"
#include "tools/drive/Harness.h"
#include "tools/drive/Loopback.h"

namespace dw {
namespace {

constexpr const char* kSummonTab = "NavigationBottumLayerS/Button_Shop";

class Gacha : public testing::Test {
 protected:
  void SetUp() override { game.tap(kSummonTab); }

  const PlayerProfile& profile() { return game.session().myCommon; }
  // Sets the count to an exact number by giving the difference, which is negative when the player
  // owns more.
  void own(const char* item, int64_t count) {
    game.give(ItemId(item), count - game.session().getCount(ItemId(item)));
  }
  // Ends with the summon screen open. The tab button would close an open screen, so this counts on
  // the edit having left it closed.
  void editUser(const std::function<void(pb::UserInfo&)>& change) {
    game.edit([&](sandbox::Context& context) { change(context.user); });
    game.tap(kSummonTab);
  }
  // For use while the screen is open: the manager has none to return after it was closed.
  GachaScene& screen() { return dynamic_cast<GachaScene&>(*game.app().sceneManager().get("GachaScene")); }
  /// Taps through the chest and the reveal with its follow-ups.
  void seeRewards() {
    // The order follows the screen: the chest, then the popups, then one card for each new hero,
    // whose number depends on the draw, so both loops run until none is left. Only then does a tap
    // on the lottery layer close it.
    game.waitFor("Layout_Lottery", 10);
    game.wait(12);
    while (game.has("Layout_MsgBox")) game.tap("Layout_MsgBox/Button_Ok");
    // A new hero's card greets it; a tap beside the card lets the next come.
    while (game.has("MsgBox_NewHeroDetail")) {
      game.tap(Vec2{320, 20});
      game.wait(1.6);
    }
    game.tap("Layout_Lottery");
    game.settle();
  }

  Harness game{{.player = Player::Veteran, .language = "en"}};
};

TEST_F(Gacha, ThePoolPreviewShowsTheMarkedRowsRarestFirstAndOpensTheirDetails) {
  std::vector<LotteryRow> pool(game.data().QX_LOTTERY_1000.begin(), game.data().QX_LOTTERY_1000.end());
  std::ranges::reverse(pool);  // the pool's order, not the list's, breaks ties
  // The first row that the preview shows is marked as raised, so that at least one icon must carry
  // the mark.
  auto& raised = *std::ranges::find(pool, 1, &LotteryRow::lootshow);
  raised.up = 1;
  showGacha(game.app(), pool);
  game.settle();

  // The height is stored negated because it grows upwards; ascending order then reads the icons
  // from top to bottom and from left to right.
  std::vector<std::pair<Vec2, const Node*>> icons;
  for (const Node* node : game.node("Layout_GachaInfo/ScrollView").children())
    icons.emplace_back(Vec2{node->position().x, -node->position().y}, node);
  std::ranges::sort(icons, [](const auto& a, const auto& b) {
    return a.first.y != b.first.y ? a.first.y < b.first.y : a.first.x < b.first.x;
  });
  ASSERT_EQ(icons.size(), std::ranges::count(pool, 1, &LotteryRow::lootshow));
  // The fifth icon is still level with the first, and the sixth stands lower.
  EXPECT_EQ(icons[4].first.y, icons[0].first.y);
  EXPECT_GT(icons[5].first.y, icons[4].first.y) << "five to a row";
  std::vector<std::pair<int, int>> shown;  // rarity, and the pool's order
  for (const auto& [place, icon] : icons) {
    // The item's id follows a prefix of five characters in the node's name.
    const ItemId item(icon->name().substr(5));
    const auto row = std::ranges::find(pool, item, &LotteryRow::itemid);
    // The rarity is negated, so that ascending pairs put the rarest first and the pool's order
    // decides among equals.
    shown.emplace_back(-getInfoByItem(game.data(), item).rare, row->order);
    EXPECT_EQ(icon->directChild("Image_Up") != nullptr, row->up == 1) << item.str();
  }
  EXPECT_TRUE(std::ranges::is_sorted(shown));
  // Without two different rarities the sorted check would say nothing about rarity.
  EXPECT_LT(shown.front().first, shown.back().first);

  game.tap("Layout_GachaInfo/ScrollView/" + icons.front().second->name());
  EXPECT_TRUE(game.has("Layout_Detail"));
}

TEST_F(Gacha, AFiveDrawTakesAStoneAndFillsTheBoxBar) {
  own("1009", 3);
  const size_t heroes = game.session().myHero.data.size();
  game.tap("Layout_Stone/Button_Gacha_1");
  // The mask covers the screen while the draw runs and must be gone once the rewards are seen.
  EXPECT_TRUE(game.has("GachaMask"));
  seeRewards();
  // One of the three stones is spent, while the bar counts all five draws.
  EXPECT_EQ(profile()._zhaohuanshi, 2);
  EXPECT_EQ(game.text("Layout_GachaStone/Text_num"), "2");
  EXPECT_EQ(game.text("Layout_Stone/Text_bar_title"), "5/100");
  EXPECT_GT(game.session().myHero.data.size(), heroes);
  EXPECT_FALSE(game.has("GachaMask"));
}

// Nine stones do not pay for the second button. The popup names the price of the shortfall alone,
// and after the answer the nine are used up along with the 200 diamonds.
TEST_F(Gacha, AStoneShortfallIsOfferedForDiamondsFirst) {
  own("1009", 9);
  game.tap("Layout_Stone/Button_Gacha_2");
  EXPECT_EQ(game.text("Layout_Pay/Text_Main"), "Spend 200 diamonds on the missing Summoning Stone?");
  EXPECT_EQ(profile()._zhaohuanshi, 9) << "nothing is sent before the answer";
  const int64_t diamonds = profile()._jewel;
  game.tap("Layout_Pay/Button_Confirm");
  seeRewards();
  EXPECT_EQ(profile()._jewel, diamonds - 200);
  EXPECT_EQ(profile()._zhaohuanshi, 0);
}

TEST_F(Gacha, TheGoldPriceLabelFollowsEveryDrawAndStopsDoubling) {
  // The price doubles with each draw from 10K and stops after ten doublings: 10K × 1024 = 10.24M.
  // Twelve draws would otherwise make 40.96M.
  editUser([](pb::UserInfo& user) { user.set_lotterycoincount(12); });
  game.tap("Layout_Gacha/TabLayer/Button_3");
  EXPECT_EQ(game.text("Text_Des_1"), "10.24M") << "clamped before any draw";

  editUser([](pb::UserInfo& user) { user.set_lotterycoincount(0); });
  game.tap("Layout_Gacha/TabLayer/Button_3");
  EXPECT_EQ(game.text("Text_Des_1"), "10K");
  // Exactly the price of the first draw, so the purse is all but empty afterwards.
  own("1001", 10'000);
  game.tap("Button_Gacha");
  // The label is already doubled before the rewards are seen.
  EXPECT_EQ(game.text("Text_Des_1"), "20K");
  EXPECT_LT(profile()._coin, 100) << "what the squad earned meanwhile";
  seeRewards();
}

TEST_F(Gacha, AFullHeroBagStopsTheHeroPagesButNotTheGearPage) {
  const int heroes = static_cast<int>(game.session().myHero.data.size());
  // The limit is set to the number of heroes owned, so there is room for none.
  editUser([heroes](pb::UserInfo& user) { user.set_herolimit(heroes); });
  own("1001", 1'000'000);
  game.tap("Layout_Gacha/TabLayer/Button_3");
  game.tap("Button_Gacha");
  EXPECT_TRUE(game.sees(MY_STRING("hero_count_limit")));
  // A refused draw costs nothing.
  EXPECT_EQ(profile()._coin, 1'000'000);
  game.tap("Button_No");

  own("28203", 10);
  game.tap("Layout_Gacha/TabLayer/Button_2");
  game.tap("Layout_Equip/Button_Gacha_1");
  EXPECT_FALSE(game.sees(MY_STRING("hero_count_limit")));
  // Gear does not need room for heroes: the draw goes through, takes all ten and moves the bar by
  // one.
  EXPECT_EQ(game.session().getCount(ItemId("28203")), 0);
  EXPECT_EQ(game.text("Layout_Equip/Text_bar_title"), "1/10");
}

// The tutorial's free draws stay on offer until the server has given one: after a refusal, or a failure and
// the tap that only reads the player again, the next tap still draws for nothing.
TEST_F(Gacha, AFreeDrawStaysOnOfferUntilTheServerGivesIt) {
  const struct {
    const char* offer;
    const char* tab;
    const char* button;
    // Counts what the draw would add, heroes on one page and gear on the other.
    std::function<int64_t(Harness&)> owned;
  } draws[] = {
      {"gacha.offerFreeRecruit", "Layout_Gacha/TabLayer/Button_1", "Layout_Stone/Button_Gacha_1",
       [](Harness& game) { return std::ssize(game.session().myHero.data); }},
      {"gacha.offerFreeGear", "Layout_Gacha/TabLayer/Button_2", "Layout_Equip/Button_Gacha_1",
       [](Harness& game) { return int64_t{game.session().myData.getEquipmentCount()}; }},
  };
  // A draw that is no longer free asks for what is missing in place of drawing.
  own("1009", 0);
  own("28203", 0);
  for (const auto& [offer, tab, button, owned] : draws) {
    SCOPED_TRACE(offer);
    // Each round logs in again, so it starts with the screen closed and the tap opens it.
    game.relogin();
    game.tap(kSummonTab);
    game.tap(tab);
    game.app().guide().perform(offer);
    // The caption while the draw is free; it must stay the same until the server has given one.
    const std::string free = game.text(button);
    const int64_t before = owned(game);

    // The first failure: the server answers, but refuses the draw.
    game.network().refuse(Loopback::carrying("lotteryCommand"));
    game.tap(button);
    EXPECT_EQ(game.text(button), free) << "refused";
    // The second failure: there is no answer, which leaves the session stale. The tap after the
    // network is back is spent on the read and draws nothing.
    game.network().down = true;
    game.tap(button);
    game.network().down = false;
    game.tap(button);
    EXPECT_FALSE(game.session().netcmd.stale());
    EXPECT_EQ(game.text(button), free) << "failed, then dropped for the read";
    EXPECT_EQ(owned(game), before);

    game.tap(button);
    // Exactly one more: the failed taps have not been made up for later.
    EXPECT_EQ(owned(game), before + 1);
    EXPECT_NE(game.text(button), free);
  }
}

TEST_F(Gacha, TheTabButtonTogglesTheScreenAndAJumpChoosesItsPage) {
  SceneManager& screens = game.app().sceneManager();
  // Kept to show below that the screen opened again is the same object and not a new one.
  Node* made = screens.get("GachaScene");
  game.tap(kSummonTab);
  EXPECT_FALSE(screens.get("GachaScene"));
  // The jump opens the screen and chooses the gear page; the next one switches the page while the
  // screen is already open.
  game.app().mainScene()->Transition(20);
  game.settle();
  EXPECT_EQ(screens.get("GachaScene"), made) << "kept once made";
  EXPECT_EQ(screen().page(), "equip");
  game.app().mainScene()->Transition(21);
  game.settle();
  EXPECT_EQ(screen().page(), "stone");
  EXPECT_EQ(game.node("Layout_Gacha/TabLayer/image_sel").position(),
            game.node("Layout_Gacha/TabLayer/Button_1").position());
}

TEST_F(Gacha, TheLevelDialogStepsWithinTheTable) {
  // 300 experience is level 3 in the table.
  editUser([](pb::UserInfo& user) { user.set_lotteryexp(300); });
  game.tap("Layout_Stone/Button_Info");
  EXPECT_EQ(game.text("Text_Title_Level"), "LV3");
  EXPECT_EQ(game.text("text_probability_5"), "2.2%");
  EXPECT_FALSE(game.has("Text_equip_ex"));
  game.tap("button_previous");
  game.tap("button_previous");
  // The third step back would leave the table, so the dialog stays at level 1.
  game.tap("button_previous");
  EXPECT_EQ(game.text("Text_Title_Level"), "LV1");
  EXPECT_EQ(game.text("text_probability_1"), "30%");
  game.tap("Button_Certain");
  EXPECT_FALSE(game.has("Text_Title_Level"));
}

// The digits before the point count too: 33 and twelve more make fourteen. Zeros at the end are
// dropped, so 2000 of 10000 is 20%, and an empty total gives 0%.
TEST(GachaLevel, AChanceHasAtMostFourteenDigits) {
  EXPECT_EQ(rarityChance(2440, 10000), "24.4%");
  EXPECT_EQ(rarityChance(2000, 10000), "20%");
  EXPECT_EQ(rarityChance(1, 3), "33.333333333333%");
  EXPECT_EQ(rarityChance(0, 0), "0%");
}

}  // namespace
}  // namespace dw
