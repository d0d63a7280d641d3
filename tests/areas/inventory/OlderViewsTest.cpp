#include <gmock/gmock.h>

#include "areas/inventory/older/ClearSelectScene.h"
#include "areas/inventory/older/ContractScene.h"
#include "areas/inventory/older/HonourShopScene.h"
#include "areas/inventory/older/SuperequipScene.h"
#include "properties/GameData.h"
#include "sandbox/Context.h"
#include "sandbox/Server.h"
#include "session/Session.h"
#include "session/models/HeroRoster.h"
#include "session/models/PlayerData.h"
#include "shell/Host.h"
#include "tools/drive/Harness.h"
#include "tools/drive/Screen.h"

namespace dw {
namespace {

class OlderViews : public testing::Test {
 protected:
  template <class View>
  View& show() {
    View& view = game.app().mainScene()->SCENE().add(game.app().createView<View>());
    game.settle();
    return view;
  }

  Harness game{{.player = Player::Veteran, .language = "en"}};
};

TEST_F(OlderViews, TheCodexHas56AlikeButtonsThatOpenAnEmptyDetail) {
  int closed = 0;
  show<SuperequipScene>().setCallback([&] { ++closed; });
  const auto buttons = screen::findAll("ScrollView/Button_Artefact");
  ASSERT_EQ(buttons.size(), 56u);
  EXPECT_EQ(buttons.back()->x(), buttons.front()->x()) << "the last row holds one, at the left";
  game.tap("Button_Artefact");
  EXPECT_TRUE(game.has("Layout_Detail"));
  EXPECT_FALSE(game.has("Layout_Detail/Button_Sell"));
  game.tap("Layout_Detail/Button_Close");
  game.tap("Button_Return");
  EXPECT_EQ(closed, 1);
}

TEST_F(OlderViews, ContractCandidatesAreTheBestCopiesBelowRedInOrder) {
  const GameData& data = game.data();
  const std::vector<ContractCandidate> candidates = contractCandidates(game.session());
  ASSERT_FALSE(candidates.empty());
  for (size_t i = 0; i < candidates.size(); ++i) {
    const ContractCandidate& one = candidates[i];
    EXPECT_LT(data.QX_M_HERO.at(one.heroId).quality, 7);
    for (const MyHero& hero : game.session().myHero.data) {
      if (hero.heroId == one.heroId) {
        EXPECT_LE(hero.star, one.star);
      }
    }
    if (i == 0) continue;
    const ContractCandidate& before = candidates[i - 1];
    EXPECT_TRUE(before.quality > one.quality || (before.quality == one.quality && before.star <= one.star))
        << i;
    EXPECT_NE(before.heroId, one.heroId);
  }
}

TEST_F(OlderViews, TheContractNeedsAHeroAndRoomForIt) {
  show<ContractScene>();
  game.tap("Button_Buy");
  EXPECT_TRUE(game.sees(MY_STRING("contractHero")));
  EXPECT_TRUE(game.sees("Tries left: 0/1"));
  game.tap("Image_Hero");
  game.tap("ScrollView/ButtonHero");
  EXPECT_FALSE(game.has("Image_Empty"));
  EXPECT_TRUE(game.has("Image_Portrait"));
  game.server().edit(Harness::kGuest, [](sandbox::Context& context) {
    context.user.set_herolimit(context.player.heroes_size());
  });
  game.give(ItemId("1001"), 1);
  game.tap("Button_Buy");
  EXPECT_TRUE(game.sees(MY_STRING("hero_count_limit")));
}

TEST_F(OlderViews, TrainingListsTheBookAndOffersTheFirstLevel) {
  const std::vector<HeroId> heroes = trainingHeroes(game.session());
  ASSERT_FALSE(heroes.empty());
  const GameData& data = game.data();
  for (size_t i = 1; i < heroes.size(); ++i) {
    const int before = data.QX_M_HERO.at(heroes[i - 1]).quality;
    const int now = data.QX_M_HERO.at(heroes[i]).quality;
    EXPECT_TRUE(before > now || (before == now && heroes[i - 1] < heroes[i]));
  }
  const HeroTasteRow& taste = data.ZUB_CLEARHERO.begin()[0];
  EXPECT_TRUE(canEat(data, taste.id, taste.normal3));
  EXPECT_FALSE(canEat(data, taste.id, ItemId("1001")));
  EXPECT_FALSE(canEat(data, HeroId("no such hero"), taste.normal3));

  show<ClearSelectScene>();
  game.tap("ScrollView/ButtonHero");
  EXPECT_EQ(game.text("Text_StrengthenTarget"), "1");
  EXPECT_EQ(game.text("Text_ZhanliTarget"), "1%");
  EXPECT_EQ(game.text("Text_SuccessRate"), "Success: 100%");
  EXPECT_THAT(game.text("Text_Count"), testing::EndsWith("/6"));
  EXPECT_FALSE(game.has("Button_Food")) << "the other pages have no way in";
}

TEST_F(OlderViews, TheHonourShopAsksAgainOnceWhenItsRestockHasCome) {
  show<HonourShopScene>();
  EXPECT_THAT(game.text("Text_10"), testing::HasSubstr("Restocks in"));
  EXPECT_EQ(game.text("Text_Stone"), "Honor: 10000");
  const int64_t end = *game.session().shops._shopData.at(Shop::ladderShop).endTime;
  game.skip(static_cast<double>(end - game.session().getCurrentServerTime() + 5));
  game.wait(.5);
  game.settle();
  EXPECT_GT(*game.session().shops._shopData.at(Shop::ladderShop).endTime, end) << "the new week's page";
}

}  // namespace
}  // namespace dw
