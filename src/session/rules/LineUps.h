#pragma once

#include <map>
#include <span>
#include <string>
#include <vector>

#include "battle/LineUp.h"
#include "protocol/Pb.h"
#include "session/models/MyHero.h"

namespace com::kelro::vondu::protoc {
class Team;
}

// From the models, and from other players' records, to the plain line-ups that the battle takes.
namespace dw {

class Session;

/// The slots of the line-up in use, without heroes that are gone. Selects line-up 1 when none is in use.
std::vector<TeamMember> getUsingTeam(Session& session);
/// Whether the line-up has a free place and the player a hero to put there.
bool hasEmptyRenshu(Session& session);

/// The player's records of these members, the protagonist among them; one that is gone is left out.
std::vector<MyHero> heroesOf(const Session& session, std::span<const TeamMember> members);
/// Resolves weapons, bond skills and the class, for the player's own heroes and another's alike.
LineUp makeLineUp(const Session& session, std::span<const MyHero> heroes,
                  std::span<const ComposeSkillSet> teamSkills = {});
LineUp usingLineUp(const Session& session);

/// Builds `USER_TEAM` anew and notes a changed power for the next request. Runs after every exchange.
void updateUsingTeam(Session& session);

/// Another player's line-up, for showing.
struct TeamDetail {
  /// In slot order, the protagonist among them.
  std::vector<MyHero> heroes;
  std::map<EngineId, ComposeSkillSet> teamSkills;
};
TeamDetail getTeamDetail(const GameData& tables, const pb::Team& team);

/// Another player's line-up, for fighting. Its engines fill no team-skill slot.
struct UserTeamInfo {
  LineUp lineUp;
  int64_t userId = 0;
  std::string name;
};
UserTeamInfo getUserTeamInfo(const Session& session, const pb::Team& team);

/// Builds `OTHER_TEAM`, from which the hero screens read the skill bonuses of a looked-up player.
void setOtherTeam(Session& session, std::span<const MyHero> heroes);

enum class Whose { Own, Other };
/// The levels that the states of `USER_TEAM` or `OTHER_TEAM` add to a skill; 0 without that team.
int getSkillUpLevel(const Session& session, const SkillId& skillId, int heroSlot, int position, int layer,
                    Whose team = Whose::Own);

}  // namespace dw
