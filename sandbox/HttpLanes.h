#pragma once

#include <chrono>
#include <condition_variable>
#include <cstdint>
#include <deque>
#include <functional>
#include <map>
#include <mutex>
#include <optional>
#include <set>
#include <string>
#include <thread>
#include <unordered_map>
#include <vector>

#include "sandbox/HttpFront.h"
#include "sandbox/Server.h"
#include "sandbox/Throttle.h"

namespace dw::sandbox::http {

using Clock = std::chrono::steady_clock;

/// An IPv4 address as the socket gives it: a key of a fixed size for the tables of what each address holds.
using PeerKey = uint32_t;

/// A request taken in whole, waiting for a worker.
struct Job {
  uint64_t id = 0;
  PeerKey peer = 0;
  Request request;
  Clock::time_point queued{};
  /// Its turn among the others: each address's next request comes a round after its last.
  uint64_t round = 0;
  /// How many keys that the lane did not know, come after it, a worker has taken while it waited.
  uint64_t passed = 0;
  /// Whose it is, in a lane that sorts; asked of the server once, in its turn.
  std::optional<Whose> whose;
  /// Of its account's key and whether it is the owners', once sorted: the key may be a stranger's name of
  /// kilobytes.
  Digest account{};
};

/// When each of a bounded number of keys was last taken, by the count of takings, and the times of its last
/// two takings. The least lately taken is forgotten first, which counts it as never taken.
template <class Key>
class LastTaken {
 public:
  explicit LastTaken(size_t kept) : kept_(kept) {}

  /// 0 when never, or forgotten.
  uint64_t of(const Key& key) const {
    const auto found = when_.find(key);
    return found == when_.end() ? 0 : found->second.when;
  }
  /// Whether it was taken twice within `lately` before `now`.
  bool twiceWithin(const Key& key, Clock::duration lately, Clock::time_point now) const {
    const auto found = when_.find(key);
    return found != when_.end() && found->second.before && now - *found->second.before < lately;
  }
  /// `when` grows with each call.
  void took(const Key& key, uint64_t when, Clock::time_point at = {}) {
    auto found = when_.find(key);
    if (found != when_.end()) {
      keys_.erase(found->second.when);
      found->second = {.when = when, .at = at, .before = found->second.at};
    } else {
      if (when_.size() >= kept_) {
        when_.erase(keys_.begin()->second);
        keys_.erase(keys_.begin());
      }
      when_.emplace(key, Taking{.when = when, .at = at});
    }
    keys_.emplace(when, key);
  }

 private:
  struct Taking {
    uint64_t when = 0;
    Clock::time_point at{};
    std::optional<Clock::time_point> before{};
  };

  const size_t kept_;
  std::map<Key, Taking> when_;
  std::map<uint64_t, Key> keys_;
};

/// A request answered: the whole text to send.
struct Done {
  uint64_t id = 0;
  std::string answer;
};

/// Requests that wait for workers, taken fairly across addresses: an address's next request waits until
/// every other address that waits has had one, so that a few busy addresses cannot keep a newcomer waiting
/// behind all of theirs. A lane that sorts takes a request only once it knows whose it is: one account's
/// sign-ins, from however many addresses, go one at a time, its owners' before the others'; of those that
/// may go, the one whose account and address were both taken least lately goes first, so that a player who
/// signs in now and then waits for a few hashes however many accounts and addresses a crowd keeps busy. Of
/// owners, those whose keys the lane does not know go after every owner whose keys it took at most once in
/// the last minute, so that a crowd that brings more keys than the lane keeps never goes ahead of an owner
/// it remembers, and before those taken twice since, so that an owner it has forgotten never waits for a
/// crowd that signs in over and over. Of the others, those whose keys it does not know or took at most once
/// in the last minute go first, the latest to come first, so that a newcomer, and its retry after a typo,
/// wait for a few hashes whatever keys a crowd brings; but once a few keys it does not know, come later,
/// have gone ahead of keys taken once lately, those go first, so that a crowd that brings fresh keys faster
/// than the lane takes them keeps no retry waiting.
/// The sign-ins of owners take every other turn, so that however many strangers wait, an owner waits for a
/// few. Thread-safe.
class Lane {
 public:
  /// A request that waited longer than `patience` is not worth answering: its client has gone.
  explicit Lane(std::optional<Clock::duration> patience = {}, bool sorts = false)
      : patience_(patience), sorts_(sorts) {}

  /// What a worker is given.
  struct Taken {
    /// Nothing when the lane stops, or when the worker is to sort first.
    std::optional<Job> job;
    /// Its client's patience ran out while it waited.
    bool expired = false;
    /// Requests wait that nobody has sorted: the worker calls `sort`, and then takes again.
    bool sort = false;
  };

