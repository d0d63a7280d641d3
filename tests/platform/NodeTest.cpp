/*
 * Checks the life of nodes: the order of enter, exit, cleanup and destruction, when a scene change
 * takes effect, what a throwing handler costs, and how an owner's end reaches nodes elsewhere in
 * the tree. Witness nodes write each event to a log shared by the test, whose order is then
 * compared. A removed node ends at once but is destroyed with the frame, which is why many tests
 * wait one frame between two looks at the log.
 */
#include <gmock/gmock.h>

#include "tests/platform/Stage.h"

namespace dw {
namespace {

using testing::ElementsAre;
using NodeTest = test::Stage;
using Log = std::vector<std::string>;

class Witness : public Node {
 public:
  Witness(Log& log, std::string name) : log_(log) { setName(std::move(name)); }
  // The base class, which holds the name and the children, is still whole here, so the name can be
  // read and a parent is noted before its children.
  ~Witness() override { note("destroyed"); }

 private:
  void onEnter() override { note("enter"); }
  void onEnterTransitionFinish() override { note("entered"); }
  void onExit() override { note("exit"); }
  void onCleanup() override { note("cleanup"); }
  void note(const char* what) { log_.push_back(name() + ' ' + what); }

  // Refers to a log owned by the test, which has to outlive the node, since even the destructor
  // writes to it.
  Log& log_;
};

TEST_F(NodeTest, ARemovedNodeEndsAtOnceAndIsDestroyedWithTheFrame) {
  Log log;
  auto owned = std::make_unique<Witness>(log, "a");
  const NodeRef inner(owned->add<Witness>(log, "b"));
  Node& node = scene().add(std::move(owned));
  // Children enter before their parent, and the second round starts only when the whole branch has
  // entered. On removal the exits keep this order, while cleanup goes from the parent down.
  EXPECT_THAT(std::exchange(log, {}), ElementsAre("b enter", "a enter", "b entered", "a entered"));

  node.remove();
  // A second removal in the same frame has no effect; the log below shows each event once.
  node.remove();
  // The reference is empty at once, also for a child of the removed node, although the object
  // itself lives until the frame ends.
  EXPECT_FALSE(inner);
  EXPECT_THAT(std::exchange(log, {}), ElementsAre("b exit", "a exit", "a cleanup", "b cleanup"));
  wait(kFrame);
  EXPECT_THAT(log, ElementsAre("a destroyed", "b destroyed"));
}

TEST_F(NodeTest, ADetachedNodePausesAndGoesOnWhenAddedAgain) {
  int updates = 0;
  Node& node = scene().add().hide().run(act::moveBy(1, {30, 0})).setUpdate([&](float) { ++updates; });
  const NodeRef ref(node);
  wait(.5);
  // Unlike remove, this keeps references valid and the action's progress: half a second done, a
  // full second held still, then the other half. At 30 frames a second that is 15 updates on each
  // side.
  auto held = node.detach();
  wait(1);
  EXPECT_TRUE(ref);
  EXPECT_NEAR(node.x(), 15, .01);
  EXPECT_EQ(updates, 15);

  scene().add(std::move(held));
  wait(.5);
  EXPECT_EQ(node.x(), 30);
  EXPECT_EQ(updates, 30);
}

// Nodes add and remove siblings from within their own handlers. Four children are left: the first,
// the two counters and the one added by the leaver.
TEST_F(NodeTest, HandlersMayReshapeTheTreeWhileItEntersAndUpdates) {
  auto root = std::make_unique<Node>();
  Node& parent = *root;
  Node& first = parent.add();
  Node& doomed = parent.add();
  int entered = 0;
  parent.add().on(NodeEvent::Enter, [&] { ++entered; });
  doomed.setUpdate([](float) { FAIL() << "a removed node was updated"; });
  // The handler replaces itself while it runs, and what it captured must live until it returns. A
  // string of 100 characters is too long to sit inside the string object, so losing it early would
  // show.
  first.setUpdate([&, word = std::string(100, 'x')](float) {
    first.setUpdate(nullptr);
    doomed.remove();
    EXPECT_EQ(word.size(), 100u);
  });
  Node& leaver = parent.add();
  leaver.on(NodeEvent::Enter, [&] {
    leaver.remove();
    // The new node is already running when add returns, which makes the third count next to the
    // two counters.
    entered += parent.add().running();
  });
  parent.add().on(NodeEvent::Enter, [&] { ++entered; });

  scene().add(std::move(root));
  wait(.1);
  EXPECT_EQ(entered, 3);
  EXPECT_EQ(parent.childCount(), 4u);
}

// A second scene given in the same frame displaces the first, which is cleaned up and destroyed
// without ever entering. The current scene stays in place until the frame ends.
TEST_F(NodeTest, TheSceneChangesAtTheEndOfTheFrameToTheLastOneGiven) {
  Log log;
  director().replaceScene(std::make_unique<Witness>(log, "old"));
  wait(kFrame);
  log.clear();
  director().replaceScene(std::make_unique<Witness>(log, "skipped"));
  director().replaceScene(std::make_unique<Witness>(log, "new"));
  EXPECT_EQ(scene().name(), "old");
  wait(kFrame);
  EXPECT_THAT(log, ElementsAre("skipped cleanup", "skipped destroyed", "old exit", "old cleanup",
                               "old destroyed", "new enter", "new entered"));
  // Ends the scene while the log still exists, as the witness in it writes there on its way out.
  director().clearScene();
}

// Each frame a handler throws: it is told as an error each time, and costs no other node its frame.
TEST_F(NodeTest, AThrowingHandlerStopsOnlyItsOwnNode) {
  const log::Capture capture;
  Log log;
  int updates = 0, clicks = 0;
  // Takes any arguments, so that it serves both as an update, which gets a float, and as a click
  // handler, which gets nothing.
  const auto fault = [](auto...) { throw std::runtime_error("broken"); };
  scene().add().setUpdate(fault);
  scene().add().setUpdate([&](float) { ++updates; });
  scene().add<Panel>(Size{100, 100}).onClick([&] { ++clicks; });
  // Lies on top of the panel before it and lets touches through, so the tap must reach the lower
  // one even though this handler throws.
  scene().add<Panel>(Size{100, 100}).setSwallowsTouches(false).onClick(fault);
  scene().add<Witness>(log, "removed").remove();
  director().replaceScene(std::make_unique<Witness>(log, "next"));
  log.clear();
  const auto failures = [&] {
    return std::ranges::count(capture.errors(), true, [](const std::string& error) {
      return error.find("broken") != std::string::npos;
    });
  };

  tap({50, 50});
  EXPECT_EQ(clicks, 1);
  EXPECT_EQ(failures(), 1);
  wait(kFrame);
  EXPECT_EQ(updates, 1);
  EXPECT_EQ(failures(), 2);
  // The frame is carried through to its end despite the fault: the removed node is destroyed and
  // the new scene enters.
  EXPECT_THAT(log, ElementsAre("removed destroyed", "next enter", "next entered"));
  director().clearScene();
}

// A dialog elsewhere that refers to its page goes as the page goes, however that comes about, and what it
// had scheduled runs no more.
TEST_F(NodeTest, WhatEndsWithAnOwnerGoesWithItAndRunsNoMore) {
  using End = std::function<void(Node & page, Node & layer, std::optional<Lifetime> & other)>;
  const End removed = [](Node& page, Node&, auto&) { page.remove(); };
  const struct {
    const char* name;
    // The first runs before the dialog is tied to its owner and the second after it, so one case
    // can tie it to an owner that has already ended.
    End before, end;
    bool onOtherLifetime = false;
  } cases[] = {
      {"removed", nullptr, removed},
      {"dropped with its scene", nullptr,
       [](Node&, Node& layer, auto&) {
         // The layer of dialogs goes on in the next scene.
         auto next = std::make_unique<Node>();
         next->add(layer.detach());
         director().replaceScene(std::move(next));
       }},
      {"destroyed unremoved", nullptr, [](Node& page, Node&, auto&) { page.detach().reset(); }},
      {"ended already", removed, nullptr},
      {"a lifetime that is no node", nullptr, [](Node&, Node&, auto& other) { other.reset(); }, true},
  };
  for (const auto& [name, before, end, onOtherLifetime] : cases) {
    Node& page = scene().add();
    Node& layer = scene().add();
    std::optional<Lifetime> other(std::in_place);
    Node& dialog = layer.add();
    int calls = 0;
    dialog.after(.5f, [&] { ++calls; });
    const NodeRef ref(dialog);
    if (before) before(page, layer, other);
    // The cast gives both branches one type, since one is a bare lifetime and the other a node.
    dialog.endWith(onOtherLifetime ? static_cast<const Lifetime&>(*other) : page);
    if (end) end(page, layer, other);
    wait(kFrame);
    EXPECT_FALSE(ref) << name;
    EXPECT_EQ(layer.childCount(), 0u) << name;
    // Goes past the half second at which the dialog's call was due.
    wait(1);
    EXPECT_EQ(calls, 0) << name;
    director().clearScene();
  }
}

// The direct child wins although the deeper one was added earlier; a path reaches the deeper one.
TEST_F(NodeTest, FindsDirectChildrenFirstAndFailsLoudly) {
  Node& deep = scene().add().setName("Row").add<Text>().setName("Name");
  Node& direct = scene().add<Panel>().setName("Name");
  EXPECT_EQ(&scene().child("Name"), &direct);
  EXPECT_EQ(&scene().child<Text>("Row/Name"), &deep);

  const log::Capture capture;
  // The name alone decides: the direct match is a Panel, and the search does not go on to the Text
  // of the same name.
  EXPECT_THROW(scene().child<Text>("Name"), std::logic_error);
  EXPECT_THROW(scene().child("Nothing"), std::logic_error);
  // The error names the source file of the caller, not just the node that was sought.
  EXPECT_TRUE(capture.contains("NodeTest.cpp:"));
  EXPECT_TRUE(capture.contains("\"Nothing\""));
}

TEST_F(NodeTest, TurnsClockwiseAboutItsAnchor) {
  Node& node =
      scene().add().setSize(20, 10).setAnchor(.5, .5).setPosition(100, 100).setScale(-2, 1).setRotation(90);
  // The point lies 10 right of the anchor. The scale of -2 takes it to 20 on the left, and a
  // quarter turn clockwise brings left to the top: 100 + 20 = 120.
  const Vec2 rightEdge = node.toWorld({20, 5});
  EXPECT_NEAR(rightEdge.x, 100, .001);
  EXPECT_NEAR(rightEdge.y, 120, .001);
  EXPECT_NEAR(node.toLocal(rightEdge).x, 20, .001);
}

// Tall frames are 640 wide with the height following, so 720 by 1080 gives 960. On wide ones the
// height is 1280 instead: 1280 * 1000 / 1340 = 955.22.
TEST(DirectorTest, TheVisibleAreaKeepsTheWidthExceptOnWideFrames) {
  const std::pair<Size, Size> cases[] = {{{320, 640}, {640, 1280}},
                                         {{720, 1080}, {640, 960}},
                                         {{768, 1024}, {960, 1280}},
                                         {{1000, 1340}, {955.22, 1280}}};
  for (const auto& [frame, visible] : cases) {
    const Director director({.resources = {}, .frame = frame, .headless = true});
    EXPECT_NEAR(director.visibleSize().width, visible.width, .01);
    EXPECT_NEAR(director.visibleSize().height, visible.height, .01);
  }
}

}  // namespace
}  // namespace dw
