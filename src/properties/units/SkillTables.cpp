/*
 * Derives what the skill and state tables do not hold as read. `load_skill` and `load_state` fill
 * `STATE` and the number forms of text ids in the rows of QX_SKILL and QX_STATE, then give
 * QX_M_SKILL and QX_M_STATE copies that share those rows. They also index the special tables by
 * number; `specialSkill` and `specialState` search these indexes, so the loaders must run first.
 */
#include "properties/units/SkillTables.h"

#include <algorithm>
#include <charconv>
#include <climits>
#include <string>

#include "core/Format.h"
#include "core/Log.h"
#include "properties/GameData.h"
#include "properties/Loaders.h"
#include "properties/table/Reader.h"

namespace dw {
namespace {

constexpr int kKnockDownTrigger = 9;
constexpr std::string_view kKnockDownState = "70";

/// Lines of resource gain and drain hold a chance where the others hold a skill filter.
bool holdsChance(const StateEffect& effect) {
  // Both ends count. An id that does not parse as a number fails the test, so its line is read as
  // a skill filter.
  const auto kind = parseInteger(effect.stateid);
  return kind && *kind >= 45 && *kind <= 50;
}

// The whole text must be a number: "25" gives 25 and "0" stays 0, but an empty text or "25%" gives
// 100.
double chanceOrCertain(std::string_view text) {
  double chance = 0;
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), chance);
  return error == std::errc() && end == text.data() + text.size() ? chance : 100;
}

// `para2` has two meanings, and only the one that fits the line is filled in.
StateLine lineOf(const StateEffect& effect) {
  StateLine line{effect.stateid, effect.statename, effect.para1, {}, {}};
  if (holdsChance(effect)) {
    line.rate = chanceOrCertain(effect.para2);
  } else {
    line.skillbenefit = SkillId(effect.para2);
    line.skillbenefitNumber = static_cast<int>(line.skillbenefit.number());
  }
  return line;
}

using Places = std::vector<std::pair<int, uint32_t>>;

/// The rows whose ids are numbers written plainly, as a search by text would find them.
template <class Row>
Places placesByNumber(const Table<Row>& table) {
  Places places;
  for (uint32_t place = 0; place < table.size(); ++place) {
    const std::string& id = table.begin()[place].id;
    const std::optional<int64_t> number = parseInteger(id);
    // The range test comes before the cast to int. Comparing the text again keeps "7" but drops
    // "07", which prints back as "7".
    if (number && *number >= INT_MIN && *number <= INT_MAX && std::to_string(*number) == id)
      places.emplace_back(static_cast<int>(*number), place);
  }
  // Pairs sort by number and then by place, so of rows with the same number the search meets the
  // earliest in the file.
  std::ranges::sort(places);
  return places;
}

template <class Row>
const Row& findByNumber(const Table<Row>& table, const Places& places, int number) {
  // One default row per row type stands for a missing one, so callers get a reference without a
  // null check.
  static const Row kNone;
  const auto at = std::ranges::lower_bound(places, number, {}, &Places::value_type::first);
  // The search stops at the first number not below the wanted one: with 3 and 7 indexed, 5 lands
  // on 7 and must be turned away here.
  return at != places.end() && at->first == number ? table.begin()[at->second] : kNone;
}

}  // namespace

const SpecialSkillRow& SkillTables::specialSkill(int number) const {
  return findByNumber(QX_SPECIALSKILL, specialSkillPlaces, number);
}

const SpecialStateRow& SkillTables::specialState(int number) const {
  return findByNumber(QX_SPECIALSTATE, specialStatePlaces, number);
}

// A cell that is not text goes straight into `number`; a text is read as a state id, of which only
// the number is kept.
void readCell(const table::Cell& cell, table::Reader& reader, ConditionArgument& out) {
  if (!cell.isText()) return readCell(cell, reader, out.number);
  StateId state;
  readCell(cell, reader, state);
  out.number = static_cast<int>(state.number());
}

void readCell(const table::Cell& cell, table::Reader&, SpecialParameter& out) {
  out = SpecialParameter(cell.text());
}

std::optional<std::string> SkillBase::knockDownValue() const {
  // Walks `state` as read, not the derived `STATE`, so it does not depend on `load_skill`. The
  // first match wins.
  for (const SkillState& entry : state) {
    if (entry.trigger == kKnockDownTrigger && entry.addstate == kKnockDownState)
      return entry.statelayer.text();
  }
  return std::nullopt;
}

std::optional<SkillType> CHECK_STATE_EFFECT(const StateId& id) {
  const int64_t number = id.number();
  if (number < 1 || number > 29 || number % 10 == 0) return std::nullopt;
  // The tens digit picks the type: 1 to 9 give ChainAilment, 11 to 19 the next enumerator and 21
  // to 29 the one after. These three must stay consecutive in SkillType.
  return static_cast<SkillType>(static_cast<int>(SkillType::ChainAilment) + number / 10);
}

void load_skill(GameData& data) {
  data.QX_M_SKILL = {};  // or editing would copy the rows that it shares
  for (SkillBase& skill : data.QX_SKILL.edit()) {
    // Cleared so that loading again does not add the entries twice.
    skill.STATE.clear();
    for (const SkillState& entry : skill.state) {
      if (entry.addstate.empty()) {
        log::warn("Missing addstate in skill {}", skill.id);
      } else {
        // The number is set on the copy in `STATE`. Skipped entries leave no gap, so positions
        // there can differ from those in `state`.
        skill.STATE.emplace_back(entry).addstateNumber = static_cast<int>(entry.addstate.number());
      }
    }
    skill.idNumber = static_cast<int>(skill.id.number());
    // 0 stands for a text that is empty or not a number.
    skill.specialNumber = static_cast<int>(parseInteger(skill.special).value_or(0));
    skill.skillbenefitNumber = static_cast<int>(skill.skillbenefit.number());
    skill.alwaysUsable =
        skill.condition == SkillCondition::Always && skill.rage <= 0 && skill.energy <= 0 && skill.mana <= 0;
    // Costs play no part here, unlike in `alwaysUsable`.
    skill.unconditionalPassive = skill.skilltype == SkillType::Passive && skill.skillbenefit.empty() &&
                                 skill.condition == SkillCondition::Always;
    // A side's set-up walks the unlocks of every skill that it adds.
    for (SkillUnlock& unlock : skill.UNLOCK) unlock.skill = data.QX_SKILL.find(unlock.sk_add);
  }
  // Sharing the rows keeps the `unlock.skill` pointers valid for both tables. The copy takes the
  // name too, so `at` reports a missing row under QX_SKILL.
  data.QX_M_SKILL = data.QX_SKILL;
  data.specialSkillPlaces = placesByNumber(data.QX_SPECIALSKILL);
}

// Follows the order of `load_skill`: release the sharing table, edit, share again, then index.
// Effects without a state id are dropped without a warning.
void load_state(GameData& data) {
  data.QX_M_STATE = {};
  for (StateBase& state : data.QX_STATE.edit()) {
    state.STATE.clear();
    for (const StateEffect& effect : state.state) {
      if (!effect.stateid.empty()) state.STATE.push_back(lineOf(effect));
    }
    state.idNumber = static_cast<int>(state.id.number());
    state.specialNumber = static_cast<int>(parseInteger(state.special).value_or(0));
  }
  data.QX_M_STATE = data.QX_STATE;
  data.specialStatePlaces = placesByNumber(data.QX_SPECIALSTATE);
}

}  // namespace dw
