#pragma once

#include "battle/CombatTeam.h"
#include "battle/FightRecord.h"

namespace dw {

struct EnemyGroup;

/// Fills an empty side with a group of monsters at a battle level, with one bar of hit points.
void createPVEEnemy(CombatTeam& team, const EnemyGroup& group, int lv);

/// Fills an empty side with the monsters that `side` describes. `recordedSideName` says whether they exist.
void createMonsters(CombatTeam& team, const SideRecord& side);

}  // namespace dw
