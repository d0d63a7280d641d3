/*
 * Drives several older inventory views through a simulated game and checks what they show against
 * the session's data and the game tables. The fixture owns one Harness per test; a view is added
 * straight to the main scene, settled, then worked by tapping nodes by path. Some expectations
 * call list functions such as contractCandidates and trainingHeroes directly, and others read
 * labels or counts after a tap. Where a test changes the sandbox player or gives items, it does so
 * before the tap that depends on them.
 */
#include <gmock/gmock.h>

#include "areas/inventory/older/ClearSelectScene.h"
#include "areas/inventory/older/ContractScene.h"
#include "areas/inventory/older/HonourShopScene.h"
#include "areas/inventory/older/SuperequipScene.h"
#include "properties/GameData.h"
#include "properties/items/Training.h"
#include "sandbox/Context.h"
#include "sandbox/Server.h"
#include "sandbox/state/training.pb.h"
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
  // Adds the view to the main scene directly instead of going through the buttons a player would
  // use, and settles so that the caller can tap it at once. The main scene holds the view; callers
  // get only a reference.
  template <class View>
  View& show() {
    View& view = game.app().mainScene()->SCENE().add(game.app().createView<View>());
    game.settle();
    return view;
  }

  /// The training dialog of the first hero in the grid, with its page buttons shown as a test may.
  HeroId openTraining() {
    // The tap lands on the first grid button, while the returned id is the front of
    // trainingHeroes, so the helper relies on the grid keeping that list's order.
    show<ClearSelectScene>();
    game.tap("ScrollView/ButtonHero");
    // These buttons start hidden, as the check for Button_Food in the last training test shows.
    // Showing the parent reveals the whole group, which the later taps on Button_Food need.
    game.node("Layout_Powerup").find("Button_Powerup")->parent()->show();
    game.node("Layout_Powerup").find("Image_Info")->show();
    return trainingHeroes(game.session()).front();
  }

  /// The training dialog keeps its progress to itself.
  std::string hiddenText(const std::string& name) {
    // Looks the label up below the dialog node instead of asking the harness for its text. The
    // cast to a reference throws std::bad_cast if the node is no Text, so a changed node type
    // fails loudly.
    return dynamic_cast<Text&>(*game.node("Layout_Powerup").find(name)).text();
  }

  Harness game{{.player = Player::Veteran, .language = "en"}};
};

TEST_F(OlderViews, TheCodexHas56AlikeButtonsThatOpenAnEmptyDetail) {
  int closed = 0;
  show<SuperequipScene>().setCallback([&] { ++closed; });
  const auto buttons = screen::findAll("ScrollView/Button_Artefact");
  ASSERT_EQ(buttons.size(), 56u);
  // The last button shares its x with the first when the column count divides 55, so that 56
  // buttons leave one over, as five or eleven columns would.
  EXPECT_EQ(buttons.back()->x(), buttons.front()->x()) << "the last row holds one, at the left";
  game.tap("Button_Artefact");
  EXPECT_TRUE(game.has("Layout_Detail"));
  EXPECT_FALSE(game.has("Layout_Detail/Button_Sell"));
  game.tap("Layout_Detail/Button_Close");
  game.tap("Button_Return");
  // Exactly one call: closing the detail must not run the callback, only leaving the codex does.
  EXPECT_EQ(closed, 1);
}

TEST_F(OlderViews, ContractCandidatesAreTheBestCopiesBelowRedInOrder) {
  const GameData& data = game.data();
  const std::vector<ContractCandidate> candidates = contractCandidates(game.session());
  ASSERT_FALSE(candidates.empty());
  for (size_t i = 0; i < candidates.size(); ++i) {
    const ContractCandidate& one = candidates[i];
    // Quality 6 is the highest that may be offered; a hero of 7 is left out even if owned.
    EXPECT_LT(data.QX_M_HERO.at(one.heroId).quality, 7);
    // With copies of one hero at 3 and 5 stars, the candidate has to carry the 5; the 3 alone
    // would fail here.
    for (const MyHero& hero : game.session().myHero.data) {
      if (hero.heroId == one.heroId) {
        EXPECT_LE(hero.star, one.star);
      }
    }
    // The first candidate has no neighbour before it, and i - 1 on an unsigned zero would wrap to
    // a huge index.
    if (i == 0) continue;
    const ContractCandidate& before = candidates[i - 1];
    // Quality falls and, within one quality, stars rise: (6, 2), (6, 4), (5, 1) passes, while (6,
    // 4), (6, 2) does not.
    EXPECT_TRUE(before.quality > one.quality || (before.quality == one.quality && before.star <= one.star))
        << i;
    EXPECT_NE(before.heroId, one.heroId);
  }
}

