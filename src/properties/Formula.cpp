#include "properties/Formula.h"

#include <fmt/format.h>
#include <muParserBase.h>

#include <algorithm>
#include <charconv>
#include <cmath>
#include <mutex>
#include <span>

#include "core/Log.h"
#include "core/Random.h"

namespace dw {
namespace {

constexpr size_t kMaxVariables = 16;
constexpr const char* kNameChars = "0123456789_.abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ";
const std::string kNoText;

struct Variable {
  enum class Owner { Level, A, B };
  Owner owner = Owner::Level;
  Attr attr{};

  bool operator==(const Variable&) const = default;
};

std::optional<Variable> parseVariable(std::string_view name) {
  if (name == "lv") return Variable{};
  if (!name.starts_with("a.") && !name.starts_with("b.")) return std::nullopt;
  const std::optional<Attr> attr = parseAttr(name.substr(2));
  if (!attr) return std::nullopt;
  return Variable{name[0] == 'a' ? Variable::Owner::A : Variable::Owner::B, *attr};
}

/// False when `env` lacks it.
bool readVariable(const Variable& variable, const FormulaEnv& env, double& value) {
  if (variable.owner == Variable::Owner::Level) {
    if (!env.lv) return false;
    value = *env.lv;
    return true;
  }
  const AttrReader& side = variable.owner == Variable::Owner::A ? env.a : env.b;
  if (!side) return false;
  value = side(variable.attr);
  return true;
}

bool allFinite(std::span<const double> results) {
  return std::ranges::all_of(results, [](double result) { return std::isfinite(result); });
}

int readNumber(const char* text, int* position, double* value) {
  if ((*text < '0' || *text > '9') && *text != '.') return 0;
  const std::string_view rest = text;
  const auto [end, error] = std::from_chars(rest.begin(), rest.end(), *value);
  if (error != std::errc()) return 0;
  *position += static_cast<int>(end - text);
  return 1;
}

/// The shape of most formulas: numbers and names joined by + - * / and parentheses. It computes them in the
/// parser's order without its machinery and its lock, since a battle evaluates some seven hundred.
class Arithmetic {
  /// Works on one running result: each step joins an operand to it. The operand of an operator is a number
  /// or a name wherever one side is, and otherwise the result of the left side, saved before the right one.
  struct Step {
    enum class Op : uint8_t { Load, Save, Add, Multiply, Subtract, Divide, SubtractFrom, DivideInto };
    enum class From : uint8_t { Number, Name, Saved };
    Op op = Op::Load;
    From from = From::Number;
    uint8_t name = 0;
    double number = 0;
  };

  /// One number for an operator and the place of its operand.
  static constexpr int code(Step::Op op, Step::From from) {
    return static_cast<int>(op) * 3 + static_cast<int>(from);
  }

 public:
  /// Nothing for any other shape, which the parser computes. `variables` are the names in the parser's order.
  static std::optional<Arithmetic> compile(std::string_view text, std::span<const Variable> variables) {
    Reader reader{text, variables};
    if (!reader.sum() || !reader.rest.empty()) return std::nullopt;
    Arithmetic arithmetic;
    if (!arithmetic.translate(reader.terms)) return std::nullopt;
    return arithmetic;
  }

