/*
 * Raises heroes by feeding them and rolls attributes for their training slots. `feedFood` turns
 * food into points and levels. `clearHero` charges for a roll and keeps its results in the state,
 * together with the hero they were rolled for; `choseClearInfo` later puts one of them into its
 * slot or drops them all. A new roll replaces results that were still waiting.
 */
#include <algorithm>

#include "properties/GameData.h"
#include "properties/items/Training.h"
#include "protocol/heroes.proto.h"
#include "sandbox/Goods.h"
#include "sandbox/Rulebook.h"
#include "sandbox/state/training.pb.h"

namespace dw::sandbox {
namespace {

constexpr int kSlots = 3;
constexpr int64_t kMostFoodsAtOnce = 999;
constexpr int64_t kRollCounts[] = {1, 10};

/// Training belongs to the kinds that the player has met.
state::HeroTraining::Hero& trainingOf(Context& context, const std::string& heroId) {
  // The check has to come first, because the map's `[]` creates an empty record for a hero that
  // has none yet.
  require(context.player.hero_book().contains(heroId), "sandboxNoSuchHero");
  return (*context.state<state::HeroTraining>().mutable_heroes())[heroId];
}

void feedFood(Context& context, const pb::RequestFeedFoodCommand& command) {
  state::HeroTraining::Hero& hero = trainingOf(context, command.heroid());
  const FoodRow& food = need(context.data.ZUB_CLEARFOOD.find(ItemId(command.foodid())));
  require(canEat(context.data, HeroId(command.heroid()), food.id), "sandboxHeroWontEat");
  require(command.foodcount() >= 1 && command.foodcount() <= kMostFoodsAtOnce, "sandboxBadRequest");
  // Eating needs a next level in the table: a hero at level 5 is fed only if there is a row for 6.
  require(context.data.ZUB_CLEARLEVEL.contains(asKey(hero.level() + 1)), "sandboxAtMaximum");
  charge(context, {food.id, command.foodcount()});
  const TrainingProgress after =
      trainingAfterMeal(context.data, {.level = asKey(hero.level()), .points = hero.points()},
                        food.count * command.foodcount());
  hero.set_level(after.level);
  hero.set_points(after.points);
  context.resend({Section::HeroBook});
}

void clearHero(Context& context, const pb::RequestClearHeroCommand& command) {
  // Called for its check alone, before anything is charged.
  trainingOf(context, command.heroid());
  require(command.position() >= 1 && command.position() <= kSlots, "sandboxBadRequest");
  require(std::ranges::find(kRollCounts, command.count()) != std::end(kRollCounts), "sandboxBadRequest");
  // The request's `type` is the id of the item to pay with, and one without a price is refused.
  // The price is for one roll, so ten rolls cost ten times as much.
  const std::optional<ItemCount> price = rerollPrice(ItemId(std::to_string(command.type())));
  require(price.has_value(), "sandboxBadRequest");
  std::vector<const TrainingAttributeRow*> offered;
  for (const TrainingAttributeRow& row : context.data.ZUB_CLEARATTRIBUTE) {
    if (row.position == command.position()) offered.push_back(&row);
  }
  require(!offered.empty(), "sandboxBadRequest");
  charge(context, {price->itemid, price->count * command.count()});

  state::HeroTraining& training = context.state<state::HeroTraining>();
  // The hero is remembered here because the later choice is made by result id and `choseClearInfo`
  // takes the hero from this state.
  training.set_rolled_hero(command.heroid());
  training.clear_rolled();
  auto& shown = *context.reply.mutable_clearinfocommand();
  for (int64_t roll = 0; roll < command.count(); ++roll) {
    const TrainingAttributeRow& row = *context.random.pick(offered);
    pb::ClearInfo& result = *training.add_rolled();
    // `last_id` runs on from roll to roll and is not reset, so the id of an older result does not
    // match a new one.
    result.set_id(training.last_id() + 1);
    training.set_last_id(result.id());
    result.set_position(command.position());
    result.set_clearid(row.order);
    // The bounds are put in order first, so a row may give the larger number in either column.
    result.set_count(
        context.random.between(std::min(row.counta, row.countb), std::max(row.counta, row.countb)));
    *shown.add_clearinfo() = result;
  }
}

/// Keeps one result of the last roll in its slot, or refuses them all; either way the roll is over.
void choseClearInfo(Context& context, const pb::RequestChoseClearInfoCommand& command) {
  state::HeroTraining& training = context.state<state::HeroTraining>();
  require(training.rolled_size() > 0, "sandboxBadRequest");
  if (!command.refused()) {
    const auto& rolled = training.rolled();
    const auto kept = std::ranges::find(rolled, command.id(), &pb::ClearInfo::id);
    require(kept != rolled.end(), "sandboxBadRequest");
    auto& slots = *trainingOf(context, training.rolled_hero()).mutable_slots();
    // Slots are stored by position without gaps. With none stored and a result for position 3,
    // this adds 1 and 2, the next line adds the third, and the result is written at index 2. If
    // the position already exists, nothing is added and the old result is replaced.
    for (int slot = slots.size() + 1; slot < kept->position(); ++slot) slots.Add()->set_position(slot);
    if (slots.size() < kept->position()) slots.Add();
    slots[static_cast<int>(kept->position()) - 1] = *kept;
  }
  // `kept` points into this list, so it must be copied to its slot before the list is cleared.
  training.clear_rolled();
  training.clear_rolled_hero();
  context.resend({Section::HeroBook});
}

}  // namespace

void addTrainingRules(Rulebook& rules) {
  rules.on(feedFood);
  rules.on(clearHero);
  rules.on(choseClearInfo);
}

}  // namespace dw::sandbox
