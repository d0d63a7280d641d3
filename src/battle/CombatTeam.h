#pragma once

#include <array>
#include <cstdint>
#include <deque>
#include <initializer_list>
#include <memory>
#include <optional>
#include <ranges>
#include <span>
#include <string>
#include <vector>

#include "battle/BattleContext.h"
#include "battle/SkillInstance.h"
#include "battle/SkillLevelBonuses.h"
#include "battle/StateSet.h"
#include "common/Constants.h"

namespace dw {

struct EnemyRow;

enum class HeroState { Normal = 0, Down = 2, Undying = 4, Boss = 10 };
enum class KnockDown { Standing, Light, Full };

/// Some hero states, as bits: every use of a skill draws a hero among those in some states.
class HeroStates {
 public:
  constexpr HeroStates(std::initializer_list<HeroState> states) {
    for (const HeroState state : states) bits_ |= 1U << static_cast<int>(state);
  }
  constexpr bool contains(HeroState state) const { return (bits_ >> static_cast<int>(state) & 1) != 0; }
  constexpr bool operator==(const HeroStates&) const = default;

 private:
  uint32_t bits_ = 0;
};

/// A hero is always in one of them.
inline constexpr HeroStates kEveryHeroState{HeroState::Normal, HeroState::Down, HeroState::Undying,
                                            HeroState::Boss};

/// A slot of a side. It acts and is aimed at, but the hit points are the side's.
struct CombatHero {
  // Who stands here: a hero, a monster, or the protagonist as a class.
  HeroId heroId{};
  EnemyId enemyId{};
  TalentId _talentid{};

  /// The slot, from 1; a minion's is above kMinionSlots.
  int heroIndex = 0;
  HeroState state = HeroState::Normal;
  bool boss = false;
  double ad = 0;
  double ap = 0;
  SkillId normal_attack{};
  std::string img{};
  std::string skeleton_model{};
  std::string skeleton_skin{};

  bool isLead() const { return heroId.empty() && enemyId.empty(); }
};

CombatHero monsterSlot(const EnemyRow& row, int slot);

struct TeamSkillSlot {
  struct Member {
    int heroIndex = 0;
    SkillId skillId;
    /// That of the skill's definition, which narrows the search for it.
    SkillType type{};
    /// Null for an id that the game data lacks.
    const SkillBase* definition = nullptr;
  };

  std::vector<Member> members{};
  /// The engine's image; empty without an engine.
  std::string icon{};
  int rare = 1;
  SkillId engineskill{};
  /// Its definition; null without an engine skill or for one that the game data lacks.
  const SkillBase* engineDefinition = nullptr;
  std::string name{};
  int composeSkillCD = 0;
  /// Turns left; it is ready at 0 or below.
  int skill_cd = 0;
};

/// A team skill that has been chosen and has not ended yet.
struct TeamSkillList {
  /// In the order of the slot; those from `played` on are still to be played.
  std::vector<SkillInstance*> members{};
  size_t played = 0;
  int teamSkillId = 0;
  bool waitPlayTeamSkill = true;
};

struct MinionPool {
  std::vector<CombatHero> heros{};
  std::deque<SkillInstance> skill{};
  /// Taken before the side's own.
  double hp = 0;
};

/// What a skill needs but never spends.
struct SkillResource {
  double value = 0;
  double max = 100;

  void gain(double amount) { value = std::min(value + amount, max); }
  void lose(double amount) { value = std::max(value - amount, 0.0); }
};

/// How a state is added; the defaults put one layer at level 1 on the whole side, as its own doing.
struct StateApplication {
  double layers = 1;
  int level = 1;
  int holder = kWholeSide;
  /// False when the opposing side applies it: the state's formulas then read that side as `a`.
  bool add_to_self = true;
  int use_skill_hero = kWholeSide;
};

/// The skills of a list that are usable now, in its order.
inline auto usableOnly(std::span<SkillInstance* const> skills) {
  return skills | std::views::filter([](const SkillInstance* skill) { return skill->usable; });
}

/// One side of a battle, and outside battle the source of a line-up's attributes and power. All of it is
/// pooled: attributes, hit points, skills, states and gauges. TeamBuilder.h makes one. Its const members draw
/// nothing at random, so a screen may ask them at any time. The game data must outlive it.
class CombatTeam {
 public:
  CombatTeam(std::shared_ptr<BattleContext> context, std::string name, BattleSide side = BattleSide::Player);
  CombatTeam(CombatTeam&&) = default;
  CombatTeam& operator=(CombatTeam&&) = default;

