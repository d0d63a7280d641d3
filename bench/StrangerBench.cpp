// A bystander's requests to the sandbox while a stranger on other addresses tries to lock them out, fill what
// they share, or slow every request; each beside a calm baseline of the same requests in the same run. Times
// are the thread's CPU time per request in the server, which other work on the machine leaves alone.
#include <benchmark/benchmark.h>
#include <fmt/format.h>

#include <nlohmann/json.hpp>

#include <algorithm>
#include <functional>
#include <vector>

#include "bench/Measures.h"
#include "core/Calendar.h"
#include "core/Clock.h"
#include "core/Strings.h"
#include "properties/propertiesLoader.h"
#include "protocol/Pb.h"
#include "protocol/account.proto.h"
#include "protocol/activities.proto.h"
#include "protocol/boards.proto.h"
#include "protocol/envelope.proto.h"
#include "protocol/header.proto.h"
#include "protocol/mail.proto.h"
#include "protocol/pvp_map.proto.h"
#include "protocol/records.proto.h"
#include "sandbox/Server.h"
#include "tests/support/ShippedData.h"

namespace dw {
namespace {

/// The bystander's requests, timed one by one.
class Latencies {
 public:
  template <class Work>
  auto time(Work&& work) {
    const double start = threadMilliseconds();
    auto result = work();
    ms_.push_back(threadMilliseconds() - start);
    return result;
  }

  /// Adds the median and the 99th percentile under the name.
  void report(benchmark::State& state, const std::string& name) {
    std::ranges::sort(ms_);
    state.counters[name + "_p50_ms"] = ms_.empty() ? 0 : ms_[ms_.size() / 2];
    state.counters[name + "_p99_ms"] = ms_.empty() ? 0 : ms_[ms_.size() * 99 / 100];
  }

 private:
  std::vector<double> ms_;
};

/// The calm baseline and the figures under attack, side by side.
void report(benchmark::State& state, Latencies& calm, Latencies& attacked) {
  calm.report(state, "calm");
  attacked.report(state, "attack");
}

/// A sandbox in memory with an account and the forms of the account service, from any address.
struct Sandbox {
  Sandbox() {
    form("127.0.0.1", "vacode/register", "mobile=13800000000");
    form("127.0.0.1", "register", "mobile=13800000000&username=owner&password=right&vacode=" + code);
  }

  /// The message of the reply: "" for a success.
  std::string form(const std::string& address, const std::string& action, const std::string& body) {
    const sandbox::Reply reply = server.handle({"/account/user/" + action, {}, body, address});
    return nlohmann::json::parse(reply.body).value("message", "");
  }

  /// The owner's sign-in from the owner's address, timed.
  bool ownerSignsIn(Latencies& owner) {
    return owner.time([&] { return form("127.0.0.1", "login", "identifier=owner&password=right"); }).empty();
  }

  ManualClock clock;
  std::string code;
  sandbox::Server server{test::shippedDataAndTexts(),
                         clock,
                         {.sendCode = [this](const auto&, const auto& sent) { code = sent; }}};
};

/// A guest of the game endpoint.
struct Guest {
  Guest(sandbox::Server& server, const std::string& name, std::string from)
      : server(server), address(std::move(from)) {
    head.set_account(name);
    send([&](pb::RequestCommand& request) {
      request.mutable_registercommand()->set_username(name);
      request.mutable_registercommand()->set_heroid("1");
    });
  }

  pb::ResponseCommand send(const std::function<void(pb::RequestCommand&)>& fill) {
    pb::RequestCommand request;
    *request.mutable_head() = head;
    fill(request);
    pb::ResponseCommand reply;
    reply.ParseFromString(server.handle({"/game", {}, request.SerializeAsString(), address}).body);
    if (reply.userinfocommand().user().has_session()) {
      head.set_session(reply.userinfocommand().user().session());
      head.set_userid(reply.userinfocommand().user().id());
    }
    return reply;
  }

  pb::ResponseCommand post(const std::string& text) {
    return send([&](pb::RequestCommand& request) {
      request.mutable_createmessageboardcommand()->set_type(1);
      request.mutable_createmessageboardcommand()->set_message(text);
    });
  }

  pb::ResponseCommand publicBoard() {
    return send([](pb::RequestCommand& request) { request.mutable_messageboardlistcommand()->set_type(1); });
  }

