#pragma once

#include <array>
#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "core/Ids.h"

// The two texts in which line-ups travel between client and server.
namespace dw {

/// The most slots that a line-up has, the protagonist's included.
inline constexpr size_t kMaxTeamSize = 20;
inline constexpr size_t kEnginesPerTeam = 3;

/// One slot of a line-up. Made without values it is the protagonist.
struct TeamMember {
  /// The `infoId` of a slot that holds nobody.
  static constexpr int64_t kEmptySlot = -1;

  HeroId heroId{};
  int64_t infoId = 0;

  bool isProtagonist() const { return infoId == 0; }
  bool isEmpty() const { return infoId == kEmptySlot; }
  bool operator==(const TeamMember&) const = default;
};

/// The skills set into one engine.
struct ComposeSkillSet {
  struct Entry {
    HeroId roleId{};
    int64_t roleIndex = 0;
    SkillId skillId{};

    bool hasSkill() const { return !skillId.empty() && skillId != "0"; }
    bool operator==(const Entry&) const = default;
  };

  std::array<Entry, 5> entries{};
  /// The engine; "0" or "" when there is none.
  EngineId icon{};
  std::string name{};

  bool hasEngine() const { return !icon.empty() && icon != "0"; }
  bool operator==(const ComposeSkillSet&) const = default;
};

/// Reads "5,2|,0|12,7|". Empty and unreadable slots are left out; with none left it is the protagonist alone.
std::vector<TeamMember> parseTeamInfo(std::string_view text);
std::string encodeTeamInfo(std::span<const TeamMember> team);
/// The protagonist's slot, from 1; 0 when the line-up has none.
int rolePositionOf(std::span<const TeamMember> team);

/// Reads "5,2,501|,0,|,0,|12,7,1201|,0,_18003_Alpha". What cannot be read stays empty.
ComposeSkillSet parseComposeSkill(std::string_view text);
std::string encodeComposeSkill(const ComposeSkillSet& set);

}  // namespace dw