  std::string _name;
  BattleSide _tag;
  CombatTeam* _oppo_team = nullptr;

  /// The summed attributes that readings start from. `ad` and `ap` are kept by each hero.
  AttrSet base;
  /// The core attributes of worn pieces that have no definition, with their percentages. A defined piece
  /// brings only its skill.
  AttrSet equips;
  double averageLv = 0;
  std::vector<CombatHero> heros;
  std::optional<MinionPool> minions;

  std::deque<SkillInstance> allSkill;
  SkillLevelBonuses heroskillup;
  StateSet allState;
  std::vector<TeamSkillSlot> teamSkill;
  std::optional<TeamSkillList> teamSkillList;

  /// Of one bar.
  double hp = 20;
  double cur_hp = 20;
  /// Bars left, the current one included.
  int hp_num = 1;
  int hp_total_num = 1;
  /// The bars refill when the last one empties.
  bool unlimited = false;
  /// `reset` fills the current bar.
  bool full_hp = true;
  /// A boss whose bars are counted on screen.
  bool isPVPBoss = false;
  /// Fights another player, and so takes double damage.
  bool ispvp = false;
  /// The slot of the hero who holds the side at 1 hit point until the turn ends; 0 for none.
  int alive = 0;
  int nd_count = 0;

  SkillResource rage, energy, mana;
  /// The skill gauge. `last_power` is its value when the turn began, less what skills have spent since.
  double power = 0;
  double last_power = 0;
  double power_speed = 30.0 / NEXT_TURN_TIME;
  /// The attack gauge: every 100 is a normal attack.
  double power_attack = 0;
  double last_power_attack = 0;
  double power_attack_speed = 150.0 / NEXT_TURN_TIME;
  /// Chains that the opposing side's states set off this turn.
  int attackbenefit = 0;

  /// Stays Light after the heroes got up from a light knock-down.
  KnockDown isdown = KnockDown::Standing;
  /// When they went down, while they are down.
  std::optional<double> downtime;

  // Attributes.

  /// The attribute as the side has it now. State lines that count only by chance are left out.
  double get(Attr attr, const AttrQuery& query = {}) const { return attribute(attr, query, nullptr); }
  /// The same as the battle reads it, with a draw for each such line.
  double read(Attr attr, const AttrQuery& query = {}) { return attribute(attr, query, &context_->random); }
  int64_t get_zhanli() const;
  int get_sklvup(const SkillId& skill, int slot, int position, int layer) const;

  // Slots.

  int count() const { return static_cast<int>(heros.size()); }
  /// A hero or a minion; null when nobody stands in the slot.
  const CombatHero* hero(int slot) const;
  CombatHero* hero(int slot);
  /// Each layer of `weightState` on a hero is one more chance to be drawn. Null when nobody qualifies.
  const CombatHero* getRandomHero(HeroStates allowed, int weightState);
  bool addMinion(const EnemyId& id, int level);
  void check_down();
  void check_downup();

  // Hit points.

  double getTotalHp() const { return hp; }
  double getCurHp() const { return cur_hp; }
  /// Over all bars.
  double getRealHp() const { return cur_hp + (hp_num - 1) * hp; }
  /// The share of all bars that is left, 0 to 1.
  double getHpPercent() const { return hp > 0 && hp_total_num > 0 ? getRealHp() / (hp_total_num * hp) : 0; }
  /// The colours, 1 to 5, of the current bar and of the one below it.
  int getHpType() const;
  int getHpNextType() const;
  /// Damage taken less healing received.
  double getDamageHp() const { return std::max(damage_hp_, 0.0); }
  bool isDead() const { return cur_hp <= 0 && alive == 0; }
  /// `isDead`, after raising an emptied pool to 0, or to 1 while a hero is undying.
  bool settleDeath();
  void reset_hp();
  /// Returns the damage that was taken.
  double descreaseHp(double amount, bool critical);
  void healHp(double amount);

  // Skills and states.

