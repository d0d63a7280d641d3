#pragma once

#include <optional>

#include "properties/ItemCount.h"

namespace dw {

struct GameData;

/// Whether the hero eats that food at all.
bool canEat(const GameData& data, const HeroId& hero, const ItemId& food);

/// A hero's training level and the points that it has gathered toward the next.
struct TrainingProgress {
  int level = 0;
  int64_t points = 0;
};

/// After eating `points` more. Past the last level the points are lost.
TrainingProgress trainingAfterMeal(const GameData& data, TrainingProgress progress, int64_t points);

/// One roll of a training slot in gold or diamonds; none in any other currency.
std::optional<ItemCount> rerollPrice(const ItemId& currency);

}  // namespace dw
