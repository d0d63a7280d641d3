/*
 * Records what campaign progress has opened and answers whether modes, fields and raids are
 * available. `reach` gathers targets and the line-up size from the tables; the queries then read
 * that state, mostly through `isOpen`. Places and tips are looked up in the tables on demand.
 */
#include "session/models/UnlockState.h"

#include <fmt/format.h>

#include <algorithm>

#include "core/Strings.h"
#include "properties/GameData.h"
#include "properties/world/Campaign.h"

namespace dw {

void UnlockState::reach(int stage, int order) {
  walked_ = true;
  // Merging and taking the maximum mean that a call with earlier progress takes nothing away.
  targets_.merge(reachedTargets(tables_, {stage, order}));
  renshu_ = std::max(renshu_, unlockedTeamSize(tables_, {stage, order}));
}

bool UnlockState::isOpen(int first, int offset) const {
  constexpr int kRange = 100;
  // The range check keeps an offset of 100 from reading the next group's targets. Out of normal
  // service it is skipped, and any offset counts as open.
  return !_onlineStatus || (offset >= 0 && offset < kRange && unlockTarget(first + offset));
}

bool UnlockState::getUnlockMode(int mode) const {
  return isOpen(0, mode);
}

bool UnlockState::getUnlockPVP(int field) const {
  // Field 1 needs no target; field 2 is offset 1 from `kPvpField`.
  return field == 1 || isOpen(unlock::kPvpField, field - 1);
}

bool UnlockState::getUnlockRaid(int raid) const {
  return isOpen(unlock::kRaid, raid);
}

int UnlockState::getUnlockRenshu() const {
  // Before any progress `renshu_` is 0, so the starting size is the floor.
  return std::max(renshu_, kStartingTeamSize);
}

std::optional<int> UnlockState::getNextRenshu() const {
  if (!walked_) return std::nullopt;
  return nextTeamSize(tables_, getUnlockRenshu());
}

std::string UnlockState::getNextRenshuPlace() const {
  const std::optional<int> next = getNextRenshu();
  // A size is itself a target: size 4 is looked up as `kTeamSize` + 4.
  const std::optional<CampaignProgress> place =
      next ? unlockPlace(tables_, unlock::kTeamSize + *next) : std::nullopt;
  return place ? fmt::format("{}-{}", place->stage, place->order) : "";
}

std::string UnlockState::getUnlockTips(int target) const {
  // Two classes are won elsewhere than in the campaign.
  if (target == unlock::kTalent + 4) return MY_STRING("unlock504");
  if (target == unlock::kTalent + 7) return MY_STRING("unlock507");
  const std::optional<CampaignProgress> place = unlockPlace(tables_, target);
  return place ? MY_STRING("unlockTips", place->stage, place->order) : "";
}

bool UnlockState::isInitTalent(const TalentId& id) const {
  return std::ranges::count(tables_.QX_CHOOSE, id, &StartingChoice::id) > 0;
}

}  // namespace dw
