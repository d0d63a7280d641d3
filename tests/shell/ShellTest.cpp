/*
 * Exercises the shell's shared parts against a running harness: scene navigation, tabs, the
 * loading layer, toasts, lazily filled lists, text cutting, timers, music and drive scripts. Most
 * tests add nodes to the director's current scene, act through harness taps or direct calls, let
 * time pass with wait, and then compare the recorded callbacks or the nodes on screen. Time moves
 * in frames of a sixtieth of a second, so the waits and call counts decide what has happened by
 * each check. The tablet test stands apart because it needs a harness of another size.
 */
#include <gmock/gmock.h>

#include "common/Settings.h"
#include "core/Strings.h"
#include "platform/Ui.h"
#include "platform/scene/Director.h"
#include "platform/widgets/TextField.h"
#include "shell/EndlessView.h"
#include "shell/LoadScene.h"
#include "shell/MsgScene.h"
#include "shell/NodeHelpers.h"
#include "shell/SceneManager.h"
#include "shell/Sound.h"
#include "shell/TabLayer.h"
#include "tools/drive/Harness.h"
#include "tools/drive/Script.h"

namespace dw {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::ThrowsMessage;

class Shell : public testing::Test {
 protected:
  Harness game;
  // Members are built in the order they are declared, so this must stay below game: the harness is
  // up before the director is asked for its scene.
  Node& scene = director().scene();
};

TEST_F(Shell, NavigationClosesDeepestFirstAndOpensRootFirst) {
  SceneManager manager(game.app());
  std::vector<std::string> calls;
  for (const auto& [kind, parent] : {std::pair{"Hub", ""}, {"List", "Hub"}, {"Talent", "Hub"}, {"Pvp", ""}}) {
    // The callbacks run after this pass of the loop is over, so they capture their own copy of the
    // name.
    const std::string name = kind;
    manager.define(name, {.parent = parent,
                          .open = [&, name](Node* above) -> Node& {
                            calls.push_back("+" + name);
                            // A screen without a parent gets null here and goes straight into the
                            // scene.
                            return (above ? *above : scene).add<Node>();
                          },
                          .close =
                              [&, name](Node& view, Node*) {
                                calls.push_back("-" + name);
                                view.remove();
                              }});
  }
  // Opening List brings its parent Hub up first. Talent then replaces its sibling List while Hub
  // stays; opening it again, or closing Pvp, which is not open, records nothing. The jump closes
  // Talent before Hub, back restores both from the root down, and the bare close takes away Talent
  // alone.
  Node* list = manager.open("List");
  EXPECT_EQ(list->parent(), manager.get("Hub"));
  manager.open("Talent");
  manager.open("Talent");
  manager.close("Pvp");
  manager.jump("Pvp");
  manager.back();
  manager.close();
  EXPECT_THAT(calls, ElementsAre("+Hub", "+List", "-List", "+Talent", "-Talent", "-Hub", "+Pvp", "-Pvp",
                                 "+Hub", "+Talent", "-Talent"));
  // An undefined name gives null and a message, and what was open stays open.
  EXPECT_EQ(manager.open("Unknown"), nullptr);
  EXPECT_TRUE(game.sees(MY_STRING("notopenyet")));
  EXPECT_NE(manager.get("Hub"), nullptr);
}

TEST_F(Shell, ATabWithoutAListenerOpensItsScreen) {
  SceneManager manager(game.app());
  int opened = 0;
  // The comma counts the call and then returns the new node.
  manager.define("Page", {.open = [&](Node*) -> Node& { return ++opened, scene.add<Node>(); },
                          .close = [](Node& view, Node*) { view.remove(); }});
  Layout& layout = scene.add<Layout>("TeamSceneS.layout");
  TabLayer tabs(layout.child("Tab"));
  tabs.bindView("Page", "", {}, &manager);
  // Bound with neither a listener nor a manager, so a tap on it has nothing to open and the count
  // stays at one.
  tabs.bindView("Other", "", {});
  game.tap("Tab/TabLayer/Button_1");
  game.tap("Tab/TabLayer/Button_2");
  EXPECT_EQ(opened, 1);
  EXPECT_TRUE(manager.get("Page"));
}

TEST_F(Shell, TheLoadingLayerBlocksAtOnceShowsLateAndEndsWithTheFirstWait) {
  int taps = 0;
  scene.add<Panel>(Size{100, 100}).setName("Target").onClick([&] { ++taps; });
  // Each call starts a wait and returns the function that ends it.
  const auto first = asyncProcess();
  const auto second = asyncProcess();
  EXPECT_THAT([&] { game.tap("Target"); }, ThrowsMessage<DriveError>(HasSubstr("covered by Loading")));
  game.wait(.3);
  // At .3 seconds the layer already takes the taps but is still invisible; by .6 it is fully
  // opaque.
  EXPECT_EQ(game.node("Loading").opacity(), 0);
  game.wait(.3);
  EXPECT_EQ(game.node("Loading").opacity(), 255);
  first();
  // The second wait is still running, yet the tap lands. A count of one also shows that the
  // covered tap never reached the panel.
  game.tap("Target");
  EXPECT_EQ(taps, 1);

  game.app().enterScene("LoginScene");
  game.settle();
  second();  // Its scene is gone.
}

TEST_F(Shell, AToastOutlivesASceneChangeMadeBeforeItAndThenFades) {
  game.app().enterScene("LoginScene");
  // Nothing settles between the scene change and the toast, so the toast has to survive the change
  // being carried out.
  showMsg("moved");
  game.wait(1.1);
  EXPECT_TRUE(game.sees("moved"));
  game.wait(.3);
  EXPECT_FALSE(game.sees("moved"));
}

TEST_F(Shell, AToastKeepsClearOfTheFingerAndOfTheFieldBeingTyped) {
  // One frame passes first so that the toast is in place before its surrounding box is measured.
  const auto toastAt = [&] {
    game.step();
    return game.node("Toast").parent()->worldBox();
  };
  for (const float y : {640.f, 800.f, 300.f}) {
    director().touchDown({320, y});
    director().touchUp({320, y});
    showMsg("out of the way");
    const Rect box = toastAt();
    // The box lies wholly below or wholly above a band of 40 either side of the finger: for 640,
    // its top is under 600 or its bottom over 680.
    EXPECT_TRUE(box.top() < y - 40 || box.y > y + 40) << y;
    // Long enough for this toast to go before the next one, so that the name finds the new toast.
    game.wait(1.5);
  }
  TextField& field = scene.add<TextField>(Size{440, 60}).setPosition(100, 760);
  director().setFocus(&field);
  showMsg("not over the field");
  EXPECT_TRUE(toastAt().intersection(field.worldBox()).empty());
}

TEST_F(Shell, AGridFillsOneCellACallAndOnlyNearTheWindow) {
  ScrollView& view = scene.add<ScrollView>(Size{540, 600});
  EndlessGridView grid(view, 5, 20);
  std::set<size_t> filled;
  // The set fails the test if a cell is filled twice without being removed between, or removed
  // without having been filled.
  grid.setItemUpdate([&](Node&, size_t index) { EXPECT_TRUE(filled.insert(index).second); });
  grid.setItemRemove([&](Node&, size_t index) { EXPECT_TRUE(filled.erase(index)); });
  const auto update = [&](int calls) {
    while (calls-- > 0) grid.myUpdate();
  };

  grid.build({85, 85}, 203);
  update(10);
  EXPECT_EQ(filled.size(), 10u);
  update(100);
  // Of 203 cells only 35 are filled, seven rows of five, although 110 calls were made. After the
  // scroll it is seven rows again, from cell 100 to 134.
  EXPECT_EQ(filled.size(), 35u);

  view.setScrollOffset({0, 2100});
  update(100);
  EXPECT_EQ(std::pair(*filled.begin(), *filled.rbegin()), std::pair(size_t{100}, size_t{134}));

  // The set shrinks only through the remove callback, so a rebuild must report the old cells as
  // removed. It must also show the first cells, though the view was left scrolled far down.
  grid.build({85, 85}, 3);
  update(100);
  EXPECT_THAT(filled, ElementsAre(0, 1, 2));
}

// Rows of 100 and 300 by turns: the built rows are a run of at most four from one above the first visible
// one, and reach the last row at the bottom.
TEST_F(Shell, AListOfRowsOfVariedHeightBuildsARunAroundWhatShows) {
  ListView& view = scene.add<ListView>(Size{540, 400});
  EndlessListView list(view, 4);
  list.setItemUpdate([&](Node& row, size_t index) {
    row.add<Node>();
    // Rows are built at a height of 100 and get their real one when filled; the relayout then
    // moves the rows below.
    row.setSize(540, index % 2 == 0 ? 100 : 300);
    view.relayout();
  });
  const auto settle = [&] {
    for (int call = 0; call < 20; ++call) list.myUpdate();
    return list.filled();
  };

  list.build({540, 100}, 30);
  EXPECT_THAT(settle(), ElementsAre(0, 1, 2, 3));
  // Row 4 spans 800 to 900 once the rows before it are built.
  view.setScrollOffset({0, 850});
  // The offset of 850 falls in row 4, so the run starts one above it, at row 3.
  EXPECT_THAT(settle(), ElementsAre(3, 4, 5, 6));
  // Rows that are built grow, and the bottom with them.
  for (int pass = 0; pass < 3; ++pass) {
    // The end moves down as taller rows are filled, so one jump to the bottom is not enough.
    view.setScrollOffset({0, view.scrollRange().y});
    settle();
  }
  EXPECT_THAT(list.filled(), ElementsAre(26, 27, 28, 29));

  list.build({540, 100}, 2);
  EXPECT_THAT(settle(), ElementsAre(0, 1));
}

TEST_F(Shell, ALongTextIsCutBeforeACharacter) {
  Text& label = scene.add<Text>();
  // The limit counts characters, not bytes: four fit as they are, while six are cut to three and
  // the dots.
  limitString(label, "破晓小队", 4);
  EXPECT_EQ(label.text(), "破晓小队");
  limitString(label, "破晓小队出发", 4);
  EXPECT_EQ(label.text(), "破晓小...");
  // Not even the first character fits this width, so nothing is left.
  limitStringWidth(label, "破晓", 2);
  EXPECT_EQ(label.text(), "");

  // Lines that run out fall between words where they can.
  const float width = measureText("Yourself Ou...", 18).width + 2;
  // The width would hold "Yourself Ou...", but the cut falls back to the end of the word before.
  limitStringLines(label.setFontSize(18), "Do See Yourself Outside", width, 2);
  EXPECT_EQ(label.text(), "Do See Yourself...");
  // One word that no line holds is the label's own to cut.
  const float narrow = measureText("Unbeliev", 18).width;
  limitStringLines(label, "Unbelievably", narrow, 1);
  EXPECT_EQ(label.lineCount(), 1);
  EXPECT_LE(label.textSize().width, narrow + .5f);
}

TEST_F(Shell, APerSecondTimerWaitsForMoreThanItsSecondsAndTakesTheUpdate) {
  Node& node = scene.add();
  std::vector<float> sums;
  // Scheduling must replace this update; if it still ran, its -1 would show up in the sums.
  node.setUpdate([&](float) { sums.push_back(-1); });
  scheduleBySecond(
      node, [&](float sum) { sums.push_back(sum); }, .46f);
  game.wait(.45);
  EXPECT_THAT(sums, testing::IsEmpty());
  game.wait(.55);
  ASSERT_EQ(sums.size(), 2u);
  // 27 frames make .45 seconds, which is not over .46, so the timer fires on frame 28 and again on
  // frame 56. Each call gets the time summed since the last one, 28/60.
  for (const float sum : sums) EXPECT_NEAR(sum, 28 / 60.f, 1e-4);
}

TEST_F(Shell, MusicStartsOnceAndNotAtAllWhenSwitchedOff) {
  Sound& sound = game.app().sound();
  sound.stopMusic();
  sound.startMusic();
  sound.startMusic();
  EXPECT_EQ(sound.playingMusic(), "music/BG_main.ogg");
  game.app().settings().saveSetting(setting::MUSIC_CONTROL, false);
  // With music switched off a start is ignored, and the track already playing is neither replaced
  // nor stopped.
  sound.startMusic("music/BG_battle.ogg");
  EXPECT_EQ(sound.playingMusic(), "music/BG_main.ogg");
  sound.stopMusic();
  game.app().settings().saveSetting(setting::MUSIC_CONTROL, true);
  sound.startMusic("music/BG_battle.ogg");
  EXPECT_EQ(sound.playingMusic(), "music/BG_battle.ogg");
}

TEST_F(Shell, AScriptNamesTheLineThatFailed) {
  // Looking up an unknown key throws inside the click handler, and the script must report that
  // error too with its line.
  scene.add<Panel>(Size{100, 100}).setName("Faulty").onClick([] { MY_STRING("noSuchKey"); });
  for (const auto& [line, complaint] : {std::pair{"tap Nothing", "missing or hidden"},
                                        {"tap Faulty", "noSuchKey"},
                                        {"expect Faulty text", "reads"},
                                        {"wait soon", "no number"}}) {
    const std::string script = fmt::format("# comment\n{}", line);
    EXPECT_THAT([&] { playScript(game, script); },
                ThrowsMessage<DriveError>(testing::AllOf(HasSubstr("line 2"), HasSubstr(complaint))));
  }
}

TEST(ShellOnATablet, TheGameIsACentredColumn) {
  Harness game({.size = {1536, 2048}});
  const Rect box = game.node("LoginScene").worldBox();
  // The height sets the scale: 2048 / 1280 is 1.6, which makes the width 960 units. The column
  // takes 640 of them and leaves 160 on either side.
  EXPECT_EQ(std::tuple(box.x, box.width, box.height), std::tuple(160.f, 640.f, 1280.f));
}

}  // namespace dw
