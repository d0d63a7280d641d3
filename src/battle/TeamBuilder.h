#pragma once

#include <memory>
#include <string>

#include "battle/CombatTeam.h"
#include "battle/LineUp.h"

namespace dw {

/// Sums the attributes and loads the skills of equipment, suits and fetters: enough for combat power and
/// skill-level bonuses. It has no hit points, no passive states and none of the heroes' own skills.
CombatTeam createTeamOnly(const GameData& data, std::string name, const LineUp& lineUp);

/// The whole side, as the attribute sheets show it.
CombatTeam createTeam(const GameData& data, std::string name, const LineUp& lineUp);
/// The same for a battle. `states` lends its storage, such as that of the side of the last battle.
CombatTeam createTeam(std::shared_ptr<BattleContext> context, BattleSide side, std::string name,
                      const LineUp& lineUp, StateSet states = {});

/// The combat power that is shown and reported for a line-up; 180 for an empty one.
int64_t lineUpPower(const GameData& data, const LineUp& lineUp);

/// The piece that stands in when another player's lead names a kind without a record of the piece itself.
std::optional<LineUpPiece> cataloguePiece(const GameData& data, const ItemId& itemId, int slotlevel);

}  // namespace dw
