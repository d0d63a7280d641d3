/*
 * Types into the text entry dialog and records what it hands over. The fixture's callback only
 * stores the text and never closes the dialog, so one opened entry can take several lines, and a
 * test can see whether the dialog closed by itself.
 */
#include "kit/dialogs/TextEntry.h"

#include <gmock/gmock.h>

#include "platform/Ui.h"
#include "platform/scene/Director.h"
#include "tools/drive/Harness.h"

namespace dw {
namespace {

class TextEntry : public testing::Test {
 protected:
  void open(TextEntryOptions options) {
    options.onText = [this](TextEntryDialog&, const std::string& text) { taken.push_back(text); };
    showTextEntry(game.app(), std::move(options));
    game.settle();
  }
  void enter(std::string_view text) {
    game.type("Layout_AddFriend/TextField", text);
    game.tap("Layout_AddFriend/Button_Yes");
  }

  Harness game{};
  std::vector<std::string> taken;
};

TEST_F(TextEntry, AFilteredNameIsRefusedInAOneButtonBoxAndMayBeTypedAgain) {
  open({.refuseFiltered = true});
  enter("buy gold");
  EXPECT_TRUE(game.sees(MY_STRING("sensitiveWords")));
  EXPECT_FALSE(game.has("Layout_MsgBox/Button_No"));
  EXPECT_TRUE(taken.empty());
  game.tap("Layout_MsgBox/Button_Yes");

  enter("Rook");
  EXPECT_THAT(taken, testing::ElementsAre("Rook"));
  EXPECT_TRUE(game.has("Layout_AddFriend")) << "the taker closes it";
}

TEST_F(TextEntry, ARefusalMayCloseTheEntry) {
  // Without closeOnRefusal the entry stays open behind the message, as the test above relies on.
  open({.refuseFiltered = true, .closeOnRefusal = true});
  enter("buy gold");
  game.settle();
  EXPECT_FALSE(game.has("Layout_AddFriend"));
  EXPECT_TRUE(game.sees(MY_STRING("sensitiveWords")));
}

TEST_F(TextEntry, ALineIsTakenByEnterTooWithinItsLengthInCharacters) {
  open({.title = "Motto", .text = "风", .maxLength = 4});
  EXPECT_EQ(game.text("Layout_AddFriend/Text_Title"), "Motto");
  game.tap("Layout_AddFriend/Button_Yes");
  // The limit of 4 counts characters: these four take 12 bytes in UTF-8, and a limit in bytes
  // would keep only the first. The Latin tail is cut off.
  game.type("Layout_AddFriend/TextField", "风起云涌buy gold");
  director().pressKey(Key::Enter);
  EXPECT_THAT(taken, testing::ElementsAre("风", "风起云涌"));
}

}  // namespace
}  // namespace dw
