/*
 * Lays a guide mask over a white page and checks its geometry, its hit area and the pixels it
 * leaves.
 */
#include "kit/dialogs/GuideMask.h"

#include <gtest/gtest.h>

#include "platform/scene/Director.h"
#include "tools/drive/Harness.h"

namespace dw {
namespace {

TEST(GuideMask, DimsAllButItsHoleAndTakesEveryTouch) {
  Harness game({.player = Player::New});
  Node& page = director().scene().add<Panel>(Size{640, 1280}, Color::white());
  Node sprite;
  sprite.setSize(100, 50).setPosition(320.4, 99.6);
  Node& mask = page.add(CreateMaskLayout(game.app(), {.sprite = &sprite, .target = &sprite}));

  // The sprite's left edge is 320.4 - 50 = 270.4; less a margin of 52 that is 218.4, rounded to
  // 218. The width is 100 + 2 * 52 = 204.
  EXPECT_EQ(mask.child("Image_Rim").box(), Rect(218, 23, 204, 154));
  EXPECT_EQ(director().hitTest({320, 100}), &mask);
  const Picture picture = director().capture();
  // Scene y counts from the bottom and picture rows from the top.
  EXPECT_EQ(picture.at(320, 1280 - 100).r, 255);
  for (const auto& [x, y] : {std::pair{320, 10}, {320, 600}, {100, 100}, {540, 100}})
    EXPECT_NEAR(picture.at(x, 1280 - y).r, 55, 2) << x << " " << y;
}

}  // namespace
}  // namespace dw
