/*
 * Turns line-ups and engine skill sets into delimited text and back. The readers skip or default a
 * piece that they cannot read instead of reporting a failure, so a caller cannot tell damaged text
 * from an empty slot.
 */
#include "properties/LineUpText.h"

#include <algorithm>

#include "core/Format.h"

namespace dw {
namespace {

/// Cuts the part before the first "_" off `text`.
std::string_view takeField(std::string_view& text) {
  const size_t end = text.find('_');
  const std::string_view field = text.substr(0, end);
  // Without a "_" the whole text is the field and nothing remains, so a further call yields an
  // empty field.
  text = end == std::string_view::npos ? std::string_view() : text.substr(end + 1);
  return field;
}

}  // namespace

std::vector<TeamMember> parseTeamInfo(std::string_view text) {
  std::vector<TeamMember> team;
  for (const std::string& piece : split(text, '|')) {
    const std::vector<std::string> fields = split(piece, ',');
    if (fields.size() < 2) continue;
    // An unreadable number must count as an empty slot: 0 would turn the slot into the
    // protagonist.
    const TeamMember member{HeroId(fields[0]), parseInteger(fields[1]).value_or(TeamMember::kEmptySlot)};
    if (!member.isEmpty()) team.push_back(member);
  }
  if (team.empty()) team.emplace_back();
  return team;
}

std::string encodeTeamInfo(std::span<const TeamMember> team) {
  std::string text;
  for (const TeamMember& member : team) text += fmt::format("{},{}|", member.heroId, member.infoId);
  return text;
}

// Counts places in the span as given. parseTeamInfo drops empty slots, so "5,2|,-1|,0|" gives 2
// here, not 3.
int rolePositionOf(std::span<const TeamMember> team) {
  const auto lead = std::ranges::find_if(team, &TeamMember::isProtagonist);
  return lead == team.end() ? 0 : static_cast<int>(lead - team.begin()) + 1;
}

ComposeSkillSet parseComposeSkill(std::string_view text) {
  ComposeSkillSet set;
  // Each takeField shortens `text`, so skills, icon and name must be taken in this order.
  const std::vector<std::string> pieces = split(takeField(text), '|');
  set.icon = EngineId(takeField(text));
  set.name = text;  // All the rest: a name may hold "_" itself.

  for (size_t i = 0; i < std::min(pieces.size(), set.entries.size()); ++i) {
    const std::vector<std::string> fields = split(pieces[i], ',');
    if (fields.size() != 3) continue;
    set.entries[i] = {HeroId(fields[0]), parseInteger(fields[1]).value_or(0), SkillId(fields[2])};
  }
  return set;
}

std::string encodeComposeSkill(const ComposeSkillSet& set) {
  std::string text;
  for (const ComposeSkillSet::Entry& entry : set.entries) {
    if (!text.empty()) text += '|';
    // A slot without a skill still writes its piece, which keeps later entries at their index; its
    // role is not written.
    text += entry.hasSkill() ? fmt::format("{},{},{}", entry.roleId, entry.roleIndex, entry.skillId) : ",0,";
  }
  return fmt::format("{}_{}_{}", text, set.icon.empty() ? "0" : set.icon.str(), set.name);
}

}  // namespace dw
