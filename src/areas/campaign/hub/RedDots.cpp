/*
 * Works out from the session which red dots are lit, without keeping any state. The menu's dot
 * sums up the mails, the VIP gifts and the first charge, and the last of these has no field of its
 * own.
 */
#include "areas/campaign/hub/RedDots.h"

#include <bit>

#include "session/Session.h"
#include "session/models/NoticeState.h"
#include "session/rules/Schedules.h"

namespace dw {

RedDots redDots(const Session& session) {
  using enum NoticeType;
  const PlayerProfile& profile = session.myCommon;
  const NoticeState& notices = session.notices;
  const bool mails = notices.has(SystemMail) || notices.has(FriendMail);
  // Counts the set bits from the lowest up to the first gap. At VIP 3, 0b011 gives 2 and lights
  // the dot, 0b111 gives 3 and does not; at VIP 0 it stays dark.
  const bool vip = std::countr_one(static_cast<uint64_t>(profile._vipLibao1)) < profile._vip;
  const bool firstCharge = profile._shouchongIsComplete == 1 && profile._shouchongIsGetReward == 0;
  return {.menu = vip || mails || firstCharge,
          .mails = mails,
          .activity = notices.has(Activity),
          .missions = notices.has(Achievement) || notices.has(MainMission) || notices.has(DailyMission),
          .sign = updateSignRedtips(session).canSign,
          .sevenDays = offersSevenDayGift(session) && profile._sevenSignStatus == 0,
          .vip = vip};
}

bool offersSevenDayGift(const Session& session) {
  constexpr int kGifts = 8;
  // An unset day count stands for 8 and offers nothing; day 7 still does.
  return session.myCommon._sevenLoginDays.value_or(kGifts) < kGifts;
}

}  // namespace dw
