/*
 * Sends presses, drags and wheel turns through the director and checks which nodes get touches,
 * which get clicks and how lists scroll. Pads record their clicks by name and their touch phases,
 * moves left out, in two members that the tests compare. Points have y upwards, and the lists show
 * 200 of 1000, so offsets run from 0 at the top to 800.
 */
#include <gmock/gmock.h>

#include "tests/platform/Stage.h"

namespace dw {
namespace {

using testing::ElementsAre;

class TouchTest : public test::Stage {
 protected:
  Panel& pad(Node& parent, std::string name) {
    return parent.add<Panel>(Size{100, 100})
        .onClick([this, name] { clicks_ += name; })
        .onTouch([this](const Touch& t) {
          if (!t.moved()) phases_.push_back(t.phase);
        });
  }

  /// 200 high, over ten rows of 100.
  ListView& list() {
    auto& view = scene().add<ListView>(Size{100, 200});
    for (int i = 0; i < 10; ++i) pad(view, std::to_string(i));
    return view;
  }

  std::string clicks_;
  std::vector<Touch::Phase> phases_;
};

TEST_F(TouchTest, TheTopmostReachableNodeTakesATap) {
  const std::pair<std::function<void(Node&)>, const char*> cases[] = {
      {[](Node&) {}, "top"},
      {[](Node& top) { top.setOpacity(0); }, "top"},
      {[](Node& top) { top.setSwallowsTouches(false); }, "topbottom"},
      {[](Node& top) { top.setEnabled(false); }, ""},
      {[](Node& top) { top.setTouchEnabled(false); }, "bottom"},
      {[](Node& top) { top.parent()->hide(); }, "bottom"},
      {[](Node& top) { top.parent()->setZOrder(-1); }, "bottom"},
      {[](Node& top) { top.parent()->setSize(20, 20).setClipping(true); }, "bottom"},
      {[](Node& top) { top.setScale(0); }, "bottom"},
  };
  // A disabled pad still swallows the press, so no click comes at all, while one with touch
  // switched off lets it through to the pad behind.
  for (const auto& [change, expected] : cases) {
    scene().removeAllChildren();
    pad(scene(), "bottom");
    change(pad(scene().add(), "top"));
    tap({50, 50});
    // Empties the record for the next case as it is read.
    EXPECT_EQ(std::exchange(clicks_, {}), expected);
  }
}

TEST_F(TouchTest, EveryPressEndsOnceAndClicksOnlyOnTheShownNode) {
  Node& node = pad(scene(), "a");
  // Leaves the 100 wide pad, so this press ends as Cancelled, and the release outside adds no
  // second ending.
  pull({50, 50}, {150, 50});
  director().touchUp({150, 50});
  director().touchDown({50, 50});
  node.hide();
  director().touchUp({50, 50});
  EXPECT_THAT(phases_, ElementsAre(Touch::Began, Touch::Cancelled, Touch::Began, Touch::Ended));
  EXPECT_EQ(clicks_, "");
}

TEST_F(TouchTest, AHandlerMayRemoveItsNodeAndReplaceItself) {
  int sounds = 0;
  director().onButtonClick([&] { ++sounds; });
  auto& button = scene().add<Button>().setSize(100, 100).setPosition(50, 50);
  button.onClick([&, word = std::string(100, 'x')] {
    // Replaces the handler that is running. Its captured word is still read below, so both handler
    // and node have to stay alive until the call returns.
    button.onClick(nullptr);
    button.remove();
    clicks_ = word;
  });
  tap({50, 50});
  wait(kFrame);
  tap({50, 50});
  EXPECT_EQ(clicks_.size(), 100u);
  EXPECT_EQ(sounds, 1);
}

TEST_F(TouchTest, ADragScrollsAndCancelsTheTapButAWobbleDoesNot) {
  auto& view = list();
  pull({50, 150}, {50, 158});
  director().touchUp({50, 158});
  EXPECT_EQ(clicks_, "0");

  pull({50, 110}, {50, 190});
  // Holding still lets the speed of the drag run out, so the release does not fling.
  wait(.5);
  director().touchUp({50, 190});
  wait(1);
  EXPECT_EQ(clicks_, "0");
  EXPECT_THAT(phases_, ElementsAre(Touch::Began, Touch::Ended, Touch::Began, Touch::Cancelled));
  // The first 12 units of a drag do not move the list: 80 - 12 = 68. The wobble of 8 stays below
  // that and still counts as a tap.
  EXPECT_NEAR(view.scrollOffset().y, 68, .01);
  EXPECT_NEAR(view.innerPosition().y, 68 - 800, .01);
}

TEST_F(TouchTest, AFlingCoastsAndTheTouchThatCatchesItIsNoTap) {
  auto& view = list();
  pull({50, 20}, {50, 180});
  director().touchUp({50, 180});
  wait(.2);
  const float caught = view.scrollOffset().y;
  // The drag alone gives 160 - 12 = 148; the rest is coasting.
  EXPECT_GT(caught, 250);
  tap({50, 100});
  wait(1);
  EXPECT_EQ(view.scrollOffset().y, caught);
  EXPECT_EQ(clicks_, "");
}

TEST_F(TouchTest, OverscrollShowsToTheListenerAndSpringsBack) {
  auto& view = list();
  float atRelease = 0;
  view.onTouch([&](const Touch& touch) {
    if (touch.finished()) atRelease = view.scrollOffset().y;
  });
  for (const bool bounce : {true, false}) {
    view.setBounce(bounce);
    pull({50, 190}, {50, 38});
    director().touchUp({50, 38});
    wait(1.5);
    // Past its end the list follows at half the rate: 152 - 12 = 140 shows as 70. The listener
    // reads the offset at the release, before it springs back.
    EXPECT_NEAR(atRelease, bounce ? -70 : 0, .01);
    EXPECT_EQ(view.scrollOffset().y, 0);
  }
}

TEST_F(TouchTest, AChildKeepsADragBySwitchingScrollingOff) {
  auto& view = list();
  Vec2 last;
  view.item(1)->onTouch([&](const Touch& touch) {
    // Runs on the press itself, so scrolling is off before the first move and on again once the
    // touch finishes.
    view.setScrollEnabled(touch.finished());
    last = touch.position;
  });
  pull({50, 10}, {50, 180});
  director().touchUp({50, 180});
  EXPECT_EQ(last, Vec2(50, 180));
  EXPECT_EQ(view.scrollOffset().y, 0);
}

TEST_F(TouchTest, NestedListsShareDragsByDirectionAndTheWheelStopsAtTheEnd) {
  auto& outer = list();
  auto& inner = outer.item(0)->add<ListView>(Size{100, 100}, Direction::Horizontal);
  for (int i = 0; i < 3; ++i) pad(inner, "inner");
  // 70 across against 10 up goes to the inner list. The next pull, 60 up against 5 across, goes to
  // the outer one although it also starts over the inner.
  pull({90, 150}, {20, 160});
  EXPECT_GT(inner.scrollOffset().x, 50);
  EXPECT_EQ(outer.scrollOffset().y, 0);
  wait(.5);
  pull({50, 110}, {45, 170});
  EXPECT_GT(outer.scrollOffset().y, 40);
  director().touchCancel();

  director().wheel({50, 10}, {0, -50});
  wait(1);
  EXPECT_EQ(outer.scrollOffset().y, 800);
}

}  // namespace
}  // namespace dw
