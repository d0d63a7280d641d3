// Playing a record back. Nothing is simulated: each step takes its event and hit points from the record.

#include <algorithm>
#include <span>

#include "battle/FightBase.h"
#include "core/Log.h"
#include "properties/GameData.h"

namespace dw {
namespace {

/// Blank heroes and a lead of level 1: only their looks matter.
LineUp standIns(const std::vector<SideRecord::Member>& members) {
  LineUp lineUp;
  // Keeps the recorded order, so that the slot numbers in the entries still point at the same
  // member.
  for (const SideRecord::Member& member : members) {
    if (const auto* hero = std::get_if<HeroId>(&member)) {
      lineUp.heroes.emplace_back(LineUpHero{.heroId = *hero});
    } else {
      lineUp.heroes.emplace_back(LineUpLead{LineUpTalent{.id = std::get<TalentId>(member)}});
    }
  }
  return lineUp;
}

// Counts the Action entries ahead of the next NextTurn, or up to the end when none follows.
// `replayedAttack` divides the turn by this count plus one: two actions fall at one third and two
// thirds of NEXT_TURN_TIME.
int actionsBeforeNextTurn(std::span<const RecordEntry> entries) {
  int actions = 0;
  for (const RecordEntry& entry : entries) {
    if (std::holds_alternative<RecordEntry::NextTurn>(entry.event)) break;
    actions += std::holds_alternative<RecordEntry::Action>(entry.event);
  }
  return actions;
}

}  // namespace

bool FightBase::loadRecord(std::string_view fightInfo, std::string_view fightData) {
  std::optional<FightRecord> stored = readFightRecord(context_->data, fightInfo, fightData);
  if (stored) startReplay(std::move(*stored));
  // Moving the value out leaves the optional engaged, so this still tells whether the record could
  // be read.
  return stored.has_value();
}

// The by-value parameter receives a copy: `record_` keeps its entries although `startReplay` moves
// them out, and `rebuildSide` may write to `record_` without changing what it reads.
void FightBase::replayCurFight() {
  startReplay(record_);
}

void FightBase::startReplay(FightRecord record) {
  replayMode = true;
  replay_ = {.entries = std::move(record.fightResult)};
  // Needs the entries in place, and covers the actions ahead of the first NextTurn.
  replay_.actionsInTurn = actionsBeforeNextTurn(replay_.entries);
  if (record.teamRecordInfo.player) rebuildSide(*record.teamRecordInfo.player);
  if (record.teamRecordInfo.enemy) rebuildSide(*record.teamRecordInfo.enemy);
}

void FightBase::rebuildSide(const SideRecord& side) {
  if (!side.isLineUp()) {
    createMonsterSide(side);
    return;
  }
  const bool isPlayer = side.kind == SideKind::PlayerTeam;
  if (isPlayer) {
    create_playerTeam(standIns(side.heroes), {side.userName});
  } else {
    create_enemyTeam(standIns(side.heroes), {side.userName});
  }
  CombatTeam& built = isPlayer ? player_team : enemy_team;
  built.hp = side.hp;
  built.cur_hp = side.cur_hp;
  (isPlayer ? record_.teamRecordInfo.player : record_.teamRecordInfo.enemy) = side;
}

BattleStep FightBase::replayStep() {
  BattleObserver* observer = context_->observer;
  while (replay_.next < replay_.entries.size()) {
    // The index moves on before the event is handled, so the NextTurn branch below counts from the
    // entry behind it. Counting from the NextTurn itself would stop at once and give 0.
    const RecordEntry& entry = replay_.entries[replay_.next++];
    // This event is written without hit points, so it must bypass the copy below, which would set
    // both sides to 0. The loop goes on to the next entry, as the change is no step of its own.
    if (const auto* change = std::get_if<RecordEntry::CharacterChange>(&entry.event)) {
      if (observer) observer->CHANGE_CHAR_ANIMATE(change->side, change->slot, change->heroId);
      continue;
    }

    BattleStep next = step::Nothing{};
    if (std::holds_alternative<RecordEntry::NextTurn>(entry.event)) {
      ++turn;
      replay_.actionsPlayed = 0;
      replay_.actionsInTurn = actionsBeforeNextTurn(std::span(replay_.entries).subspan(replay_.next));
      next = step::NextTurn{};
    } else if (std::holds_alternative<RecordEntry::CreateAtt>(entry.event)) {
      next = step::CreateAtt{};
    } else if (const auto* start = std::get_if<RecordEntry::TeamSkillStart>(&entry.event)) {
      if (observer) observer->CREATE_TEAM_SKILL_EFFECT({start->side, start->name, start->slots});
    } else if (const auto* action = std::get_if<RecordEntry::Action>(&entry.event)) {
      next = replayedAttack(*action);
    }
    player_team.cur_hp = entry.playerHp;
    enemy_team.cur_hp = entry.enemyHp;
    enemy_team.hp_num = entry.enemyBars;
    return next;
  }
  // With the entries used up, the turn counter is put past the last turn.
  turn = total_turn + 1;
  return step::Nothing{};
}

Attack FightBase::replayedAttack(const RecordEntry::Action& action) {
  Attack attack{.name = action.side,
                .damage = action.damage,
                .duochong = action.duochong,
                .rating = action.rating,
                .isHeal = action.isHeal,
                .stun = action.stun,
                .no_hurt = action.no_hurt};
  // Set before the lookup, so that an attack with an unknown skill still carries its slot; its
  // `base` then stays null.
  attack.skill.heroId = action.slot;
  if (const SkillBase* definition = context_->data.QX_M_SKILL.find(action.skill)) {
    attack.skill = SkillInstance(*definition, 1, action.slot);
    attack.element = definition->element;
  } else {
    log::warn("Error2 skill id {}", action.skill);
  }

  // A record has neither times nor targets: the actions of a turn are spread evenly over it, and each side's
  // slots are hit in turn, so that a record always looks the same and every defender takes its share.
  attack.time = static_cast<double>(NEXT_TURN_TIME) * ++replay_.actionsPlayed / (replay_.actionsInTurn + 1);
  const BattleSide defender = opponent(action.side);
  const int targets = team(defender).count();
  int& aimed = defender == BattleSide::Player ? replay_.aimedAtPlayer : replay_.aimedAtEnemy;
  // With three defenders, counter values 0, 1, 2, 3 give targets 1, 2, 3, 1. The check on
  // `targets` prevents a remainder by zero, and a heal leaves the counter alone.
  if (!action.isHeal && targets > 0) attack.target = aimed++ % targets + 1;
  const CombatHero* actor = team(action.side).hero(action.slot);
  attack.isnormal = actor && actor->normal_attack == action.skill;
  return attack;
}

}  // namespace dw
