#pragma once

#include <cstdint>
#include <optional>
#include <string_view>
#include <vector>

// Red dots and day counts, all on the server's calendar.
namespace dw {

class Session;

/// The hours at which a shop or mode refreshes, ascending.
using RefreshHours = std::vector<int>;

/// Notes a visit in the file of that shop or mode, which outlives the session.
void setShopEnterTimestampEx(const Session& session, std::string_view name);
/// Whether the shop or mode has refreshed since the last visit.
bool loadShopEnterTimestampEx(const Session& session, std::string_view name, const RefreshHours& hours);
bool loadShopEnterTimestamp(const Session& session, int refreshHour, std::string_view name);

/// Call it every frame with the same `lastHour`, empty at first: it is true in the frame in which the clock
/// passes the next refresh.
bool updateRedTipsShop(int64_t now, const RefreshHours& hours, std::optional<int>& lastHour);

/// Today at that hour; 24 or more counts as 0.
int64_t getHourTimeStamp(int64_t now, int hour);
/// The day number since a date text, its own day being 1; 0 for a date to come or no date.
int getHasPassDay(int64_t now, std::string_view date);
/// The day number since the player registered.
int getHasStartRegist(const Session& session);

struct SignStatus {
  bool canSign = false;
  int64_t secondsToNext = 0;

  bool operator==(const SignStatus&) const = default;
};
SignStatus updateSignRedtips(int64_t now, int64_t lastSignTime);
SignStatus updateSignRedtips(const Session& session);

}  // namespace dw
