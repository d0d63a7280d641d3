#pragma once

#include <optional>
#include <set>
#include <string>

#include "core/Ids.h"

namespace dw {

struct GameData;

/// What the campaign has opened. Targets and modes are the numbers in `dw::unlock`. Nothing closes again.
class UnlockState {
 public:
  explicit UnlockState(const GameData& tables) : tables_(tables) {}

  /// The server reports normal service. While it does not, every mode, PvP field and raid counts as open.
  bool _onlineStatus = false;

  /// Opens all that the main line grants up to event `order` of `stage`.
  void reach(int stage, int order);

  /// Whether the target was earned, whatever the online status.
  bool unlockTarget(int target) const { return targets_.contains(target); }
  bool getUnlockMode(int mode) const;
  bool getUnlockPVP(int field) const;
  bool getUnlockRaid(int raid = 1) const;

  /// How many slots of a line-up may be filled.
  int getUnlockRenshu() const;
  /// The size that the next such event grants; nothing before the campaign's progress has come.
  std::optional<int> getNextRenshu() const;
  /// That event as the campaign numbers it, "12-1"; "" when none is known.
  std::string getNextRenshuPlace() const;

  /// Tells the player where the target opens; "" when no event carries it.
  std::string getUnlockTips(int target) const;
  /// Whether a new player may start with that class.
  bool isInitTalent(const TalentId& id) const;

 private:
  /// Whether target `first + offset` counts as reached, in the range of a hundred that begins at `first`.
  bool isOpen(int first, int offset) const;

  const GameData& tables_;
  std::set<int> targets_;
  int renshu_ = 0;
  bool walked_ = false;
};

}  // namespace dw
