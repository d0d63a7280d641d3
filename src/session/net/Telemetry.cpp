/*
 * Fills log records for sign-in steps and purchases from the session's device, configuration and
 * telemetry data. The day stored by a completed login is what later decides whether a new-day
 * record is due.
 */
#include "session/net/Telemetry.h"

#include "core/Calendar.h"
#include "core/Services.h"
#include "protocol/boards.proto.h"
#include "protocol/envelope.proto.h"
#include "session/Session.h"
#include "session/account/PayInfo.h"
#include "version/BuildConfig.h"

namespace dw {
namespace {

int deviceDay(const SessionContext& context) {
  return deviceDate(context.clock.seconds()).day;
}

}  // namespace

void sendLoginLog(Session& session, LoginStep step) {
  const SessionContext& context = session.context;
  // Stored before sending, so the new-day check stays quiet for the rest of the day. With 14
  // stored and the device at 15, one NewDay record goes out and 15 is stored.
  if (step == LoginStep::Completed || step == LoginStep::NewDay)
    context.telemetry.LOGIN_DAY = deviceDay(context);

  Request request = session.netcmd.reset();
  pb::RequestLogCommand& record = *request->mutable_logcommand();
  record.set_logtype("login");
  record.set_logintype(static_cast<int>(step));
  if (!context.device.deviceId.empty()) record.set_phoneuuid(context.device.deviceId);
  record.set_platform(context.device.platform);
  record.set_vendor(context.telemetry.LOCAL_IP);
  record.set_model(context.device.model);
  record.set_version(context.config.patchVersion);
  record.set_idfa(context.device.advertisingId);
  session.netcmd.sendLog(std::move(request));
}

void sendLoginLogOnNewDay(Session& session) {
  const int loginDay = session.context.telemetry.LOGIN_DAY;
  // A day of 0 or less counts as no login yet, and nothing is sent.
  if (loginDay > 0 && loginDay != deviceDay(session.context)) sendLoginLog(session, LoginStep::NewDay);
}

void sendRechargeLog(Session& session, const PayInfo& payInfo, RechargeStep step) {
  Request request = session.netcmd.reset();
  pb::RequestLogCommand& record = *request->mutable_logcommand();
  record.set_logtype("recharge");
  record.set_version(session.context.config.patchVersion);
  record.set_currency(0);
  // A price that has no value is logged as 0.
  record.set_currencyamount(payInfo.priceValue().value_or(0));
  record.set_itemid(payInfo.product_id);
  record.set_action(static_cast<int>(step));
  // Posted with neither owner nor handler, so no screen's lifetime is tied to it here.
  session.netcmd.postRequest(std::move(request), {.kind = PostKind::Result});
}

}  // namespace dw
