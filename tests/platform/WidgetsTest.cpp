/*
 * Puts a list, a text field and a check box into a staged scene, sends taps and keys through the
 * director, and reads back boxes, texts and change counts. Heights count upward, so list rows go
 * down from the top edge.
 */
#include "tests/platform/Stage.h"

namespace dw {
namespace {

using WidgetsTest = test::Stage;

TEST_F(WidgetsTest, AListFollowsItsItemsAndKeepsItsPlaceWhenRebuilt) {
  auto& list = scene().add<ListView>(Size{100, 100}).setItemMargin(10).setPadding({0, 5, 0, 5});
  const auto fill = [&](int rows) {
    list.removeAllItems();
    for (int i = 0; i < rows; ++i) list.add<Panel>(Size{80, 50});
  };
  const NodeRef overlay(list.addOverlay(std::make_unique<Panel>(Size{10, 999})));
  fill(4);
  // Four rows of 50, three margins of 10 and padding of 5 above and below make 240; the overlay of
  // 999 adds nothing.
  EXPECT_EQ(list.innerSize(), Size(100, 240));

  Node& inserted = list.insertItem(1, std::make_unique<Image>()).setSize(40, 20);
  list.item(0)->setSize(80, 30);
  list.item(3)->hide();
  wait(kFrame);
  // From the top, the image starts at 5 + 30 + 10 = 45 and ends at 65, so its lower edge is at 100
  // - 65 = 35.
  EXPECT_EQ(inserted.worldBox(), Rect(30, 35, 40, 20));
  EXPECT_EQ(list.innerSize().height, 190);
  list.reveal(*list.item(2));
  EXPECT_EQ(list.item(2)->worldBox().y, 0);

  list.setScrollOffset({0, 70});
  fill(9);
  EXPECT_EQ(list.scrollOffset().y, 70);
  fill(1);
  EXPECT_EQ(list.scrollOffset().y, 0);
  EXPECT_EQ(list.item(0)->worldBox().top(), 95);
  EXPECT_TRUE(overlay);
}

TEST_F(WidgetsTest, ATextFieldEditsByCharactersWithinItsLimit) {
  int changes = 0;
  auto& field =
      scene().add<TextField>(Size{200, 50}).setPosition(100, 25).setMaxLength(4).onChange([&] { ++changes; });
  director().typeText("unheard");
  tap({100, 25});
  director().typeText("破晓\n小队长");
  EXPECT_EQ(field.text(), "破晓小队");
  EXPECT_TRUE(field.isFull());
  EXPECT_TRUE(field.hasActions()) << "a refused character shakes the field";
  director().typeText("x");
  director().pressKey(Key::Left);
  director().pressKey(Key::Backspace);
  director().composeText("da");
  director().pressKey(Key::Backspace);
  director().typeText("大");
  director().pressKey(Key::Home);
  director().pressKey(Key::Backspace);
  director().pressKey(Key::Delete);
  EXPECT_EQ(field.text(), "晓大队");
  // The first text counts as one change, followed by 小 deleted, 大 typed and 破 deleted. The refused
  // x, the Backspace spent on the composition and the Backspace at the start count for nothing.
  EXPECT_EQ(changes, 4);

  tap({14 + 26, 25});
  director().typeText("a");
  EXPECT_EQ(field.text(), "晓a大队");
  EXPECT_EQ(field.setPassword(true).shownText(), "••••");
  tap({100, 300});
  EXPECT_FALSE(field.focused());
}

TEST_F(WidgetsTest, ACheckBoxSwitchesOnlyWhileEnabled) {
  std::vector<bool> heard;
  auto& box = scene().add<CheckBox>().setSize(40, 40).setPosition(20, 20).onChange(
      [&](bool on) { heard.push_back(on); });
  tap({20, 20});
  tap({20, 20});
  box.setEnabled(false);
  tap({20, 20});
  EXPECT_EQ(heard, (std::vector{true, false}));
}

}  // namespace
}  // namespace dw
