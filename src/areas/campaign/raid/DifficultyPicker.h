#pragma once

#include <functional>
#include <optional>
#include <string>

#include "properties/ItemCount.h"

namespace dw {

class AppBase;

struct DifficultyChoice {
  std::string name{};
  /// The highest on offer, and the one first shown.
  int maxlevel = 1;
  std::optional<ItemCount> cost{};
  /// Runs once the picker has closed.
  std::function<void(int level)> start{};
};

/// The difficulty picker of a raid or a bounty.
void showLayer(AppBase& app, DifficultyChoice choice);

}  // namespace dw
