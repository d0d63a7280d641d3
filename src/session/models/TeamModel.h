#pragma once

#include <array>
#include <cstdint>
#include <string_view>
#include <vector>

#include "properties/LineUpText.h"

namespace dw {

using EngineSets = std::array<ComposeSkillSet, kEnginesPerTeam>;

/// A saved line-up.
struct UserTeam {
  int64_t id = 0;
  std::vector<TeamMember> team{};
  /// The engine of each is its `icon`.
  EngineSets skill{};
};

/// The saved line-ups and the one in use. Changing them here tells the server nothing.
struct TeamModel {
  /// By `id`.
  std::vector<UserTeam> data;

  std::vector<TeamMember> usingTeam;
  EngineSets usingSkill;
  /// The number of the line-up in use, from 1; 0 for none.
  int usingTeamIndex = 0;
  /// Its `id`; -1 for none.
  int64_t usingTeamId = -1;

  /// Line-up `index`, from 1; null when there is none.
  const UserTeam* find(int index) const;
  /// Without such a line-up only the number is noted, for when the list arrives.
  void setUsingTeamByIndex(int index);
  /// Takes the line-up in use from `data` again.
  void initUsingTeam();
  /// Selects the line-up that the `composeSkill` of a player record names; line-up 1 when it names none.
  void getUsingTeam(std::string_view indexText);

  /// The hero's slot in the line-up in use, from 1; 0 when it has none.
  int getHeroPos(const HeroId& heroId, int64_t infoId) const;
  /// Whether the hero stands in any saved line-up.
  bool checkInTeam(const HeroId& heroId, int64_t infoId) const;
};

}  // namespace dw
