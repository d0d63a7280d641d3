/*
 * Tests the skill upgrade dialog against the sandbox server, and the skills of a hero at its
 * highest. A test calls setUp with the levels and cores it needs, which changes the server's
 * player and then opens the dialog; after the taps it compares the dialog's texts with the level
 * that the server holds. That way an upgrade shown but not stored, or stored but not shown, fails.
 */
#include <gtest/gtest.h>

#include "areas/heroes/HeroSkills.h"
#include "properties/GameData.h"
#include "properties/units/Growth.h"
#include "sandbox/Roster.h"
#include "sandbox/Server.h"
#include "session/Session.h"
#include "session/models/HeroRoster.h"
#include "tools/drive/Harness.h"

namespace dw {
namespace {

constexpr const char* kLevel = "Layout_skill/skill1/tallentskillitem/Text_level";

class SkillUpTest : public ::testing::Test {
 protected:
  // Takes the hero with the highest level, so the roster must not be empty. The id and the index
  // are kept together because every later lookup on the server needs both.
  SkillUpTest() {
    const auto& heroes = game.session().myHero.data;
    const MyHero& best = *std::ranges::max_element(heroes, {}, &MyHero::heroLv);
    heroId = best.heroId;
    heroIndex = best.heroIndex;
  }

  /// Sets slot 1 of the hero on the sandbox, and the player's skill cores.
  void setUp(int level, int heroLevel, int64_t cores) {
    // This is called by each test with its own numbers and is not gtest's SetUp hook. The edit
    // comes before the dialog is opened, so that the dialog starts from these values.
    game.edit([&](sandbox::Context& context) {
      pb::HeroInfo& hero = sandbox::heroOf(context, heroId.str(), heroIndex);
      hero.set_level(heroLevel);
      for (pb::SkillInfo& skill : *hero.mutable_skill()) {
        if (skill.skillid() == "1") skill.set_skilllevel(level);
      }
      auto& stacks = *context.player.mutable_stacks();
      // No cores means no entry at all, not an entry of zero. The casts to void give both branches
      // one type.
      cores > 0 ? void(stacks["24101"] = cores) : void(stacks.erase("24101"));
    });
    openDialog<SkillUp>(game.app(), std::make_unique<HeroSkillOwner>(game.session(), heroId, heroIndex));
    game.settle();
  }

  // Asks the server and not the session; -1 means that the hero has no skill "1".
  int serverLevel() {
    int level = -1;
    game.server().edit(Harness::kGuest, [&](sandbox::Context& context) {
      for (const pb::SkillInfo& skill : sandbox::heroOf(context, heroId.str(), heroIndex).skill()) {
        if (skill.skillid() == "1") level = static_cast<int>(skill.skilllevel());
      }
    });
    return level;
  }

  Harness game{{.player = Player::Veteran, .language = "en"}};
  HeroId heroId;
  int64_t heroIndex = 0;
};

TEST_F(SkillUpTest, RaisesTheSkillAndShowsTheNextLevel) {
  setUp(2, 100, 500);
  EXPECT_EQ(game.text(kLevel), "Lv.2");
  EXPECT_EQ(game.text("Layout_skillnnext/Text_lv"), "Lv.3");
  game.tap("Button_levelup");
  EXPECT_EQ(serverLevel(), 3);
  EXPECT_EQ(game.text(kLevel), "Lv.3");
  EXPECT_EQ(game.text("Layout_skillnow/Text_lv"), "Lv.3");
  EXPECT_EQ(game.text("Layout_skillnnext/Text_lv"), "Lv.4");
}

TEST_F(SkillUpTest, ALevelTooLowIsToldBeforeAnyPrice) {
  // The highest level that slot 1 may have on a hero of level 35, so the next one needs a higher
  // hero.
  const int cap = heroSkillCap(game.data(), 35, 1);
  // The cores are missing too, which proves the order: the level is refused first, and the popup
  // with a Cancel button, which offers to make up materials, never opens.
  setUp(cap, 35, 0);
  EXPECT_EQ(game.text("Layout_level/Text_level"),
            "35/" + std::to_string(getLevelBySkill(game.data(), 1, cap + 1)));
  game.tap("Button_levelup");
  EXPECT_TRUE(game.sees("Level too low"));
  EXPECT_FALSE(game.has("Button_Cancel"));
  EXPECT_EQ(serverLevel(), cap);
}

TEST_F(SkillUpTest, MissingCoresAreBoughtWithDiamondsOnlyAfterTwoConfirmations) {
  setUp(2, 100, 0);
  const int64_t diamonds = game.session().myCommon._jewel;
  game.tap("Button_levelup");
  // Confirming the first popup buys nothing, and the level stays at 2.
  game.tap("Button_Confirm");  // the materials are still short
  EXPECT_TRUE(game.sees("Not enough materials"));
  EXPECT_EQ(serverLevel(), 2);

  // Both popups speak of this upgrade, not of a slot or a rank.
  game.tap("Button_levelup");
  EXPECT_TRUE(game.sees("This upgrade needs these materials."));
  game.tap("Button_Cancel");  // makes them up
  EXPECT_TRUE(game.sees("diamonds on what is missing?"));
  EXPECT_FALSE(game.sees("rank up"));
  game.tap("Button_Confirm");
  EXPECT_EQ(serverLevel(), 3);
  // Only a drop is checked, so the price may change without breaking the test.
  EXPECT_LT(game.session().myCommon._jewel, diamonds);
}

// The book's hero comes from the game data alone, so a new player's session is enough.
TEST(HeroSkills, AKindAtItsHighestHasEverySkillAtTheTopLevel) {
  Harness game({.player = Player::New, .language = "en"});
  const MyHero hero = pokedexHero(game.data(), HeroId("5"));
  EXPECT_EQ(hero.heroLv, 600);
  EXPECT_EQ(hero.star, 9);
  for (const LocalSkill& skill : localSkills(game.data(), hero)) {
    EXPECT_FALSE(skill.lock);
    EXPECT_EQ(skill.skillLevel, 20);
  }
}

}  // namespace
}  // namespace dw
