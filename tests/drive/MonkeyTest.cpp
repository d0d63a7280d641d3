/*
 * Checks the two things that a seeded run of steps rests on: the key by which a tap target is
 * recognised, and the script that the run writes. The first test stacks and reopens dialogs and
 * compares their keys. The second plays 400 steps, then feeds the written script to a fresh game
 * and compares the two screen trees.
 */
#include "tools/drive/Monkey.h"

#include <gtest/gtest.h>

#include <sstream>

#include "kit/dialogs/Dialog.h"
#include "tools/drive/Harness.h"
#include "tools/drive/Screen.h"
#include "tools/drive/Script.h"

namespace dw {
namespace {

std::unique_ptr<Node> named(const std::string& name) {
  auto content = std::make_unique<Node>();
  content->setName(name).setSize({200, 200});
  return content;
}

TEST(Monkey, TellsTheOutsidesOfDialogsApart) {
  Harness game({.player = Player::New});
  const Dialog& detail = show_dialog(game.app(), named("Detail"));
  Dialog& first = show_dialog(game.app(), named("Popup"));
  game.settle();
  // Kept as a string, since the dialog behind it is gone by the time of the comparison.
  const std::string firstKey = targetKey(first);
  first.close();
  game.settle();
  // The popup that opens next in its place is the same target again.
  const Dialog& second = show_dialog(game.app(), named("Popup"));
  game.settle();
  // Both stand at one path, so the path alone cannot be the key.
  ASSERT_EQ(screen::pathOf(detail), screen::pathOf(second));
  EXPECT_NE(targetKey(detail), targetKey(second));
  EXPECT_EQ(targetKey(second), firstKey);
  const Dialog& third = show_dialog(game.app(), named("Popup"));
  game.settle();
  EXPECT_NE(targetKey(third), targetKey(second)) << "one over the other";
}

// Trouble on the server included: it is chosen by the seed, and the script names it.
TEST(Monkey, ItsScriptPlaysTheSameSteps) {
  for (const bool trouble : {false, true}) {
    SCOPED_TRACE(trouble ? "with trouble" : "without");
    const HarnessOptions options{.player = Player::New, .seed = 7};
    std::ostringstream script;
    std::string seen;
    {
      Harness game(options);
      Monkey(game, options.seed, script, trouble).play(400);
      seen = screen::tree();
    }
    for (const char* line : {"\nserver hung\n", "\nserver down\n", "\nserver slow ", "\nspoil "})
      EXPECT_EQ(script.str().find(line) != std::string::npos, trouble) << line;
    // The first game ended with its block, so the replay starts from the same options and seed
    // with no other game alive.
    Harness game(options);
    playScript(game, script.str());
    EXPECT_EQ(screen::tree(), seen);
  }
}

}  // namespace
}  // namespace dw
