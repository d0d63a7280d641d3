/*
 * Exercises the sandbox's accounts by sending forms for codes, sign-ups, sign-ins, resets and
 * token refreshes, and checking the JSON replies. The fixture's helpers chain the steps in the
 * order that the service needs: a code is asked for, then spent, and only then is there a token or
 * a reset ticket to use. Time stands still until a test advances the clock, so waits and limits
 * can be counted exactly. The address of a request matters as much as its form, since codes, waits
 * and the owner's standing hang on it. The last test copies a store's files at each commit.
 */
#include <SQLiteCpp/SQLiteCpp.h>
#include <malloc.h>
#include <sqlite3.h>

#include <nlohmann/json.hpp>

#include <atomic>
#include <chrono>
#include <future>
#include <latch>
#include <mutex>
#include <set>
#include <thread>

#include "bench/Measures.h"
#include "core/Files.h"
#include "core/Strings.h"
#include "sandbox/Accounts.h"
#include "sandbox/Context.h"
#include "tests/sandbox/Client.h"

namespace dw::sandbox {
namespace {

/// Every byte of the text escaped, as a form carries it.
std::string encoded(std::string_view text) {
  std::string escaped;
  // Bytes are read as unsigned, so U+3000, which is E3 80 80 in UTF-8, becomes %E3%80%80.
  for (const unsigned char byte : text) escaped += fmt::format("%{:02X}", byte);
  return escaped;
}

// The number 13800000000 in full-width digits, as an input method may type it.
constexpr const char* kWideNumber = "\uff11\uff13\uff18\uff10\uff10\uff10\uff10\uff10\uff10\uff10\uff10";

// lastCode holds the code that was sent last, to whichever number, so a test that lets others ask
// in between must copy its own code first.
class AccountsTest : public SandboxTest {
 protected:
  // No address is given, so these requests count as coming from the address "", and signUp makes
  // that the first one the account knows.
  nlohmann::json call(const std::string& action, const std::string& form, const std::string& token = "") {
    return nlohmann::json::parse(
        server.handle({"/account/user/" + action, {{"authorization", token}}, form}).body);
  }
  /// The message of the reply to a form from that address: "" for a success.
  std::string from(const std::string& address, const std::string& action, const std::string& form) {
    // value() supplies "" where the reply has no message, so one result serves both to test for
    // success and to tell refusals apart.
    return nlohmann::json::parse(server.handle({"/account/user/" + action, {}, form, address}).body)
        .value("message", "");
  }
  /// The reset ticket that the latest code buys that address.
  std::string ticketFor(const std::string& address, const std::string& mobile) {
    // A code belongs to a number and to its asker, so the address must be the one that asked, with
    // no other code sent since. A refusal yields an empty ticket.
    const Request validate{
        "/account/user/vacode/validate", {}, "mobile=" + mobile + "&vacode=" + lastCode, address};
    return nlohmann::json::parse(server.handle(validate).body).value("tempTicket", "");
  }
  bool accepts(const std::string& action, const std::string& form) { return call(action, form)["code"] == 0; }

