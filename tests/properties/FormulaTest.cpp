#include "properties/Formula.h"

#include <gtest/gtest.h>

#include "core/Log.h"
#include "core/Random.h"

namespace dw {
namespace {

const FormulaEnv kDuel{.lv = 5,
                       .a = [](Attr attr) { return attr == Attr::ap ? 200.0 : 0.0; },
                       .b = [](Attr attr) { return attr == Attr::hp ? 9000.0 : 0.0; }};

TEST(Formula, ComputesInTheOrderWritten) {
  const std::pair<const char*, double> cases[] = {
      {"1+lv/10", 1.5},
      {"200+20*lv+(100+8*lv)/100*a.ap", 200 + 20 * 5 + (100 + 8 * 5.0) / 100 * 200},
      {"0.1/100*b.hp", 0.1 / 100 * 9000},
      {"a.ap*0.1*3", 200 * 0.1 * 3},
      {"-1", -1},
      {"10-2-3*-lv", 23},
      {"a.hp + b.ap", 0},
      {"math.min(lv, 3)+math.floor(lv/2)", 5},
  };
  for (const auto& [text, value] : cases) EXPECT_EQ(Formula(text).evaluate(kDuel), value) << text;
}

TEST(Formula, GivesEveryValueOfATuple) {
  EXPECT_EQ(Formula("7,0,lv").evaluateAll(kDuel), (std::vector<double>{7, 0, 5}));
}

TEST(Formula, HasNoValueWhenItCannotBeComputed) {
  for (const char* text : {"", "hp", "a.ad", "b.nothing", "1+", "1/(lv-1)", "math.random(1,6)", "sin(1)"}) {
    EXPECT_EQ(Formula(text).evaluate({.lv = 1}), std::nullopt) << text;
  }
  log::Capture log;
  EXPECT_EQ(Formula().valueOrZero(), 0);
  EXPECT_TRUE(log.errors().empty());
  EXPECT_EQ(Formula("lv").valueOrZero(), 0);
  EXPECT_EQ(log.errors().size(), 1u);
}

TEST(Formula, DrawsOnceFromTheGivenGeneratorAtEachEvaluation) {
  const Formula die("math.random(1,6)");
  Random random(7);
  Random twin(7);
  for (int i = 0; i < 20; ++i) EXPECT_EQ(die.evaluate({.random = &random}), twin.between(1, 6));
}

TEST(Formula, FillsTheInnermostBracesOfAText) {
  struct Case {
    const char* text;
    const char* filled;
    int replaced;
  };
  const Case cases[] = {
      {"造成{100+20*lv}点伤害", "造成160点伤害", 1},
      {"{0.2+0.9*lv}% and {1/lv}", "2.9% and 0.33333333333333", 2},
      {"{x{lv}y}", "{x3y}", 1},
      {"{-0*lv}", "0", 1},
      {"} plain {", "} plain {", 0},
      {"{}{hp}{lv}", "{}{hp}3", 1},
  };
  for (const Case& c : cases) {
    const FilledText result = fillFormulas(c.text, {.lv = 3});
    EXPECT_EQ(result.text, c.filled);
    EXPECT_EQ(result.replaced, c.replaced) << c.text;
  }
}

}  // namespace
}  // namespace dw