  /// `values` of the names, in the order of `variables`.
  double evaluate(std::span<const double> values) const {
    using Op = Step::Op;
    using From = Step::From;
    std::array<double, kMostDepth> stack;
    size_t top = 0;
    double result = 0;
    // One jump for each step, on its operator and its operand together.
    for (const Step& step : steps_) {
      switch (code(step.op, step.from)) {
        case code(Op::Save, From::Number): stack[top++] = result; break;
        case code(Op::Load, From::Number): result = step.number; break;
        case code(Op::Load, From::Name): result = values[step.name]; break;
        case code(Op::Add, From::Number): result = result + step.number; break;
        case code(Op::Add, From::Name): result = result + values[step.name]; break;
        case code(Op::Add, From::Saved): result = result + stack[--top]; break;
        case code(Op::Multiply, From::Number): result = result * step.number; break;
        case code(Op::Multiply, From::Name): result = result * values[step.name]; break;
        case code(Op::Multiply, From::Saved): result = result * stack[--top]; break;
        case code(Op::Subtract, From::Number): result = result - step.number; break;
        case code(Op::Subtract, From::Name): result = result - values[step.name]; break;
        case code(Op::Subtract, From::Saved): result = result - stack[--top]; break;
        case code(Op::Divide, From::Number): result = result / step.number; break;
        case code(Op::Divide, From::Name): result = result / values[step.name]; break;
        case code(Op::Divide, From::Saved): result = result / stack[--top]; break;
        case code(Op::SubtractFrom, From::Number): result = step.number - result; break;
        case code(Op::SubtractFrom, From::Name): result = values[step.name] - result; break;
        case code(Op::SubtractFrom, From::Saved): result = stack[--top] - result; break;
        case code(Op::DivideInto, From::Number): result = step.number / result; break;
        case code(Op::DivideInto, From::Name): result = values[step.name] / result; break;
        case code(Op::DivideInto, From::Saved): result = stack[--top] / result; break;
        default: break;  // no step is made of the others
      }
    }
    return result;
  }

 private:
  static constexpr size_t kMostDepth = 16;

  /// Postfix, as the parser's own code.
  struct Term {
    enum class Kind : uint8_t { Number, Name, Add, Subtract, Multiply, Divide };
    Kind kind = Kind::Number;
    uint8_t name = 0;
    double number = 0;
  };

  /// From the parser's postfix. x + y and y + x are the same double, and so are x * y and y * x: a plain
  /// operand on the left may join a result on the right.
  bool translate(std::span<const Term> terms) {
    std::vector<std::optional<Term>> operands;  // a result is absent
    size_t saved = 0;
    const auto join = [](Step::Op op, const Term& term) {
      return Step{.op = op,
                  .from = term.kind == Term::Kind::Name ? Step::From::Name : Step::From::Number,
                  .name = term.name,
                  .number = term.number};
    };
    for (const Term& term : terms) {
      if (term.kind == Term::Kind::Number || term.kind == Term::Kind::Name) {
        operands.emplace_back(term);
        continue;
      }
      if (operands.size() < 2) return false;
      const std::optional<Term> right = operands.back();
      operands.pop_back();
      const std::optional<Term> left = operands.back();
      operands.pop_back();
      const auto [forward, reversed] = opsOf(term.kind);
      if (left && right) {
        // Once anything is computed, the running result is an operand that waits for a later operator.
        if (!steps_.empty()) {
          if (++saved > kMostDepth) return false;
          steps_.push_back({.op = Step::Op::Save});
        }
        steps_.push_back(join(Step::Op::Load, *left));
        steps_.push_back(join(forward, *right));
      } else if (right) {
        steps_.push_back(join(forward, *right));
      } else if (left) {
        steps_.push_back(join(reversed, *left));
      } else {
        --saved;
        steps_.push_back({.op = reversed, .from = Step::From::Saved});
      }
      operands.emplace_back();
    }
    if (operands.size() != 1) return false;
    if (operands.front()) steps_.push_back(join(Step::Op::Load, *operands.front()));
    return true;
  }

  /// The step for `result op operand`, and that for `operand op result`.
  static std::pair<Step::Op, Step::Op> opsOf(Term::Kind kind) {
    switch (kind) {
      case Term::Kind::Add: return {Step::Op::Add, Step::Op::Add};
      case Term::Kind::Multiply: return {Step::Op::Multiply, Step::Op::Multiply};
      case Term::Kind::Subtract: return {Step::Op::Subtract, Step::Op::SubtractFrom};
      default: return {Step::Op::Divide, Step::Op::DivideInto};
    }
  }

