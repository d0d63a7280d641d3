#pragma once

#include <cstdint>
#include <map>
#include <optional>
#include <string>

namespace dw {

class Clock;
struct AdRow;
struct GameData;
struct PlayerProfile;

/// The state of the rewarded ads, by their ids in QX_AD.
class AdData {
 public:
  struct Entry {
    /// The server time from which the cool-down runs.
    int64_t lastView = 0;
    int64_t viewsLeft = 0;
  };

  /// What the button of an ad without a daily limit shows as its views left.
  static constexpr int64_t kUnlimitedViews = int64_t{1} << 52;

  AdData(const GameData& tables, const Clock& serverClock, const PlayerProfile& profile)
      : tables_(tables), serverClock_(serverClock), profile_(profile) {}

  void sync(const std::string& adId, Entry entry) { ads_[adId] = entry; }

  /// Whether the ad's button shows. `param` and `count` are what its screen gave it.
  bool rootVisible(const std::string& adId, const std::optional<std::string>& param,
                   std::optional<int64_t> count) const;

  /// The seconds since the cool-down began; 0 when the server has not reported the ad.
  int64_t getCDTime(const std::string& adId) const;
  /// Rounded up. At or below 0 the cool-down is over; -1 for an ad that has none.
  int64_t minutesLeft(const AdRow& ad) const;
  /// The views left today.
  int64_t getRemainingCount(const AdRow& ad) const;

 private:
  const GameData& tables_;
  const Clock& serverClock_;
  const PlayerProfile& profile_;
  std::map<std::string, Entry> ads_;
};

}  // namespace dw
