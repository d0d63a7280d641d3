#pragma once

#include "core/Lifetime.h"
#include "session/account/NativeSdk.h"

// A stand-in's screen goes with the scene, and then answers nobody: those who waited have gone with it.
namespace dw {

class AppBase;
class HttpClient;

/// Stands in for the account platform's native SDK. Its store charges nothing, and tells the sandbox what
/// was bought.
class AccountSdkStandIn final : public NativeSdk {
 public:
  AccountSdkStandIn(AppBase& app, HttpClient& http) : app_(app), http_(http) {}
  void call(std::string_view action, std::string arguments, Handler onSuccess, Handler onError) override;

 private:
  void placeOrder(const std::string& productId, Handler onSuccess, Handler onError);

  AppBase& app_;
  HttpClient& http_;
  Lifetime lifetime_;
};

/// Stands in for the ad-mediation SDK, with one short commercial that can be watched or left.
class AdSdkStandIn final : public NativeSdk {
 public:
  void call(std::string_view action, std::string arguments, Handler onSuccess, Handler onError) override;
};

}  // namespace dw
