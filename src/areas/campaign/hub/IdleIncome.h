#pragma once

#include <cstdint>

// Between replies the client counts the idle income by itself, so that the read-outs climb.
namespace dw {

class Session;

/// Adds the whole seconds since `_GE_updateTime` to the profile's gold and experience.
void countIdleIncome(Session& session);

/// What the status bar promises for each second.
struct IncomeRates {
  int64_t gold = 0;
  int64_t exp = 0;
  /// The percent that is part of `exp`.
  int expBonus = 0;

  bool operator==(const IncomeRates&) const = default;
};

/// Those of the highest stage reached.
IncomeRates incomeRates(const Session& session);

}  // namespace dw
