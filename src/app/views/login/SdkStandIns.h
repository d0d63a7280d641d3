#pragma once

#include "app/logic/session/account/NativeSdk.h"

namespace dw {

class AppBase;
class HttpClient;

/// Stands in for the account platform's native SDK.
class AccountSdkStandIn final : public NativeSdk {
 public:
  AccountSdkStandIn(AppBase&, HttpClient&) {}
  void call(std::string_view, std::string, Handler onSuccess, Handler) override { onSuccess("{}"); }
};

/// Stands in for the ad-mediation SDK.
class AdSdkStandIn final : public NativeSdk {
 public:
  explicit AdSdkStandIn(AppBase&) {}
  void call(std::string_view, std::string, Handler onSuccess, Handler) override { onSuccess("{}"); }
};

}  // namespace dw
