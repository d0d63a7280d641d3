/*
 * Drives the hero detail dialog against a sandbox server, comparing what the screen shows with
 * what the server stored. Each test starts with a veteran player's highest-level hero, which the
 * fixture picks and finds again by kind and index.
 */
#include <gtest/gtest.h>

#include "app/logic/session/Session.h"
#include "app/logic/session/models/HeroRoster.h"
#include "app/views/shell/routes/HeroRoutes.h"
#include "sandbox/Roster.h"
#include "sandbox/Server.h"
#include "tools/drive/Harness.h"

namespace dw {
namespace {

constexpr const char* kDetailButtons[] = {"Button_Levelup", "Button_Lock",    "Button_Unlock",
                                          "Button_Advance", "Button_AddStar", "Button_SkillLevelup"};

class HeroDetailTest : public ::testing::Test {
 protected:
  HeroDetailTest() {
    const auto& heroes = game.session().myHero.data;
    const MyHero& best = *std::ranges::max_element(heroes, {}, &MyHero::heroLv);
    heroId = best.heroId;
    heroIndex = best.heroIndex;
  }

  // Reads the server's copy, so a change made only on the screen would not pass.
  pb::HeroInfo stored() {
    pb::HeroInfo hero;
    game.server().edit(Harness::kGuest, [&](sandbox::Context& context) {
      hero = sandbox::heroOf(context, heroId.str(), heroIndex);
    });
    return hero;
  }
  void open() {
    game.app().open(route::HeroDetail{.hero = *game.session().myHero.find(heroId, heroIndex)});
    game.settle();
  }

  Harness game{{.player = Player::Veteran, .language = "en"}};
  HeroId heroId;
  int64_t heroIndex = 0;
};

TEST_F(HeroDetailTest, HoldingLevelsUpAtOnceAndThenEveryTenthOfASecond) {
  game.server().edit(Harness::kGuest, [&](sandbox::Context& context) {
    sandbox::heroOf(context, heroId.str(), heroIndex).set_level(10);
  });
  // The edit touched the server's data; open reads the hero from the session, which has to be
  // loaded again.
  game.relogin();
  open();
  game.hold("HeroDetailLayerS/Button_Levelup", .35);
  // One level at once, then one each at .1, .2 and .3 seconds: 10 + 1 + 3 = 14.
  EXPECT_EQ(stored().level(), 14);
  EXPECT_EQ(game.text("Text_Lv").substr(0, 3), "14/");
}

TEST_F(HeroDetailTest, TheLockIsKeptAndTold) {
  open();
  game.tap("Button_Lock");
  EXPECT_TRUE(stored().islock());
  EXPECT_TRUE(game.sees("Locked: safe from dismissal"));
  EXPECT_TRUE(game.has("Button_Unlock"));
  EXPECT_FALSE(game.has("Button_Lock"));
}

TEST_F(HeroDetailTest, AnotherPlayersHeroHasNothingThatSends) {
  MyHero other = *game.session().myHero.find(heroId, heroIndex);
  // Makes a copy of an own hero pass for another player's, without changing the session.
  other.userPokede = false;
  other.heroIndex = 0;
  game.app().open(route::HeroDetail{.hero = other, .position = 1});
  game.settle();
  // Shows that the dialog did open; otherwise the missing buttons below would prove nothing.
  EXPECT_TRUE(game.has("HeroDetailLayerS/Text_Name"));
  for (const char* button : kDetailButtons)
    EXPECT_FALSE(game.has(std::string("HeroDetailLayerS/") + button)) << button;
}

}  // namespace
}  // namespace dw
