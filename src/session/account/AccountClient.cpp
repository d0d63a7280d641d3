/*
 * Signs players in through the account server, runs the platform SDK's init and payment, and keeps
 * the token. Requests go through get or post into send, which adds the address and headers and
 * hands on a JSON object or null; post also sorts out refused replies. login and registerAccount
 * meet in signIn, which ends in onLoginSuccess, as does a token refreshed by sdk_login. token_ is
 * shared by all of them: send reads it for each request, sdk_logout clears it, and a late
 * certification reply is checked against it.
 */
#include "session/account/AccountClient.h"

#include <nlohmann/json.hpp>

#include "core/Log.h"
#include "core/Services.h"
#include "core/Strings.h"
#include "session/Feedback.h"
#include "session/account/NativeSdk.h"
#include "session/account/PayInfo.h"
#include "version/BuildConfig.h"

namespace dw {
namespace {

using nlohmann::json;
using Secret = CredentialStore::Secret;

constexpr std::string_view kAccountKey = "vx.lastloginaccount";
constexpr const char* kCountryCode = "+86";
constexpr const char* kLanguage = "Chinese";
constexpr int kAdultAge = 18;

// A missing field and one that is no string both give "", so callers need only test for empty.
std::string textAt(const json& reply, const char* key) {
  const auto value = reply.find(key);
  return value != reply.end() && value->is_string() ? value->get<std::string>() : "";
}

// Missing, null and false count as not set. Other values count as set, even 0 and "", since JSON
// values of different types compare unequal.
bool isSet(const json& reply, const char* key) {
  const auto value = reply.find(key);
  return value != reply.end() && !value->is_null() && *value != false;
}

// A reply without a code is refused, and so is one whose code is the string "0".
bool isAccepted(const json& reply) {
  const auto code = reply.find("code");
  return code != reply.end() && *code == 0;
}

/// "" unless the reply has a token that can travel in a header line.
std::string tokenOf(const json& reply) {
  std::string token = textAt(reply, "token");
  // A line break in the token would end the Authorization header early. The byte is unsigned so
  // that UTF-8 bytes above 127 are not taken for negative numbers and thus for control characters.
  return std::ranges::any_of(token, [](unsigned char byte) { return byte < ' '; }) ? "" : token;
}

// Percent-encodes every byte but ASCII letters and digits: "+86" becomes "%2B86", as a bare plus
// in a form body would be read as a space.
void appendEscaped(std::string& out, std::string_view text) {
  for (const unsigned char byte : text) {
    const bool plain =
        (byte >= '0' && byte <= '9') || (byte >= 'A' && byte <= 'Z') || (byte >= 'a' && byte <= 'z');
    out += plain ? std::string(1, static_cast<char>(byte)) : fmt::format("%{:02X}", byte);
  }
}

}  // namespace

void AccountClient::create(Done ready) {
  // A failed init shows its message and does not call ready.
  callBehindLoading(services_.sdk, services_.feedback, "init", services_.config.VX_INIT.json,
                    lifetime_.guard(std::move(ready)), lifetime_.guard([this](const std::string& message) {
                      services_.feedback.toast(message);
                    }));
}

void AccountClient::sdk_login(const Lifetime& owner, LoginCallback callback) {
  const LoginCallback signedIn = owner.guard(std::move(callback));
  // Must be set before the request below, because send takes the Authorization header from token_.
  token_ = services_.credentials.get(Secret::Token);
  // The login scene receives the guarded callback, so a sign-in made there can finish this same
  // call.
  if (token_.empty()) return showLoginScene.emit(signedIn);

  get("account/user/refresh/token", owner, [this, signedIn](const json* reply) {
    // Unlike in post, success is judged here by the absence of an error field and the presence of
    // a token, not by the code. No reply, an error and an unusable token all lead to the login
    // scene.
    const std::string token = reply && !isSet(*reply, "error") ? tokenOf(*reply) : "";
    if (token.empty()) return showLoginScene.emit(signedIn);
    onLoginSuccess(token, signedIn);
  });
}

void AccountClient::sdk_logout() {
  services_.credentials.set(Secret::Token, "");
  // Besides dropping the header from later requests, this makes a certification reply still under
  // way fail the token comparison in onLoginSuccess.
  token_.clear();
}

void AccountClient::sdk_pay(const PayInfo& payInfo, const Lifetime& owner, PayCallback callback) {
  const std::optional<double> price = payInfo.priceValue();
  if (!price) return log::error("{}is invaild price for pay.", payInfo.price);

  // A whole price is written 6, not 6.0.
  const json arguments = {{"productId", payInfo.product_id},
                          {"productName", payInfo.name},
                          {"price", json::parse(fmt::format("{}", *price))}};
  const PayCallback paid = owner.guard(std::move(callback));
  // The owner hears 0 on success and 1 on failure. The failure branch is guarded by this client's
  // lifetime as well, because it uses services_ for the toast.
  callBehindLoading(
      services_.sdk, services_.feedback, "pay", arguments.dump(), [paid] { paid(0, "ok"); },
      lifetime_.guard([this, paid](const std::string& message) {
        services_.feedback.toast(message);
        paid(1, "");
      }));
}

std::string AccountClient::lastLoginAccount() const {
  return services_.store.get(kAccountKey).value_or("");
}

std::string AccountClient::lastLoginPassword() const {
  return services_.credentials.get(Secret::Password);
}

void AccountClient::login(const std::string& account, const std::string& password, const Lifetime& screen,
                          LoginCallback callback) {
  const Params params = {{"countryCode", kCountryCode}, {"identifier", account}, {"password", password}};
  signIn("account/user/login", params, account, password, screen, std::move(callback));
}

void AccountClient::requestRegisterCode(const std::string& mobile, const Lifetime& screen, Done done) {
  const Params params = {{"countryCode", kCountryCode}, {"mobile", mobile}, {"lang", kLanguage}};
  // Runs done only for an accepted reply; post itself shows the failures.
  post("account/user/vacode/register", params, screen, [done = std::move(done)](const json&) { done(); });
}

void AccountClient::registerAccount(const Registration& form, const Lifetime& screen,
                                    LoginCallback callback) {
  const Params params = {{"countryCode", kCountryCode},
                         {"mobile", form.mobile},
                         {"password", form.password},
                         {"username", form.username},
                         {"vacode", form.vacode}};
  // The username, not the mobile number, is what signIn remembers as the last account.
  signIn("account/user/register", params, form.username, form.password, screen, std::move(callback));
}

void AccountClient::requestResetCode(const std::string& mobile, const Lifetime& screen, Done done) {
  const Params params = {{"countryCode", kCountryCode}, {"mobile", mobile}, {"lang", kLanguage}};
  post("account/user/vacode/login", params, screen, [done = std::move(done)](const json&) { done(); });
}

void AccountClient::validateResetCode(const std::string& mobile, const std::string& vacode,
                                      const Lifetime& screen, std::function<void(const std::string&)> done) {
  const Params params = {
      {"countryCode", kCountryCode}, {"mobile", mobile}, {"usage", "reset_password"}, {"vacode", vacode}};
  // The ticket passed on here is what resetPassword takes as tempTicket, so this step comes before
  // it. An accepted reply without one gives "".
  post("account/user/vacode/validate", params, screen,
       [done = std::move(done)](const json& reply) { done(textAt(reply, "tempTicket")); });
}

void AccountClient::resetPassword(const std::string& mobile, const std::string& newPassword,
                                  const std::string& tempTicket, const Lifetime& screen, Done done) {
  const Params params = {{"countryCode", kCountryCode},
                         {"mobile", mobile},
                         {"newPassword", newPassword},
                         {"tempTicket", tempTicket}};
  post("account/user/reset/password", params, screen, [done = std::move(done)](const json&) { done(); });
}

void AccountClient::certify(const std::string& realName, const std::string& identificationCard,
                            const Lifetime& screen, Done done) {
  const Params params = {{"realName", realName}, {"identificationCard", identificationCard}};
  post("account/user/certification/update", params, screen,
       [this, done = std::move(done)](const json& reply) {
         // The age is taken first, so that done already sees the new one.
         takeAge(reply);
         done();
       });
}

std::string AccountClient::encodeParams(const Params& params) {
  std::string body;
  for (const auto& [key, value] : params) {
    // The body is empty only before the first pair, since each pair adds at least the equals sign.
    // Two pairs come out as countryCode=%2B86&mobile=5.
    if (!body.empty()) body += '&';
    appendEscaped(body, key);
    body += '=';
    appendEscaped(body, value);
  }
  return body;
}

// The handler gets every outcome, null for a failed one, and nothing is shown to the player,
// unlike with post.
void AccountClient::get(std::string_view path, const Lifetime& owner, ReplyHandler handler) {
  HttpRequest request;
  request.method = HttpRequest::Method::Get;
  send(std::move(request), path, owner, std::move(handler));
}

void AccountClient::post(std::string_view path, const Params& params, const Lifetime& owner,
                         Accepted accepted) {
  HttpRequest request;
  request.headers["Content-Type"] = "application/x-www-form-urlencoded";
  request.body = encodeParams(params);
  send(std::move(request), path, owner, [this, accepted = std::move(accepted)](const json* reply) {
    // Past this line the request has failed: either no usable reply came, or its code was not 0.
    // The server's own message is preferred, and the general network text stands in when there is
    // none.
    if (reply && isAccepted(*reply)) return accepted(*reply);
    const std::string message = reply ? textAt(*reply, "message") : "";
    services_.feedback.toast(message.empty() ? MY_STRING("network_error") : message);
  });
}

void AccountClient::send(HttpRequest request, std::string_view path, const Lifetime& owner,
                         ReplyHandler handler) {
  request.url = services_.config.VX_INIT.platformUrl + std::string(path);
  request.headers["AccessKeyId"] = services_.config.VX_INIT.accessKeyId;
  // Before a sign-in there is no token, and the header is left out rather than sent empty.
  if (!token_.empty()) request.headers["Authorization"] = token_;

  // Two guards apply: the handler is bound to whoever asked, and the whole response to this
  // client.
  const auto onResponse = [path = std::string(path),
                           handler = owner.guard(std::move(handler))](const HttpResponse& response) {
    // Never the body: it can hold a token.
    log::info("{} {}", path, response.status);
    // Parsing does not throw. Another status, broken JSON and a reply that is no object, such as a
    // list, all reach the handler as null. The reply is local, so a handler must copy what it
    // wants to keep.
    const json reply = response.status == 200 ? json::parse(response.body, nullptr, false) : json();
    handler(reply.is_object() ? &reply : nullptr);
  };
  services_.http.send(std::move(request), lifetime_.guard(onResponse));
}

void AccountClient::signIn(std::string_view path, const Params& params, const std::string& account,
                           const std::string& password, const Lifetime& screen, LoginCallback callback) {
  post(path, params, screen, [this, account, password, callback = std::move(callback)](const json& reply) {
    const std::string token = tokenOf(reply);
    // An accepted reply can still lack a usable token. Nothing is stored then, and the callback
    // does not run.
    if (token.empty()) return services_.feedback.toast(MY_STRING("network_error"));
    // Stored only after the server has accepted them, so a mistyped password does not replace the
    // one remembered.
    services_.store.set(kAccountKey, account);
    services_.credentials.set(Secret::Password, password);
    onLoginSuccess(token, callback);
  });
}

void AccountClient::onLoginSuccess(const std::string& token, const LoginCallback& callback) {
  // Set before the callback and the request below, so that requests made from either carry the new
  // token.
  token_ = token;
  services_.credentials.set(Secret::Token, token);
  // The caller goes on at once and does not wait for the certification, whose result arrives later
  // through age_ or showAuthScene.
  callback(token);

  // Replaces the age left by an earlier sign-in until the reply brings this player's own. If no
  // usable reply comes, this value stays.
  age_ = kAdultAge;
  get("account/user/certification/fetch", lifetime_, [this, token](const json* reply) {
    // The reply may come after a logout, when token_ is empty, or after another sign-in, when it
    // differs. It then belongs to an earlier token and must not change the age or open a scene.
    const bool stillSignedIn = token == token_;
    if (!reply || !stillSignedIn) return;
    // A refused reply or a set antiIndulgence field asks for certification, and the age in that
    // reply is not taken.
    if (!isAccepted(*reply) || isSet(*reply, "antiIndulgence")) return showAuthScene.emit();
    takeAge(*reply);
  });
}

void AccountClient::takeAge(const json& reply) {
  const auto age = reply.find("age");
  // Without a whole number in the reply, the age stays as it was.
  if (age != reply.end() && age->is_number_integer()) age_ = age->get<int>();
}

}  // namespace dw