  // Asks for a code and spends it at once. Name and password go into the form as they stand, so
  // they must already be escaped: p%20w%26 is the password "p w&". A refused registration returns
  // "", but a refused code fails the test, so the number must be free to get one.
  std::string signUp(const std::string& name = "ann", const std::string& mobile = "13800000000",
                     const std::string& password = "p%20w%26") {
    EXPECT_TRUE(accepts("vacode/register", "countryCode=%2B86&mobile=" + mobile));
    return call("register",
                fmt::format("mobile={}&username={}&password={}&vacode={}", mobile, name, password, lastCode))
        .value("token", "");
  }
};

TEST_F(AccountsTest, RegistersSignsInAndStaysSignedIn) {
  const std::string token = signUp();
  EXPECT_TRUE(accepts("login", "identifier=ann&password=p%20w%26"));
  // The fields come in the other order and the space is written as +, which a form decodes just as
  // it does %20.
  EXPECT_TRUE(accepts("login", "password=p+w%26&identifier=13800000000"));
  EXPECT_FALSE(accepts("login", "identifier=ann&password=p%20w"));
  // Decodes to ' OR 1=1--, which has to be compared as plain text and so names no account.
  EXPECT_FALSE(accepts("login", "identifier=%27%20OR%201%3D1--&password=p%20w%26"));
  EXPECT_FALSE(accepts("vacode/register", "mobile=13800000000"));
  EXPECT_EQ(signUp("ann", "13911111111"), "") << "the name is taken";

  const auto certificate = call("certification/fetch", "", token);
  EXPECT_EQ(certificate["code"], 0);
  EXPECT_FALSE(certificate.contains("antiIndulgence"));
  // Two refreshes 29 days apart bring the same token to day 58, although 31 days without one end
  // it further down: each refresh starts its time again.
  for (int month = 0; month < 2; ++month) {
    clock.advance(29 * kSecondsPerDay);
    EXPECT_EQ(call("refresh/token", "", token)["token"], token);
  }
  EXPECT_TRUE(call("refresh/token", "", "forged").contains("error"));
  clock.advance(31 * kSecondsPerDay);
  EXPECT_TRUE(call("refresh/token", "", token).contains("error"));
}

TEST_F(AccountsTest, AMessageIsInTheLanguageThatTheRequestNamesElseInTheSandboxsOwn) {
  const std::string chinese = "请输入正确的手机号", english = "That is not a mobile number";
  // In the third case fr is passed over and zh-CN wins despite its lower weight; in the last
  // nothing named is known, so the sandbox's own language decides.
  const struct {
    std::string_view own;
    std::string header;
    std::string expected;
  } cases[] = {
      {"ch", "", chinese},
      {"ch", "en-GB,en;q=0.9", english},
      {"ch", "fr, zh-CN;q=0.5", chinese},
      {"en", "zh-CN", chinese},
      {"en", "zh", chinese},
      {"en", "fr", english},
  };
  for (const auto& [own, tags, expected] : cases) {
    SCOPED_TRACE(tags);
    stringStore().setLanguage(own);
    // x is no mobile number, so the server has to answer with a message, whose language can then
    // be checked.
    const Request request{"/account/user/vacode/register", {{"accept-language", tags}}, "mobile=x"};
    EXPECT_EQ(nlohmann::json::parse(server.handle(request).body).value("message", ""), expected);
    // The request's language holds for its own reply only. Left set, it would decide the messages
    // of later requests.
    EXPECT_EQ(stringStore().getLanguage(), own);
  }
}

TEST_F(AccountsTest, SignInsThatOverlapKeepTheirOwnLanguages) {
  signUp();
  stringStore().setLanguage("ch");
  // As the front does: the hash lets go of the turn. The first try's hash ends while the second's runs.
  std::mutex turn;
  std::atomic<int> hashes = 0;
  // Neither hash starts until both sign-ins have come this far, so the two requests surely
  // overlap.
  std::latch bothHashing(2);
  std::promise<void> firstAnswered;
  const std::shared_future<void> firstDone = firstAnswered.get_future().share();
  server.setUnlocked([&](const std::function<void()>& work) {
    // The first to arrive hashes and answers in full while the second waits for firstDone. When
    // the second goes on, the first request has already ended, and the second must still answer in
    // its own language.
    const bool first = hashes++ == 0;
    turn.unlock();
    bothHashing.arrive_and_wait();
    if (!first) firstDone.wait();
    work();
    turn.lock();
  });
  const auto signIn = [&](std::string tags, std::string& message) {
    const Request request{
        "/account/user/login", {{"accept-language", tags}}, "identifier=ann&password=guess"};
    // Held across handle, as the callback expects: it unlocks this same mutex on the same thread
    // and takes it again before handle goes on.
    std::unique_lock lock(turn);
    message = nlohmann::json::parse(server.handle(request).body).value("message", "");
  };
  std::string english, chinese;
  std::thread first([&] {
    signIn("en", english);
    firstAnswered.set_value();
  });
  while (hashes == 0) std::this_thread::yield();
  // Started only once the first has entered its hash, so it is certain which thread plays which
  // part.
  std::thread second([&] { signIn("zh-CN", chinese); });
  first.join();
  second.join();
  // The callback refers to locals of this test and must be gone before they are.
  server.setUnlocked({});
  EXPECT_EQ(english, "Wrong account or password");
  EXPECT_EQ(chinese, "账号或密码错误");
  EXPECT_EQ(stringStore().getLanguage(), "ch");
}

TEST_F(AccountsTest, ACodeServesOneNumberForAFewMinutesAndGuesses) {
  const auto registers = [&](const std::string& mobile, const std::string& code) {
    return accepts("register", "username=bob&password=x&mobile=" + mobile + "&vacode=" + code);
  };
  // No code was asked for yet, and an empty one must not pass for it.
  EXPECT_FALSE(registers("12345", ""));
  accepts("vacode/register", "mobile=12345");
  EXPECT_FALSE(registers("54321", lastCode));
  for (int guess = 0; guess < 5; ++guess) EXPECT_FALSE(registers("12345", "guess"));
  // This is the right code, refused because five wrong guesses have spent it.
  EXPECT_FALSE(registers("12345", lastCode));
  // A number has to wait a minute between two codes.
  clock.advance(kSecondsPerMinute);
  accepts("vacode/register", "mobile=12345");
  // Eleven minutes are more than a code lasts; the one asked for afterwards is used at once and
  // works.
  clock.advance(11 * kSecondsPerMinute);
  EXPECT_FALSE(registers("12345", lastCode));
  accepts("vacode/register", "mobile=12345");
  EXPECT_TRUE(registers("12345", lastCode));
}

TEST_F(AccountsTest, ANumberGetsAFewCodesAnHourAndWrongGuessesLockOnlyTheCode) {
  signUp();
  const std::string wrong = MY_STRING("sandboxWrongCode");
  const auto ask = [&] { return call("vacode/login", "mobile=13800000000").value("message", ""); };
  const auto guess = [&](const std::string& code) {
    return call("vacode/validate", "mobile=13800000000&vacode=" + code).value("message", "");
  };
  EXPECT_EQ(ask(), "");
  EXPECT_EQ(ask(), MY_STRING("sandboxTryLater", 1)) << "a minute apart";
  // Wrong guesses spend a code, and the number still gets the next one.
  for (int code = 0; code < 2; ++code) {
    // Copied before the next ask sends a new code and overwrites lastCode.
    const std::string right = lastCode;
    for (int guesses = 0; guesses < 5; ++guesses) EXPECT_EQ(guess("x"), wrong);
    EXPECT_EQ(guess(right), wrong) << "five guesses spend a code";
    clock.advance(kSecondsPerMinute);
    EXPECT_EQ(ask(), "");
  }
  EXPECT_EQ(guess(lastCode), "");
  clock.advance(kSecondsPerMinute);
  // The asks that succeeded came at minutes 0, 1 and 2, and it is now minute 3, so the first of
  // them leaves the hour in 60 - 3 = 57 minutes.
  EXPECT_EQ(ask(), MY_STRING("sandboxTryLater", 57)) << "three an hour";
}

TEST_F(AccountsTest, StrangersNeitherSpendNorStarveTheOwnersCodes) {
  signUp();
  ASSERT_EQ(from("127.0.0.1", "login", "identifier=ann&password=p%20w%26"), "")
      << "the owner's usual address";
  const struct {
    const char* ask;
    const char* mobile;
    std::function<std::string(const std::string& address, const std::string& code)> use;
  } cases[] = {
      {"vacode/register", "13900000000",
       [&](const std::string& address, const std::string& code) {
         return from(address, "register", "mobile=13900000000&username=bob&password=x&vacode=" + code);
       }},
      {"vacode/login", "13800000000",
       [&](const std::string& address, const std::string& code) {
         return from(address, "vacode/validate", "mobile=13800000000&vacode=" + code);
       }},
  };
  for (const auto& [ask, mobile, use] : cases) {
    SCOPED_TRACE(ask);
    const std::string form = std::string("mobile=") + mobile;
    // Twenty addresses ask for the number every second, and one guesses ten times a second; the owner (of an
    // account, on its usual address) asks every five seconds until a code comes, and uses it after two
    // minutes more of this.
    std::string owners;
    // Stays -1 if no code ever comes, which the first check after the loop catches.
    int64_t waited = -1;
    // Strangers go first in each second, so the owner never gains by asking before them. The loop
    // runs on once the owner has a code, and that code must outlive the asks and guesses of the
    // seconds that remain.
    for (int64_t second = 0; second < 180; ++second, clock.advance(1)) {
      for (int stranger = 0; stranger < 20; ++stranger) from(fmt::format("127.0.1.{}", stranger), ask, form);
      for (int guess = 0; guess < 10; ++guess) use("127.0.0.9", fmt::format("{:06}", guess));
      if (owners.empty() && second % 5 == 0 && from("127.0.0.1", ask, form).empty()) {
        // Taken at once, since the next code sent to a stranger overwrites lastCode.
        owners = lastCode;
        waited = second;
      }
    }
    EXPECT_GE(waited, 0);
    EXPECT_LE(waited, 2 * kSecondsPerMinute);
    // Tried from the wrong address first: that failure must leave the code usable for the owner
    // right after it.
    EXPECT_EQ(use("127.0.0.9", owners), MY_STRING("sandboxWrongCode")) << "a code is its asker's";
    EXPECT_EQ(use("127.0.0.1", owners), "");
    // The next case uses the same addresses, so their hourly counts have to run out first.
    clock.advance(kSecondsPerHour);
  }
}

TEST_F(AccountsTest, OneAddressGetsTenCodesAnHourOverAnyNumbers) {
  for (int number = 0; number < 10; ++number)
    EXPECT_EQ(from("127.0.0.9", "vacode/register", fmt::format("mobile=1390000000{}", number)), "");
  // All ten codes were sent in the same second, so the wait is the full hour. The refused ask
  // leaves the number free for another address.
  EXPECT_EQ(from("127.0.0.9", "vacode/register", "mobile=13911111111"), MY_STRING("sandboxTryLater", 60));
  EXPECT_EQ(from("127.0.0.1", "vacode/register", "mobile=13911111111"), "");
}

TEST_F(AccountsTest, AStrangersFailedSignInsSlowTheStrangerAndNeverTheOwner) {
  signUp();
  const std::string wrong = MY_STRING("sandboxWrongPassword");
  int strangerRefused = 0;
  // One wrong try a second, by name and by number, for a minute and a half.
  for (int second = 0; second < 90; ++second) {
    // Name and number alternate, yet both add to one count for this address and account.
    const std::string tried =
        from("127.0.0.9", "login",
             std::string("identifier=") + (second % 2 ? "ann" : "13800000000") + "&password=guess");
    if (tried != wrong) ++strangerRefused;
    // The owner succeeds every second, and that must not clear the stranger's count either.
    EXPECT_EQ(from("127.0.0.1", "login", "identifier=ann&password=p%20w%26"), "") << second;
    clock.advance(1);
  }
  // Tries are answered at seconds 0 to 4 and then at 5, 7, 11, 19, 35 and 67. The next would be at
  // 131, past the end, so 11 are answered and 79 refused.
  EXPECT_EQ(strangerRefused, 90 - 5 - 6) << "five free tries, then 1, 2, 4, 8, 16 and 32 s apart";
  EXPECT_EQ(from("127.0.0.2", "login", "identifier=ann&password=guess"), wrong)
      << "another address starts afresh";
}

TEST_F(AccountsTest, TheAccountsCeilingHoldsBackNewAddressesAndNeverTheOwners) {
  signUp();
  const std::string right = "&password=p%20w%26";
  ASSERT_EQ(from("127.0.0.1", "login", "identifier=ann" + right), "") << "the owner's usual address";
  // Five wrong passwords from each of twenty addresses, by name and by number.
  for (int guess = 0; guess < 100; ++guess) {
    // guess / 5 gives each address five tries, as many as are free of a wait, so all 100 are
    // answered as wrong passwords and add up on the account.
    EXPECT_EQ(from(fmt::format("127.0.1.{}", guess / 5), "login",
                   std::string("identifier=") + (guess % 2 ? "ann" : "13800000000") + "&password=guess"),
              MY_STRING("sandboxWrongPassword"));
  }
  // The clock has not moved since the guesses, so the whole hour is left.
  const std::string later = MY_STRING("sandboxTryLater", 60);
  // Each case uses the right password, so the address alone decides: one that signed in or
  // registered before passes the ceiling, by name and by number.
  const struct {
    const char* address;
    const char* identifier;
    std::string expected;
  } cases[] = {
      {"127.0.0.1", "ann", ""},
      {"127.0.0.1", "13800000000", ""},
      {"", "ann", ""},  // where it registered
      {"127.0.2.1", "ann", later},
      {"127.0.2.1", "13800000000", later},
      {"127.0.1.0", "ann", later},  // a guesser is no owner
  };
  for (const auto& [address, identifier, expected] : cases) {
    SCOPED_TRACE(fmt::format("{} from {}", identifier, address));
    EXPECT_EQ(from(address, "login", std::string("identifier=") + identifier + right), expected);
  }
  clock.advance(kSecondsPerHour);
  EXPECT_EQ(from("127.0.2.1", "login", "identifier=ann" + right), "") << "the ceiling lasts an hour";
  EXPECT_EQ(from("127.0.0.9", "login", "identifier=ann" + right), "") << "and nobody is known after it";
}

TEST_F(AccountsTest, AfterAResetOnlyTheAddressThatHadTheCodeIsTheOwners) {
  signUp();
  ASSERT_EQ(from("127.0.0.1", "login", "identifier=ann&password=p%20w%26"), "");
  ASSERT_EQ(from("127.0.0.2", "vacode/login", "mobile=13800000000"), "");
  const std::string ticket = ticketFor("127.0.0.2", "13800000000");
  ASSERT_EQ(from("127.0.0.2", "reset/password", "mobile=13800000000&newPassword=new&tempTicket=" + ticket),
            "");
  // A hundred failures reach the account's ceiling. Under it only known addresses get through,
  // which shows whom the account still knows.
  for (int guess = 0; guess < 100; ++guess)
    from(fmt::format("127.0.1.{}", guess / 5), "login", "identifier=ann&password=guess");
  const std::string later = MY_STRING("sandboxTryLater", 60);
  const std::pair<const char*, std::string> cases[] = {{"127.0.0.2", ""}, {"127.0.0.1", later}, {"", later}};
  for (const auto& [address, expected] : cases) {
    SCOPED_TRACE(address);
    EXPECT_EQ(from(address, "login", "identifier=ann&password=new"), expected);
  }
}

TEST_F(AccountsTest, TriesThatHashAtTheSameTimeAreCountedBeforeTheirHash) {
  signUp();
  int hashed = 0;
  // Each try arrives while the one before it hashes, as sixteen at once would.
  server.setUnlocked([&](const std::function<void()>& work) {
    // The nested call runs before this try's own hash. Five tries get in and the sixth is refused
    // without a hash, which ends the nesting with hashed at 5. If tries were counted only after
    // their hash, the nesting would go on to 16, where this condition stops it.
    if (++hashed < 16) call("login", "identifier=ann&password=guess");
    work();
  });
  call("login", "identifier=ann&password=guess");
  server.setUnlocked({});
  EXPECT_EQ(hashed, 5);
}

TEST_F(AccountsTest, FailedSignInsWaitEverLongerAndOnlyForThatAccount) {
  signUp();
  signUp("bob", "13900000000");
  const std::string wrong = MY_STRING("sandboxWrongPassword");
  const auto signIn = [&](const std::string& name, const std::string& password) {
    return call("login", "identifier=" + name + "&password=" + password).value("message", "");
  };
  for (int attempt = 0; attempt < 5; ++attempt) EXPECT_EQ(signIn("ann", "guess"), wrong);
  // The wait is one second, but the text counts minutes and rounds up, so it says 1 here and for
  // the longer wait below.
  EXPECT_EQ(signIn("ann", "p%20w%26"), MY_STRING("sandboxTryLater", 1)) << "not even the right one";
  EXPECT_EQ(signIn("ANN", "p%20w%26"), MY_STRING("sandboxTryLater", 1)) << "names are compared folded";
  EXPECT_EQ(signIn("13800000000", "p%20w%26"), MY_STRING("sandboxTryLater", 1)) << "one count an account";
  EXPECT_EQ(signIn("bob", "p%20w%26"), "");
  clock.advance(1);
  // This sixth failure comes after the wait of 1 second and sets one of 2: a second later the
  // right password is still refused, and after another it passes.
  EXPECT_EQ(signIn("ann", "guess"), wrong);
  clock.advance(1);
  EXPECT_EQ(signIn("ann", "p%20w%26"), MY_STRING("sandboxTryLater", 1)) << "twice as long";
  clock.advance(1);
  EXPECT_EQ(signIn("ann", "p%20w%26"), "");
  EXPECT_EQ(signIn("ann", "guess"), wrong) << "a success starts afresh";
  EXPECT_EQ(signIn("ann", "p%20w%26"), "");
}

TEST_F(AccountsTest, AnIdentifierLongerThanAnyNameIsNobodysAndCostsNothing) {
  signUp();
  // Names are compared folded, and folding would have to change every one of these capitals.
  const std::string huge(8'000'000, 'A');
  // Each beside the same form with the text in a field that nobody reads, which costs only its decoding.
  const struct {
    const char* action;
    std::string form;
    std::string ignored;
  } cases[] = {
      {"login", "identifier=" + huge + "&password=p%20w%26", "identifier=bob&password=p%20w%26&x=" + huge},
      {"register", "username=bob&password=x&vacode=1&mobile=" + huge,
       "username=bob&password=x&vacode=1&mobile=13911111111&x=" + huge},
  };
  for (const auto& [action, form, ignored] : cases) {
    SCOPED_TRACE(action);
    std::string message, usual;
    const double cost = leastCpuMilliseconds([&] { message = call(action, form).value("message", ""); });
    const double baseline = leastCpuMilliseconds([&] { usual = call(action, ignored).value("message", ""); });
    EXPECT_EQ(message, usual) << "refused as any identifier that is nobody's";
    // Both forms are about equally long and cost much the same to decode, so a factor of 3 leaves
    // room for noise but not for heavy work on the huge identifier.
    EXPECT_LT(cost, 3 * baseline) << "the server's turn is held for no one";
  }
  EXPECT_TRUE(accepts("login", "identifier=ann&password=p%20w%26"));
}

TEST_F(AccountsTest, StrangersFromFreshAddressesFillNoMoreThanABoundOfMemory) {
  constexpr int kKept = 128;
  // A server of its own with short tables, so that a few thousand requests are enough to go past
  // their bound.
  Server small(data, clock, {.keysKept = kKept});
  // Each a kilobyte of a character that NFKC makes eleven times as long.
  std::string ligatures;
  while (ligatures.size() + 3 <= 1024) ligatures += "%EF%B7%BA";
  const struct {
    const char* what;
    int perAddress;
    const char* action;
    std::function<std::string(int request)> form;
  } cases[] = {
      {"sign-ins for names of nobody", 20, "login",
       [&](int request) { return fmt::format("identifier={}{}&password=x", request, ligatures); }},
      {"codes for new numbers", 10, "vacode/register",
       [](int request) { return fmt::format("mobile=137{:08}", request); }},
  };
  for (const auto& [what, perAddress, action, form] : cases) {
    SCOPED_TRACE(what);
    int request = 0;
    // request runs on from one call to the next, so the second round brings names, numbers and
    // addresses that the first did not use.
    const auto attack = [&](int requests) {
      for (const int end = request + requests; request < end; ++request) {
        const int address = request / perAddress;
        // Sign-in request 5120, the first of the second round, comes from address 5120 / 20 = 256,
        // written 10.0.1.0.
        small.handle({std::string("/account/user/") + action,
                      {},
                      form(request),
                      fmt::format("10.{}.{}.{}", address / 65536, address / 256 % 256, address % 256)});
      }
    };
    // 2 * 128 * 20 = 5120 requests for the sign-ins and 2560 for the codes, in both cases from 256
    // addresses.
    const int requests = 2 * kKept * perAddress;  // past every table's bound
    attack(requests);
    // Measured only after the first round has filled the tables, so that their growth up to the
    // bound isn't counted.
    const size_t filled = mallinfo2().uordblks;
    attack(requests);
    // Signed, since less may be in use than before, and an unsigned difference would then wrap
    // round to a huge number.
    const auto grown = static_cast<int64_t>(mallinfo2().uordblks) - static_cast<int64_t>(filled);
    // For the sign-ins this allows 5120 * 16 = 81920 bytes in all, far less than keeping even one
    // name for each request.
    EXPECT_LT(grown, requests * 16) << "bytes, where a request used to keep a kilobyte or more";
  }
}

// A table of counts that fresh addresses have filled, one key each, still counts whoever comes next, and an
// owner's code or ticket stays in it whoever comes after.
TEST_F(AccountsTest, AFullCountStillCountsAndKeepsTheOwnersCodes) {
  constexpr int kKept = 8;
  std::string code;
  Server small(data, clock,
               {.sendCode = [&](const auto&, const auto& sent) { code = sent; }, .keysKept = kKept});
  // Hides the fixture's helper of the same name, which talks to the other server, and returns the
  // whole reply instead of its message.
  const auto from = [&](const std::string& address, const std::string& action, const std::string& form) {
    return nlohmann::json::parse(small.handle({"/account/user/" + action, {}, form, address}).body);
  };
  ASSERT_EQ(from("127.0.0.1", "vacode/register", "mobile=13800000000")["code"], 0);
  ASSERT_EQ(
      from("127.0.0.1", "register", "mobile=13800000000&username=ann&password=pw&vacode=" + code)["code"], 0);
  int fresh = 0;
  const auto strangersFill = [&] {
    // Nine addresses, one more than the bound of 8. fresh runs on, so each filling brings
    // addresses and numbers not seen before.
    for (const int end = fresh + kKept + 1; fresh < end; ++fresh) {
      const std::string address = fmt::format("127.0.5.{}", fresh);
      from(address, "login", "identifier=ann&password=guess");
      from(address, "vacode/register", fmt::format("mobile=1370000{:04}", fresh));
    }
  };
  strangersFill();
  int slowed = 0;
  for (int guess = 0; guess < 80; ++guess) {
    const std::string address = guess % 2 ? "127.0.6.1" : "127.0.6.2";
    if (from(address, "login", "identifier=ann&password=guess").value("message", "") !=
        MY_STRING("sandboxWrongPassword"))
      ++slowed;
  }
  // The clock stands still, so no wait ends: of its 40 tries each address has 5 answered and 35
  // refused, which makes 70.
  EXPECT_EQ(slowed, 80 - 2 * 5) << "each has its four free tries and one more, then waits";

  // Lets the waits and counts from the guesses run out, so that they don't get in the way of the
  // owner's code.
  clock.advance(kSecondsPerDay);
  strangersFill();
  ASSERT_EQ(from("127.0.0.1", "vacode/login", "mobile=13800000000")["code"], 0);
  // Copied because strangersFill asks for codes as well, and each one sent overwrites code.
  const std::string owners = code;
  // A filling comes between asking and validating, and another between validating and resetting,
  // so the code and the ticket each have to survive one.
  strangersFill();
  const auto ticket = from("127.0.0.1", "vacode/validate", "mobile=13800000000&vacode=" + owners);
  ASSERT_EQ(ticket["code"], 0) << "the owner's code stayed";
  strangersFill();
  EXPECT_EQ(from("127.0.0.1", "reset/password",
                 "mobile=13800000000&newPassword=new&tempTicket=" +
                     ticket["tempTicket"].get<std::string>())["code"],
            0)
      << "and its ticket";
}

// However many addresses ask, a number gets one text a minute from those that never signed in to its account;
// the owner's address gets its code at once.
TEST_F(AccountsTest, ANumberGetsOneTextAMinuteFromStrangers) {
  int texts = 0;
  // Counts the texts that really go out; the strangers' replies are not looked at below.
  Server counted(data, clock, {.sendCode = [&](const auto&, const auto& code) {
                   ++texts;
                   lastCode = code;
                 }});
  const auto from = [&](const std::string& address, const std::string& action, const std::string& form) {
    return nlohmann::json::parse(counted.handle({"/account/user/" + action, {}, form, address}).body)
        .value("message", "");
  };
  ASSERT_EQ(from("127.0.0.1", "vacode/register", "mobile=13800000000"), "");
  ASSERT_EQ(from("127.0.0.1", "register", "mobile=13800000000&username=ann&password=pw&vacode=" + lastCode),
            "");
  for (int minute = 0; minute < 2; ++minute) {
    texts = 0;
    for (int address = 0; address < 200; ++address)
      from(fmt::format("127.0.{}.{}", 1 + address / 100, address % 100), "vacode/login",
           "mobile=13800000000");
    EXPECT_EQ(texts, 1) << "strangers, in minute " << minute;
    EXPECT_EQ(from("127.0.0.1", "vacode/login", "mobile=13800000000"), "") << "the owner, at once";
    EXPECT_EQ(texts, 2);
    clock.advance(kSecondsPerMinute);
  }
}

TEST_F(AccountsTest, TheLatestAddressesToSignInAreTheOwnersEvenInOneSecond) {
  signUp();
  // Makes the registration from "" older than the nine sign-ins, which then all fall in one
  // second.
  clock.advance(1);
  for (int address = 1; address <= 9; ++address)
    ASSERT_EQ(from(fmt::format("127.0.3.{}", address), "login", "identifier=ann&password=p%20w%26"), "");
  for (int guess = 0; guess < 100; ++guess)
    from(fmt::format("127.0.1.{}", guess / 5), "login", "identifier=ann&password=guess");
  const std::string later = MY_STRING("sandboxTryLater", 60);
  const std::pair<const char*, std::string> cases[] = {
      {"127.0.3.9", ""}, {"127.0.3.2", ""}, {"127.0.3.1", later}, {"", later}};
  for (const auto& [address, expected] : cases) {
    SCOPED_TRACE(address);
    EXPECT_EQ(from(address, "login", "identifier=ann&password=p%20w%26"), expected);
  }
}

// Signing in again and again, on one phone or on a few, keeps the newest few sign-ins valid and no more: a
// token in use is renewed, and stays among them.
TEST_F(AccountsTest, AnAccountKeepsTheTokensOfItsLatestSignInsOnly) {
  std::vector<std::string> tokens{signUp()};
  const auto signIn = [&] { tokens.push_back(call("login", "identifier=ann&password=p%20w%26")["token"]); };
  // With the one from signUp this makes 8 tokens, at positions 0 to 7.
  for (int again = 0; again < 7; ++again) signIn();
  clock.advance(1);
  // Refreshed a second later, token 0 counts as newer than tokens 1 to 7, although it was given
  // out first.
  ASSERT_FALSE(call("refresh/token", "", tokens[0]).contains("error"));
  for (int again = 0; again < 7; ++again) signIn();
  std::vector<bool> valid;
  for (const std::string& token : tokens)
    valid.push_back(!call("refresh/token", "", token).contains("error"));
  std::vector<bool> expected(tokens.size(), true);
  // Of 15 tokens, the second seven sign-ins pushed out 1 to 7. Token 0 and tokens 8 to 14 remain,
  // which is eight again.
  std::fill(expected.begin() + 1, expected.begin() + 8, false);
  EXPECT_EQ(valid, expected);
}

TEST_F(AccountsTest, AResetEndsTheGameSessionOnEveryPath) {
  Client ann(server, "");
  ann.head.set_token(signUp());
  const std::string session = ann.registerAs("Ann").userinfocommand().user().session();
  // The payment is refused either way, and the message tells how far it got: a live session
  // reaches the product, while an ended one is told to sign in again.
  const auto pay = [&] {
    return nlohmann::json::parse(
               server.handle({"/sandbox/pay", {}, "productId=none&session=" + session}).body)
        .value("message", "");
  };
  EXPECT_EQ(pay(), MY_STRING("sandboxNotForSale"));

  ASSERT_TRUE(accepts("vacode/login", "mobile=13800000000"));
  const std::string ticket = call("vacode/validate", "mobile=13800000000&vacode=" + lastCode)["tempTicket"];
  ASSERT_TRUE(accepts("reset/password", "mobile=13800000000&newPassword=new&tempTicket=" + ticket));
  EXPECT_EQ(pay(), MY_STRING("sandboxSignInAgain"));
}

TEST_F(AccountsTest, InvisibleAndLookAlikeNamesAreRefused) {
  ASSERT_NE(signUp("Ann"), "");
  // Blank and invisible characters are refused, and so is whatever folds to the taken Ann, such as
  // capitals or full-width letters. U+0410 is a Cyrillic letter and makes another name. The spaces
  // around Bob are cut off, not refused.
  const struct {
    const char* name;
    bool accepted;
  } cases[] = {
      {"\u3000\u3000", false}, {"\u00a0", false}, {"\u200b", false},
      {"a\u202eb", false},     {"ab\x7f", false}, {"Ann ", false},
      {"Ann\u200b", false},    {"ANN", false},    {"\uff21\uff4e\uff4e", false},
      {"\u0410nn", true},      {" Bob ", true},
  };
  for (int number = 0; const auto& [name, accepted] : cases) {
    SCOPED_TRACE(name);
    // A fresh number for each case, so that a taken number can't be the reason for a refusal.
    const std::string mobile = fmt::format("1390000{:04}", number++);
    EXPECT_EQ(signUp(encoded(name), mobile).empty(), !accepted);
  }
  EXPECT_TRUE(accepts("login", "identifier=Bob&password=p%20w%26")) << "kept trimmed";
}

// Whose a sign-in is decides whose line it waits in: one for an account, however it is named.
TEST_F(AccountsTest, ASignInIsItsAccountsByNameOrNumberAndItsOwnersOnceItsAddressSignedIn) {
  signUp();
  signUp("bob", "13900000000");
  const auto whose = [&](const std::string& address, const std::string& identifier,
                         const std::string& path = "/account/user/login") {
    // Escaped because the identifiers below hold spaces and full-width digits.
    return server.whose({path, {}, "password=x&identifier=" + encoded(identifier), address});
  };
  const std::string ann = whose("127.0.0.1", "ann").account;
  // Capitals, a space in front, the number and the number in full width all have to lead to the
  // one key.
  for (const char* identifier : {"ANN", " ann", "13800000000", kWideNumber}) {
    SCOPED_TRACE(identifier);
    EXPECT_EQ(whose("127.0.0.1", identifier).account, ann);
  }
  // A sign-in for nobody, such as carol's, still gets a key of its own, while registering and
  // resetting a password get an empty one.
  const struct {
    const char* identifier;
    const char* path;
  } others[] = {{"bob", "/account/user/login"},
                {"carol", "/account/user/login"},
                {"13700000000", "/account/user/login"},
                {"ann", "/account/user/register"},
                {"ann", "/account/user/reset/password"}};
  std::set<std::string> keys{ann};
  for (const auto& [identifier, path] : others) {
    SCOPED_TRACE(fmt::format("{} {}", identifier, path));
    const std::string key = whose("127.0.0.1", identifier, path).account;
    EXPECT_EQ(key.empty(), std::string_view(path) != "/account/user/login");
    if (!key.empty()) {
      // insert reports false for a key that is already there, so two identifiers that shared a
      // line would fail here.
      EXPECT_TRUE(keys.insert(key).second) << "another account's line";
    }
  }
  EXPECT_EQ(whose("127.0.0.1", "bob").account, whose("127.0.0.1", "13900000000").account);

  EXPECT_FALSE(whose("127.0.0.1", "ann").owners);
  ASSERT_EQ(from("127.0.0.1", "login", "identifier=ann&password=guess"), MY_STRING("sandboxWrongPassword"));
  EXPECT_FALSE(whose("127.0.0.1", "ann").owners) << "a failed sign-in makes no owner";
  ASSERT_EQ(from("127.0.0.1", "login", "identifier=13800000000&password=p%20w%26"), "");
  // The sign-in was by number, yet the address is the owner's by name as well, since it is
  // remembered for the account and not for the identifier.
  for (const char* identifier : {"ann", "13800000000"}) EXPECT_TRUE(whose("127.0.0.1", identifier).owners);
  EXPECT_FALSE(whose("127.0.0.2", "ann").owners);
  EXPECT_FALSE(whose("127.0.0.1", "bob").owners) << "only of the account that it signed in to";
  EXPECT_FALSE(whose("127.0.0.1", "carol").owners);
}

TEST_F(AccountsTest, ANameThatIsANumberIsRefusedWhoeverHasTheNumber) {
  signUp();
  ASSERT_EQ(from("", "vacode/register", "mobile=13700000000"), "");
  // The last name mixes full-width and plain digits behind a space. Trimmed and folded it is
  // 13900000000, a number that has no account.
  for (const std::string name : {kWideNumber, "13800000000", "13900000000", " \uff11\uff13\uff1900000000"}) {
    SCOPED_TRACE(name);
    EXPECT_EQ(from("", "register",
                   "mobile=13700000000&password=x&vacode=" + lastCode + "&username=" + encoded(name)),
              MY_STRING("sandboxNameIsNumber"));
  }
  // signUp asks for another code for 13700000000, and that number got one just before.
  clock.advance(kSecondsPerMinute);
  EXPECT_NE(signUp("1234", "13700000000"), "") << "too short for anybody's number";
  EXPECT_NE(signUp("bob", "13900000000"), "") << "the number nobody had is its owner's";
}

// As an earlier file may hold them: a stranger's name that is the victim's number in full width, and one
// that is a number nobody had then.
TEST_F(AccountsTest, ANumberFindsOnlyItsOwnAccountWhateverNamesAnEarlierFileHolds) {
  start();
  // Each account has a password of its own, so a sign-in that succeeds tells which account it
  // opened.
  signUp("ann", "13800000000", "victim");
  signUp("mallory", "13700000000", "stranger");
  signUp("trudy", "13600000000", "other");
  // Written straight into the table, since registration refuses such names. username_key holds the
  // folded form, so mallory's now equals the number of ann's account.
  edit([](Context& context) {
    context.store.database().exec("UPDATE accounts SET username = '" + std::string(kWideNumber) +
                                  "', username_key = '13800000000' WHERE username = 'mallory';"
                                  "UPDATE accounts SET username = '13900000000', username_key = "
                                  "'13900000000' WHERE username = 'trudy'");
  });
  const std::string wrong = MY_STRING("sandboxWrongPassword");
  const auto signIn = [&](const std::string& identifier, const std::string& password) {
    return from("127.0.0.1", "login", "identifier=" + encoded(identifier) + "&password=" + password);
  };
  EXPECT_EQ(signIn("13800000000", "victim"), "");
  EXPECT_EQ(signIn("13800000000", "stranger"), wrong);
  EXPECT_EQ(signIn(kWideNumber, "victim"), "") << "a number typed in full width is that number";
  EXPECT_EQ(signIn(kWideNumber, "stranger"), wrong);
  EXPECT_EQ(signIn("13700000000", "stranger"), "") << "its own number still opens it";
  // An identifier that reads as a number is looked up among the numbers only, so trudy's name
  // doesn't open trudy's account.
  EXPECT_EQ(signIn("13900000000", "other"), wrong) << "nobody's number is nobody's";

  ASSERT_EQ(from("127.0.0.2", "vacode/login", "mobile=13800000000"), "");
  const std::string ticket = ticketFor("127.0.0.2", "13800000000");
  ASSERT_EQ(from("127.0.0.2", "reset/password", "mobile=13800000000&newPassword=new&tempTicket=" + ticket),
            "");
  EXPECT_EQ(signIn("ann", "new"), "") << "the reset reaches the account whose number got the code";
  // The account that merely bears the number as its name keeps its old password.
  EXPECT_EQ(signIn("13700000000", "stranger"), "");

  // The number counts as free although it is trudy's name, so whoever gets its code can register,
  // and from then on it finds that account.
  ASSERT_EQ(from("127.0.0.4", "vacode/register", "mobile=13900000000"), "");
  EXPECT_EQ(from("127.0.0.4", "register", "mobile=13900000000&password=x&username=carol&vacode=" + lastCode),
            "");
  EXPECT_EQ(signIn("13900000000", "x"), "") << "and the number that a name held is its owner's";
}

TEST_F(AccountsTest, AResetChangesThePasswordOnceAndSignsEveryoneOut) {
  const std::string token = signUp();
  const std::string reset = "mobile=13800000000&newPassword=new&tempTicket=";
  // No ticket was given out yet, and an empty one must not pass for it.
  EXPECT_FALSE(accepts("reset/password", reset));
  // Nobody registered this number, so there is no account to send a sign-in code for.
  EXPECT_FALSE(accepts("vacode/login", "mobile=99999"));
  ASSERT_TRUE(accepts("vacode/login", "mobile=13800000000"));
  const std::string ticket = call("vacode/validate", "mobile=13800000000&vacode=" + lastCode)["tempTicket"];

  EXPECT_TRUE(accepts("reset/password", reset + ticket));
  EXPECT_FALSE(accepts("reset/password", reset + ticket));
  EXPECT_TRUE(accepts("login", "identifier=ann&password=new"));
  EXPECT_FALSE(accepts("login", "identifier=ann&password=p%20w%26"));
  // A reset ends the tokens given out under the old password, even those that have time left.
  EXPECT_TRUE(call("refresh/token", "", token).contains("error"));
}

TEST_F(AccountsTest, OnlyItsTokenOpensAnAccountsPlayer) {
  Client ann(server, "");
  ann.head.set_token(signUp());
  EXPECT_EQ(ann.registerAs("Ann").head().account(), "ann");

  // These clients are given no token, and spelling the account's name or id opens nothing.
  for (const char* name : {"ann", "account:1", "1"}) EXPECT_EQ(errorOf(Client(server, name).login()), 1000);
  // Copies ann's client with all that it holds and changes the token alone, so the refusals below
  // rest on that.
  Client thief = ann;
  thief.head.set_token("forged");
  EXPECT_EQ(errorOf(thief.login()), 3031);
  EXPECT_EQ(errorOf(thief.refresh()), 3031);
  // The forged tries must leave the real client signed in.
  EXPECT_EQ(errorOf(ann.refresh()), 0);
}

/// What the accounts hold, without the times that move on.
std::string accountsIn(const Path& folder) {
  // Opening the folder lets SQLite recover what the copied write-ahead log holds as committed and
  // pass over the rest.
  Store store(folder);
  // The queries are ordered, so equal contents give equal text, and the -- after each table keeps
  // its rows from passing for the next one's.
  std::string text;
  for (const char* query : {"SELECT username, password_hash FROM accounts ORDER BY id",
                            "SELECT account, hash FROM tokens ORDER BY account, hash",
                            "SELECT account, address FROM sign_ins ORDER BY account, address"}) {
    SQLite::Statement rows(store.database(), query);
    while (rows.executeStep()) {
      for (int column = 0; column < rows.getColumnCount(); ++column)
        text += rows.getColumn(column).getString() + " ";
      text += "\n";
    }
    text += "--\n";
  }
  return text;
}

// A copy of the files as a change commits is what a kill just before that commit leaves. Whenever the
// process dies, the next start finds each change to the accounts done or not done: no account without its
// sign-in, and no new password beside the tokens that the old one gave.
TEST(AccountsOnDisk, AKillBetweenAnyTwoWritesLeavesEachChangeWholeOrUndone) {
  const TemporaryDir dir;
  const Path live = dir.path() / "live";
  const ManualClock clock;
  std::string code;
  // Hashed as in memory, for speed: the store is on disk all the same.
  Store store(live);
  Accounts accounts(store, clock, {.sendCode = [&](const auto&, const auto& sent) { code = sent; }});
  // Goes to the accounts directly, with no server around them, and always from one address, since
  // a code is its asker's.
  const auto call = [&](const std::string& action, const std::string& form) {
    return nlohmann::json::parse(accounts.handle({"/account/user/" + action, {}, form, "127.0.0.2"})->body);
  };

  int copies = 0;
  const auto copyFiles = [&] {
    const Path copy = dir.path() / std::to_string(copies++);
    std::filesystem::create_directories(copy);
    // The -shm file is left out: it is only an index of the write-ahead log, and SQLite rebuilds
    // it when the copy is opened.
    for (const char* name : {"sandbox.db", "sandbox.db-wal"}) {
      if (std::filesystem::exists(live / name)) std::filesystem::copy_file(live / name, copy / name);
    }
    return copy;
  };
  // Holds the states that a kill may leave: the empty one to begin with, and one more after each
  // change.
  std::set<std::string> whole{accountsIn(copyFiles())};
  std::vector<Path> killed;
  std::function<void()> onCommit = [&] { killed.push_back(copyFiles()); };
  // SQLite's hook is a plain function with a pointer, so the std::function goes through that
  // pointer and must live as long as the hook is set.
  const auto atCommit = [](void* hook) {
    (*static_cast<std::function<void()>*>(hook))();
    // Zero lets the commit go on; any other value would turn it into a rollback.
    return 0;
  };
  // SQLite calls the hook before the commit is written, so the copy holds the state before it. If
  // registering took two commits, the copy at the second would show an account without its
  // sign-in, a state that whole doesn't contain.
  sqlite3_commit_hook(store.database().getHandle(), atCommit, &onCommit);
  const auto change = [&](const std::string& action, const std::string& form) {
    EXPECT_EQ(call(action, form)["code"], 0) << action;
    whole.insert(accountsIn(copyFiles()));
  };

  ASSERT_EQ(call("vacode/register", "mobile=13800000000")["code"], 0);
  change("register", "mobile=13800000000&username=ann&password=old&vacode=" + code);
  change("login", "identifier=ann&password=old");
  ASSERT_EQ(call("vacode/login", "mobile=13800000000")["code"], 0);
  const std::string ticket = call("vacode/validate", "mobile=13800000000&vacode=" + code)["tempTicket"];
  change("reset/password", "mobile=13800000000&newPassword=new&tempTicket=" + ticket);
  // Taken off while onCommit still exists, since SQLite keeps only the bare pointer to it.
  sqlite3_commit_hook(store.database().getHandle(), nullptr, nullptr);

  // Without a single copy the loop below would pass and prove nothing.
  ASSERT_FALSE(killed.empty());
  for (const Path& copy : killed) {
    SCOPED_TRACE(copy.filename().string());
    EXPECT_TRUE(whole.contains(accountsIn(copy))) << accountsIn(copy);
  }
}

}  // namespace
}  // namespace dw::sandbox
