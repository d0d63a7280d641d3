#include "sandbox/Accounts.h"

#include <SQLiteCpp/SQLiteCpp.h>
#include <SQLiteCpp/Transaction.h>
#include <fmt/format.h>

#include <nlohmann/json.hpp>

#include <algorithm>

#include "core/Calendar.h"
#include "core/Clock.h"
#include "core/Strings.h"
#include "sandbox/Form.h"
#include "sandbox/Input.h"
#include "sandbox/Store.h"

namespace dw::sandbox {
namespace {

constexpr int64_t kTokenLife = 30 * kSecondsPerDay;
constexpr int64_t kChallengeLife = 10 * kSecondsPerMinute;
constexpr int kGuesses = 5;
// Far beyond any name or number: a longer one is nobody's, and normalising megabytes of it under the server's
// turn would hold up every player.
constexpr size_t kMaxIdentifierBytes = 1024;

// Codes are six digits, and each takes a few guesses: a wrong guess locks that code, never the number, which
// would lock out its owner. A code belongs to the address that asked for it: nobody else's guess reaches it.
// Each address waits its own minute between codes for a number, so that none takes another's; and an
// account's number gets one text a minute from addresses that never signed in to it, however many ask, while
// the owner's get theirs at once. Each address gets a few for one number and a few more in all (inside the
// process, which has no address, any number).
constexpr Allowance::Rule kCodesPerNumber{.count = 1, .window = kSecondsPerMinute};
constexpr Allowance::Rule kCodesPerNumberFromAnAddress{
    .count = 3, .window = kSecondsPerHour, .gap = kSecondsPerMinute};
constexpr Allowance::Rule kCodesPerAddress{.count = 10, .window = kSecondsPerHour};
// A person who mistypes a few times waits seconds; a machine that guesses waits ever longer. A stranger's
// failures slow the stranger's own address: the owner elsewhere signs in. Guesses from many addresses, a
// hundred in an hour where one address gets some twenty, slow every address that has never signed in to the
// account; one that has is the owner's, and goes on.
constexpr Throttle::Rule kFailedLoginsPerAccountFromAnAddress{
    .freeFailures = 4, .firstWait = 1, .longestWait = 15 * kSecondsPerMinute, .forgetAfter = kSecondsPerDay};
constexpr Allowance::Rule kFailedLoginsPerAccount{.count = 100, .window = kSecondsPerHour};
constexpr Throttle::Rule kFailedLoginsPerAddress{
    .freeFailures = 20, .firstWait = 1, .longestWait = 5 * kSecondsPerMinute, .forgetAfter = kSecondsPerHour};

constexpr const char* kSchema = R"(
  CREATE TABLE IF NOT EXISTS accounts (
    id INTEGER PRIMARY KEY, username TEXT NOT NULL UNIQUE, mobile TEXT NOT NULL UNIQUE, password_hash TEXT NOT NULL,
    username_key TEXT);
  CREATE TABLE IF NOT EXISTS tokens (hash TEXT PRIMARY KEY, account INTEGER NOT NULL, expires INTEGER NOT NULL);
  CREATE INDEX IF NOT EXISTS tokens_by_account ON tokens (account, expires);
  CREATE TABLE IF NOT EXISTS sign_ins (
    account INTEGER NOT NULL, address TEXT NOT NULL, last INTEGER NOT NULL, PRIMARY KEY (account, address));)";
// The addresses that an account remembers, the latest first: a phone, a tablet, home and work, and a few
// more.
constexpr int kKnownAddresses = 8;
// The sign-ins of an account that stay valid, the latest used first: as many as the addresses that it knows,
// so that each device keeps its own, and signing in again and again keeps no trail of rows.
constexpr int kKeptTokens = kKnownAddresses;

// The user name and the mobile number of an account are one key; a name that is nobody's has its own.
std::string accountKey(std::optional<int64_t> account, const std::string& identifier) {
  return account ? fmt::format("account:{}", *account) : "name:" + nameKey(identifier);
}

template <class Rule>
Rule keeping(Rule rule, size_t kept) {
  rule.kept = kept;
  return rule;
}

bool isMobile(const std::string& text) {
  return text.size() >= 5 && text.size() <= 20 &&
         std::ranges::all_of(text, [](char c) { return c >= '0' && c <= '9'; });
}

Reply tryLater(int64_t seconds) {
  const int64_t minutes = (seconds + kSecondsPerMinute - 1) / kSecondsPerMinute;
  return {.body = nlohmann::json{{"code", 1}, {"message", MY_STRING("sandboxTryLater", minutes)}}.dump()};
}

}  // namespace