  /// Adds it with the skills that it unlocks. `slotLevel` is that of the equipment slot that carries it.
  /// Null for an empty or unknown id and for a level below 1.
  SkillInstance* addSkill(const SkillId& id, int level, int slot, std::optional<int> slotLevel = {});
  /// The same, for a definition that the caller has found.
  SkillInstance* addSkill(const SkillBase& definition, int level, int slot,
                          std::optional<int> slotLevel = {});
  /// The skills that a monster has at an enemy level, each with its own level, which may be 0.
  std::vector<std::pair<SkillId, int>> monsterSkills(const EnemyRow& row, int enemyLevel);
  /// The states of the unconditional passives, and the properties of every skill.
  void addDefaultState();
  void addConditionState();
  bool checkSkillCondition(const SkillInstance& skill, int turn) const;
  void refreshActivitySkill(int turn);
  /// Those of `allSkill` that are usable now, in its order.
  auto activitySkill() const { return usableOnly(skillPlaces_); }
  /// Those of `activitySkill` of one type, in its order.
  auto activityOfType(SkillType type) const {
    const auto place = static_cast<size_t>(type);
    return usableOnly(place < skillsByType_.size() ? std::span(skillsByType_[place])
                                                   : std::span<SkillInstance* const>());
  }
  /// Those of `activitySkill` of the ordinary types that a skill action may draw, in its order.
  auto drawableOrdinary() const { return usableOnly(drawableOrdinary_); }
  /// Those of `activitySkill` that another use of a skill may set off, in its order.
  auto reactiveSkills() const { return usableOnly(reactiveSkills_); }
  /// Null while that member's skill is not usable.
  SkillInstance* usableSkill(const TeamSkillSlot::Member& member) const;
  /// Whether the side could pay for every member of a team-skill slot, from 1.
  bool checkTeamSkillCondition(int slot = 1) const;

  /// False when the state is unknown, or its layers and duration are full.
  bool add_state(const StateId& id, const StateApplication& how = {});
  /// The same, with the number of `id` parsed already.
  bool add_state(const StateId& id, int number, const StateApplication& how) {
    // Inline: every use of a skill applies states, and few of them wait.
    if (number != state::kNextHit) return applyState(id, number, how);
    delay_state_.emplace_back(id, how);
    return true;
  }
  /// Adds the states that waited for the end of the action.
  void addDelayedStates();
  /// Takes one layer, if there is one.
  bool useState(int state, int holder = kWholeSide);

  // The course of a battle.

  void reset();
  /// After `reset`: the passives and the starting gauges.
  void addState();
  /// The end of a turn: damage and healing over time, durations, getting up.
  void update_state();

  BattleContext& context() { return *context_; }
  const GameData& data() const { return context_->data; }
  /// A side without an opponent stands in for one.
  const CombatTeam& opponent() const { return _oppo_team ? *_oppo_team : *this; }
  CombatTeam& opponent() { return _oppo_team ? *_oppo_team : *this; }
  /// A formula over `lv` alone, drawing from the battle's generator.
  double evaluate(const Formula& formula, int lv) {
    // Most chances and layer counts are constants, asked for at every use of a skill.
    if (const std::optional<double> constant = formula.constant()) return *constant;
    return evaluateDrawing(formula, lv);
  }

 private:
  double attribute(Attr attr, const AttrQuery& query, Random* random) const;
  double derivedAttribute(Attr attr, const AttrQuery& query, Random* random) const;
  double summedAttribute(Attr attr, const AttrQuery& query, Random* random) const;
  double evaluateDrawing(const Formula& formula, int lv);
  double opposingLayersFactor() const;
  /// Sorts `allSkill` into the lists below.
  void listSkills();

  /// What a skill with a condition or a cost needs before its side may use it, copied out of its definition:
  /// a refresh runs after every use of a skill, on both sides.
  struct Requirement {
    SkillInstance* skill = nullptr;
    int heroId = 0;
    double rage = 0, energy = 0, mana = 0;
    SkillCondition condition{};
    int con1 = 0;
    int con2 = 0;
  };
  /// What, besides the two flags of Moment, can change whether a skill is usable: the turn or a side's hit
  /// points for a skill that costs nothing, one gauge for a skill that has only that cost.
  enum class Dependence { Turn, OwnHp, OpposingHp, Rage, Energy, Mana, Anything };
  static constexpr size_t kDependences = static_cast<size_t>(Dependence::Anything) + 1;
  /// What requirements are tested against.
  struct Moment {
    /// The side holds the state that waives the costs.
    bool free = false;
    /// A skill that costs nothing is affordable. Only a gauge below 0 can make it not.
    bool affordsNothing = false;
    /// By Dependence.
    std::array<double, kDependences - 1> inputs{};

