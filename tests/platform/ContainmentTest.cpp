#include <gmock/gmock.h>

#include "tests/platform/Stage.h"

namespace dw {
namespace {

using testing::ElementsAre;
using ContainmentTest = test::Stage;

// A one-shot that throws ends there, and what follows it in its sequence still happens: before, the sequence
// stood on its step and ran it every frame.
TEST_F(ContainmentTest, AThrowingOneShotRunsOnceAndEnds) {
  using Fault = std::function<void()>;
  const struct {
    const char* name;
    std::function<void(Node&, Fault)> start;
    Fault fault;
    bool hiddenAfter;
  } cases[] = {
      {"after", [](Node& node, Fault fault) { node.after(.1f, fault); },
       [] { throw std::runtime_error("broken"); }, false},
      {"a call in a sequence",
       [](Node& node, Fault fault) {
         node.run(act::sequence(act::delay(.1), act::call(fault), act::moveBy(.5, {10, 0}), act::hide()));
       },
       [] { throw std::runtime_error("broken"); }, true},
      {"a throw of no exception class", [](Node& node, Fault fault) { node.after(.1f, fault); },
       [] { throw 42; }, false},
  };
  for (const auto& [name, start, fault, hiddenAfter] : cases) {
    const log::Capture capture;
    int calls = 0;
    Node& node = scene().add();
    start(node, [&, fault] {
      ++calls;
      fault();
    });
    wait(1);
    EXPECT_EQ(calls, 1) << name;
    EXPECT_EQ(capture.errors().size(), 1u) << name;
    EXPECT_FALSE(node.hasActions()) << name;
    EXPECT_EQ(!node.visible(), hiddenAfter) << name;
    node.remove();
  }
}

class Witness : public Node {
 public:
  Witness(std::vector<std::string>& log, std::string name, bool faulty = false) : log_(log), faulty_(faulty) {
    setName(std::move(name));
  }

 private:
  void onEnter() override {
    log_.push_back(name() + " enter");
    if (faulty_) throw std::runtime_error("broken");
  }
  void onEnterTransitionFinish() override { log_.push_back(name() + " entered"); }
  void onExit() override { log_.push_back(name() + " exit"); }
  void onCleanup() override { log_.push_back(name() + " cleanup"); }

  std::vector<std::string>& log_;
  bool faulty_;
};

// A throwing entry at the scene change costs its own node: the old scene has gone and all of the new one
// runs.
TEST_F(ContainmentTest, AThrowingEntryAtTheSceneChangeCostsOnlyItsNode) {
  std::vector<std::string> log;
  director().replaceScene(std::make_unique<Witness>(log, "old"));
  wait(kFrame);
  auto next = std::make_unique<Witness>(log, "next");
  next->add<Witness>(log, "faulty", true);
  Node& after = next->add<Witness>(log, "after");
  director().replaceScene(std::move(next));
  log.clear();

  const log::Capture capture;
  EXPECT_NO_THROW(wait(kFrame));
  EXPECT_EQ(capture.errors().size(), 1u);
  EXPECT_THAT(log, ElementsAre("old exit", "old cleanup", "faulty enter", "after enter", "next enter",
                               "faulty entered", "after entered", "next entered"));
  EXPECT_EQ(scene().name(), "next");
  EXPECT_TRUE(after.running());
  director().clearScene();
}

/// Watches the touches on its children, and fails on the end of each.
class FaultyWatcher : public Panel {
 public:
  FaultyWatcher(std::vector<Touch::Phase>& phases) : Panel(Size{100, 100}), phases_(phases) {
    setTouchEnabled(true);
    watchTouches();
  }

 private:
  bool interceptTouch(const Touch& touch) override {
    if (touch.finished()) throw std::runtime_error("broken");
    return false;
  }
  void handleTouch(const Touch& touch) override { phases_.push_back(touch.phase); }

  std::vector<Touch::Phase>& phases_;
};

// A pressed state that never hears the end of its touch sticks.
TEST_F(ContainmentTest, AThrowingWatcherStillHearsTheEndOfItsTouch) {
  std::vector<Touch::Phase> phases;
  scene().add<FaultyWatcher>(phases);
  const log::Capture capture;
  tap({50, 50});
  EXPECT_THAT(phases, ElementsAre(Touch::Began, Touch::Ended));
  EXPECT_EQ(capture.errors().size(), 1u);
}

}  // namespace
}  // namespace dw
