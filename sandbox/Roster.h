#pragma once

#include "properties/LineUpText.h"
#include "sandbox/Context.h"

// Heroes, the protagonist's classes and line-ups.
namespace dw::sandbox {

/// A number for a new hero or piece of equipment.
int64_t nextInstance(Context& context);

pb::HeroInfo& addHero(Context& context, const HeroId& kind, int star);
/// Refuses when the roster has no room for so many more heroes.
void requireHeroRoom(const Context& context, int64_t heroes);
/// Refuses when the player has no such hero.
pb::HeroInfo& heroOf(Context& context, const std::string& heroId, int64_t infoId);
const HeroBase& kindOf(const Context& context, const pb::HeroInfo& hero);
/// Keeps the best level, star and rank that a kind has had.
void noteInHeroBook(Context& context, const pb::HeroInfo& hero);
/// Screens take a `heroResultCommand` for the sign that their request worked.
void sendHeroResult(Context& context, const pb::HeroInfo& hero);

/// Does nothing for a class that the player has.
void unlockTalent(Context& context, const TalentId& id);
/// Refuses a class that is still locked.
pb::UserTalent& talentOf(Context& context, const std::string& id);
pb::UserTalent& talentInUse(Context& context);
/// Gives every row its first choice at the level of a new class, and forgets the second.
void resetTalentSkills(Context& context, pb::UserTalent& talent);
/// The level that a new class has learned of a row's choice.
int startingSkillLevel(const GameData& data, int row, int choice);
/// Sets the learned level of a row's choice, and of the row when that choice is the chosen one.
void setTalentSkill(Context& context, pb::UserTalent& talent, int row, int choice, int64_t level);
void gainTalentExp(Context& context, int64_t exp);

pb::UserTeam& teamInUse(Context& context);
std::vector<TeamMember> membersInUse(Context& context);

/// What other players may see of the player record.
pb::UserInfo publicProfile(const Context& context);
pb::UserInfo publicProfile(const pb::UserInfo& user);
/// The line-up in use as other players see and fight it.
pb::Team publicTeam(Context& context);

}  // namespace dw::sandbox
