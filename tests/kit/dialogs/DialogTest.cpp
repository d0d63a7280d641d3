/*
 * Covers how dialogs close and what runs when they do. A close takes time: it begins with the tap
 * or the call and is over once the game has settled, and several tests look at the dialog in
 * between. For that they use tapAtOnce(), and call settle() only when the close should be
 * complete.
 */
#include "kit/dialogs/Dialog.h"

#include <gmock/gmock.h>

#include "kit/dialogs/MsgBox.h"
#include "tools/drive/Harness.h"

namespace dw {
namespace {

// A tap here misses the box and closes it without an answer.
constexpr Vec2 kBesideTheBox = {10, 10};

class QuestionDialog : public DialogView {
  void onCreate() override { loadLayout("MsgBox_Pay.layout"); }
};

// On the login scene, which has no dialog layer of its own.
class Dialogs : public testing::Test {
 protected:
  void ask() {
    showMsgBox(game.app(), {.content = "?", .callback = [this] { ++yes; }});
    game.settle();
  }

  Harness game;
  int yes = 0;
};

TEST_F(Dialogs, OnlyYesRunsTheCallback) {
  ask();
  game.tap("Button_No");
  ask();
  game.tap(kBesideTheBox);
  EXPECT_FALSE(game.has("Layout_MsgBox"));
  EXPECT_EQ(yes, 0);

  ask();
  // A tap on the box's own text must not count as one beside it, or Yes would be gone.
  game.tap("Layout_MsgBox/Text_Main");
  game.tap("Button_Yes");
  EXPECT_FALSE(game.has("Layout_MsgBox"));
  EXPECT_EQ(yes, 1);
}

TEST_F(Dialogs, AClosingDialogSwallowsASecondTap) {
  ask();
  ask();
  // Taken beforehand, as both taps must hit the same point while the upper box is closing.
  const Vec2 button = game.pointOf("Button_Yes");
  game.node("Button_Yes").onClick([this] {
    ++yes;
    Dialog::around(game.node("Button_Yes"))->close();
  });
  game.tapAtOnce(button);
  game.tapAtOnce(button);
  game.settle();
  EXPECT_EQ(yes, 1);
  EXPECT_TRUE(game.has("Layout_MsgBox")) << "the box below must not get the tap either";
}

TEST_F(Dialogs, CloseCallbacksRunOnceAtTheStartOfTheClose) {
  int closed = 0;
  QuestionDialog& view = openDialog<QuestionDialog>(game.app());
  view.onClose([&] { ++closed; });
  game.settle();

  game.tapAtOnce(game.pointOf("Layout_Pay/Button_Close"));
  view.close();
  EXPECT_EQ(closed, 1);
  EXPECT_TRUE(game.has("Layout_Pay"));
  game.settle();
  EXPECT_FALSE(game.has("Layout_Pay"));

  // remove() skips the close callbacks, so the count stays at 1.
  showLayoutDialog(game.app(), "MsgBox_Pay.layout", [&] { ++closed; }).remove();
  game.settle();
  EXPECT_EQ(closed, 1);
}

TEST_F(Dialogs, TheUnlockHintDependsOnPower) {
  const struct {
    const char* msg;
    int power;
    const char* hint;
  } cases[] = {
      {"locked", 100, "unlockNextTips"}, {"locked", 99, "unlockNextTips1"}, {"", 100, "unlockNextTips1"}};
  // The first hint needs both a message and enough power: 100 of 100 passes, while 99, or an empty
  // message, gives the other.
  for (const auto& [msg, power, hint] : cases) {
    showUnlockDialog(game.app(), msg, power, 100);
    EXPECT_EQ(game.text("Text_Hint"), MY_STRING(hint));
  }
}

}  // namespace
}  // namespace dw
