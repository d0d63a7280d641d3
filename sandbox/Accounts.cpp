#include "sandbox/Accounts.h"

#include <SQLiteCpp/SQLiteCpp.h>

#include <algorithm>

#include "core/Calendar.h"
#include "core/Clock.h"
#include "sandbox/Form.h"
#include "sandbox/Store.h"

namespace dw::sandbox {
namespace {

constexpr int64_t kTokenLife = 30 * kSecondsPerDay;
constexpr int64_t kChallengeLife = 10 * kSecondsPerMinute;
constexpr int kGuesses = 5;

constexpr const char* kSchema = R"(
  CREATE TABLE IF NOT EXISTS accounts (
    id INTEGER PRIMARY KEY, username TEXT NOT NULL UNIQUE, mobile TEXT NOT NULL UNIQUE, password_hash TEXT NOT NULL);
  CREATE TABLE IF NOT EXISTS tokens (hash TEXT PRIMARY KEY, account INTEGER NOT NULL, expires INTEGER NOT NULL);)";

bool isMobile(const std::string& text) {
  return text.size() >= 5 && text.size() <= 20 &&
         std::ranges::all_of(text, [](char c) { return c >= '0' && c <= '9'; });
}

}  // namespace

Accounts::Accounts(Store& store, const Clock& clock, const Server::Options& options)
    : store_(store),
      clock_(clock),
      effort_(options.dataDir.empty() ? HashEffort::ForMemoryOnly : HashEffort::Full),
      sendCode_(options.sendCode) {
  store_.database().exec(kSchema);
}

std::optional<Reply> Accounts::handle(const Request& request) {
  constexpr std::string_view kPrefix = "/account/user/";
  if (!request.path.starts_with(kPrefix)) return std::nullopt;
  const std::string action = request.path.substr(kPrefix.size());
  const Form form(request.body);
  if (action == "login") return login(form);
  if (action == "vacode/register") return sendRegistrationCode(form);
  if (action == "register") return registerAccount(form);
  if (action == "vacode/login") return sendResetCode(form);
  if (action == "vacode/validate") return validateResetCode(form);
  if (action == "reset/password") return resetPassword(form);
  if (action == "refresh/token") return refresh(header(request, "Authorization"));
  if (action == "certification/fetch" || action == "certification/update")
    return certify(header(request, "Authorization"));
  return std::nullopt;
}

std::optional<Accounts::Account> Accounts::accountOf(const std::string& token) const {
  SQLite::Statement query(store_.database(),
                          "SELECT id, username FROM tokens JOIN accounts ON id = account "
                          "WHERE hash = ? AND expires > ?");
  query.bind(1, hashToken(token));
  query.bind(2, clock_.seconds());
  if (!query.executeStep()) return std::nullopt;
  return Account{query.getColumn(0).getInt64(), query.getColumn(1).getString()};
}

Reply Accounts::login(const Form& form) {
  SQLite::Statement query(store_.database(),
                          "SELECT id, password_hash FROM accounts WHERE ? IN (username, mobile)");
  query.bind(1, form["identifier"]);
  if (!query.executeStep() || !passwordMatches(query.getColumn(1).getString(), form["password"])) {
    return formFailure("sandboxWrongPassword");
  }
  return signIn(query.getColumn(0).getInt64());
}

Reply Accounts::sendRegistrationCode(const Form& form) {
  if (!isMobile(form["mobile"])) return formFailure("sandboxBadMobile");
  if (find(form["mobile"])) return formFailure("sandboxMobileTaken");
  return sendCode("register:", form["mobile"]);
}

Reply Accounts::registerAccount(const Form& form) {
  if (!isPlainText(form["username"], 32)) return formFailure("sandboxBadName");
  if (form["password"].empty()) return formFailure("sandboxNoPassword");
  if (find(form["username"])) return formFailure("sandboxNameTaken");
  if (find(form["mobile"])) return formFailure("sandboxMobileTaken");
  if (!answer("register:" + form["mobile"], form["vacode"])) return formFailure("sandboxWrongCode");

  SQLite::Statement insert(store_.database(), "INSERT INTO accounts VALUES (NULL, ?, ?, ?)");
  insert.bind(1, form["username"]);
  insert.bind(2, form["mobile"]);
  insert.bind(3, hashPassword(form["password"], effort_));
  insert.exec();
  return signIn(store_.database().getLastInsertRowid());
}

