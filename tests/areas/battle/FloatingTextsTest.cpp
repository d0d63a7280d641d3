/*
 * Creates one damage number for each case on a fresh layer and reads back the digits that it
 * shows.
 */
#include <gtest/gtest.h>

#include "areas/battle/FloatingTexts.h"
#include "core/Random.h"
#include "platform/scene/Director.h"
#include "platform/text/DigitText.h"
#include "tools/drive/Harness.h"

namespace dw {
namespace {

TEST(FloatingTexts, TheSignedValueIsFlooredBeforeItIsShown) {
  Harness game;
  Random random;
  // The loss is floored first and its sign then turned: 10.5 becomes 10 and shows -10, -10.5
  // becomes -11 and shows +11, while 0.9 becomes 0 and shows nothing.
  const std::pair<double, const char*> cases[] = {
      {10.5, "-10"}, {-10.5, "+11"}, {-2.5, "+3"}, {1, "-1"}, {-0.5, "+1"}, {0.9, ""}, {0, ""},
  };
  for (const auto& [lost, shown] : cases) {
    Node& layer = director().scene().add().setSize(640, 900);
    FloatingTexts(layer, random).createDamageNum({.pos = {320, 300}, .lost = lost});
    std::string text;
    for (Node* holder : layer.children()) {
      if (const auto* number = holder->find<DigitText>("DamageNumber")) text = number->text();
    }
    EXPECT_EQ(text, shown) << lost;
  }
}

}  // namespace
}  // namespace dw
