#pragma once

#include <array>
#include <cstdint>
#include <optional>

namespace dw {

struct Hormone {
  /// A row of HORMONES; 0 when the server sent none.
  int level = 0;
  int64_t exp = 0;
};

/// The idle campaign as the server last reported it; all 0 before that. Times are server times.
struct UserLevel {
  /// The furthest stage reached, and the events cleared on it.
  int unlockDaguan = 0;
  int unlockOrder = 0;
  /// The stage being idled.
  int lootDaguan = 0;
  int64_t lootTime = 0;
  /// When the next event is granted.
  int64_t eventTime = 0;
  int64_t lootTimeNormal = 0;
  int64_t coin = 0;
  int64_t exp = 0;
  int64_t eventRandom = 0;
  std::array<Hormone, 3> hormone{};
  int hormoneTotalCount = 0;
  int64_t hormoneTime = 0;
  int64_t hormoneUpgradeTime = 0;
};

struct CampaignState {
  UserLevel userLevel;
  /// How many events the last event reply listed.
  std::optional<int> eventCount;
};

}  // namespace dw