    double operator[](Dependence input) const { return inputs[static_cast<size_t>(input)]; }
  };

  /// The shares of hit points, in percent, between which (or the one on which) no requirement of a group
  /// that depends on hit points changes its outcome. By default it holds for none.
  struct PercentCell {
    double low = 1, high = 0;

    bool holds(double percent) const {
      return (low < percent && percent < high) || (percent == low && percent == high);
    }
  };
  static constexpr bool isHpDependence(Dependence dependence) {
    return dependence == Dependence::OwnHp || dependence == Dependence::OpposingHp;
  }
  static constexpr size_t hpCellOf(Dependence dependence) {
    return static_cast<size_t>(dependence) - static_cast<size_t>(Dependence::OwnHp);
  }

  static Requirement requirementOf(const SkillInstance& skill);
  /// The group that a requirement goes in.
  static Dependence dependenceOf(const Requirement& need);
  void addRequirement(SkillInstance& skill);
  Moment momentOf(int turn) const;
  bool meets(const Requirement& need, const Moment& now) const;
  void testRequirements(Dependence dependence, const Moment& now);
  /// `number` is that of `id`, parsed once by the caller.
  bool applyState(const StateId& id, int number, const StateApplication& how);

  std::shared_ptr<BattleContext> context_;
  /// The state whose layers on the opposing side multiply the lines of a state of special kPerOpposingLayer;
  /// none without its row.
  std::optional<int> perOpposingLayer_;
  double damage_hp_ = 0;
  std::vector<std::pair<StateId, StateApplication>> delay_state_;
  /// The weight of each hero in a draw, kept likewise.
  std::vector<double> heroWeights_;
  // `allSkill` sorted once it is complete, since a step asks for the usable skills of a kind some ten
  // times. Whether a skill is usable is a flag on it, so a refresh only checks the skills with a condition.
  std::vector<SkillInstance*> skillPlaces_;
  /// The skills with a condition or a cost, by Dependence: a refresh tests a group again only when what it
  /// depends on has changed.
  std::array<std::vector<Requirement>, kDependences> requirements_;
  /// Those of the groups above that have requirements, in order.
  std::array<Dependence, kDependences> dependences_{};
  size_t dependenceCount_ = 0;
  /// What the last refresh found.
  Moment tested_;
  /// By hpCellOf: where the last test of that group left the share.
  std::array<PercentCell, 2> hpCells_{};
  std::array<std::vector<SkillInstance*>, static_cast<size_t>(SkillType::TeamBuff) + 1> skillsByType_;
  std::vector<SkillInstance*> drawableOrdinary_;
  /// Those that another use of a skill may set off.
  std::vector<SkillInstance*> reactiveSkills_;
  /// The passives that apply their states at each turn while their condition holds.
  std::vector<SkillInstance*> conditionalPassives_;
  /// Every flag is to be set afresh at the next refresh.
  bool activityStale_ = true;
};

inline double CombatTeam::attribute(Attr attr, const AttrQuery& query, Random* random) const {
  // The rage gauge reads `resume_up` at each gain, and it is a plain sum too.
  if (static_cast<size_t>(attr) >= kCommonAttrCount && attr != Attr::resume_up)
    return derivedAttribute(attr, query, random);
  // Inline, since a use of a skill reads some fifty attributes, and half the readings are of an attribute of
  // the tables that no state touches: the side's own value, scaled by its own percentage.
  if (attr != Attr::ad && attr != Attr::ap && attr != Attr::power && !allState.affects(attr)) {
    const std::optional<Attr> percentage = percentOf(attr);
    if (!percentage || !allState.affects(*percentage))
      return attrValue(attr, base[attr] + equips[attr],
                       percentage ? equips[*percentage] + base[*percentage] : 0);
  }
  return summedAttribute(attr, query, random);
}

/// A side as the `a` or `b` of a formula, where `ad` and `ap` include the team-shared values.
struct TeamView {
  CombatTeam& team;
  /// How a hero's own `ad` and `ap` are read; without it they are left out.
  std::optional<AttrQuery> own{};
  AttrQuery shared{};

  double operator()(Attr attr) const;
};

}  // namespace dw