Accounts::Accounts(Store& store, const Clock& clock, const Server::Options& options)
    : store_(store),
      clock_(clock),
      effort_(options.dataDir.empty() ? HashEffort::ForMemoryOnly : HashEffort::Full),
      sendCode_(options.sendCode),
      challenges_(options.keysKept),
      codesPerNumber_(keeping(kCodesPerNumber, options.keysKept)),
      codesPerNumberFromAnAddress_(keeping(kCodesPerNumberFromAnAddress, options.keysKept)),
      codesPerAddress_(keeping(kCodesPerAddress, options.keysKept)),
      failedLoginsByAccountFromAnAddress_(keeping(kFailedLoginsPerAccountFromAnAddress, options.keysKept)),
      failedLoginsByAccount_(keeping(kFailedLoginsPerAccount, options.keysKept)),
      failedLoginsByAddress_(keeping(kFailedLoginsPerAddress, options.keysKept)) {
  store_.database().exec(kSchema);
  migrate();
}

void Accounts::migrate() {
  SQLite::Database& database = store_.database();
  if (!hasColumn(database, "accounts", "username_key")) {
    database.exec("ALTER TABLE accounts ADD COLUMN username_key TEXT");
  }
  database.exec("CREATE INDEX IF NOT EXISTS accounts_by_username_key ON accounts (username_key)");
  std::vector<std::pair<int64_t, std::string>> keys;
  {
    // Also when names came to be compared otherwise.
    SQLite::Statement old(database, "SELECT id, username, username_key FROM accounts");
    while (old.executeStep()) {
      std::string key = nameKey(old.getColumn(1).getString());
      if (old.getColumn(2).isNull() || key != old.getColumn(2).getString())
        keys.emplace_back(old.getColumn(0).getInt64(), std::move(key));
    }
  }
  for (const auto& [id, key] : keys) {
    const Store::Use update(store_, "UPDATE accounts SET username_key = ? WHERE id = ?");
    update->bind(1, key);
    update->bind(2, id);
    update->exec();
  }
}

void Accounts::setUnlocked(Server::Unlocked unlocked) {
  unlocked_ = unlocked ? std::move(unlocked) : [](const std::function<void()>& work) { work(); };
}

bool Accounts::hashesPassword(std::string_view path) {
  return path == "/account/user/login" || path == "/account/user/register" ||
         path == "/account/user/reset/password";
}

std::optional<Reply> Accounts::handle(const Request& request) {
  constexpr std::string_view kPrefix = "/account/user/";
  if (!request.path.starts_with(kPrefix)) return std::nullopt;
  const std::string action = request.path.substr(kPrefix.size());
  const Form form(request.body);
  if (action == "login") return login(form, request.address);
  if (action == "vacode/register") return sendRegistrationCode(form, request.address);
  if (action == "register") return registerAccount(form, request.address);
  if (action == "vacode/login") return sendResetCode(form, request.address);
  if (action == "vacode/validate") return validateResetCode(form, request.address);
  if (action == "reset/password") return resetPassword(form, request.address);
  if (action == "refresh/token") return refresh(header(request, "Authorization"));
  if (action == "certification/fetch" || action == "certification/update")
    return certify(header(request, "Authorization"));
  return std::nullopt;
}