  struct Reader {
    std::string_view rest;
    std::span<const Variable> variables;
    std::vector<Term> terms{};
    size_t depth = 0;

    bool sum() { return joined(&Reader::product, '+', Term::Kind::Add, '-', Term::Kind::Subtract); }
    bool product() { return joined(&Reader::operand, '*', Term::Kind::Multiply, '/', Term::Kind::Divide); }

    /// Operators of one rank join from left to right.
    bool joined(bool (Reader::*term)(), char one, Term::Kind first, char other, Term::Kind second) {
      if (!(this->*term)()) return false;
      while (rest.starts_with(one) || rest.starts_with(other)) {
        const Term::Kind kind = rest.front() == one ? first : second;
        rest.remove_prefix(1);
        if (!(this->*term)()) return false;
        --depth;
        terms.push_back({.kind = kind});
      }
      return true;
    }

    bool operand() {
      if (rest.starts_with('(')) {
        rest.remove_prefix(1);
        if (!sum() || !rest.starts_with(')')) return false;
        rest.remove_prefix(1);
        return true;
      }
      // The parser's own reading of a number, which wants the text to end in a NUL.
      const std::string text(rest);
      int length = 0;
      double number = 0;
      if (readNumber(text.c_str(), &length, &number) != 0) {
        rest.remove_prefix(static_cast<size_t>(length));
        return push({.number = number});
      }
      const std::string_view name = rest.substr(0, std::min(rest.find_first_not_of(kNameChars), rest.size()));
      const std::optional<Variable> variable = parseVariable(name);
      const auto place = variable ? std::ranges::find(variables, *variable) : variables.end();
      if (place == variables.end()) return false;
      rest.remove_prefix(name.size());
      return push({.kind = Term::Kind::Name, .name = static_cast<uint8_t>(place - variables.begin())});
    }

    bool push(Term term) {
      if (++depth > kMostDepth) return false;
      terms.push_back(term);
      return true;
    }
  };

  std::vector<Step> steps_;
};

}  // namespace

// Not a mu::Parser, which would set up some thirty unused functions for each of a thousand formulas.
class Formula::Compiled final : private mu::ParserBase {
 public:
  explicit Compiled(std::string_view source) : text(source) {
    try {
      AddValIdent(readNumber);
      InitCharSets();
      InitOprt();
      if (text.find("math.") != std::string::npos) InitFun();
      EnableOptimizer(false);  // it would reorder the arithmetic
      SetVarFactory(declareVariable, this);
      SetExpr(text);
      int count = 0;
      Eval(count);  // the first evaluation compiles
      arithmetic_ = Arithmetic::compile(text, variables_);
    } catch (const mu::ParserError& failure) {
      error = failure.GetMsg();
    }
  }

  /// Hands the results to `use`, unless the formula fails.
  template <class Use>
  void run(const FormulaEnv& env, Use use) {
    if (!error.empty()) return;
    // Read before locking: an attribute may itself come from a formula.
    std::array<double, kMaxVariables> values;
    for (size_t i = 0; const Variable& variable : variables_) {
      if (!readVariable(variable, env, values[i++])) return;
    }
    if (arithmetic_) {
      const double result = arithmetic_->evaluate(std::span(values).first(variables_.size()));
      if (std::isfinite(result)) use(std::span(&result, 1));
      return;
    }
    const std::scoped_lock lock(mutex_);
    std::copy_n(values.begin(), variables_.size(), values_.begin());
    random_ = env.random;
    int count = 0;
    const double* first = Eval(count);
    const std::span results(first, count);
    if (allFinite(results)) use(results);
  }

  const std::string text;
  std::string error;

