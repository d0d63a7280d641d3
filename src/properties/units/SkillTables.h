#pragma once

#include <cstdint>
#include <utility>
#include <vector>

#include "properties/Formula.h"
#include "properties/table/Table.h"

namespace dw {
namespace table {
class Cell;
class Reader;
}  // namespace table

/// How the battle uses a skill. One of any other code is never drawn and acts only in a team skill.
enum class SkillType {
  Passive = 0,
  Attack = 1,
  /// A chain skill answers the opposing side's states of its group.
  ChainAilment = 2,
  ChainWeakening = 3,
  ChainControl = 4,
  Ordinary = 5,
  Super = 8,
  /// Its amount is computed but not dealt.
  TeamAction = 11,
  /// Applies its states whenever its side starts a team skill.
  TeamBuff = 12,
};

constexpr bool isChain(SkillType type) {
  return type >= SkillType::ChainAilment && type <= SkillType::ChainControl;
}

enum class SkillCondition { Always, Turn, OpposingHp, OwnHp, OwnState, EveryTurns };
enum class DamageType { Physical, Magic, True, Heal };
enum class Element { None, Fire, Ice, Light, Dark };

/// Who receives a state or a property. Any code from Hero up means the skill's hero.
enum class StateTarget { Opponent, OwnSide, Hero };

/// The first parameter of a condition: a number, or a state id for `OwnState`. Either may be written as text.
struct ConditionArgument {
  int number = 0;

  StateId state() const { return StateId::fromNumber(number); }
};
void readCell(const table::Cell& cell, table::Reader& reader, ConditionArgument& out);

struct SkillBase;

/// A skill that comes with another once that has reached a level.
struct SkillUnlock {
  DW_ROW;
  DW_COLUMN(SkillId, sk_add);
  DW_COLUMN(int, sk_unlock);

  /// The row of `sk_add` in the same table, from `load_skill`; null when there is none.
  const SkillBase* skill = nullptr;
};

/// A state that a skill applies.
struct SkillState {
  DW_ROW;
  DW_DEFAULT(int, statelv);  ///< 0 applies it at level 0, anything else at the skill's level
  DW_DEFAULT(bool, is_team);
  DW_DEFAULT(int, trigger);
  DW_DEFAULT(StateId, addstate);
  DW_COLUMN(Formula, staterate);    ///< percent
  DW_DEFAULT(Formula, statelayer);  ///< empty is 1
  DW_COLUMN(StateTarget, statetarget);

  /// The number of `addstate`, from `load_skill`.
  int addstateNumber = 0;
};

/// A change to a base attribute, made when a side is set up.
struct SkillProperty {
  DW_ROW;
  DW_COLUMN(StateTarget, statetarget);
  DW_DEFAULT(Formula, num);  ///< empty is 1
  DW_COLUMN(Attr, statename);
};

/// A state whose lines raise the levels of other skills.
struct SkillLevelBonus {
  DW_ROW;
  DW_COLUMN(StateTarget, statetarget);
  DW_COLUMN(StateId, addstate);
};

struct SkillBase {
  DW_ROW;
  DW_KEY(SkillId, id);
  DW_DEFAULT(LocalText, name);
  DW_DEFAULT(LocalText, des);  ///< holds "{formulas}" over `lv` and "$" colour tags
  DW_DEFAULT(std::string, icon);
  DW_DEFAULT(std::string, skeleton);
  DW_DEFAULT(std::string, animation);
  DW_DEFAULT(std::string, keyframe);
  DW_DEFAULT(int, skilltag);  ///< 0 passive, 1 active, 2 ultimate, 3 triggered, 4 chant
  DW_DEFAULT(int, show);      ///< 1 hides it from a union boss's list
  DW_DEFAULT(Formula, damage_function);
  /// The skill whose use sets off this one's states; "1" is every normal attack.
  DW_DEFAULT(SkillId, skillbenefit);
  DW_DEFAULT(int, target);
  DW_DEFAULT(int, target_count);
  DW_DEFAULT(double, power);
  // What the gauges must hold. They are not spent.
  DW_DEFAULT(double, rage);
  DW_DEFAULT(double, energy);
  DW_DEFAULT(double, mana);
  DW_DEFAULT(int, count, -1);  ///< uses a battle; -1 is unlimited
  DW_DEFAULT(SkillType, skilltype);
  DW_DEFAULT(double, rate);
  DW_DEFAULT(double, rate_lv);
  DW_DEFAULT(double, base_lucky_rate);
  DW_DEFAULT(double, base_lucky_rate_lv);
  DW_DEFAULT(Element, element);
  DW_DEFAULT(DamageType, damage_type);
  DW_DEFAULT(std::string, special);
  DW_DEFAULT(SkillCondition, condition);
  DW_DEFAULT(ConditionArgument, con1);
  DW_DEFAULT(int, con2);
  DW_COLUMN_AS(std::vector<SkillUnlock>, UNLOCK, "skill");
  DW_COLUMN(std::vector<SkillState>, state);
  DW_COLUMN(std::vector<SkillProperty>, properties);
  DW_COLUMN(std::vector<SkillLevelBonus>, skillup);