std::optional<Accounts::Account> Accounts::accountOf(const std::string& token) const {
  const Store::Use query(store_,
                         "SELECT id, username FROM tokens JOIN accounts ON id = account "
                         "WHERE hash = ? AND expires > ?");
  query->bind(1, hashToken(token));
  query->bind(2, clock_.seconds());
  if (!query->executeStep()) return std::nullopt;
  return Account{query->getColumn(0).getInt64(), query->getColumn(1).getString()};
}

Reply Accounts::login(const Form& form, const std::string& address) {
  if (form["identifier"].size() > kMaxIdentifierBytes) return formFailure("sandboxWrongPassword");
  const std::optional<int64_t> account = find(form["identifier"]);
  const std::string key = accountKey(account, form["identifier"]);
  const std::string fromHere = key + "@" + address;
  const int64_t now = clock_.seconds();
  const bool owners = account && hasSignedInFrom(*account, address);
  if (const int64_t wait = std::max({failedLoginsByAccountFromAnAddress_.waitFor(fromHere, now),
                                     owners ? 0 : failedLoginsByAccount_.waitFor(key, now),
                                     failedLoginsByAddress_.waitFor(address, now)})) {
    return tryLater(wait);
  }
  // Counted before the hash, so that tries which hash at the same time each see the others.
  failedLoginsByAccountFromAnAddress_.failed(fromHere, now, address);
  failedLoginsByAddress_.failed(address, now);
  const std::optional<std::string> hash = account ? passwordHashOf(*account) : std::nullopt;
  bool matches = false;
  // The hash takes a good part of a second: other players are served meanwhile.
  if (hash) unlocked_([&] { matches = passwordMatches(*hash, form["password"]); });
  // A reset meanwhile makes the old password wrong.
  if (!matches || passwordHashOf(*account) != hash) {
    // A name that is nobody's has no owner to keep out: its address's counts are enough.
    if (account) failedLoginsByAccount_.use(key, now);
    return formFailure("sandboxWrongPassword");
  }
  failedLoginsByAccountFromAnAddress_.succeeded(fromHere);
  failedLoginsByAddress_.withdraw(address);
  SQLite::Transaction transaction(store_.database());
  Reply reply = signIn(*account, address);
  transaction.commit();
  return reply;
}

Whose Accounts::whose(const Request& request) const {
  const Form form(request.body);
  if (request.path != "/account/user/login" || form["identifier"].size() > kMaxIdentifierBytes) return {};
  const std::optional<int64_t> account = find(form["identifier"]);
  return {.account = accountKey(account, form["identifier"]),
          .owners = account && hasSignedInFrom(*account, request.address)};
}

bool Accounts::hasSignedInFrom(int64_t account, const std::string& address) const {
  const Store::Use query(store_, "SELECT 1 FROM sign_ins WHERE account = ? AND address = ?");
  query->bind(1, account);
  query->bind(2, address);
  return query->executeStep();
}

std::optional<std::string> Accounts::passwordHashOf(int64_t account) const {
  const Store::Use query(store_, "SELECT password_hash FROM accounts WHERE id = ?");
  query->bind(1, account);
  if (!query->executeStep()) return std::nullopt;
  return query->getColumn(0).getString();
}

Reply Accounts::sendRegistrationCode(const Form& form, const std::string& address) {
  if (!isMobile(form["mobile"])) return formFailure("sandboxBadMobile");
  if (accountWithMobile(form["mobile"])) return formFailure("sandboxMobileTaken");
  return sendCode("register:", form["mobile"], address);
}

Reply Accounts::registerAccount(const Form& form, const std::string& address) {
  const CheckedText checked = checkText(form["username"], kAccountName);
  if (!checked.refusal.empty()) return formFailure(checked.refusal);
  const std::string& username = checked.text;
  const std::string key = nameKey(username);
  // A name that folds to a number would stand where the number is typed, its own or another player's.
  if (isMobile(key)) return formFailure("sandboxNameIsNumber");
  if (form["password"].empty()) return formFailure("sandboxNoPassword");
  if (accountNamed(key)) return formFailure("sandboxNameTaken");
  if (accountWithMobile(form["mobile"])) return formFailure("sandboxMobileTaken");
  if (auto wrong = answer("register:", form["mobile"], address, form["vacode"])) return *wrong;

  const std::string hash = hashPassword(form["password"], effort_);
  // An account without its sign-in would hold the name and the number of a player who was never told of it.
  SQLite::Transaction transaction(store_.database());
  const Store::Use insert(store_, "INSERT INTO accounts VALUES (NULL, ?, ?, ?, ?)");
  insert->bind(1, username);
  insert->bind(2, form["mobile"]);
  insert->bind(3, hash);
  insert->bind(4, key);
  insert->exec();
  Reply reply = signIn(store_.database().getLastInsertRowid(), address);
  transaction.commit();
  return reply;
}

