// A side's attributes, slots and hit points. Its skills and states are in CombatTeamSkills.cpp.

#include "battle/CombatTeam.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <ranges>
#include <utility>

#include "battle/BattleObserver.h"
#include "battle/Codes.h"
#include "properties/GameData.h"

namespace dw {
namespace {

// The constructor gives these to each side as base values. get_zhanli takes the second and third
// off again.
constexpr double kBaseRating = 3;
constexpr double kBaseRatingDamage = 150;
constexpr double kBaseFallenUp = 100;
constexpr double kBaseResourceMax = 400;
constexpr double kMostPvpReduction = 85;
constexpr size_t kMostMinions = 8;
constexpr int kBarColors = 5;

// Layers of the knock-down state at which a side falls, then the ticks it stays down: 50 layers
// for 200 ticks, 100 layers for 500.
constexpr double kLightDownLayers = 50;
constexpr double kFullDownLayers = 100;
constexpr double kLightDownTicks = 200;
constexpr double kFullDownTicks = 500;

// Colours run from 1 to 5 and repeat, so bar 6 has the colour of bar 1. Adding kBarColors keeps
// the remainder from going negative: bar 0, asked for when the last bar is showing, gives 5.
int barColor(int bar) {
  return 1 + ((bar - 1) % kBarColors + kBarColors) % kBarColors;
}

}  // namespace

CombatHero monsterSlot(const EnemyRow& row, int slot) {
  return {.enemyId = row.enemyid,
          .heroIndex = slot,
          .ad = row.ad,
          .ap = row.ap,
          .normal_attack = row.normal_attack,
          .img = row.img,
          .skeleton_model = row.skeleton_model,
          .skeleton_skin = row.skeleton_skin};
}

double TeamView::operator()(Attr attr) const {
  // ad and ap come in two parts, the hero's own, which is 0 without `own`, and the team's, read
  // under another name for `shared`. Other attributes use neither query.
  if (attr != Attr::ad && attr != Attr::ap) return team.read(attr);
  const double heros = own ? team.read(attr, *own) : 0;
  return heros + team.read(attr == Attr::ad ? Attr::team_ad : Attr::team_ap, shared);
}

CombatTeam::CombatTeam(std::shared_ptr<BattleContext> context, std::string name, BattleSide side)
    : _name(std::move(name)), _tag(side), context_(std::move(context)) {
  base[Attr::rating] = kBaseRating;
  base[Attr::ratingdamage] = kBaseRatingDamage;
  base[Attr::fallenup] = kBaseFallenUp;
  base[Attr::resourcemax] = kBaseResourceMax;
  // The row names the state whose layers opposingLayersFactor counts. Its number is kept, so the
  // text is parsed only once.
  if (const SpecialStateRow* row = data().QX_SPECIALSTATE.find(std::to_string(special::kPerOpposingLayer)))
    perOpposingLayer_ = static_cast<int>(StateId(row->function1.text()).number());
}

double CombatTeam::derivedAttribute(Attr attr, const AttrQuery& query, Random* random) const {
  const auto summed = [&](Attr which) { return summedAttribute(which, query, random); };
  switch (attr) {
    // Divides out the vit factor that reset_hp multiplied in: with a vit of 250, 1500 hit points
    // are read as 1000.
    case Attr::hp: return hp / (1 + summed(Attr::vit) / 500);
    case Attr::cur_hp: return cur_hp / (1 + summed(Attr::vit) / 500);
    // update_state lets cur_hp rise to twice hp, so the difference could otherwise be negative.
    case Attr::losehp: return std::max(hp - cur_hp, 0.0);
    case Attr::cur_rage: return rage.value;
    case Attr::cur_energy: return energy.value;
    case Attr::cur_mana: return mana.value;
    case Attr::cur_power: return power;
    case Attr::max_main_attr: return std::max({summed(Attr::str), summed(Attr::inte)});
    // These five are percentages already, and the attribute sheets ask for them by these names.
    case Attr::rating_per: return summed(Attr::rating);
    case Attr::ratingdamage_per: return summed(Attr::ratingdamage);
    case Attr::fallenup_per: return summed(Attr::fallenup);
    case Attr::steal_per: return summed(Attr::steal);
    case Attr::heal_per: return summed(Attr::heal);
    default: return summed(attr);
  }
}

double CombatTeam::summedAttribute(Attr attr, const AttrQuery& query, Random* random) const {
  // Power changes during battle and is read live; the others start from their base value.
  double start = attr == Attr::power ? power : base[attr];
  const std::optional<Attr> percentage = percentOf(attr);
  double added = equips[attr];
  double percent = percentage ? equips[*percentage] : 0;
  // A hero's own attributes take nothing from the side's pieces.
  if (attr == Attr::ad || attr == Attr::ap) {
    // A query for no hero, such as kWholeSide, starts from 0.
    const CombatHero* owner = hero(query.slot);
    start = !owner ? 0 : attr == Attr::ad ? owner->ad : owner->ap;
    added = 0;
    percent = 0;
  }

  added = allState.sum(attr, query, random, added, [this] { return opposingLayersFactor(); });
  if (percentage) {
    // No layers scale a percentage.
    percent = allState.sum(*percentage, query, random, percent, [] { return 1.0; });
    // The side's own percentage comes last, after the states'.
    percent += base[*percentage];
  }
  return attrValue(attr, start + added, percent);
}

double CombatTeam::opposingLayersFactor() const {
  // Without an opponent the factor is neutral, but with one and no state named by the table it is
  // 0.
  if (!_oppo_team) return 1;
  return perOpposingLayer_ ? _oppo_team->allState.layers(*perOpposingLayer_) : 0;
}

int64_t CombatTeam::get_zhanli() const {
  return GET_ZHANLI([this](Attr attr) {
    // Each side has these two amounts from the start, so they are taken off and only what exceeds
    // them counts.
    const double free = attr == Attr::ratingdamage ? kBaseRatingDamage
                        : attr == Attr::fallenup   ? kBaseFallenUp
                                                   : 0;
    return get(attr) - free;
  });
}

double CombatTeam::evaluateDrawing(const Formula& formula, int lv) {
  return formula.valueOrZero({.lv = lv, .random = &context_->random});
}

const CombatHero* CombatTeam::hero(int slot) const {
  // Heroes have slots 1 to count(), minions 1001 upwards while there are any. Other slots, such as
  // kWholeSide or kEngineSlot, give null, and callers must expect that.
  if (slot >= 1 && slot <= count()) return &heros[slot - 1];
  const int minion = slot - kMinionSlots;
  return minions && minion >= 1 && minion <= std::ssize(minions->heros) ? &minions->heros[minion - 1]
                                                                        : nullptr;
}

CombatHero* CombatTeam::hero(int slot) {
  return const_cast<CombatHero*>(std::as_const(*this).hero(slot));
}

const CombatHero* CombatTeam::getRandomHero(HeroStates allowed, int weightState) {
  // A target may be in any state, and one is drawn at every use of a skill: no state needs a look then.
  const bool everyone = allowed == kEveryHeroState;
  const StateGroup* weights = allState.find(weightState);
  if (!weights) {
    // Each allowed hero weighs 1: the draw takes one of them, mostly from a side where all are allowed.
    const auto drawable =
        everyone ? std::ssize(heros) : std::ranges::count_if(heros, [&](const CombatHero& slot) {
          return allowed.contains(slot.state);
        });
    if (drawable == 0) return nullptr;
    // Counts down through the allowed heroes: if slots 2 and 5 are allowed, a roll of 2 takes slot
    // 5. When all are allowed, the roll is the slot itself and no search is needed.
    auto left = static_cast<ptrdiff_t>(context_->roll(1, static_cast<int>(drawable)));
    if (drawable == std::ssize(heros)) return &heros[static_cast<size_t>(left) - 1];
    for (const CombatHero& slot : heros) {
      if (allowed.contains(slot.state) && --left == 0) return &slot;
    }
    return nullptr;
  }

  // The layers of each hero from one pass over the stacks, the first of a holder first. The hero of slot s
  // stands at place s - 1.
  heroWeights_.assign(heros.size(), 1);
  // Going backwards, the first stack of a holder is written last and so wins.
  for (const StateStack& held : std::views::reverse(weights->state_t)) {
    // A holder of 0, the whole side, wraps round to a huge number, and a minion's slot lies past
    // the end as well; the one comparison drops both.
    if (const auto place = static_cast<size_t>(held.holder) - 1; place < heros.size())
      heroWeights_[place] = 1 + held.count;
  }
  if (!everyone) {
    for (size_t place = 0; place < heros.size(); ++place) {
      if (!allowed.contains(heros[place].state)) heroWeights_[place] = 0;
    }
  }
  double total = 0;
  for (const double weight : heroWeights_) total += weight;
  // With nobody to draw, the roll below would have an upper limit of 0.
  if (total < 1) return nullptr;

  // With weights 1, 3, 0 and 1 the roll is from 1 to 5; a 4 falls to 3 and then to 0, which takes
  // the second hero. A hero of weight 0 can't be taken, as `left` is still above 0 when his turn
  // comes.
  double left = context_->roll(1, static_cast<int>(total));
  for (size_t place = 0; place < heros.size(); ++place) {
    left -= heroWeights_[place];
    if (left <= 0) return &heros[place];
  }
  return nullptr;
}

bool CombatTeam::addMinion(const EnemyId& id, int level) {
  if (!minions) minions.emplace();
  const EnemyRow* row = data().QX_ENEMY.find(id);
  if (!row || minions->heros.size() >= kMostMinions) return false;

  const int slot = kMinionSlots + static_cast<int>(minions->heros.size()) + 1;
  minions->heros.push_back(monsterSlot(*row, slot));
  // The minions of a side share one pool of hit points, which descreaseHp drains before the side's
  // own.
  minions->hp += row->health;
  for (const auto& [skillId, skillLevel] : monsterSkills(*row, level + row->enemylv)) {
    if (const SkillBase* skill = data().QX_M_SKILL.find(skillId))
      minions->skill.emplace_back(*skill, skillLevel, slot);
  }
  if (context_->observer) context_->observer->ADD_CHAR_ANIMATE(_tag, minions->heros.back(), count());
  return true;
}

void CombatTeam::check_down() {
  const double layers = allState.layers(state::kKnockDown);
  const KnockDown reached = layers >= kFullDownLayers    ? KnockDown::Full
                            : layers >= kLightDownLayers ? KnockDown::Light
                                                         : KnockDown::Standing;
  // A side only goes further down here. Reaching 100 layers after a light fall counts as a new
  // fall and starts the time again.
  if (reached <= isdown) return;
  isdown = reached;
  downtime = context_->position;
  for (CombatHero& slot : heros) slot.state = HeroState::Down;
}

void CombatTeam::check_downup() {
  StateStack* gauge = allState.stack(state::kKnockDown);
  if (!gauge || !downtime) return;
  if (context_->position - *downtime < (isdown == KnockDown::Full ? kFullDownTicks : kLightDownTicks)) return;
  // A full fall empties the gauge and starts over. After a light one the layers and `isdown` stay,
  // so the side doesn't fall again until it reaches 100 layers.
  if (isdown == KnockDown::Full) {
    gauge->count = 0;
    isdown = KnockDown::Standing;
  }
  downtime.reset();
  for (CombatHero& slot : heros) {
    if (slot.state == HeroState::Down) slot.state = HeroState::Normal;
  }
}

int CombatTeam::getHpType() const {
  return barColor(hp_num);
}

int CombatTeam::getHpNextType() const {
  return barColor(hp_num - 1);
}

bool CombatTeam::settleDeath() {
  // While `alive` is above 0, a side that has run out is put back to 1 hit point and lives on.
  if (cur_hp <= 0) cur_hp = alive > 0 ? 1 : 0;
  return isDead();
}

void CombatTeam::reset_hp() {
  // Adding 0.5 before the floor rounds to the nearest whole number. Health 1000, vit 250 and maxhp
  // 10 give 1000 * 1.5 * 1.1 = 1650.
  hp = std::floor(get(Attr::health) * (1 + get(Attr::vit) / 500) * (1 + get(Attr::maxhp) / 100) + 0.5);
  cur_hp = hp;
}

double CombatTeam::descreaseHp(double amount, bool critical) {
  if (amount > 0) {
    // Damage is doubled, then reduced by at most 85 percent: 1000 becomes 1200 at a reduction of
    // 40, and never less than 300.
    if (ispvp) amount = amount * 2 * (100 - std::min(read(Attr::pvpjs_per), kMostPvpReduction)) / 100;
    amount = std::max(std::floor(amount), 1.0);
  }
  // Stops before anything is counted, so a refused hit touches neither damage_hp_ nor the minions.
  if (!critical && allState.stack(state::kOnlyCriticalsHurt)) return 0;

  damage_hp_ += amount;
  if (!minions) {
    cur_hp -= amount;
  } else if (minions->hp -= amount; minions->hp <= 0) {
    // The pool is now 0 or less, and what is left of the hit passes on to the side: 500 against a
    // pool of 300 costs it 200.
    cur_hp += minions->hp;
    minions.reset();
    if (context_->observer) context_->observer->CLEAN_MINIONS_ANIMATE(_tag);
  }

  // One hit may empty several bars. At -2500 with bars of 1000 and hp_num 5, the loop ends at 500
  // on bar 2. On the last bar cur_hp stays at 0 or below, for settleDeath to judge. Without the
  // test of hp, bars of 0 would never fill.
  while (cur_hp <= 0 && hp > 0) {
    if (unlimited && hp_num == 1) hp_num = hp_total_num;
    if (hp_num <= 1) break;
    --hp_num;
    cur_hp += hp;
  }
  return amount;
}

void CombatTeam::healHp(double amount) {
  const double before = cur_hp;
  if (amount != 0) {
    // An amount of 100 with heal 20 and vit 1000 gives 100 * (1.2 + 0.1) = 130.
    const double bonus = 1 + read(Attr::heal) / 100;
    cur_hp += amount * (bonus + read(Attr::vit) / 10000);
  }
  cur_hp = std::floor(std::min(cur_hp, std::floor(hp)));
  // Only what was really regained is taken off, so healing cut short by the limit counts for less.
  damage_hp_ -= cur_hp - before;
}

void CombatTeam::reset() {
  damage_hp_ = 0;
  // Without full_hp the hit points left from before carry over.
  if (full_hp) cur_hp = hp;
  delay_state_.clear();
  allState.clear();
  teamSkillList.reset();
  alive = 0;
  nd_count = 0;
  for (CombatHero& slot : heros) slot.state = slot.boss ? HeroState::Boss : HeroState::Normal;
  // Until the next refresh no skill is usable.
  activityStale_ = true;
  for (SkillInstance& skill : allSkill) {
    skill.usable = false;
    skill.restoreUses();
  }
}

void CombatTeam::addState() {
  // Comes first, so that the limits read below include what the default states add. Rage and
  // energy start empty, mana full.
  addDefaultState();
  rage = {0, 100 + read(Attr::rageupper)};
  energy = {0, 100 + read(Attr::energyupper)};
  mana.value = mana.max = 100 + read(Attr::manaupper);
  power = 0;
}

void CombatTeam::update_state() {
  // Read before the healing, which changes cur_hp and could change an attribute that depends on
  // it.
  const double damage = read(Attr::turn_damage);
  if (const double healing = read(Attr::turn_heal); healing > 0) healHp(healing);
  descreaseHp(damage, false);
  cur_hp = std::max(std::min(cur_hp, std::floor(2 * hp)), 0.0);
  // States age only after their damage and healing were read, so one in its last turn still takes
  // effect.
  allState.age();
  alive = 0;
  check_downup();
}

}  // namespace dw
