#pragma once

#include <span>
#include <vector>

#include "properties/LineUpText.h"

// Which skills an engine's slots take, and what a set of them costs: rules without a node.
namespace dw {

class Session;
struct GameData;
struct EngineRow;

/// The slots that the dialog offers. The wire carries five, so a sixth would be lost on the way.
inline constexpr size_t kEngineSlots = std::tuple_size_v<decltype(ComposeSkillSet::entries)>;
size_t slotCount(const EngineRow& engine);
/// The slot's type, from 1: 0 takes any skill, 1 one that costs rage, 2 energy, 3 mana.
int slotType(const EngineRow& engine, size_t slot);

/// Whether the skill may go into a slot of that type.
bool Engineskilltype(const GameData& data, const SkillId& skillId, int type);

struct SkillCandidate {
  ComposeSkillSet::Entry entry{};
  int level = 0;
};

/// The learned active skills of the members that fit the slot, and that the set does not hold yet.
std::vector<SkillCandidate> engineCandidates(const Session& session, std::span<const TeamMember> members,
                                             const ComposeSkillSet& set, int type);

/// The level that an entry shows: a hero's level of the skill, or the protagonist's of that choice.
int getskilllv(const Session& session, const ComposeSkillSet::Entry& entry);

/// The sums of the skills' power, rage, energy and mana costs, in that order.
std::array<double, 4> setCosts(const GameData& data, const ComposeSkillSet& set);

}  // namespace dw