Reply Accounts::sendResetCode(const Form& form, const std::string& address) {
  const std::optional<int64_t> account = accountWithMobile(form["mobile"]);
  if (!account) return formFailure("sandboxUnknownMobile");
  return sendCode("reset:", form["mobile"], address, account);
}

Reply Accounts::validateResetCode(const Form& form, const std::string& address) {
  if (auto wrong = answer("reset:", form["mobile"], address, form["vacode"])) return *wrong;
  const std::string ticket = newToken();
  const std::optional<int64_t> account = accountWithMobile(form["mobile"]);
  challenge(challengeKey("ticket:", form["mobile"], address), ticket, address,
            account && hasSignedInFrom(*account, address) ? Keeping::Stays : Keeping::MayGiveWay);
  return formSuccess({{"tempTicket", ticket}});
}

Reply Accounts::resetPassword(const Form& form, const std::string& address) {
  if (form["newPassword"].empty()) return formFailure("sandboxNoPassword");
  if (auto wrong = answer("ticket:", form["mobile"], address, form["tempTicket"])) return *wrong;
  const std::optional<int64_t> account = accountWithMobile(form["mobile"]);
  if (!account) return formFailure("sandboxUnknownMobile");

  const std::string hash = hashPassword(form["newPassword"], effort_);
  // All or nothing: a new password beside the old one's tokens would leave in whoever knew the old one.
  SQLite::Transaction transaction(store_.database());
  const Store::Use update(store_, "UPDATE accounts SET password_hash = ? WHERE id = ?");
  update->bind(1, hash);
  update->bind(2, *account);
  update->exec();
  const Store::Use signOut(store_, "DELETE FROM tokens WHERE account = ?");
  signOut->bind(1, *account);
  signOut->exec();
  // Whoever knew the old password may be playing: the game session goes too, payments included. Of the
  // addresses that the account knew, only the one that had the code stays its owner's.
  store_.endSession(accountIdentity(*account));
  const Store::Use unknown(store_, "DELETE FROM sign_ins WHERE account = ?");
  unknown->bind(1, *account);
  unknown->exec();
  remember(*account, address);
  transaction.commit();
  return formSuccess();
}

Reply Accounts::refresh(const std::string& token) {
  if (!accountOf(token)) return {.body = R"({"error":"invalid_token"})"};
  const Store::Use extend(store_, "UPDATE tokens SET expires = ? WHERE hash = ?");
  extend->bind(1, clock_.seconds() + kTokenLife);
  extend->bind(2, hashToken(token));
  extend->exec();
  return formSuccess({{"token", token}});
}

// Everyone counts as a certified adult, so no real name is ever asked for or kept.
Reply Accounts::certify(const std::string& token) const {
  if (!accountOf(token)) return formFailure("sandboxSignInAgain");
  return {.body = R"({"code":0,"message":"","age":18})"};
}

std::optional<int64_t> Accounts::find(const std::string& usernameOrMobile) const {
  if (usernameOrMobile.size() > kMaxIdentifierBytes) return std::nullopt;
  // Folded as names are, so that full-width digits are the same number; and a number is only ever its own
  // account's, even where an earlier file kept a name that folds to it.
  const std::string key = nameKey(usernameOrMobile);
  return isMobile(key) ? accountWithMobile(key) : accountNamed(key);
}

