#pragma once

#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "sandbox/Secrets.h"
#include "sandbox/Server.h"
#include "sandbox/Throttle.h"

namespace dw::sandbox {

class Form;
class Store;

/// The account service: registration by mobile number, sign-in, tokens and password reset.
class Accounts {
 public:
  struct Account {
    int64_t id = 0;
    std::string username;
  };

  Accounts(Store& store, const Clock& clock, const Server::Options& options);

  /// Nothing for a path that is not the service's.
  std::optional<Reply> handle(const Request& request);
  static bool hashesPassword(std::string_view path);
  /// The account that a sign-in names, and whether its address has signed in to it before.
  Whose whose(const Request& request) const;
  std::optional<Account> accountOf(const std::string& token) const;
  void setUnlocked(Server::Unlocked unlocked);

 private:
  /// A verification code or a reset ticket: good for one use, a few minutes and a few guesses.
  struct Challenge {
    std::string answer;
    int guessesLeft = 0;
  };

  Reply login(const Form& form, const std::string& address);
  Reply sendRegistrationCode(const Form& form, const std::string& address);
  Reply registerAccount(const Form& form, const std::string& address);
  Reply sendResetCode(const Form& form, const std::string& address);
  Reply validateResetCode(const Form& form, const std::string& address);
  Reply resetPassword(const Form& form, const std::string& address);
  Reply refresh(const std::string& token);
  Reply certify(const std::string& token) const;

  /// By its number when the identifier folds to one, else by its name.
  std::optional<int64_t> find(const std::string& usernameOrMobile) const;
  std::optional<int64_t> accountWithMobile(const std::string& mobile) const;
  /// By the `nameKey` of its name.
  std::optional<int64_t> accountNamed(const std::string& key) const;
  /// Signs in from the address, which the account then knows as its owner's.
  Reply signIn(int64_t account, const std::string& address);
  bool hasSignedInFrom(int64_t account, const std::string& address) const;
  /// Keeps the address among the account's latest few.
  void remember(int64_t account, const std::string& address);
  /// `account` is the number's, when it has one.
  Reply sendCode(const std::string& purpose, const std::string& mobile, const std::string& address,
                 std::optional<int64_t> account = std::nullopt);
  /// Codes and tickets are the asking address's: another's guesses never reach them.
  static std::string challengeKey(const std::string& purpose, const std::string& mobile,
                                  const std::string& address);
  /// One given to an account's own address stays however many strangers ask for theirs.
  void challenge(const std::string& key, const std::string& answer, const std::string& address,
                 Keeping keeping);
  /// Nothing when the guess is right; otherwise the refusal.
  std::optional<Reply> answer(const std::string& purpose, const std::string& mobile,
                              const std::string& address, const std::string& guess);
  std::optional<std::string> passwordHashOf(int64_t account) const;
  void migrate();

  Store& store_;
  const Clock& clock_;
  HashEffort effort_;
  decltype(Server::Options::sendCode) sendCode_;
  Expiring<Challenge> challenges_;
  Server::Unlocked unlocked_ = [](const std::function<void()>& work) { work(); };
  Allowance codesPerNumber_;
  Allowance codesPerNumberFromAnAddress_;
  Allowance codesPerAddress_;
  Throttle failedLoginsByAccountFromAnAddress_;
  Allowance failedLoginsByAccount_;
  Throttle failedLoginsByAddress_;
};

}  // namespace dw::sandbox
