/*
 * Checks the shipped effects by working out what can be seen at chosen moments, without drawing
 * anything. The tests gather effect names from the skill table, from a list of what the screens
 * use and from the keyframe folder, and hand each to expectEffect. That loads the skeleton and
 * asks shows() about the rest pose, the middle and the end of the animation.
 */
#include <gmock/gmock.h>

#include <set>

#include "platform/render/Frame.h"
#include "platform/scene/Director.h"
#include "platform/skeleton/SkeletonData.h"
#include "tests/support/ShippedData.h"

namespace dw {
namespace {

/// Whether anything of the effect can be seen at that moment of the animation.
bool shows(const SkeletonData& data, const SkeletonData::Animation& animation, float time) {
  // Channels that no timeline drives keep their rest value, so an animation without timelines
  // gives the rest pose itself.
  SkeletonData::Pose pose = data.rest;
  for (const auto& timeline : animation.timelines) pose[timeline.channel] = timeline.at(time);
  for (std::size_t slot = 0; slot < data.slots.size(); ++slot) {
    // Only the alpha decides, and one slot above 0 is enough. Place and size play no part.
    if (pose[data.slotChannel(slot, SkeletonData::Alpha)] > 0) return true;
  }
  return false;
}

/// `Gone` is for the effects that are left on screen when they have played.
enum class End { Gone, Stays, Either };

// Checks one animation of one effect. `events` is the exact number it must carry, and the default
// of 0 means that an unexpected event fails.
void expectEffect(const std::string& path, const std::string& name, End end, std::size_t events = 0,
                  std::string_view suffix = ".skel.bytes") {
  SCOPED_TRACE(path + " " + name);
  const auto data = SkeletonData::load(path, suffix);
  const auto* animation = data->animation(name);
  // Leaves only this function, so the caller's loop goes on to the next name.
  ASSERT_NE(animation, nullptr);
  EXPECT_TRUE(imageExists(data->skins.at(0).sheet));
  EXPECT_EQ(animation->events.size(), events);
  // The empty animation stands for the moment before play. A slot visible at rest would flash up
  // on screen as soon as the effect is added.
  EXPECT_FALSE(shows(*data, {}, 0)) << "seen before it plays";
  EXPECT_TRUE(shows(*data, *animation, animation->duration / 2));
  if (end != End::Either) {
    // For Gone the right side is false, so a slot still visible at the end fails. For Stays it is
    // true, and an end with nothing to see fails.
    EXPECT_EQ(shows(*data, *animation, animation->duration), end == End::Stays);
  }
}

class EffectContractTest : public ::testing::Test {
  Director director_{{.resources = SearchPaths::shipped(), .headless = true}};
};

// Each event shows the whole damage, so without one a hit is lost and with two it is doubled.
TEST_F(EffectContractTest, EveryHitEffectOfASkillHasOneEvent) {
  // Many skills can share a skeleton, and the set has each one checked once.
  std::set<std::string> names;
  for (const auto& skill : test::shippedData().QX_SKILL) {
    if (!skill.skeleton.empty()) names.insert(skill.skeleton);
  }
  // Without this, an empty skill table would pass with nothing checked. Further names are welcome.
  EXPECT_THAT(names, ::testing::IsSupersetOf({"phy_Hit", "fire_Hit", "ice_Hit", "ele_Hit"}));
  for (const std::string& name : names) expectEffect("gm_animation/" + name, "attack", End::Gone, 1);
}

TEST_F(EffectContractTest, EveryEffectThatAScreenNamesHasItsAnimations) {
  const struct {
    std::string path;
    std::vector<std::string> animations;
    End end;
  } effects[] = {
      {"gm_animation/gunfire", {"attack1", "attack2", "attack3"}, End::Gone},
      {"gm_animation/bullet", {"attack1", "attack2", "attack3", "attack4"}, End::Gone},
      {"gm_animation/jisu", {"fire1", "fire2", "fire3"}, End::Either},
      {"gm_animation/jisu_above", {"fire1", "fire2", "fire3"}, End::Either},
      {"gm_animation/finger", {"show"}, End::Either},
      {"skeleton_fx/lose", {"show", "idle"}, End::Stays},
      {"skeleton_fx/show1", {"open"}, End::Either},
      {"skeleton_fx/show2", {"open"}, End::Either},
      {"skeleton_fx/show3", {"open"}, End::Stays},
      {"skeleton_fx/TreasureChest1", {"open"}, End::Either},
      {"skeleton_fx/TreasureChest3", {"open"}, End::Either},
      {"skeleton_fx/TreasureChest4", {"open"}, End::Either},
  };
  for (const auto& [path, animations, end] : effects) {
    for (const std::string& name : animations) expectEffect(path, name, end);
  }
}

TEST_F(EffectContractTest, EveryKeyframeFileHasOneAnimationWithoutEvents) {
  const auto files = SearchPaths::shipped().list("keyframe", ".keyframe");
  // An empty folder would otherwise pass, as the loop would have nothing to do.
  ASSERT_FALSE(files.empty());
  for (const Path& file : files) {
    // The ending is taken off here because load() gets it as a suffix of its own.
    const std::string path = "keyframe/" + file.stem().string();
    const auto data = SkeletonData::load(path, ".keyframe");
    // Also guards the front() below, which needs at least one animation.
    ASSERT_EQ(data->animations.size(), 1u) << path;
    expectEffect(path, data->animations.front().name, End::Either, 0, ".keyframe");
  }
}

TEST_F(EffectContractTest, TheSheetsGiveTheirFramesByName) {
  for (const char* frame : {"icon_pvp1_effect_1.png", "icon_gacha_effect_8.png", "icon_pvp2_effect3_1.png",
                            "icon_PVE_effect2_1.png", "Balloon11.png", "Balloon108.png"}) {
    EXPECT_TRUE(imageExists(frame)) << frame;
  }
}

}  // namespace
}  // namespace dw
