/*
 * Runs actions on nodes of a test stage and compares positions, counts and sizes after simulated
 * time. The stage advances in frames of a thirtieth of a second, or in one long step where a test
 * asks for it, so results must not depend on how time is cut up.
 */
#include "tests/platform/Stage.h"

namespace dw {
namespace {

using ActionsTest = test::Stage;

// Each path leads from (10, 0) to (110, 0) in one second and is looked at halfway. The sequence,
// for example, jumps 20 at once, waits a quarter and has then done half of its 80: 10 + 20 + 40 =
// 70. The back eases leave the range, so 118.77 lies past the end and 1.23 before the start.
TEST_F(ActionsTest, PathsPassTheirMiddleAndEndExactly) {
  const struct {
    Action action;
    Vec2 middle;
  } cases[] = {
      {act::moveTo(1, {110, 0}), {60, 0}},
      {act::jumpTo(1, {110, 0}, 40), {60, 40}},
      {act::bezierTo(1, {10, 80}, {110, 80}, {110, 0}), {60, 60}},
      {act::backOut(act::moveBy(1, {100, 0})), {118.77, 0}},
      {act::backIn(act::spawn(act::moveBy(1, {100, 0}), act::fadeOut(.2))), {1.23, 0}},
      {act::sequence(act::moveBy(0, {20, 0}), act::delay(.25), act::moveBy(.5, {80, 0}), act::delay(.25)),
       {70, 0}},
      {act::repeat(act::moveBy(.25, {25, 0}), 4), {60, 0}},
  };
  for (const auto& [action, middle] : cases) {
    Node& node = scene().add().setPosition(10, 0).run(action);
    wait(.5);
    EXPECT_NEAR(node.x(), middle.x, .02);
    EXPECT_NEAR(node.y(), middle.y, .02);
    wait(.5);
    EXPECT_NEAR((node.position() - Vec2{110, 0}).length(), 0, .001);
    EXPECT_FALSE(node.hasActions());
  }
}

// Each move adds its own share per frame instead of setting the position, so the end is 100 + 7.
TEST_F(ActionsTest, MovesAtTheSameTimeAddUp) {
  Node& node = scene().add().run(act::moveTo(1, {100, 0})).run(act::moveBy(.5, {7, 50}));
  wait(1);
  EXPECT_NEAR(node.x(), 107, .01);
  EXPECT_NEAR(node.y(), 50, .01);
}

TEST_F(ActionsTest, RepeatsKeepTimeWhateverTheFrames) {
  int tenths = 0, frames = 0;
  scene().run(act::repeatForever(act::sequence(act::delay(.1), act::call([&] { ++tenths; }))));
  // A repeat that takes no time runs once a frame rather than looping without end inside one.
  scene().run(act::repeatForever(act::call([&] { ++frames; })));
  wait(.1);
  EXPECT_EQ(tenths, 1);
  // One frame of a whole second has to make up ten rounds of the tenth, yet it counts as a single
  // frame: 3 + 1 + 3 = 7 in the end.
  director().step(1);
  EXPECT_EQ(tenths, 11);
  director().setTimeScale(2);
  wait(.1);
  EXPECT_EQ(tenths, 13);
  EXPECT_EQ(frames, 7);
}

TEST_F(ActionsTest, StopsByTagAndFromInsideAnAction) {
  Node& node = scene().add().run(act::moveBy(1, {30, 0}), 7).run(act::rotateBy(1, 90));
  wait(.5);
  node.stopActions(7);
  wait(.5);
  EXPECT_NEAR(node.x(), 15, .01);
  EXPECT_EQ(node.rotation(), 90);

  int calls = 0;
  // The call after removeSelf still runs, as the round under way is finished, but no further round
  // starts although the step has time for ten.
  node.run(act::repeatForever(act::sequence(act::delay(.1), act::removeSelf(), act::call([&] { ++calls; }))));
  director().step(1);
  EXPECT_EQ(calls, 1);
  EXPECT_EQ(scene().childCount(), 0u);
}

TEST_F(ActionsTest, DrivesBarsAndFrameAnimations) {
  writeSvg("images/run.svg", "width='30' height='10'", "");
  write("images/run.sheet", R"(<Sheet image="run.png">
    <Frame name="run1.png" rect="0 0 10 10"/><Frame name="run2.png" rect="10 0 20 10"/></Sheet>)");
  auto& bar = scene().add<LoadingBar>().run(act::progressFromTo(1, 20, 180));
  auto& sprite = scene().add<Sprite>().run(act::animate({"run1.png", "run2.png"}, .25));
  wait(.2);
  // A fifth of the way from 20 to 180 is 20 + 32 = 52; the end value of 180 is held at 100.
  EXPECT_NEAR(bar.percent(), 52, .01);
  EXPECT_EQ(sprite.width(), 10);
  wait(.8);
  EXPECT_EQ(bar.percent(), 100);
  EXPECT_EQ(sprite.width(), 20);
}

}  // namespace
}  // namespace dw
