#pragma once

#include <functional>
#include <nlohmann/json_fwd.hpp>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "core/Signal.h"

namespace dw {

class CredentialStore;
class Feedback;
class HttpClient;
class KeyValueStore;
class NativeSdk;
struct BuildConfig;
struct HttpRequest;
struct PayInfo;

/// The client's side of the publisher's account platform: its REST service and its native SDK. It lives
/// for the whole run.
///
/// A screen's operation calls back only on success, and only while `screen` lives. A refusal shows the
/// platform's message and a failed exchange the network toast.
class AccountClient {
 public:
  using Done = std::function<void()>;
  using LoginCallback = std::function<void(const std::string& token)>;
  /// The result is 0 and the order id "ok" on success, 1 and "" on failure.
  using PayCallback = std::function<void(int result, const std::string& orderId)>;
  using Params = std::vector<std::pair<std::string_view, std::string>>;

  struct Services {
    const BuildConfig& config;
    HttpClient& http;
    NativeSdk& sdk;
    KeyValueStore& store;
    CredentialStore& credentials;
    Feedback& feedback;
  };

  struct Registration {
    std::string username;
    std::string password;
    std::string mobile;
    std::string vacode;
  };

  explicit AccountClient(Services services) : services_(services) {}

  /// Starts the native SDK. When that fails its message is shown and `ready` never runs.
  void create(Done ready);

  /// Signs in with the stored token, or else emits `showLoginScene`. A player who backs out is not reported.
  void sdk_login(const Lifetime& owner, LoginCallback callback);
  /// Forgets the token; the account name and password stay, to fill the sign-in screen.
  void sdk_logout();
  void sdk_pay(const PayInfo& payInfo, const Lifetime& owner, PayCallback callback);

  std::string lastLoginAccount() const;
  std::string lastLoginPassword() const;

  void login(const std::string& account, const std::string& password, const Lifetime& screen,
             LoginCallback callback);
  void requestRegisterCode(const std::string& mobile, const Lifetime& screen, Done done);
  void registerAccount(const Registration& form, const Lifetime& screen, LoginCallback callback);
  void requestResetCode(const std::string& mobile, const Lifetime& screen, Done done);
  void validateResetCode(const std::string& mobile, const std::string& vacode, const Lifetime& screen,
                         std::function<void(const std::string& tempTicket)> done);
  void resetPassword(const std::string& mobile, const std::string& newPassword, const std::string& tempTicket,
                     const Lifetime& screen, Done done);
  void certify(const std::string& realName, const std::string& identificationCard, const Lifetime& screen,
               Done done);

  /// As the platform last reported it; nothing before the first sign-in.
  std::optional<int> age() const { return age_; }

  /// A form body. Every byte but an ASCII letter or digit is escaped.
  static std::string encodeParams(const Params& params);

  /// The sign-in screen is needed; it hands the token of a successful `login` to the callback.
  Signal<LoginCallback> showLoginScene;
  /// The platform wants the player's real name before they play on.
  Signal<> showAuthScene;

 private:
  /// Null when the exchange failed.
  using ReplyHandler = std::function<void(const nlohmann::json*)>;
  using Accepted = std::function<void(const nlohmann::json&)>;

  void get(std::string_view path, const Lifetime& owner, ReplyHandler handler);
  void post(std::string_view path, const Params& params, const Lifetime& owner, Accepted accepted);
  void send(HttpRequest request, std::string_view path, const Lifetime& owner, ReplyHandler handler);
  void signIn(std::string_view path, const Params& params, const std::string& account,
              const std::string& password, const Lifetime& screen, LoginCallback callback);
  void onLoginSuccess(const std::string& token, const LoginCallback& callback);
  void takeAge(const nlohmann::json& reply);

  Services services_;
  std::string token_;
  std::optional<int> age_;
  Lifetime lifetime_;
};

}  // namespace dw
