/*
 * Collects states that raise skill levels and adds up their effect on request. `add_skillup_state`
 * evaluates a state's formulas once, when its first layer arrives, and later layers only raise a
 * count. `get_sklvup` then multiplies what `levelsOf` finds for each line by that count.
 */
#include "battle/SkillLevelBonuses.h"

#include <algorithm>

#include "battle/BattleSide.h"
#include "core/Log.h"

namespace dw {
namespace {

constexpr int kEveryPosition = 7;
constexpr int kEveryLayer = 0;

}  // namespace

void SkillLevelBonuses::add_skillup_state(const StateBase& state, int holder) {
  for (Stack& stack : stacks_) {
    if (stack.state != &state || stack.holder != holder) continue;
    // Tested for equality, so a `state.count` of 0 is never met and sets no cap.
    if (stack.count != state.count) ++stack.count;
    return;
  }
  Stack& stack = stacks_.emplace_back(Stack{&state, holder});
  for (const StateLine& line : state.STATE) {
    if (auto tuple = line.formula.evaluateAll({.lv = 0})) {
      stack.lines.push_back({&line, std::move(*tuple)});
    } else {
      log::error("state {} raises skills by \"{}\", which is no constant", state.id, line.formula.text());
    }
  }
}

double SkillLevelBonuses::levelsOf(const Line& line, const SkillBase& skill, int position, int layer) {
  // An empty filter admits every skill, "1" every attack skill, and other text the skill with that
  // id.
  const SkillId& filter = line.line->skillbenefit;
  if (!filter.empty() && filter != skill.id && !(filter == "1" && skill.skilltype == SkillType::Attack))
    return 0;

  const std::vector<double>& tuple = line.tuple;
  const bool isLead = position == kLeadPosition;
  bool applies = false;
  switch (line.line->statename) {
    case Attr::sk_level: applies = tuple.size() == 2 && tuple[0] == skill.idNumber; break;
    case Attr::sk_levelpos: applies = isLead && tuple.size() == 2 && tuple[0] == layer; break;
    case Attr::sk_levelrole: applies = isLead && tuple.size() == 1; break;
    case Attr::sk_levelprofession:
      // The tuple (3, 2, 5) gives 5 levels to position 3 in layer 2; (7, 0, 1) gives 1 level to
      // every hero skill.
      applies = !isLead && tuple.size() == 3 && (tuple[0] == position || tuple[0] == kEveryPosition) &&
                (tuple[1] == layer || tuple[1] == kEveryLayer);
      break;
    default: break;
  }
  return applies ? tuple.back() : 0;
}

int SkillLevelBonuses::get_sklvup(const SkillBase& skill, int slot, int position, int layer) const {
  double levels = 0;
  for (const Stack& stack : stacks_) {
    // As with every state, the whole side's stack counts twice for a query without a hero.
    const int times = (stack.holder == kWholeSide) + (stack.holder == slot);
    if (times == 0) continue;
    for (const Line& line : stack.lines)
      levels += levelsOf(line, skill, position, layer) * stack.count * times;
  }
  // Cut only after summing, so two halves still make one level.
  return static_cast<int>(levels);
}

}  // namespace dw
