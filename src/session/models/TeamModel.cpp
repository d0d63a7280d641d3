/*
 * Keeps a working copy of one saved line-up and answers where heroes stand. Selection goes through
 * `setUsingTeamByIndex`, which copies out of `data`, so later edits to `data` show only after
 * `initUsingTeam`.
 */
#include "session/models/TeamModel.h"

#include <algorithm>

#include "core/Format.h"
#include "session/replies/Wire.h"

namespace dw {

const UserTeam* TeamModel::find(int index) const {
  return index >= 1 && index <= std::ssize(data) ? &data[index - 1] : nullptr;
}

void TeamModel::setUsingTeamByIndex(int index) {
  // Noted before the lookup, so that `initUsingTeam` can finish the selection later; until then
  // the previous members stay.
  usingTeamIndex = index;
  const UserTeam* saved = find(index);
  if (!saved) return;
  usingTeam = saved->team;
  usingSkill = saved->skill;
  usingTeamId = saved->id;
}

void TeamModel::initUsingTeam() {
  setUsingTeamByIndex(usingTeamIndex);
}

void TeamModel::getUsingTeam(std::string_view indexText) {
  // Only the part before the first "|" counts: "3|7" selects line-up 3. Without a "|" the whole
  // text is parsed.
  setUsingTeamByIndex(wire::small(parseInteger(indexText.substr(0, indexText.find('|'))).value_or(1)));
}

int TeamModel::getHeroPos(const HeroId& heroId, int64_t infoId) const {
  const auto slot = std::ranges::find(usingTeam, TeamMember{heroId, infoId});
  return slot == usingTeam.end() ? 0 : static_cast<int>(slot - usingTeam.begin()) + 1;
}

bool TeamModel::checkInTeam(const HeroId& heroId, int64_t infoId) const {
  const TeamMember member{heroId, infoId};
  return std::ranges::any_of(
      data, [&](const UserTeam& saved) { return std::ranges::count(saved.team, member) > 0; });
}

}  // namespace dw
