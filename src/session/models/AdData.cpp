/*
 * Answers what an ad button needs: whether it shows, how long its cool-down still runs and how
 * many views are left. Visibility depends on the ad's id, the player's profile and the tables; the
 * other two combine the ad's table row with the last synced entry.
 */
#include "session/models/AdData.h"

#include <cmath>

#include "core/Calendar.h"
#include "core/Clock.h"
#include "core/Format.h"
#include "properties/GameData.h"
#include "session/models/PlayerProfile.h"
#include "session/replies/Wire.h"

namespace dw {

bool AdData::rootVisible(const std::string& adId, const std::optional<std::string>& param,
                         std::optional<int64_t> count) const {
  if (adId == "ad_skip_battle") return false;
  if (adId == "ad_pvpfield_2") return profile_._PVPInbreakTime <= 0;
  if (adId == "ad_pvpfield_3") return profile_._PVPMineLeftTime <= 0;
  // A screen that gives no count hides the button, just as a count above 0 does.
  if (adId == "ad_raid" || adId == "ad_rewardtask") return count && *count <= 0;
  if (adId == "ad_daily_mail") return param.has_value();
  if (adId == "ad_free_libao") {
    const ProductRow* product = tables_.QX_RMB.find(param.value_or(""));
    return product && product->view_ad == adId;
  }
  if (adId == "ad_daily_task") {
    const std::optional<int64_t> order = parseInteger(param.value_or(""));
    // A missing or non-numeric `param` finds no task and hides the button.
    const DailyTaskRow* task = order ? tables_.QX_TASK3.find(wire::small(*order)) : nullptr;
    return task && task->view_ad == adId;
  }
  return true;
}

int64_t AdData::getCDTime(const std::string& adId) const {
  const auto entry = ads_.find(adId);
  return entry == ads_.end() ? 0 : serverClock_.seconds() - entry->second.lastView;
}

int64_t AdData::minutesLeft(const AdRow& ad) const {
  if (ad.cd_sec == 0) return -1;
  // The division is done in floating point so that a started minute counts whole: with `cd_sec`
  // 300 and 130 seconds gone, 170 / 60 rounds up to 3. Long after the end the result can also be
  // -1, so test for at or below 0.
  const auto seconds = static_cast<double>(ad.cd_sec - getCDTime(ad.id));
  return static_cast<int64_t>(std::ceil(seconds / kSecondsPerMinute));
}

int64_t AdData::getRemainingCount(const AdRow& ad) const {
  if (ad.daily_limit == -1) return kUnlimitedViews;
  const auto entry = ads_.find(ad.id);
  // An ad the server has not reported still has its full daily limit.
  return entry == ads_.end() ? ad.daily_limit : entry->second.viewsLeft;
}

}  // namespace dw