Reply Accounts::sendResetCode(const Form& form) {
  // Not `find`: a user name made of digits is nobody's telephone.
  SQLite::Statement query(store_.database(), "SELECT 1 FROM accounts WHERE mobile = ?");
  query.bind(1, form["mobile"]);
  if (!query.executeStep()) return formFailure("sandboxUnknownMobile");
  return sendCode("reset:", form["mobile"]);
}

Reply Accounts::validateResetCode(const Form& form) {
  if (!answer("reset:" + form["mobile"], form["vacode"])) return formFailure("sandboxWrongCode");
  const std::string ticket = newToken();
  challenge("ticket:" + form["mobile"], ticket);
  return formSuccess({{"tempTicket", ticket}});
}

Reply Accounts::resetPassword(const Form& form) {
  if (form["newPassword"].empty()) return formFailure("sandboxNoPassword");
  if (!answer("ticket:" + form["mobile"], form["tempTicket"])) return formFailure("sandboxWrongCode");
  const int64_t account = find(form["mobile"]).value();

  SQLite::Statement update(store_.database(), "UPDATE accounts SET password_hash = ? WHERE id = ?");
  update.bind(1, hashPassword(form["newPassword"], effort_));
  update.bind(2, account);
  update.exec();
  SQLite::Statement signOut(store_.database(), "DELETE FROM tokens WHERE account = ?");
  signOut.bind(1, account);
  signOut.exec();
  return formSuccess();
}

Reply Accounts::refresh(const std::string& token) {
  if (!accountOf(token)) return {.body = R"({"error":"invalid_token"})"};
  SQLite::Statement extend(store_.database(), "UPDATE tokens SET expires = ? WHERE hash = ?");
  extend.bind(1, clock_.seconds() + kTokenLife);
  extend.bind(2, hashToken(token));
  extend.exec();
  return formSuccess({{"token", token}});
}

// Everyone counts as a certified adult, so no real name is ever asked for or kept.
Reply Accounts::certify(const std::string& token) const {
  if (!accountOf(token)) return formFailure("sandboxSignInAgain");
  return {.body = R"({"code":0,"message":"","age":18})"};
}

std::optional<int64_t> Accounts::find(const std::string& usernameOrMobile) const {
  SQLite::Statement query(store_.database(), "SELECT id FROM accounts WHERE ? IN (username, mobile)");
  query.bind(1, usernameOrMobile);
  if (!query.executeStep()) return std::nullopt;
  return query.getColumn(0).getInt64();
}

Reply Accounts::signIn(int64_t account) {
  const std::string token = newToken();
  SQLite::Statement insert(store_.database(), "INSERT INTO tokens VALUES (?, ?, ?)");
  insert.bind(1, hashToken(token));
  insert.bind(2, account);
  insert.bind(3, clock_.seconds() + kTokenLife);
  insert.exec();
  return formSuccess({{"token", token}});
}

Reply Accounts::sendCode(const std::string& purpose, const std::string& mobile) {
  const std::string code = newVerificationCode();
  challenge(purpose + mobile, code);
  if (sendCode_) sendCode_(mobile, code);
  return formSuccess();
}

void Accounts::challenge(const std::string& key, const std::string& answer) {
  challenges_[key] = {answer, clock_.seconds() + kChallengeLife, kGuesses};
}

bool Accounts::answer(const std::string& key, const std::string& guess) {
  std::erase_if(challenges_, [this](const auto& entry) { return entry.second.expires <= clock_.seconds(); });
  const auto open = challenges_.find(key);
  if (open == challenges_.end()) return false;
  const bool right = open->second.answer == guess;
  if (right || --open->second.guessesLeft == 0) challenges_.erase(open);
  return right;
}

}  // namespace dw::sandbox