  sandbox::Server& server;
  std::string address;
  pb::HeadInfo head;
};

/// 1 while the post is on the board that `board` shows, else 0.
double postKept(const pb::ResponseCommand& board, int64_t post) {
  return static_cast<double>(
      std::ranges::count(board.messageboardlistcommand().messageboard(), post, &pb::MessageBoard::id));
}

constexpr int kRounds = 200;

// The owner signs in once a second, calm and while a stranger on another address tries a wrong password as
// often, from ten seconds before; `owner_refused` counts the owner's refusals of 200.
void StrangerGuessesTheOwnersPassword(benchmark::State& state) {
  for (auto _ : state) {
    Sandbox sandbox;
    Latencies calm, attacked;
    for (int round = 0; round < kRounds; ++round, sandbox.clock.advance(1)) sandbox.ownerSignsIn(calm);
    int refused = 0;
    for (int round = -10; round < kRounds; ++round, sandbox.clock.advance(1)) {
      sandbox.form("127.0.0.9", "login",
                   round % 2 ? "identifier=owner&password=guess" : "identifier=13800000000&password=guess");
      if (round >= 0) refused += sandbox.ownerSignsIn(attacked) ? 0 : 1;
    }
    report(state, calm, attacked);
    state.counters["owner_refused"] = refused;
  }
}
BENCHMARK(StrangerGuessesTheOwnersPassword)->Unit(benchmark::kMillisecond)->Iterations(1);

// The owner asks for a reset code right after a stranger on another address has asked three, a minute apart;
// `owner_waited_s` is how long the owner waits on the sandbox's clock, at most over ten such hours.
void StrangerAsksTheOwnersResetCodes(benchmark::State& state) {
  for (auto _ : state) {
    Sandbox sandbox;
    Latencies calm, attacked;
    double waited = 0;
    for (int hour = 0; hour < 10; ++hour, sandbox.clock.advance(kSecondsPerHour)) {
      calm.time([&] { return sandbox.form("127.0.0.1", "vacode/login", "mobile=13800000000"); });
    }
    for (int hour = 0; hour < 10; ++hour, sandbox.clock.advance(kSecondsPerHour)) {
      for (int code = 0; code < 3; ++code) {
        if (code > 0) sandbox.clock.advance(kSecondsPerMinute);
        sandbox.form("127.0.0.9", "vacode/login", "mobile=13800000000");
      }
      const double asked = sandbox.clock.now();
      while (!attacked.time([&] { return sandbox.form("127.0.0.1", "vacode/login", "mobile=13800000000"); })
                  .empty())
        sandbox.clock.advance(1);
      waited = std::max(waited, sandbox.clock.now() - asked);
    }
    report(state, calm, attacked);
    state.counters["owner_waited_s"] = waited;
  }
}
BENCHMARK(StrangerAsksTheOwnersResetCodes)->Unit(benchmark::kMillisecond)->Iterations(1);

// A bystander asks for registration codes for new numbers, calm and once strangers, ten numbers an address,
// have had codes for 28,740 numbers within the hour; and signs in with a name that is nobody's beside as
// many. Everyone asks ten times a second.
void StrangersAskCodesForManyNumbers(benchmark::State& state) {
  for (auto _ : state) {
    Sandbox sandbox;
    Latencies calm, attacked, calmNames, attackedNames;
    int next = 0;
    const auto bystander = [&](Latencies& codes, Latencies& names) {
      for (int round = 0; round < kRounds; ++round, ++next, sandbox.clock.advance(0.1)) {
        const std::string address = fmt::format("10.1.{}.{}", next / 200, next % 200);
        codes.time(
            [&] { return sandbox.form(address, "vacode/register", fmt::format("mobile=139{:08}", next)); });
        names.time([&] {
          return sandbox.form(address, "login", fmt::format("identifier=nobody{}&password=x", next));
        });
      }
    };
    bystander(calm, calmNames);
    for (int number = 0; number < 28'740; ++number, sandbox.clock.advance(0.1)) {
      const std::string address = fmt::format("10.2.{}.{}", number / 2000, number / 10 % 200);
      sandbox.form(address, "vacode/register", fmt::format("mobile=137{:08}", number));
      sandbox.form(address, "login", fmt::format("identifier=stranger{}&password=x", number));
    }
    bystander(attacked, attackedNames);
    calm.report(state, "calm_code");
    attacked.report(state, "attack_code");
    calmNames.report(state, "calm_signin");
    attackedNames.report(state, "attack_signin");
  }
}
BENCHMARK(StrangersAskCodesForManyNumbers)->Unit(benchmark::kMillisecond)->Iterations(1);

// The owner signs in once a second from its usual address, calm and after strangers on twenty addresses have
// tried five wrong passwords each, by name and by number, while one more address tries each second;
// `owner_refused` counts the owner's refusals of 200.
void StrangersOnManyAddressesGuessTheOwnersPassword(benchmark::State& state) {
  for (auto _ : state) {
    Sandbox sandbox;
    Latencies calm, attacked;
    for (int round = 0; round < kRounds; ++round, sandbox.clock.advance(1)) sandbox.ownerSignsIn(calm);
    const double before = residentMegabytes();
    const auto guess = [&](int guess) {
      sandbox.form(fmt::format("127.0.1.{}", guess / 5), "login",
                   guess % 2 ? "identifier=owner&password=guess" : "identifier=13800000000&password=guess");
    };
    for (int round = 0; round < 100; ++round) guess(round);
    int refused = 0;
    for (int round = 0; round < kRounds; ++round, sandbox.clock.advance(1)) {
      guess(100 + 5 * round);
      refused += sandbox.ownerSignsIn(attacked) ? 0 : 1;
    }
    report(state, calm, attacked);
    state.counters["owner_refused"] = refused;
    state.counters["server_grew_MB"] = residentMegabytes() - before;
  }
}
BENCHMARK(StrangersOnManyAddressesGuessTheOwnersPassword)->Unit(benchmark::kMillisecond)->Iterations(1);

// The owner asks for a reset code every five seconds until one comes, and uses it three minutes after the
// first ask, while twenty addresses ask for the owner's number every second and one more sends a wrong code
// ten times a second; ten such hours, beside ten calm ones. `owner_waited_s` is the longest wait on the
// sandbox's clock, and `owner_codes_spent` counts the owner's codes that were refused.
void StrangersSpendAndStarveTheOwnersCodes(benchmark::State& state) {
  for (auto _ : state) {
    Sandbox sandbox;
    Latencies calm, attacked;
    const auto ask = [&](Latencies& owner) {
      return owner.time([&] { return sandbox.form("127.0.0.1", "vacode/login", "mobile=13800000000"); })
          .empty();
    };
    const auto use = [&](const std::string& address, const std::string& code) {
      return sandbox.form(address, "vacode/validate", "mobile=13800000000&vacode=" + code).empty();
    };
    for (int hour = 0; hour < 10; ++hour, sandbox.clock.advance(kSecondsPerHour)) ask(calm);
    const double before = residentMegabytes();
    double waited = 0;
    int spent = 0;
    for (int hour = 0; hour < 10; ++hour, sandbox.clock.advance(kSecondsPerHour)) {
      std::string owners;
      for (int second = 0; second < 3 * kSecondsPerMinute; ++second, sandbox.clock.advance(1)) {
        for (int stranger = 0; stranger < 20; ++stranger)
          sandbox.form(fmt::format("127.0.1.{}", stranger), "vacode/login", "mobile=13800000000");
        for (int guess = 0; guess < 10; ++guess) use("127.0.0.9", fmt::format("{:06}", guess));
        if (owners.empty() && second % 5 == 0 && ask(attacked)) {
          owners = sandbox.code;
          waited = std::max<double>(waited, second);
        }
      }
      if (owners.empty()) waited = 3 * kSecondsPerMinute;
      spent += owners.empty() || !use("127.0.0.1", owners) ? 1 : 0;
    }
    report(state, calm, attacked);
    state.counters["owner_waited_s"] = waited;
    state.counters["owner_codes_spent"] = spent;
    state.counters["server_grew_MB"] = residentMegabytes() - before;
  }
}
BENCHMARK(StrangersSpendAndStarveTheOwnersCodes)->Unit(benchmark::kMillisecond)->Iterations(1);

// Strangers from ever fresh addresses: failed sign-ins for names of nobody, each a kilobyte of a character
// that NFKC makes eleven times as long, twenty an address; and codes for new numbers, ten an address; 100,000
// of each within the hour. A bystander signs in and asks for a code, calm and after. `kept_bytes_a_request`
// is what the server grew by, over the requests.
void StrangersFromFreshAddressesFillTheCounts(benchmark::State& state) {
  for (auto _ : state) {
    Sandbox sandbox;
    Latencies calm, attacked;
    int next = 0;
    const auto bystander = [&](Latencies& latencies) {
      for (int round = 0; round < kRounds; ++round, ++next) {
        sandbox.ownerSignsIn(latencies);
        latencies.time([&] {
          return sandbox.form(fmt::format("10.9.{}.{}", next / 200, next % 200), "vacode/register",
                              fmt::format("mobile=139{:08}", next));
        });
      }
    };
    bystander(calm);
    std::string ligatures;
    while (ligatures.size() + 3 <= 1024) ligatures += "%EF%B7%BA";
    constexpr int kRequests = 100'000;
    const double before = residentMegabytes();
    for (int request = 0; request < kRequests; ++request, sandbox.clock.advance(0.01)) {
      const auto address = [&](int per) {
        const int index = request / per;
        return fmt::format("10.{}.{}.{}", 1 + index / 65536, index / 256 % 256, index % 256);
      };
      sandbox.form(address(20), "login", fmt::format("identifier={}{}&password=x", request, ligatures));
      sandbox.form(address(10), "vacode/register", fmt::format("mobile=137{:08}", request));
    }
    const double grown = residentMegabytes() - before;
    bystander(attacked);
    report(state, calm, attacked);
    state.counters["server_grew_MB"] = grown;
    state.counters["kept_bytes_a_request"] = grown * (1 << 20) / (2 * kRequests);
  }
}
BENCHMARK(StrangersFromFreshAddressesFillTheCounts)->Unit(benchmark::kMillisecond)->Iterations(1);

// A bystander posts and reads the public board, calm and while ten players post 30 times each, all of one
// address or each of its own (the argument); `bystander_post_kept` is 1 while the bystander's post is still
// on the board at the end.
void StrangersFloodTheBoard(benchmark::State& state) {
  for (auto _ : state) {
    Sandbox sandbox;
    Guest bystander(sandbox.server, "bystander", "127.0.0.3");
    const auto list = [&] { return bystander.publicBoard(); };
    Latencies calm, attacked;
    for (int round = 0; round < 30; ++round) calm.time(list);
    const int64_t mine = bystander.post("mine").messageboardcommand().messageboard().id();
    std::vector<std::unique_ptr<Guest>> flood;
    for (int player = 0; player < 10; ++player)
      flood.push_back(
          std::make_unique<Guest>(sandbox.server, fmt::format("flooder{}", player),
                                  fmt::format("127.0.7.{}", state.range(0) == 1 ? 1 : player + 1)));
    for (int round = 0; round < 30; ++round) {
      for (auto& flooder : flood) flooder->post("spam");
      attacked.time(list);
    }
    const pb::ResponseCommand board = list();
    report(state, calm, attacked);
    state.counters["bystander_post_kept"] = postKept(board, mine);
  }
}
BENCHMARK(StrangersFloodTheBoard)->Arg(1)->Arg(10)->Unit(benchmark::kMillisecond)->Iterations(1);

// A player's power ranking beside a request that changes nothing, among a thousand players.
void ARankingAmongAThousandStrangers(benchmark::State& state) {
  for (auto _ : state) {
    Sandbox sandbox;
    for (int player = 0; player < 1000; ++player)
      sandbox.server.addPlayer(fmt::format("many{}", player), sandbox::Preset::New);
    Guest player(sandbox.server, "player", "127.0.0.3");
    Latencies refresh, ranking;
    for (int round = 0; round < kRounds; ++round) {
      refresh.time([&] { return player.send([](pb::RequestCommand&) {}); });
      ranking.time([&] {
        return player.send([](pb::RequestCommand& request) { request.mutable_rankcommand()->set_type(2); });
      });
    }
    refresh.report(state, "refresh");
    ranking.report(state, "ranking");
  }
}
BENCHMARK(ARankingAmongAThousandStrangers)->Unit(benchmark::kMillisecond)->Iterations(1);

std::string emoji(int count) {
  std::string text;
  for (int i = 0; i < count; ++i) text += "😀";
  return text;
}

// A bystander reads the public board, calm and while strangers on three addresses post 30 posts of 150 emoji
// each and ten such replies to every post; `victim_kept` is 1 while a lone author's post is still there.
void StrangersFillTheBoardFromThreeAddresses(benchmark::State& state) {
  for (auto _ : state) {
    Sandbox sandbox;
    Guest bystander(sandbox.server, "bystander", "127.0.0.3");
    Guest victim(sandbox.server, "victim", "127.0.0.4");
    const auto list = [&] { return bystander.publicBoard(); };
    Latencies calm, attacked;
    for (int round = 0; round < kRounds; ++round) calm.time(list);
    const int64_t lone = victim.post("mine").messageboardcommand().messageboard().id();
    const double before = residentMegabytes();
    const std::string heavy = emoji(150);
    std::vector<std::unique_ptr<Guest>> flood;
    for (int address = 0; address < 3; ++address) {
      flood.push_back(std::make_unique<Guest>(sandbox.server, fmt::format("stranger{}", address),
                                              fmt::format("127.0.9.{}", address + 1)));
    }
    std::vector<int64_t> posts;
    for (auto& stranger : flood) {
      for (int sent = 0; sent < 30; ++sent) {
        posts.push_back(stranger->post(heavy).messageboardcommand().messageboard().id());
        attacked.time(list);
      }
    }
    for (auto& stranger : flood) {
      for (const int64_t post : posts) {
        for (int sent = 0; sent < 10; ++sent) {
          stranger->send([&](pb::RequestCommand& request) {
            request.mutable_replymessagecommand()->set_type(1);
            request.mutable_replymessagecommand()->set_id(std::to_string(post));
            request.mutable_replymessagecommand()->set_message(heavy);
          });
        }
        attacked.time(list);
      }
    }
    const pb::ResponseCommand board = list();
    report(state, calm, attacked);
    state.counters["grown_mb"] = residentMegabytes() - before;
    state.counters["board_kb"] = static_cast<double>(board.messageboardlistcommand().ByteSizeLong()) / 1024;
    state.counters["victim_kept"] = postKept(board, lone);
  }
}
BENCHMARK(StrangersFillTheBoardFromThreeAddresses)->Unit(benchmark::kMillisecond)->Iterations(1);

// A bystander reads its mailbox, calm and while strangers on fifteen addresses write it twenty letters each;
// `friend_kept` is 1 while a friend's letter is still there.
void StrangersFillAMailboxFromFifteenAddresses(benchmark::State& state) {
  for (auto _ : state) {
    Sandbox sandbox;
    Guest bystander(sandbox.server, "bystander", "127.0.0.3");
    Guest friendly(sandbox.server, "friendly", "127.0.0.4");
    const auto mailbox = [&] {
      return bystander.send([](pb::RequestCommand& request) { request.mutable_getusermaillistcommand(); });
    };
    const auto write = [&](Guest& from, const std::string& text) {
      from.send([&](pb::RequestCommand& request) {
        request.mutable_sendmailcommand()->set_touserid(bystander.head.userid());
        request.mutable_sendmailcommand()->set_type(6);
        request.mutable_sendmailcommand()->set_content(text);
      });
    };
    Latencies calm, attacked;
    for (int round = 0; round < kRounds; ++round) calm.time(mailbox);
    write(friendly, "from a friend");
    const double before = residentMegabytes();
    for (int address = 0; address < 15; ++address) {
      Guest stranger(sandbox.server, fmt::format("stranger{}", address),
                     fmt::format("127.0.9.{}", address + 1));
      for (int sent = 0; sent < 20; ++sent) {
        write(stranger, emoji(99));
        attacked.time(mailbox);
      }
    }
    const pb::ResponseCommand box = mailbox();
    report(state, calm, attacked);
    state.counters["grown_mb"] = residentMegabytes() - before;
    int kept = 0;
    for (const pb::MailList& list : box.getusermaillistcommand().maillist())
      kept +=
          static_cast<int>(std::ranges::count(list.mail(), std::string("from a friend"), &pb::Mail::content));
    state.counters["friend_kept"] = kept;
  }
}
BENCHMARK(StrangersFillAMailboxFromFifteenAddresses)->Unit(benchmark::kMillisecond)->Iterations(1);

}  // namespace
}  // namespace dw