TEST_F(OlderViews, TheContractNeedsAHeroAndRoomForIt) {
  show<ContractScene>();
  // Buying with no hero chosen only brings the message; the try is still there afterwards.
  game.tap("Button_Buy");
  EXPECT_TRUE(game.sees(MY_STRING("contractHero")));
  EXPECT_TRUE(game.sees("Tries left: 1/1"));
  game.tap("Image_Hero");
  game.tap("ScrollView/ButtonHero");
  EXPECT_FALSE(game.has("Image_Empty"));
  EXPECT_TRUE(game.has("Image_Portrait"));
  // The limit is set to the number of heroes already owned, so even one more copy has no room.
  game.server().edit(Harness::kGuest, [](sandbox::Context& context) {
    context.user.set_herolimit(context.player.heroes_size());
  });
  game.give(ItemId("1001"), 1);
  game.tap("Button_Buy");
  EXPECT_TRUE(game.sees(MY_STRING("hero_count_limit")));
}

TEST_F(OlderViews, TheContractBringsACopyOfTheChosenHeroOnceADay) {
  show<ContractScene>();
  game.tap("Image_Hero");
  game.tap("ScrollView/ButtonHero");
  // Both counts are read just before the purchase, so the checks below measure what it alone
  // brings: one hero and one of item 40003.
  const size_t heroes = game.session().myHero.data.size();
  const int64_t seals = game.session().getCount(ItemId("40003"));
  game.tap("Button_Buy");
  EXPECT_TRUE(game.has("Layout_Lottery/Text_Title"));
  EXPECT_EQ(game.session().myHero.data.size(), heroes + 1);
  EXPECT_EQ(game.session().getCount(ItemId("40003")), seals + 1);
  EXPECT_EQ(game.text("Text_Times"), "Tries left: 0");
}

TEST_F(OlderViews, ARerollOffersItsResultsAndTheOneKeptFillsTheSlot) {
  const HeroId hero = openTraining();
  game.tap("Button_Powerup");
  game.tap("Button_Gold");
  // The roll is refused until a slot is chosen; the tap on FileNode_2 below chooses it.
  EXPECT_TRUE(game.sees(MY_STRING("selectFood")));
  game.tap("FileNode_2/Layout_PowerupListItem");
  game.give(ItemId("1001"), 1'000'000);
  game.tap("Button_Gold1");
  ASSERT_EQ(screen::findAll("ListView/Layout_PowerupListItem").size(), 10u);
  // This first batch of ten is thrown away on purpose: confirming without a choice has to close
  // the box and leave the slot open to another roll.
  game.tap("Button_Eat");
  EXPECT_TRUE(game.sees(MY_STRING("selectFood"))) << "nothing chosen: the box closes all the same";
  EXPECT_FALSE(game.has("ListView/Layout_PowerupListItem"));

  game.tap("Button_Gold");
  const std::string offered = game.text("ListView/Layout_PowerupListItem[1]/Text_Des");
  game.tap("ListView/Layout_PowerupListItem[1]");
  EXPECT_TRUE(game.has("ListView/Image_SlotFocus"));
  game.tap("Button_Eat");
  const std::string kept = game.text("FileNode_2/Text_Des");
  // The kept text has a plus sign that the offer lacks, so "HP +5" in the slot has to match "HP 5"
  // in the list. The assertion comes first because npos + 1 wraps to 0, and the two pieces would
  // then join into the text twice over.
  const size_t plus = kept.rfind('+');
  ASSERT_NE(plus, std::string::npos) << kept;
  EXPECT_EQ(kept.substr(0, plus) + kept.substr(plus + 1), offered);
  EXPECT_EQ(game.session().myData.userPokedeDataList.at(hero).clear.size(), 2u);
}

TEST_F(OlderViews, FoodThatTheHeroEatsIsListedAndFedOneAtATime) {
  const GameData& data = game.data();
  const HeroId hero = trainingHeroes(game.session()).front();
  // The food comes from the hero's own table row, so the test holds whichever hero the list puts
  // first.
  const ItemId food = data.ZUB_CLEARHERO.at(hero).normal3;
  game.give(food, 3);
  // A second, different food is owned too, so that finding one image proves the list was filtered.
  // If the hero's food were 80002 itself, 80003 is given instead.
  game.give(ItemId("80002") == food ? ItemId("80003") : ItemId("80002"), 3);
  openTraining();
  game.tap("Button_Food");
  ASSERT_EQ(screen::findAll("Layout_Food/Image_Food").size(), 1u) << "only what the hero eats";
  game.tap("Layout_Food/Button_Eat");
  EXPECT_TRUE(game.sees(MY_STRING("selectFood")));
  game.tap("Layout_Food/Image_Food");
  game.tap("Layout_Food/Button_Eat");
  EXPECT_EQ(game.session().getCount(food), 2);
  // The progress equals one food's worth, which holds for a hero that starts with none.
  EXPECT_EQ(game.session().myData.userPokedeDataList.at(hero).count, data.ZUB_CLEARFOOD.at(food).count);
  EXPECT_TRUE(game.has("Layout_Food/Image_Focus")) << "the food stays chosen";
  const HeroBookEntry& entry = game.session().myData.userPokedeDataList.at(hero);
  // The label sets the progress against the next level's row: at level 0 its second number is the
  // count of row 1.
  EXPECT_EQ(hiddenText("Text_percent"),
            fmt::format("{}/{}", entry.count, data.ZUB_CLEARLEVEL.at(entry.level + 1).count));
}