  void push(Job job);
  /// Until there is something for a worker to do.
  Taken take();
  /// Its worker has answered it: its address, and its account, may have another.
  void finish(const Job& job);
  /// Takes back a request that no worker has taken; false when there is none of that id.
  bool withdraw(uint64_t id);
  /// Asks `whose` of each request that it has not asked yet.
  void sort(const std::function<Whose(const Request&)>& whose);
  /// Forgets what waits and wakes every worker to end.
  void stop();

 private:
  /// What one account's sign-ins hold of the lane: how many of its owners', and of the others', wait.
  struct Account {
    size_t owners = 0;
    size_t others = 0;
    /// Whether a worker holds one.
    bool busy = false;
  };

  bool expiredLocked(const Job& job, Clock::time_point now) const;
  bool mayTakeLocked(const Job& job) const;
  /// Whether `job` goes before `other`, of the same kind; an owner's keys that the lane does not know go just
  /// after the owner taken at `unknownAfter`.
  bool beforeLocked(const Job& job, const Job& other, uint64_t unknownAfter) const;
  /// What a worker may take, if anything; `unsorted` tells whether requests wait that nobody has sorted.
  std::deque<Job>::iterator nextLocked(bool& unsorted);
  /// Counts a sorted request in its account's line.
  void joinLocked(Job& job);
  /// In a lane that sorts, marks its account and address as taken now.
  void stampLocked(const Job& job);
  /// When its account or its address was last taken, whichever was later.
  uint64_t lastTakenLocked(const Job& job) const;
  /// Whether its account or its address was taken twice in the minute before it came: a crowd's, which signs
  /// in over and over, where a player signs in once, and again after a typo.
  bool oftenLocked(const Job& job) const;
  /// For a stranger's keys taken once lately that keys the lane did not know, come later, have passed a few
  /// times, when they were taken; else 0.
  uint64_t passedLocked(const Job& job) const;
  /// Counts it out, when a worker takes it or it is taken back.
  void leaveLocked(const Job& job);
  void forgetIfIdleLocked(const std::string& account);

  const std::optional<Clock::duration> patience_;
  const bool sorts_;
  std::mutex lock_;
  std::condition_variable queued_;
  std::deque<Job> jobs_;
  /// The addresses whose requests are in a worker's hands: one at a time from each.
  std::set<PeerKey> busy_;
  /// The accounts that sorted requests wait for, or that a worker holds one of.
  std::unordered_map<std::string, Account> accounts_;
  /// In a lane that sorts: enough to outlast the addresses and accounts of every place, several times over.
  LastTaken<Digest> accountsTaken_{4096};
  LastTaken<PeerKey> addressesTaken_{4096};
  uint64_t takings_ = 0;
  uint64_t round_ = 0;
  bool ownersLast_ = false;
  /// Whether a worker has been given the sorting and has not ended it.
  bool sorting_ = false;
  bool stopping_ = false;
};

/// Taken in the order asked for. A mutex lets the thread that asks last go first as often as not, so that a
/// client who keeps requests coming could keep another's waiting behind all of them.
class Turn {
 public:
  /// A place in the line.
  uint64_t join();
  void wait(uint64_t place);
  void lock() { wait(join()); }
  void unlock();

 private:
  std::mutex lock_;
  std::condition_variable served_;
  uint64_t next_ = 0;
  uint64_t serving_ = 0;
};

/// The way from the reader to the server: four workers answer game requests, and two others the requests
/// that hash a password, so that game requests never wait behind a hash; all take the server's turn in the
/// order that they asked for it.
class Lanes {
 public:
  /// `answered` is called on a worker's thread whenever an answer is ready to be collected.
  Lanes(Server& server, HttpWatch watch, Clock::duration hashPatience, std::function<void()> answered);
  ~Lanes();
  Lanes(const Lanes&) = delete;
  Lanes& operator=(const Lanes&) = delete;

  void queue(Job job);
  /// Takes back a request that no worker has taken; false when one has, or it is answered.
  bool withdraw(uint64_t id);
  /// What has been answered since the last call.
  std::vector<Done> collect();
  /// Lets the workers finish what they hold, and ends them; what waits is not answered.
  void stop();
  void report(HttpStep step, const std::string& address) const {
    if (watch_) watch_(step, address);
  }

 private:
  void work(Lane& lane);
  /// Asks the server whose each hashing request is that it has not been asked of. Holding the turn.
  void sortHashing();

  Server& server_;
  const HttpWatch watch_;
  const std::function<void()> answered_;
  Turn turn_;
  /// The address of the request whose worker holds the turn.
  std::string turnHolder_;
  Lane game_;
  Lane hashing_;
  std::mutex doneLock_;
  std::vector<Done> done_;
  std::vector<std::thread> workers_;
};

}  // namespace dw::sandbox::http
