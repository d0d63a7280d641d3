/*
 * Stops the guided tours at chosen steps and shows the spotlight mask and the hero creation scene.
 * A tour is opened by route and moved on by tapping GuideBg, so the number of taps decides which
 * step is shown. Samples may share a tour and differ only in how far they go.
 */
#include "core/Strings.h"
#include "kit/dialogs/GuideMask.h"
#include "platform/scene/Director.h"
#include "shell/routes/GuideRoutes.h"
#include "tools/drive/Gallery.h"

namespace dw {
namespace {

// Each sample's count of taps belongs to the tour it opens: if one of these numbers changes, the
// taps have to be counted again.
constexpr route::Tour kLevelUpTour{1, 4}, kHormoneTour{0, 9}, kRaidTour{6, 4}, kGearTour{1, 15},
    kConquestTour{3, 2}, kRecruitTour{1, 1};

}  // namespace

GALLERY_SAMPLE(GuideLine, Player::Veteran) {
  game.app().open(kHormoneTour);
  game.settle();
}

GALLERY_SAMPLE(GuideSpotlight, Player::Veteran) {
  game.app().open(kLevelUpTour);
  game.tap("GuideBg");
}

GALLERY_SAMPLE(GuideRaid, Player::Veteran) {
  game.app().open(kRaidTour);
  game.tap("GuideBg");
  game.tap("GuideBg");
}

GALLERY_SAMPLE(GuideGear, Player::New) {
  game.app().open(kGearTour);
  for (int tap = 0; tap < 3; ++tap) game.tap("GuideBg");
  // The step reached by three taps gets time to finish before the fourth tap moves on.
  game.wait(2);
  game.tap("GuideBg");
}

// The free gear draw, with the summon screen open behind its spotlight.
GALLERY_SAMPLE(GuideGearDraw, Player::New) {
  // The same tour as in GuideGear, stopped after two taps.
  game.app().open(kGearTour);
  game.tap("GuideBg");
  game.tap("GuideBg");
  game.wait(1);
}

GALLERY_SAMPLE(GuideConquest, Player::Veteran) {
  game.app().open(kConquestTour);
  for (int tap = 0; tap < 4; ++tap) game.tap("GuideBg");
}

// The free recruit, with the summon screen open behind its spotlight.
GALLERY_SAMPLE(GuideRecruit, Player::New) {
  game.app().open(kRecruitTour);
  game.tap("GuideBg");
  game.tap("GuideBg");
  game.wait(1);
}

GALLERY_SAMPLE(GuideMask, Player::New) {
  // The mask is built around a node of its own, which takes its size and place from the button's
  // box in world coordinates. That node is not added to the scene; it serves as both sprite and
  // target.
  const Rect box = game.node("Button_Battle").worldBox();
  Node spot;
  spot.setSize(box.size()).setPosition(box.center());
  director().scene().add(CreateMaskLayout(
      game.app(), {.text = MY_STRING("heroTypeTips5"), .sprite = &spot, .target = &spot, .hero = HeroId()}));
}

GALLERY_SAMPLE(CreateHeroScene, Player::None) {
  game.app().enterScene("CreateHeroScene");
  game.waitFor("Layout_CreateHero");
  game.wait(1);
}

}  // namespace dw