  /// The entries of `state` that name a state, from `load_skill`.
  std::vector<SkillState> STATE{};
  // The numbers of `id`, `special` and `skillbenefit`, also from `load_skill`: a battle makes some thousand
  // instances and would otherwise parse them each time.
  int idNumber = 0;
  int specialNumber = 0;
  int skillbenefitNumber = 0;
  // What every instance is told by, likewise: a set-up makes some three hundred.
  /// It has no condition and needs no rage, energy or mana.
  bool alwaysUsable = false;
  /// A passive without a condition that no other skill sets off.
  bool unconditionalPassive = false;

  /// The weight in percent with which it is drawn.
  double get_rate(int lv) const { return rate + rate_lv * lv; }
  /// Whom a skill of special "3" summons.
  EnemyId minion() const { return EnemyId(damage_function.text()); }
  std::string iconPath() const { return "skill/" + (icon.empty() ? id.str() : icon) + ".png"; }
  /// The knock-down layers that tooltips show.
  std::optional<std::string> knockDownValue() const;
};

/// An effect of a state as the table gives it.
struct StateEffect {
  DW_ROW;
  DW_DEFAULT(std::string, stateid);
  DW_COLUMN(Attr, statename);
  DW_COLUMN(Formula, para1);
  DW_DEFAULT(std::string, para2);
};

/// An effect of a state as the battle reads it.
struct StateLine {
  std::string stateid;
  Attr statename{};
  /// The value per layer, over `a`, `b` and `lv`; a tuple for the lines that name skills.
  Formula formula;
  /// The skill that profits: empty is every reading, "1" every attack skill.
  SkillId skillbenefit;
  /// For resource gain and drain: the chance in percent that it counts, drawn at each reading.
  std::optional<double> rate;
  /// That of `skillbenefit`; 0 when it is empty.
  int skillbenefitNumber = 0;
};

struct StateBase {
  DW_ROW;
  DW_KEY(StateId, id);
  DW_DEFAULT(std::string, name);  ///< for whoever reads the table; never shown
  DW_DEFAULT(std::string, img);
  DW_DEFAULT(int, count);  ///< the most layers; 0 is no cap
  DW_DEFAULT(int, last);   ///< -1 is permanent; falls by 3 a turn and ends the turn after it reached 0
  DW_DEFAULT(std::string, special);
  DW_COLUMN(std::vector<StateEffect>, state);

  /// From `load_state`.
  std::vector<StateLine> STATE{};
  /// The numbers of `id` and `special`, also from `load_state`, since every application asks for them.
  int idNumber = 0;
  int specialNumber = 0;
};

/// The kind of chain skill that answers a state: ids 1 to 9, 11 to 19 and 21 to 29 have one.
std::optional<SkillType> CHECK_STATE_EFFECT(const StateId& id);

/// A number, a formula, an id or an attribute name: only its reader knows which. `text()` has it as written.
struct SpecialParameter : Formula {
  using Formula::Formula;
};
void readCell(const table::Cell& cell, table::Reader& reader, SpecialParameter& out);

/// The parameters of a skill whose behaviour is code, by its `special`.
struct SpecialSkillRow {
  DW_ROW;
  DW_KEY(std::string, id);
  DW_DEFAULT(LocalText, name);
  DW_DEFAULT(LocalText, des);
  DW_DEFAULT(SpecialParameter, function1);
  DW_DEFAULT(SpecialParameter, function2);
  DW_DEFAULT(SpecialParameter, function3);
};

/// The parameters of a state whose behaviour is code, by its id or its `special`.
struct SpecialStateRow {
  DW_ROW;
  DW_KEY(std::string, id);
  DW_DEFAULT(SpecialParameter, function1);
  DW_DEFAULT(SpecialParameter, function2);
  DW_DEFAULT(SpecialParameter, function3);
};

struct SkillTables {
  DW_TABLES;
  DW_TABLE(SkillBase, QX_SKILL);
  DW_TABLE(StateBase, QX_STATE);
  DW_TABLE(SpecialSkillRow, QX_SPECIALSKILL);
  DW_TABLE(SpecialStateRow, QX_SPECIALSTATE);

  /// The rows of QX_SKILL and QX_STATE, once their `STATE` is built.
  Table<SkillBase> QX_M_SKILL{"QX_M_SKILL"};
  Table<StateBase> QX_M_STATE{"QX_M_STATE"};

  /// The rows by the numbers of their ids, which a battle asks for at every hit. Where none is written so,
  /// a row whose parameters are all empty.
  const SpecialSkillRow& specialSkill(int number) const;
  const SpecialStateRow& specialState(int number) const;

  /// Row places by id number, sorted, from `load_skill` and `load_state`.
  std::vector<std::pair<int, uint32_t>> specialSkillPlaces{};
  std::vector<std::pair<int, uint32_t>> specialStatePlaces{};
};

}  // namespace dw
