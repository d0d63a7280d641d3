/*
 * Works out which foods a hero eats, how training points turn into levels, and what a roll costs.
 */
#include "properties/items/Training.h"

#include "properties/GameData.h"

namespace dw {

bool canEat(const GameData& data, const HeroId& hero, const ItemId& food) {
  const HeroTasteRow* taste = data.ZUB_CLEARHERO.find(hero);
  if (!taste) return false;
  for (const ItemId& liked :
       {taste->verylove1, taste->love1, taste->love2, taste->normal1, taste->normal2, taste->normal3}) {
    if (liked == food) return true;
  }
  return false;
}

TrainingProgress trainingAfterMeal(const GameData& data, TrainingProgress progress, int64_t points) {
  progress.points += points;
  // A row's count is the price of reaching its level from the one below, and one meal may pass
  // several. With 10 for level 1 and 20 for level 2, 25 points at level 0 end as level 1 with 15
  // left.
  while (const TrainingLevelRow* next = data.ZUB_CLEARLEVEL.find(progress.level + 1)) {
    if (progress.points < next->count) return progress;
    progress.points -= next->count;
    ++progress.level;
  }
  progress.points = 0;
  return progress;
}

std::optional<ItemCount> rerollPrice(const ItemId& currency) {
  if (currency == ItemId("1001")) return ItemCount{.itemid = currency, .count = 20'000};
  if (currency == ItemId("1002")) return ItemCount{.itemid = currency, .count = 20};
  return std::nullopt;
}

}  // namespace dw
