/*
 * Sells a veteran's spare heroes through the batch dialog and checks that the session's roster,
 * the dialog's grid and the hero list behind it all shrink together. A second test asks the
 * eligibility rule directly, without any screen. The counts are taken from the roster and the open
 * dialog rather than written down, so the test follows whatever heroes the veteran is given.
 */
#include <fmt/format.h>
#include <gtest/gtest.h>

#include "areas/heroes/HeroList.h"
#include "sandbox/Roster.h"
#include "sandbox/Server.h"
#include "session/Session.h"
#include "session/models/HeroRoster.h"
#include "session/models/TeamModel.h"
#include "shell/Host.h"
#include "tools/drive/Harness.h"
#include "tools/drive/Screen.h"

namespace dw {
namespace {

// Counts the hero buttons in the scroll view of the named dialog, so a dialog that is not on
// screen counts as 0.
size_t cells(std::string_view dialog) {
  return screen::findAll(fmt::format("{}/ScrollView/ButtonHero", dialog)).size();
}

TEST(HeroBatch, DecomposedHeroesLeaveTheGridAndTheListAtOnce) {
  Harness game({.player = Player::Veteran, .language = "en"});
  game.app().mainScene()->btnHeroMainCallback(3);
  game.wait(1);
  const size_t owned = game.session().myHero.data.size();
  game.tap("HeroListLayer/Button_Break");
  game.wait(1);
  const size_t eligible = cells("Layout_SellHero");
  // With a single eligible hero, one tap would already choose everything, and the first Button_All
  // would clear the choice instead of completing it.
  ASSERT_GE(eligible, 2u);

  game.tap("Layout_SellHero/Button_Sell");
  EXPECT_TRUE(game.sees("Choose a hero first."));
  game.tap("Layout_SellHero/ScrollView/ButtonHero");
  game.tap("Layout_SellHero/Button_All");  // all, since only part was chosen
  game.tap("Layout_SellHero/Button_All");  // and none again
  EXPECT_EQ(game.text("Layout_SellHero/Text_Selected"), "Selected: 0");
  game.tap("Layout_SellHero/ScrollView/ButtonHero");
  game.tap("Layout_SellHero/ScrollView/ButtonHero");  // a second tap takes it back
  game.tap("Layout_SellHero/Button_All");
  game.tap("Layout_SellHero/Button_Sell");
  game.tap("Button_Yes");
  game.wait(1);
  // Every eligible hero was chosen, so 20 owned with 12 eligible must leave 8.
  EXPECT_EQ(game.session().myHero.data.size(), owned - eligible);
  EXPECT_TRUE(game.has("Layout_Lottery")) << "the shards are shown";
  game.tap("Layout_Lottery");
  game.wait(1);
  EXPECT_EQ(cells("Layout_SellHero"), 0u);
  game.tap("Layout_SellHero/Button_Return");
  game.wait(1);
  EXPECT_EQ(screen::findAll("HeroListLayer/ScrollView/ButtonHero").size(), owned - eligible);
}

TEST(HeroBatch, EveryHeroOutsideTheLineUpsAndUnlockedBelongsToExactlyOneBatch) {
  Harness game({.player = Player::Veteran, .language = "en"});
  for (const MyHero& hero : game.session().myHero.data) {
    const bool free = !hero.isLock && !game.session().myTeam.checkInTeam(hero.heroId, hero.heroIndex);
    // The two answers add up as numbers: 1 means one batch takes the hero, 2 would mean that both
    // do.
    EXPECT_EQ(
        eligibleFor(Batch::Sell, game.session(), hero) + eligibleFor(Batch::Reset, game.session(), hero),
        free ? 1 : 0);
  }
  // This hero is built by hand and not added to the roster. At level 1, its skill level is what
  // qualifies it for a reset.
  MyHero hero{.heroId = HeroId("1"), .heroLv = 1, .skills = {{.skillId = SkillId("1"), .skillLevel = 2}}};
  EXPECT_TRUE(eligibleFor(Batch::Reset, game.session(), hero)) << "skill levels adding up to 2";
  hero.isLock = true;
  EXPECT_FALSE(eligibleFor(Batch::Reset, game.session(), hero));
}

}  // namespace
}  // namespace dw
