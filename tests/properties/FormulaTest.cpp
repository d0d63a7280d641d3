/*
 * Evaluates formula texts against a level, two sides and a random generator, and fills formulas
 * into the braces of longer texts. Results are compared exactly, because the order of
 * floating-point steps is part of what is promised. A formula that lacks something it needs gives
 * no value instead of a wrong one, and the tests cover both that and the fallback to zero. The
 * largest test gathers the shipped formulas through the table reader and computes each in two
 * ways.
 */
#include "properties/Formula.h"

#include <gtest/gtest.h>

#include <bit>
#include <set>

#include "core/Log.h"
#include "core/Random.h"
#include "properties/propertiesLoader.h"
#include "properties/table/Cell.h"
#include "properties/table/Reader.h"

namespace dw {
namespace {

// An env refers to its sides, which must outlive it.
const auto kAttacker = [](Attr attr) { return attr == Attr::ap ? 200.0 : 0.0; };
const auto kDefender = [](Attr attr) { return attr == Attr::hp ? 9000.0 : 0.0; };
const FormulaEnv kDuel{.lv = 5, .a = kAttacker, .b = kDefender};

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
  // For "10-2-3*-lv" at level 5 this is 8 + 15 = 23, which needs the product first and the minus
  // bound to lv.
  for (const auto& [text, value] : cases) EXPECT_EQ(Formula(text).evaluate(kDuel), value) << text;
}

/// Bit for bit, and no value exactly when the other has none.
uint64_t bits(std::optional<double> value) {
  return value ? std::bit_cast<uint64_t>(*value) : 1;
}

// The common shapes are computed without the parser. A leading space is beyond them, so the parser computes
// the twin.
TEST(Formula, ComputesEveryShippedFormulaAsTheParserDoes) {
  // Written by hand to cover chains, nesting and a division by zero at level 5; the shipped
  // formulas are added to them, and the set drops repeats.
  std::set<std::string> texts = {"1-2-3",
                                 "8/2/2",
                                 "(1+2)*(3-lv)/7",
                                 "0.1*(a.ad-b.ad)",
                                 "1e3*lv",
                                 "lv/(lv-5)",
                                 "lv",
                                 "3-(lv+a.ad)*2",
                                 "(1+lv)*(2+lv)-(3-lv)/(a.ad+b.ad)",
                                 "((1-lv)/(2-lv))/((3-lv)/(4-lv))"};
  table::Reader reader([&](const table::Cell& cell, std::type_index type) {
    if (type == typeid(Formula) && !cell.isNumber() && !cell.text().empty()) texts.emplace(cell.text());
  });
  loadGameData(SearchPaths::shipped(), reader);
  // Without this the loop below could pass after comparing almost nothing, should the reader stop
  // handing over formula cells.
  ASSERT_GT(texts.size(), 100u);

  // Each attribute gets its own value, so reading the wrong one shows. Most are not exact in
  // binary, so a changed order of steps can show in the last bits.
  const auto odd = [](Attr attr) { return 0.1 + 7.3 * static_cast<double>(attr); };
  const auto even = [](Attr attr) { return 1e6 / (1 + static_cast<double>(attr)); };
  // The third has no b, so formulas that read b must lack a value both ways.
  const FormulaEnv envs[] = {
      {.lv = 1, .a = odd, .b = even}, {.lv = 37, .a = even, .b = odd}, {.lv = 5, .a = odd}};
  for (const std::string& text : texts) {
    if (text.find("math.") != text.npos) continue;
    const Formula formula(text);
    const Formula twin(" " + text);
    for (const FormulaEnv& env : envs)
      EXPECT_EQ(bits(formula.evaluate(env)), bits(twin.evaluate(env))) << text;
  }
}

TEST(Formula, GivesEveryValueOfATuple) {
  EXPECT_EQ(Formula("7,0,lv").evaluateAll(kDuel), (std::vector<double>{7, 0, 5}));
}

TEST(Formula, HasNoValueWhenItCannotBeComputed) {
  // At level 1 with no sides and no generator, each text misses something: a side, a name, an
  // operand, a divisor other than zero, a generator or a known function.
  for (const char* text : {"", "hp", "a.ad", "b.nothing", "1+", "1/(lv-1)", "math.random(1,6)", "sin(1)"}) {
    EXPECT_EQ(Formula(text).evaluate({.lv = 1}), std::nullopt) << text;
  }
  log::Capture log;
  // An empty formula is zero without complaint, whereas one that needs a level it was not given is
  // zero and logs an error.
  EXPECT_EQ(Formula().valueOrZero(), 0);
  EXPECT_TRUE(log.errors().empty());
  EXPECT_EQ(Formula("lv").valueOrZero(), 0);
  EXPECT_EQ(log.errors().size(), 1u);
}

TEST(Formula, DrawsOnceFromTheGivenGeneratorAtEachEvaluation) {
  const Formula die("math.random(1,6)");
  Random random(7);
  Random twin(7);
  // Both generators start from the same seed, so they stay in step only if an evaluation draws
  // exactly once and keeps no earlier result.
  for (int i = 0; i < 20; ++i) EXPECT_EQ(die.evaluate({.random = &random}), twin.between(1, 6));
}

TEST(Formula, FillsTheInnermostBracesOfAText) {
  struct Case {
    const char* text;
    const char* filled;
    int replaced;
  };
  // Level 3 fills {100+20*lv} with 160. Braces without a value stay as written and are not
  // counted, and the outer braces of {x{lv}y} are not tried again once the inner ones are filled.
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
