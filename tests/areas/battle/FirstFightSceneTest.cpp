/*
 * Plays the opening battle through a harness in three ways: steered by guide actions called by
 * name, tapped through from start to end, and sampled for where its figures stand. The first way
 * relies on the route handler, which reports each step of the tour, and on the battle's pacer,
 * which tells whether the fight is waiting for it. The other two tap the guide's backdrop until
 * the hero creation scene takes over.
 */
#include <gmock/gmock.h>

#include "areas/battle/FightScene.h"
#include "battle/FightBase.h"
#include "common/Constants.h"
#include "shell/GuideRegistry.h"
#include "shell/routes/GuideRoutes.h"
#include "tools/drive/Harness.h"
#include "tools/drive/Screen.h"

namespace dw {
namespace {

TEST(FirstFightScene, WaitsForTheTourThreeTimesAndIsWon) {
  for (uint64_t seed = 1; seed <= 3; ++seed) {
    SCOPED_TRACE(seed);
    Harness game({.seed = seed});
    int step = 0;
    game.app().routes().add<route::FirstBattleStep>(
        [&](const route::FirstBattleStep& next) { step = next.step; });
    game.app().enterScene("FirstFightScene");
    game.waitFor("FightScene");
    const auto& battle = dynamic_cast<FightScene&>(game.node("FightScene"));

    const auto stop = [&](int expected, std::initializer_list<std::string> actions) {
      // The step alone is not enough: the actions may only run once the fight has also halted for
      // the tour.
      game.waitUntil([&] { return step == expected && battle.pacer().waiting(); }, 15, "the tour's stop");
      for (const std::string& action : actions) game.app().guide().perform("firstFight." + action);
    };
    stop(1, {"toggleAuto"});
    stop(3, {"knockDown20", "autoSkill", "toggleAuto", "knockDown20"});
    stop(8, {"knockDown100", "raisePower", "toggleAuto"});
    game.waitFor("Layout_Enemy/image_down_tips", 1);

    game.waitUntil([&] { return step == 15; }, 50, "the last step");
    EXPECT_TRUE(battle.fight().won());
    EXPECT_TRUE(game.has("FightScene"));
  }
}

TEST(FirstFightScene, TappingThroughTheTourLeadsToCreation) {
  Harness game;
  game.app().enterScene("FirstFightScene");
  for (int second = 0; second < 120 && !game.has("CreateHeroScene"); ++second) {
    game.wait(1);
    if (game.has("GuideBg")) game.tap("GuideBg");
  }
  EXPECT_TRUE(game.has("CreateHeroScene"));
  EXPECT_EQ(game.app().mainScene(), nullptr);
}

TEST(FirstFightScene, TheButcherStaysWhollyInSightWhenItIsKnockedBack) {
  constexpr float kHalfItsWidth = 64;
  Harness game;
  game.app().enterScene("FirstFightScene");
  float leftmost = kDesignWidth;
  // 1200 samples a tenth of a second apart cover 120 seconds, the same limit as in the test above,
  // but fine enough to catch a short knock-back.
  for (int tenth = 0; tenth < 1200 && !game.has("CreateHeroScene"); ++tenth) {
    game.wait(.1);
    if (game.has("GuideBg")) game.tap("GuideBg");
    for (const Node* actor : screen::findAll("Actor_enemy")) {
      // The butcher is the one figure drawn larger than the rest.
      if (actor->scaleY() > SKELETON_SCALE) leftmost = std::min(leftmost, actor->x());
    }
  }
  EXPECT_TRUE(game.has("CreateHeroScene"));
  EXPECT_GE(leftmost, kHalfItsWidth);
}

}  // namespace
}  // namespace dw