 private:
  void InitCharSets() override {
    DefineNameChars(kNameChars);
    DefineOprtChars("+-*/^");
    DefineInfixOprtChars("-");
  }
  void InitConst() override {}
  void InitOprt() override {
    DefineInfixOprt(
        "-", +[](double x) { return -x; });
  }
  void InitFun() override {
    DefineFun(
        "math.abs", +[](double x) { return std::abs(x); });
    DefineFun(
        "math.ceil", +[](double x) { return std::ceil(x); });
    DefineFun(
        "math.floor", +[](double x) { return std::floor(x); });
    DefineFun(
        "math.sqrt", +[](double x) { return std::sqrt(x); });
    DefineFun(
        "math.max", +[](const double* x, int count) { return *std::max_element(x, x + count); });
    DefineFun(
        "math.min", +[](const double* x, int count) { return *std::min_element(x, x + count); });
    DefineFunUserData("math.random", draw, this, false);
  }

  static double draw(void* self, double low, double high) {
    constexpr double kLimit = 1e9;
    Random* random = static_cast<Compiled*>(self)->random_;
    if (!random || !(-kLimit <= low && low <= high && high <= kLimit)) return NAN;
    return static_cast<double>(random->between(static_cast<int64_t>(low), static_cast<int64_t>(high)));
  }

  static double* declareVariable(const char* name, void* owner) {
    auto& self = *static_cast<Compiled*>(owner);
    const std::optional<Variable> variable = parseVariable(name);
    if (!variable) throw mu::ParserError(fmt::format("unknown name {}", name));
    if (self.variables_.size() == kMaxVariables) throw mu::ParserError("too many names");
    self.variables_.push_back(*variable);
    return &self.values_[self.variables_.size() - 1];
  }

  std::vector<Variable> variables_;
  std::optional<Arithmetic> arithmetic_;

  // The parser evaluates in place, and an in-process sandbox shares the game data from its own thread.
  std::mutex mutex_;
  std::array<double, kMaxVariables> values_{};
  Random* random_ = nullptr;
};

Formula::Formula(std::string_view text) {
  if (text.empty()) return;
  compiled_ = std::make_shared<Compiled>(text);
  if (text.find("math.") == text.npos) constant_ = evaluate();
}

const std::string& Formula::text() const {
  return compiled_ ? compiled_->text : kNoText;
}

const std::string& Formula::error() const {
  return compiled_ ? compiled_->error : kNoText;
}

std::optional<double> Formula::evaluate(const FormulaEnv& env) const {
  if (constant_) return constant_;
  std::optional<double> value;
  if (compiled_) compiled_->run(env, [&](std::span<const double> results) { value = results.front(); });
  return value;
}

std::optional<std::vector<double>> Formula::evaluateAll(const FormulaEnv& env) const {
  std::optional<std::vector<double>> values;
  if (compiled_) {
    compiled_->run(env, [&](std::span<const double> all) { values.emplace(all.begin(), all.end()); });
  }
  return values;
}

double Formula::valueOrZero(const FormulaEnv& env) const {
  const std::optional<double> value = evaluate(env);
  if (!value && !empty()) log::error("formula \"{}\" has no value {}", text(), error());
  return value.value_or(0);
}

FilledText fillFormulas(std::string_view text, const FormulaEnv& env) {
  FilledText filled;
  for (size_t close = text.find('}'); close != text.npos; close = text.find('}')) {
    const size_t open = text.rfind('{', close);
    std::optional<double> value;
    if (open != text.npos) value = Formula(text.substr(open + 1, close - open - 1)).evaluate(env);
    if (value) {
      filled.text += fmt::format("{}{:.14g}", text.substr(0, open), *value + 0.0);  // never "-0"
      ++filled.replaced;
    } else {
      filled.text += text.substr(0, close + 1);
      filled.failed += open != text.npos;
    }
    text.remove_prefix(close + 1);
  }
  filled.text += text;
  return filled;
}

std::string fillFormulaString(std::string_view text, const FormulaEnv& env) {
  FilledText filled = fillFormulas(text, env);
  if (filled.failed > 0) log::error("a formula in \"{}\" has no value", text);
  return std::move(filled.text);
}

}  // namespace dw
