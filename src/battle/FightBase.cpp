// Setting a battle up, stepping it and recording it.

#include "battle/FightBase.h"

#include <algorithm>
#include <ranges>
#include <utility>

#include "battle/EnemyBuilders.h"
#include "battle/TeamBuilder.h"
#include "core/Log.h"
#include "properties/GameData.h"

namespace dw {
namespace {

// Queued for both sides by `addPVPDefState`; `loadSceneBuff` also takes this id as the sign to set
// `ispvp`.
constexpr std::string_view kPvpDefence = "100000";

/// The faster side starts ahead; on equal speeds, the player's.
void setStartingGauge(CombatTeam& player, CombatTeam& enemy, Attr speed, double CombatTeam::*gauge,
                      double ahead, double behind) {
  const double playerSpeed = player.read(speed);
  const bool playerIsSlower = playerSpeed < enemy.read(speed);
  player.*gauge = playerIsSlower ? behind : ahead;
  enemy.*gauge = playerIsSlower ? ahead : behind;
}

// A lead is told apart by its talent, any other member by its hero id. The type held in the
// variant then decides how the writer puts it into the text.
SideRecord::Member recordedMember(const CombatHero& hero) {
  if (hero.isLead()) return hero._talentid;
  return hero.heroId;
}

}  // namespace

// `context_` is declared before the teams, so it exists when they are built from it. Both start as
// empty line-ups, each already linked to the other.
FightBase::FightBase(const GameData& data, uint64_t seed)
    : context_(std::make_shared<BattleContext>(data, Random(seed))),
      player_team(createTeam(context_, BattleSide::Player, "player", {})),
      enemy_team(createTeam(context_, BattleSide::Enemy, "enemy", {})) {
  linkSides();
}

// Assigning a newly built team overwrites its link too, so every builder calls this after its
// assignment. The teams are members of an object that cannot be copied, so the addresses stay
// valid.
void FightBase::linkSides() {
  player_team._oppo_team = &enemy_team;
  enemy_team._oppo_team = &player_team;
}

void FightBase::create_playerTeam(const LineUp& lineUp, const BattleUser& user) {
  createLineUpSide(BattleSide::Player, lineUp, user);
  // A user without an id leaves the stored one alone: `create_playerUsingTeam`, which passes none,
  // does not erase the opponent that `create_enemyTeam` has filed.
  if (user.id) enemyuserid_ = *user.id;
  teammateMode = false;
  playerIsStale_ = false;
}

void FightBase::create_enemyTeam(const LineUp& lineUp, const BattleUser& user) {
  createLineUpSide(BattleSide::Enemy, lineUp, user);
  enemyuserid_ = user.id.value_or(0);
  _tag = SideKind::EnemyTeam;
}

void FightBase::create_playerUsingTeam(const LineUp& lineUp, std::string name,
                                       std::optional<int> hormoneLevel, bool isPvp) {
  create_playerTeam(lineUp, {std::move(name)});
  if (isPvp || !hormoneLevel) return;
  // A level without a row in HORMONES adds nothing and is not reported.
  if (const HormoneRow* row = context_->data.HORMONES.find(*hormoneLevel)) {
    player_team.base[Attr::damaup_sp] += row->pve_damage_up_per;
  }
}

void FightBase::createLineUpSide(BattleSide side, const LineUp& lineUp, const BattleUser& user) {
  // What the last battle left in the turn's queues points into the side that goes now.
  course_.restart();
  context_->position = 0;
  // The storage of the states of the side that goes serves the new one.
  CombatTeam& going = team(side);
  // `built` is the member itself seen as const, not a copy, so the record below reads the side
  // that has just been assigned.
  const CombatTeam& built = going =
      createTeam(context_, side, user.name, lineUp, std::exchange(going.allState, {}));
  linkSides();
  // Takes back a limit that a monster side of an earlier battle set from its `turns`.
  total_turn = TURN;

  const bool isPlayer = side == BattleSide::Player;
  SideRecord entry{.kind = isPlayer ? SideKind::PlayerTeam : SideKind::EnemyTeam,
                   .hp = built.hp,
                   .cur_hp = built.cur_hp,
                   .userName = user.name};
  entry.heroes.reserve(built.heros.size());
  for (const CombatHero& hero : built.heros) entry.heroes.push_back(recordedMember(hero));
  (isPlayer ? record_.teamRecordInfo.player : record_.teamRecordInfo.enemy) = std::move(entry);
}

bool FightBase::createEventEnemy(const EventId& event, int level) {
  return createMonsterSide({.kind = SideKind::EventEnemy, .id = event.str(), .level = level});
}

bool FightBase::createPVPEnemy(const EventId& event, int pvpLevel) {
  return createMonsterSide({.kind = SideKind::PVPEnemy, .id = event.str(), .level = pvpLevel});
}

bool FightBase::createRaidEnemy(const EventId& event, int level) {
  return createMonsterSide({.kind = SideKind::RaidEnemy, .id = event.str(), .level = level});
}

bool FightBase::createRewardBoss(const EventId& event, int level, int hp_per) {
  // A negative share becomes 0, the lowest that the reader of a record accepts for it.
  return createMonsterSide(
      {.kind = SideKind::RewardBoss, .id = event.str(), .level = level, .hp_per = std::max(hp_per, 0)});
}

bool FightBase::createUnionBoss(const std::string& bossId, int hp_per) {
  return createMonsterSide({.kind = SideKind::UnionBoss, .id = bossId, .hp_per = std::max(hp_per, 0)});
}

bool FightBase::createUnionEnemy(const std::string& trashId, int level, int turns, int bars) {
  return createMonsterSide(
      {.kind = SideKind::UnionEnemy, .id = trashId, .level = level, .turns = turns, .bars = bars});
}

bool FightBase::createMonsterSide(const SideRecord& side) {
  // Looked up before anything is touched: an unknown id leaves the old enemy, the queues and the
  // record as they were.
  std::optional<std::string> name = recordedSideName(context_->data, side);
  if (!name) {
    log::error("no battle: there is no enemy \"{}\" at level {}", side.id, side.level);
    return false;
  }

  course_.restart();
  context_->position = 0;
  // The monsters' passives read and change their opponent, which must not be the last battle's.
  CombatTeam nobody(context_, "");
  enemy_team = CombatTeam(context_, std::move(*name), BattleSide::Enemy);
  // After `reset` the player's side counts as stale until `create_playerTeam` runs, and until then
  // the monsters are built against an empty team.
  enemy_team._oppo_team = playerIsStale_ ? &nobody : &player_team;
  createMonsters(enemy_team, side);
  // Needed on the stale path above all: `nobody` ends with this function, and the enemy must not
  // keep pointing at it.
  linkSides();

  _tag = side.kind;
  total_turn = side.turns;
  enemyuserid_ = 0;
  record_.teamRecordInfo.enemy = side;
  return true;
}

void FightBase::addSceneBuff(BattleSide side, SkillId skill, int level) {
  sceneBuffs_.push_back({side, std::move(skill), level});
}

void FightBase::addPVPDefState() {
  for (const BattleSide side : {BattleSide::Player, BattleSide::Enemy})
    addSceneBuff(side, SkillId(kPvpDefence), 1);
}

void FightBase::loadSceneBuff() {
  for (CombatTeam* side : {&player_team, &enemy_team}) {
    // Worked out afresh on each call: a side without the PvP skill in the queue loses the flag.
    side->ispvp = false;
    // Newest first: of two skills queued for a side as A, then B, the side gets B first.
    for (const SceneBuff& buff : std::views::reverse(sceneBuffs_)) {
      if (buff.side != side->_tag) continue;
      if (buff.id == kPvpDefence) side->ispvp = true;
      SkillInstance* skill = side->addSkill(buff.id, buff.lv, side->count());
      if (!skill) {
        log::warn("ERROR: miss skill {}", buff.id);
      } else if (skill->unconditionalPassive) {
        skill->check_state(*side, side->opponent());
      }
    }
  }
  // A queued skill serves one battle. The next `start` sees only what is queued after this point.
  sceneBuffs_.clear();
}

// The first pass gives the passives checked in `loadSceneBuff` two freshly reset sides to work on.
// The second runs `addState` with the new skills in place and sets the gauges again.
void FightBase::start() {
  resetAll();
  loadSceneBuff();
  resetAll();
}

// Both sides are reset before either adds its states. Were the enemy reset after the player's
// `addState`, whatever that had done to the enemy could be lost.
void FightBase::resetAll() {
  player_team.reset();
  enemy_team.reset();
  player_team.addState();
  enemy_team.addState();
  reset();
}

void FightBase::reset() {
  // Only the entries go. The sides in `teamRecordInfo` were recorded as they were built and must
  // survive until `saveFight`.
  record_.fightResult.clear();
  course_.restart();
  context_->position = 0;
  turn = 0;
  useSkip_ = false;
  playerIsStale_ = true;
  // With attack speeds of 120 for the player and 100 for the enemy, `power_attack` starts at 60
  // and 40. The line below compares another attribute, so the same player may still start behind
  // in `power`, with 70.1 against 80.
  setStartingGauge(player_team, enemy_team, Attr::atkspeed, &CombatTeam::power_attack, 60, 40);
  setStartingGauge(player_team, enemy_team, Attr::resourcespeed, &CombatTeam::power, 80, 70.1);
  for (CombatTeam* side : {&player_team, &enemy_team}) side->last_power = side->last_power_attack = 50;
}

void FightBase::useTeamSkill(int slot) {
  // Slots count from 1, so slot 1 sets element 0. A slot outside the array is ignored, and a
  // restart of the course drops the request.
  if (slot >= 1 && slot <= std::ssize(course_.usingTeamSkill)) course_.usingTeamSkill[slot - 1] = true;
}

BattleStep FightBase::getFinalDamage() {
  // One named value on every path, so that it is returned without a copy.
  BattleStep next = replayMode ? replayStep() : getDamageInfo();
  // A replay reads its steps from a record, so none of them is recorded again.
  if (replayMode) return next;

  if (const auto* attack = std::get_if<Attack>(&next)) {
    course_.lastDamage = {attack->name, attack->skill.heroId};
    reachTick(attack->time);
    // `saveEntry` adds both sides' hit points as they stand at this moment, so it comes after the
    // step has been worked out and its tick reached.
    saveEntry(RecordEntry::Action{.side = attack->name,
                                  .skill = attack->skill->id,
                                  .slot = attack->skill.heroId,
                                  .damage = attack->damage,
                                  .rating = attack->rating,
                                  .isHeal = attack->isHeal,
                                  .duochong = attack->duochong});
  } else if (std::holds_alternative<step::NextTurn>(next)) {
    saveEntry(RecordEntry::NextTurn{});
  } else if (std::holds_alternative<step::CreateAtt>(next)) {
    saveEntry(RecordEntry::CreateAtt{});
  }
  return next;
}

int FightBase::playToEnd() {
  int steps = 0;
  for (; fighting(); ++steps) {
    const BattleStep last = getFinalDamage();
    const auto* attack = std::get_if<Attack>(&last);
    // An attack at tick 50 of turn 3 gives 2 * NEXT_TURN_TIME + 50. A step that is no attack, or
    // one with a negative time, counts as the start of its turn.
    cost_time = (turn - 1) * NEXT_TURN_TIME + (attack ? std::max(attack->time, 0.0) : 0);
  }
  return steps;
}

void FightBase::saveCCAInfo(int side, int slot, HeroId hero) {
  saveEntry(RecordEntry::CharacterChange{side, slot, std::move(hero)});
}

std::optional<FightReport> FightBase::saveFight() const {
  if (replayMode) return std::nullopt;
  // Monster sides set the id to 0, which is reported as no id at all.
  return FightReport{.id = enemyuserid_ > 0 ? std::optional(enemyuserid_) : std::nullopt,
                     .fightInfo = writeFightInfo(record_.teamRecordInfo),
                     .fightData = writeFightData(record_.fightResult)};
}

}  // namespace dw
