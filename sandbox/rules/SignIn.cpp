// Signing in twice a day, in the windows that open at 06:00 and 15:00, with the milestones of all sign-ins.
#include "core/Calendar.h"
#include "properties/world/Tasks.h"
#include "protocol/recharge.proto.h"
#include "sandbox/Goods.h"
#include "sandbox/Rulebook.h"

namespace dw::sandbox {
namespace {

constexpr int kFirstWindow = 6;
constexpr int kSecondWindow = 15;

// A sign-in pays the slot that the calendar shows at that moment, which is what the player signed in for;
// the shown slot moves on two hours after each window opens.
void sign(Context& context, const pb::RequestSignCommand&) {
  const int hour = serverDate(context.now).hour;
  require(hour >= kFirstWindow, "sandboxSignClosed");
  const int64_t opened =
      serverMidnight(context.now) + (hour >= kSecondWindow ? kSecondWindow : kFirstWindow) * kSecondsPerHour;
  require(convertTimeStringToTimestamp(context.user.lastsigntime()) < opened, "sandboxSignedIn");

  const int64_t registered = convertTimeStringToTimestamp(context.user.registertime());
  if (const SignRewardRow* slot = signReward(context.data, registered, context.now)) {
    grant(context, slot->reward);
  }
  const int total = static_cast<int>(context.user.totalsigncount()) + 1;
  context.user.set_totalsigncount(total);
  context.user.set_signcount(context.user.signcount() + 1);
  context.user.set_lastsigntime(dateText(context.now));
  // Milestones have no claim of their own.
  for (const SignRewardRow& milestone : context.data.QX_TASKLEIJI) {
    if (milestone.targetcount == total) grant(context, milestone.reward);
  }
}

}  // namespace

void addSignInRules(Rulebook& rules) {
  rules.on(sign);
}

}  // namespace dw::sandbox
