#pragma once

#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "properties/Attributes.h"

namespace dw {

class Random;

/// What a formula may name. One that names something left out here has no value.
struct FormulaEnv {
  std::optional<double> lv{};
  AttrReader a{};            ///< `a.ad`: the acting side; asked once for each attribute that is named
  AttrReader b{};            ///< `b.hp`: the opposing side
  Random* random = nullptr;  ///< `math.random(1,9)`
};

/// An arithmetic expression of the game data, such as "200+20*lv+1.5*a.ap". Copies share the compiled form.
class Formula {
 public:
  /// The empty formula: a row that makes no use of the column. It has no value.
  Formula() = default;
  /// Compiles the text. A bad one gives a formula with an `error()` and no value.
  explicit Formula(std::string_view text);

  bool empty() const { return !compiled_; }
  const std::string& text() const;
  const std::string& error() const;
  /// The value of a formula that names nothing, as most chances and layer counts do.
  std::optional<double> constant() const { return constant_; }

  /// The value; of a tuple such as "101,2", the first.
  std::optional<double> evaluate(const FormulaEnv& env = {}) const;
  std::optional<std::vector<double>> evaluateAll(const FormulaEnv& env = {}) const;
  /// Logs a failure and goes on with 0. The empty formula is 0 without a word.
  double valueOrZero(const FormulaEnv& env = {}) const;

 private:
  class Compiled;
  std::shared_ptr<Compiled> compiled_;
  std::optional<double> constant_;
};

struct FilledText {
  std::string text;
  int replaced = 0;
  int failed = 0;  ///< pieces without a value, which stay as they were written
};

/// Replaces each innermost "{formula}" by its value: "{100+20*lv} damage" becomes "140 damage".
FilledText fillFormulas(std::string_view text, const FormulaEnv& env);
/// The same for display: the text alone, and a failure is logged.
std::string fillFormulaString(std::string_view text, const FormulaEnv& env);

}  // namespace dw
