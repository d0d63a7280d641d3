#include "session/rules/Reminders.h"

#include "core/Calendar.h"
#include "core/Strings.h"
#include "properties/world/Campaign.h"
#include "session/Session.h"
#include "session/models/CampaignState.h"

namespace dw {
namespace {

/// The next 11:00 or 17:00 of the player's own day.
int64_t secondsToPvpHour(int64_t now) {
  constexpr int kMorning = 11;
  constexpr int kEvening = 17;
  DateTime target = deviceDate(now);
  if (target.hour >= kEvening) ++target.day;
  target.hour = target.hour >= kMorning && target.hour < kEvening ? kEvening : kMorning;
  target.minute = target.second = 0;
  return deviceTime(target) - now;
}

/// Not above 0 when the bag of campaign events is full already, or has never been reported.
int64_t secondsToFullBag(const Session& session) {
  const int missing = kEventBagSize - session.campaign.eventCount.value_or(kEventBagSize);
  if (missing <= 0) return 0;
  return session.campaign.userLevel.eventTime + (missing - 1) * kSecondsPerBagEvent -
         session.getCurrentServerTime();
}

}  // namespace

std::vector<Reminder> checkGameNotification(const Session& session) {
  if (session.myCommon._id <= 0) return {};
  std::vector<Reminder> reminders = {
      {secondsToPvpHour(session.context.clock.seconds()), MY_STRING("notification_pvp")}};
  if (const int64_t delay = secondsToFullBag(session); delay > 0) {
    reminders.push_back({delay, MY_STRING("notification_bag")});
  }
  return reminders;
}

}  // namespace dw
