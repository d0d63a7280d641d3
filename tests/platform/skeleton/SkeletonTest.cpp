/*
 * Loads a puppet from files in a temporary folder and checks where its bones stand, what is drawn,
 * which handlers are called and what is logged. The fixture writes the files, the director finds
 * them through its search path, and a node loads them by the name "puppet" when it is added. Steps
 * of the director then move the animation on.
 */
#include "platform/skeleton/Skeleton.h"

#include <gtest/gtest.h>

#include "core/Log.h"
#include "platform/scene/Director.h"

namespace dw {
namespace {

// An arm 40 long that points right and ends in a red square; the "tall" skin raises its shoulder.
constexpr std::string_view kPuppet = R"({
  "bones": [{"name": "arm", "at": [0, 50, 0, 1]}, {"name": "hand", "parent": "arm", "at": [40, 0, 0, 1]}],
  "slots": [{"name": "hand", "bone": "hand", "picture": "square"}],
  "skins": {"": {"sheet": "puppet.png"}, "tall": {"sheet": "puppet.png", "bones": {"arm": [0, 90, 0, 1]}}},
  "animations": {"drop": {"duration": 1, "events": [[0.5, "hit", "0.1"]], "keys": {"arm.turn": [[0, 0], [1, 90]]}}}})";
constexpr std::string_view kAtlas = "sheet puppet.png 40 20\npicture square 20 0 20 20 0 20\n";
// The left half is blue, so a picture cut from the wrong place of the sheet would show a colour
// other than red.
constexpr std::string_view kSheet = R"(<svg xmlns="http://www.w3.org/2000/svg" width="40" height="20">
  <rect width="20" height="20" fill="#00f"/><rect x="20" width="20" height="20" fill="#f00"/></svg>)";

class SkeletonTest : public ::testing::Test {
 protected:
  SkeletonTest() {
    const WritableDir files(folder_.path());
    // The same content serves two kinds of node: Skeleton reads the first name and KeyframeEffect
    // the second. The sheet is called puppet.png in the atlas, yet the drawing comes from
    // puppet.svg.
    files.writeContent("puppet.skel.bytes", kPuppet);
    files.writeContent("puppet.keyframe", kPuppet);
    files.writeContent("puppet.atlas.txt", kAtlas);
    files.writeContent("puppet.svg", kSheet);
  }

  // Declared before the director, whose search path needs it, and so also removed after it.
  TemporaryDir folder_;
  Director director_{{.resources = SearchPaths({folder_.path()}), .headless = true}};
};

TEST_F(SkeletonTest, BonesAreInPlaceStraightAfterLoadingAndFollowSkinAndPose) {
  auto& puppet = director_.scene().add<Skeleton>("puppet");
  EXPECT_EQ(puppet.bonePosition("hand"), Vec2(40, 50));
  EXPECT_EQ(puppet.bonePosition("tail"), Vec2(0, 0));
  EXPECT_EQ(puppet.setSkin("tall").bonePosition("hand"), Vec2(40, 90));

  puppet.play(0, "drop");
  director_.step(1);
  // The tall skin is still on: the shoulder is at 90, and a turn of 90 swings the arm of 40 from
  // right to straight down, to 90 - 40 = 50.
  EXPECT_LT((puppet.bonePosition("hand") - Vec2(0, 50)).length(), 0.01f);
}

TEST_F(SkeletonTest, APictureIsDrawnOnItsBoneMirroredAndTinted) {
  director_.scene().add<Skeleton>("puppet").setPosition(300, 100).setScale(-1, 1).setColor({128, 255, 255});
  const Picture picture = director_.capture();
  // Scene heights count from the bottom and picture rows from the top.
  const auto at = [&](int x, int y) { return picture.at(x, picture.height - y); };
  // Mirrored, the hand is at 300 - 40 = 260 and 100 + 50 = 150, and the square covers 240 to 260
  // by 150 to 170. The tint takes red from 255 to 128. The next two points lie below and to the
  // right of it, where the background must show.
  EXPECT_EQ(at(250, 160), Color(128, 0, 0));
  EXPECT_EQ(at(250, 140), at(0, 1));
  EXPECT_EQ(at(270, 160), at(0, 1));
}

TEST_F(SkeletonTest, AHandlerThatRemovesTheNodeHearsNoMore) {
  auto& puppet = director_.scene().add<Skeleton>("puppet");
  std::string heard;
  puppet.play(0, "drop").onComplete([&](const std::string& animation) { heard += animation; });
  puppet.onEvent([&](const std::string& name, const std::string& text) {
    heard += name + text;
    puppet.remove();
  });
  // One step passes both the hit at 0.5 and the end at 1, so the completion handler would be
  // called in this same step if the removal did not stop it.
  director_.step(2);
  EXPECT_EQ(heard, "hit0.1");
}

TEST_F(SkeletonTest, AKeyframeEffectStartsByItselfAndFinishes) {
  const auto& effect = director_.scene().add<KeyframeEffect>("puppet");
  director_.step(0.9f);
  EXPECT_FALSE(effect.finished());
  director_.step(0.2f);
  EXPECT_TRUE(effect.finished());
}

TEST_F(SkeletonTest, WhatIsMissingIsReportedOnceAndDoesNoHarm) {
  const log::Capture log;
  director_.scene().add<Skeleton>("nobody").setSkin("tall").play(0, "drop");
  director_.scene().add<Skeleton>("puppet").setSkin("short").queue(0, "dance");
  director_.step(1);
  director_.draw();
  // One error each for the missing file, the unknown skin and the unknown animation; the calls on
  // the node that failed to load add none.
  EXPECT_EQ(log.errors().size(), 3u);
  EXPECT_TRUE(log.contains("nobody.skel.bytes") && log.contains("short") && log.contains("dance"));
}

}  // namespace
}  // namespace dw
