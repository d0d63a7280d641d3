/*
 * Recomputes attribute readings the long way and demands that CombatTeam::get gives exactly the
 * same number. A battle is stepped with getFinalDamage, and after each step both sides are read
 * under several queries. For a reading, plainAttribute names the sum behind the attribute,
 * plainSum walks the states in order of arrival, and plainLines totals the lines of one stack. No
 * total is carried between readings, so a stale total in the battle shows up as a difference.
 */
#include <gtest/gtest.h>

#include "battle/Codes.h"
#include "core/Log.h"
#include "properties/GameData.h"
#include "tests/support/SampleMatches.h"
#include "tests/support/ShippedData.h"

namespace dw::test {
namespace {

/// The sure lines of a stack, as a reading without draws counts them.
double plainLines(const StateStack* stack, Attr attr, const AttrQuery& query) {
  // A missing stack counts as 0, so callers can pass the result of plainStack without a check.
  double sum = 0;
  if (!stack) return sum;
  for (const StateStack::Level& level : stack->lv_count_info) {
    for (const StateValue& line : level.values) {
      // A line with a chance counts here from a rate of 100 up: 100 gives 10000 and passes, 30
      // gives 3000 and is skipped.
      if (line.statename != attr || (line.rate && 10000 > *line.rate * 100)) continue;
      // The value is multiplied by the layers of its own level, so 5 at two layers adds 10.
      if (line.accepts(query)) sum += line.value * level.layer;
    }
  }
  return sum;
}

// The pointer leads into the group itself, so it holds only while the group's stacks stay
// unchanged.
const StateStack* plainStack(const StateGroup& group, int holder) {
  for (const StateStack& stack : group.state_t) {
    if (stack.holder == holder) return &stack;
  }
  return nullptr;
}

// Stacks held by a single hero are left out; a state that is absent, or has no stack for the whole
// side, gives 0.
double plainLayers(const CombatTeam& team, int state) {
  for (const StateGroup& group : team.allState) {
    if (group.number == state) {
      const StateStack* stack = plainStack(group, kWholeSide);
      return stack ? stack->count : 0;
    }
  }
  return 0;
}

/// Every state of the side in the order in which it came, with no index and nothing kept from an earlier
/// reading.
double plainSum(const CombatTeam& team, Attr attr, const AttrQuery& query) {
  // The power starts from the team's own field, all other attributes from its base table.
  double start = attr == Attr::power ? team.power : team.base[attr];
  const std::optional<Attr> percentage = percentOf(attr);
  double added = team.equips[attr];
  double percent = percentage ? team.equips[*percentage] : 0;
  // Attack and ether start from the hero in the slot, and from 0 when there is none. The pieces'
  // amount and percentage are dropped here, while the states and the side's own percentage are
  // still added below.
  if (attr == Attr::ad || attr == Attr::ap) {
    const CombatHero* owner = team.hero(query.slot);
    start = !owner ? 0 : attr == Attr::ad ? owner->ad : owner->ap;
    added = 0;
    percent = 0;
  }
  // Adds the shared stack and that of the queried slot. When the query is for the whole side both
  // lookups find the same stack, which is why such a reading counts it twice.
  const auto groupValue = [&](const StateGroup& group, Attr which) {
    const double shared = plainLines(plainStack(group, kWholeSide), which, query);
    if (group.special == special::kRegeneration && which == Attr::resume_up) return shared;
    return shared + plainLines(plainStack(group, query.slot), which, query);
  };
  // The order of the additions matters: the test compares doubles for equality, and adding the
  // same terms in another order can change the last bits.
  for (const StateGroup& group : team.allState) {
    double value = groupValue(group, attr);
    // The value is multiplied by the layers that the opposing side holds of the state named in
    // function1. With a value of 4 and 3 layers it becomes 12; without the row it becomes 0.
    if (group.special == special::kPerOpposingLayer && team._oppo_team) {
      const SpecialStateRow* row =
          team.data().QX_SPECIALSTATE.find(std::to_string(special::kPerOpposingLayer));
      value *=
          row ? plainLayers(*team._oppo_team, static_cast<int>(StateId(row->function1.text()).number())) : 0;
    }
    added += value;
  }
  // The pieces' percentage is already in, the states follow, and the side's own comes last, again
  // to keep the rounding equal.
  if (percentage) {
    for (const StateGroup& group : team.allState) percent += groupValue(group, *percentage);
    percent += team.base[*percentage];
  }
  return attrValue(attr, start + added, percent);
}

/// What `CombatTeam::get` answers for the attributes that are sums of states.
std::optional<double> plainAttribute(const CombatTeam& team, Attr attr, const AttrQuery& query) {
  // The attributes that give no value are not sums of states, and the test passes over them.
  switch (attr) {
    case Attr::hp:
    case Attr::cur_hp:
    case Attr::losehp:
    case Attr::cur_rage:
    case Attr::cur_energy:
    case Attr::cur_mana:
    case Attr::cur_power: return std::nullopt;
    case Attr::max_main_attr:
      return std::max(plainSum(team, Attr::str, query), plainSum(team, Attr::inte, query));
    case Attr::rating_per: return plainSum(team, Attr::rating, query);
    case Attr::ratingdamage_per: return plainSum(team, Attr::ratingdamage, query);
    case Attr::fallenup_per: return plainSum(team, Attr::fallenup, query);
    case Attr::steal_per: return plainSum(team, Attr::steal, query);
    case Attr::heal_per: return plainSum(team, Attr::heal, query);
    default: return plainSum(team, attr, query);
  }
}

// One battle object serves all the matches, so something kept from an earlier match could also
// surface here as a difference.
TEST(AttributeSums, EveryReadingOfTheMeasuredBattlesMatchesAPlainSum) {
  const log::Capture console;
  const GameData& data = shippedData();
  const std::vector<SampleMatch> matches = longMatches(data, 32);
  ASSERT_EQ(matches.size(), 32);
  FightBase fight(data);
  for (const SampleMatch& match : matches) {
    SCOPED_TRACE(fmt::format("seed {}", match.seed));
    startMatch(fight, match);
    // The step also picks the slot to read: with 4 heroes, step 5 gives slot 2, so the slots take
    // turns.
    for (int step = 0; fight.fighting(); ++step) {
      const BattleStep next = fight.getFinalDamage();
      for (const CombatTeam* team : {&fight.player_team, &fight.enemy_team}) {
        // The whole side, no slot, one slot in turn, and the skill that was just used.
        std::vector<AttrQuery> queries{{}, {.slot = kNoSlot}, {.slot = 1 + step % team->count()}};
        // An attack adds the query of its own skill, which lets lines with a skill filter take
        // part in the comparison.
        if (const auto* attack = std::get_if<Attack>(&next)) queries.push_back(attack->skill.query());
        for (const AttrQuery& query : queries) {
          for (size_t i = 0; i < kAttrCount; ++i) {
            const auto attr = static_cast<Attr>(i);
            if (const std::optional<double> plain = plainAttribute(*team, attr, query)) {
              ASSERT_EQ(team->get(attr, query), *plain)
                  << attrName(attr) << " at step " << step << " for slot " << query.slot << " and skill "
                  << query.skill;
            }
          }
        }
      }
    }
  }
  EXPECT_EQ(console.errors(), std::vector<std::string>{});
}

}  // namespace
}  // namespace dw::test