std::optional<int64_t> Accounts::accountNamed(const std::string& key) const {
  const Store::Use query(store_, "SELECT id FROM accounts WHERE username_key = ?");
  query->bind(1, key);
  if (!query->executeStep()) return std::nullopt;
  return query->getColumn(0).getInt64();
}

std::optional<int64_t> Accounts::accountWithMobile(const std::string& mobile) const {
  const Store::Use query(store_, "SELECT id FROM accounts WHERE mobile = ?");
  query->bind(1, mobile);
  if (!query->executeStep()) return std::nullopt;
  return query->getColumn(0).getInt64();
}

void Accounts::remember(int64_t account, const std::string& address) {
  const Store::Use remember(store_, "INSERT OR REPLACE INTO sign_ins VALUES (?, ?, ?)");
  remember->bind(1, account);
  remember->bind(2, address);
  remember->bind(3, clock_.seconds());
  remember->exec();
  const Store::Use forget(store_,
                          "DELETE FROM sign_ins WHERE account = ?1 AND address NOT IN "
                          "(SELECT address FROM sign_ins WHERE account = ?1 ORDER BY last DESC, rowid DESC "
                          "LIMIT ?2)");
  forget->bind(1, account);
  forget->bind(2, kKnownAddresses);
  forget->exec();
}

Reply Accounts::signIn(int64_t account, const std::string& address) {
  remember(account, address);
  const std::string token = newToken();
  const Store::Use insert(store_, "INSERT INTO tokens VALUES (?, ?, ?)");
  insert->bind(1, hashToken(token));
  insert->bind(2, account);
  insert->bind(3, clock_.seconds() + kTokenLife);
  insert->exec();
  const Store::Use forget(store_,
                          "DELETE FROM tokens WHERE rowid IN (SELECT rowid FROM tokens WHERE account = ? "
                          "ORDER BY expires DESC, rowid DESC LIMIT -1 OFFSET ?)");
  forget->bind(1, account);
  forget->bind(2, kKeptTokens);
  forget->exec();
  return formSuccess({{"token", token}});
}

Reply Accounts::sendCode(const std::string& purpose, const std::string& mobile, const std::string& address,
                         std::optional<int64_t> account) {
  const int64_t now = clock_.seconds();
  const std::string fromHere = challengeKey(purpose, mobile, address);
  const bool owners = account && hasSignedInFrom(*account, address);
  if (const int64_t wait = std::max({codesPerNumberFromAnAddress_.waitFor(fromHere, now),
                                     address.empty() ? 0 : codesPerAddress_.waitFor(address, now),
                                     !account || owners ? 0 : codesPerNumber_.waitFor(mobile, now)})) {
    return tryLater(wait);
  }
  codesPerNumberFromAnAddress_.use(fromHere, now, address);
  if (!address.empty()) codesPerAddress_.use(address, now);
  if (account) codesPerNumber_.use(mobile, now, address);
  const std::string code = newVerificationCode();
  challenge(fromHere, code, address, owners ? Keeping::Stays : Keeping::MayGiveWay);
  if (sendCode_) sendCode_(mobile, code);
  return formSuccess();
}

std::string Accounts::challengeKey(const std::string& purpose, const std::string& mobile,
                                   const std::string& address) {
  return purpose + mobile + "@" + address;
}

void Accounts::challenge(const std::string& key, const std::string& answer, const std::string& address,
                         Keeping keeping) {
  const int64_t now = clock_.seconds();
  challenges_.forget(now);
  challenges_.keep(key, now + kChallengeLife, address, keeping) = {answer, kGuesses};
}

std::optional<Reply> Accounts::answer(const std::string& purpose, const std::string& mobile,
                                      const std::string& address, const std::string& guess) {
  challenges_.forget(clock_.seconds());
  const std::string key = challengeKey(purpose, mobile, address);
  Challenge* open = challenges_.find(key);
  const bool right = open && open->answer == guess;
  if (open && (right || --open->guessesLeft == 0)) challenges_.erase(key);
  if (right) return std::nullopt;
  return formFailure("sandboxWrongCode");
}

}  // namespace dw::sandbox