TEST_F(OlderViews, AtTheTopTrainingLevelFeedIsOff) {
  const GameData& data = game.data();
  const HeroId hero = trainingHeroes(game.session()).front();
  const ItemId food = data.ZUB_CLEARHERO.at(hero).normal3;
  game.give(food, 3);
  // The level is set to the number of rows in the table, so there is no next row to show progress
  // towards.
  game.server().edit(Harness::kGuest, [&](sandbox::Context& context) {
    (*context.state<sandbox::state::HeroTraining>().mutable_heroes())[hero.str()].set_level(
        data.ZUB_CLEARLEVEL.count());
  });
  openTraining();
  game.tap("Button_Food");
  EXPECT_EQ(hiddenText("Text_percent"), "max");
  EXPECT_FALSE(dynamic_cast<Button&>(game.node("Layout_Food/Button_Eat")).enabled());
  game.tap("Layout_Food/Image_Food");
  game.tap("Layout_Food/Button_Eat");
  // Had the feed been sent, the sandbox's refusal would show. Its absence, with the count still at
  // 3, means that the disabled button stopped it.
  EXPECT_FALSE(game.sees(MY_STRING("sandboxAtMaximum"))) << "nothing was sent";
  EXPECT_EQ(game.session().getCount(food), 3);
}

TEST_F(OlderViews, TheFavouriteFoodBoxShowsWhatTheHeroLikesByHowMuch) {
  openTraining();
  game.tap("Image_Info");
  // Each path names its own box, so the same food image is counted separately for the three
  // groups.
  EXPECT_EQ(screen::findAll("Image_contentbg1/Image_Food").size(), 1u);
  EXPECT_EQ(screen::findAll("Image_contentbg2/Image_Food").size(), 2u);
  EXPECT_EQ(screen::findAll("Image_contentbg3/Image_Food").size(), 3u);
}

TEST_F(OlderViews, TrainingListsTheBookAndOffersTheFirstLevel) {
  const std::vector<HeroId> heroes = trainingHeroes(game.session());
  ASSERT_FALSE(heroes.empty());
  const GameData& data = game.data();
  for (size_t i = 1; i < heroes.size(); ++i) {
    const int before = data.QX_M_HERO.at(heroes[i - 1]).quality;
    const int now = data.QX_M_HERO.at(heroes[i]).quality;
    // Higher quality comes first and equal quality goes by rising id. The strict comparison also
    // rules out the same hero twice in a row.
    EXPECT_TRUE(before > now || (before == now && heroes[i - 1] < heroes[i]));
  }
  const HeroTasteRow& taste = data.ZUB_CLEARHERO.begin()[0];
  EXPECT_TRUE(canEat(data, taste.id, taste.normal3));
  EXPECT_FALSE(canEat(data, taste.id, ItemId("1001")));
  // An id without a table row has to give a plain no instead of failing on the lookup.
  EXPECT_FALSE(canEat(data, HeroId("no such hero"), taste.normal3));

  show<ClearSelectScene>();
  game.tap("ScrollView/ButtonHero");
  EXPECT_EQ(game.text("Text_StrengthenTarget"), "1");
  EXPECT_EQ(game.text("Text_ZhanliTarget"), "1%");
  EXPECT_EQ(game.text("Text_SuccessRate"), "Success: 100%");
  // Only the limit of six is fixed; the number before the slash is left open.
  EXPECT_THAT(game.text("Text_Count"), testing::EndsWith("/6"));
  EXPECT_FALSE(game.has("Button_Food")) << "the other pages have no way in";
}

TEST_F(OlderViews, TheHonourShopAsksAgainOnceWhenItsRestockHasCome) {
  show<HonourShopScene>();
  EXPECT_THAT(game.text("Text_10"), testing::HasSubstr("Restocks in"));
  EXPECT_EQ(game.text("Text_Stone"), "Honor: 10000");
  const int64_t end = *game.session().shops._shopData.at(Shop::ladderShop).endTime;
  // Lands five seconds past the restock: with an end of 1000 and a time of 400 it skips 605.
  game.skip(static_cast<double>(end - game.session().getCurrentServerTime() + 5));
  // The scene needs some running time to notice that its countdown is over, then a settle for the
  // answer to arrive.
  game.wait(.5);
  game.settle();
  EXPECT_GT(*game.session().shops._shopData.at(Shop::ladderShop).endTime, end) << "the new week's page";
}

}  // namespace
}  // namespace dw
