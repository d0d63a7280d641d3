#include "sandbox/HttpLanes.h"

#include <algorithm>
#include <unordered_map>

#include "sandbox/HttpHead.h"

namespace dw::sandbox::http {
namespace {

constexpr int kGameWorkers = 4;
// Each hash takes 64 MB for a good part of a second: two at once bound both.
constexpr int kHashWorkers = 2;
// Longer than a crowd takes to come round again, however large, for its sign-ins wait 15 s at most.
constexpr Clock::duration kLately = std::chrono::minutes(1);
// How many keys the lane does not know, come later, may go ahead of a retry after a typo: a crowd that brings
// fresh ones faster than the lane hashes would keep it waiting for good.
constexpr uint64_t kPassed = 3;

}  // namespace

void Lane::push(Job job) {
  {
    const std::lock_guard guard(lock_);
    uint64_t last = round_;
    for (const Job& waiting : jobs_) {
      if (waiting.peer == job.peer) last = std::max(last, waiting.round + 1);
    }
    job.round = last;
    jobs_.push_back(std::move(job));
  }
  queued_.notify_one();
}

bool Lane::expiredLocked(const Job& job, Clock::time_point now) const {
  return patience_ && now - job.queued >= *patience_;
}

bool Lane::mayTakeLocked(const Job& job) const {
  if (busy_.contains(job.peer)) return false;
  if (!sorts_) return true;
  if (!job.whose) return false;
  if (job.whose->account.empty()) return true;
  const Account& account = accounts_.at(job.whose->account);
  // Strangers signing in to an account never keep its owner waiting; one whose client has gone is taken
  // back by the front, so that it holds no place for ever.
  return !account.busy && (job.whose->owners || account.owners == 0);
}

uint64_t Lane::lastTakenLocked(const Job& job) const {
  const uint64_t address = addressesTaken_.of(job.peer);
  if (!job.whose || job.whose->account.empty()) return address;
  return std::max(address, accountsTaken_.of(job.account));
}

bool Lane::oftenLocked(const Job& job) const {
  if (addressesTaken_.twiceWithin(job.peer, kLately, job.queued)) return true;
  return job.whose && !job.whose->account.empty() &&
         accountsTaken_.twiceWithin(job.account, kLately, job.queued);
}

uint64_t Lane::passedLocked(const Job& job) const {
  if (job.passed < kPassed || oftenLocked(job)) return 0;
  return lastTakenLocked(job);
}

bool Lane::beforeLocked(const Job& job, const Job& other, uint64_t unknownAfter) const {
  if (!sorts_) return job.round < other.round;
  // Its place by when its keys were last taken, in half steps so that an owner's keys that the lane does not
  // know have one between two takings; 0 for the others who go first.
  const bool owners = job.whose && job.whose->owners;
  const auto place = [&](const Job& one) -> uint64_t {
    const uint64_t last = lastTakenLocked(one);
    if (owners) return last ? 2 * last : 2 * unknownAfter + 1;
    return last && oftenLocked(one) ? 2 * last : 0;
  };
  if (!owners) {
    // Of those passed a few times, the latest taken first: a retry goes before a crowd taken a minute ago.
    const uint64_t mine = passedLocked(job);
    const uint64_t theirs = passedLocked(other);
    if (mine != theirs) return mine > theirs;
  }
  const uint64_t mine = place(job);
  const uint64_t theirs = place(other);
  if (mine != theirs) return mine < theirs;
  if (mine % 2 == 0 && mine != 0) return job.round < other.round;
  // Of keys as new as each other, the latest to come first, so that a newcomer waits behind no crowd of
  // them; one account's in the order that they came.
  if (job.account == other.account) return job.round < other.round;
  return std::pair(job.queued, job.id) > std::pair(other.queued, other.id);
}

std::deque<Job>::iterator Lane::nextLocked(bool& unsorted) {
  // An owner's keys that the lane does not know go after every owner taken at most once lately, and before
  // a crowd's taken since.
  uint64_t unknownAfter = 0;
  unsorted = false;
  for (const Job& job : jobs_) {
    if (sorts_ && !job.whose) unsorted = true;
    if (mayTakeLocked(job) && job.whose && job.whose->owners && !oftenLocked(job))
      unknownAfter = std::max(unknownAfter, lastTakenLocked(job));
  }
  // Of owners and of the others, the first of what may be taken to go; then of the two the kind not taken
  // last.
  auto owners = jobs_.end();
  auto others = jobs_.end();
  for (auto job = jobs_.begin(); job != jobs_.end(); ++job) {
    if (!mayTakeLocked(*job)) continue;
    auto& next = job->whose && job->whose->owners ? owners : others;
    if (next == jobs_.end() || beforeLocked(*job, *next, unknownAfter)) next = job;
  }
  if (owners == jobs_.end()) return others;
  if (others == jobs_.end()) return owners;
  return ownersLast_ ? others : owners;
}

Lane::Taken Lane::take() {
  std::unique_lock guard(lock_);
  auto next = jobs_.end();
  bool unsorted = false;
  queued_.wait(guard, [&] {
    if (stopping_) return true;
    next = nextLocked(unsorted);
    return next != jobs_.end() || (unsorted && !sorting_);
  });
  if (stopping_) return {};
  if (next == jobs_.end()) {
    sorting_ = true;
    return {.sort = true};
  }
  if (sorts_ && !(next->whose->owners) && lastTakenLocked(*next) == 0) {
    for (Job& waiting : jobs_) {
      if (waiting.whose && !waiting.whose->owners &&
          std::pair(waiting.queued, waiting.id) < std::pair(next->queued, next->id))
        ++waiting.passed;
    }
  }
  Job job = std::move(*next);
  jobs_.erase(next);
  stampLocked(job);
  if (job.whose && !job.whose->account.empty()) accounts_.at(job.whose->account).busy = true;
  leaveLocked(job);
  round_ = std::max(round_, job.round);
  ownersLast_ = job.whose && job.whose->owners;
  busy_.insert(job.peer);
  const bool expired = expiredLocked(job, Clock::now());
  return {.job = std::move(job), .expired = expired};
}

void Lane::finish(const Job& job) {
  {
    const std::lock_guard guard(lock_);
    busy_.erase(job.peer);
    if (job.whose && !job.whose->account.empty()) {
      // Gone when the lane stopped meanwhile.
      if (const auto account = accounts_.find(job.whose->account); account != accounts_.end()) {
        account->second.busy = false;
        forgetIfIdleLocked(job.whose->account);
      }
    }
  }
  queued_.notify_all();
}

bool Lane::withdraw(uint64_t id) {
  {
    const std::lock_guard guard(lock_);
    const auto found = std::ranges::find(jobs_, id, &Job::id);
    if (found == jobs_.end()) return false;
    // Its turn is spent: a crowd too large to be hashed within its patience is no newcomer when it comes
    // back.
    stampLocked(*found);
    leaveLocked(*found);
    jobs_.erase(found);
  }
  // A stranger's sign-in may have waited for the owner's taken back.
  queued_.notify_all();
  return true;
}

void Lane::sort(const std::function<Whose(const Request&)>& whose) {
  // Asked without the lane's lock, so that the reader never waits on the server to queue a request.
  std::vector<std::pair<uint64_t, Request>> unasked;
  {
    const std::lock_guard guard(lock_);
    for (const Job& job : jobs_) {
      if (!job.whose) unasked.emplace_back(job.id, job.request);
    }
  }
  std::unordered_map<uint64_t, Whose> answers;
  for (const auto& [id, request] : unasked) answers.emplace(id, whose(request));
  {
    const std::lock_guard guard(lock_);
    // In the order that they came, so that an account's line keeps it.
    for (Job& job : jobs_) {
      const auto answer = answers.find(job.id);
      if (job.whose || answer == answers.end()) continue;
      job.whose = std::move(answer->second);
      joinLocked(job);
    }
    sorting_ = false;
  }
  queued_.notify_all();
}

void Lane::stampLocked(const Job& job) {
  if (!sorts_) return;
  addressesTaken_.took(job.peer, ++takings_, job.queued);
  if (job.whose && !job.whose->account.empty()) accountsTaken_.took(job.account, takings_, job.queued);
}

void Lane::joinLocked(Job& job) {
  if (job.whose->account.empty()) return;
  Account& account = accounts_[job.whose->account];
  ++(job.whose->owners ? account.owners : account.others);
  // Strangers hashed at an account make its owners' sign-ins no later.
  job.account = digestOf((job.whose->owners ? "owners:" : "others:") + job.whose->account);
}

void Lane::leaveLocked(const Job& job) {
  if (!job.whose || job.whose->account.empty()) return;
  Account& account = accounts_.at(job.whose->account);
  --(job.whose->owners ? account.owners : account.others);
  forgetIfIdleLocked(job.whose->account);
}

void Lane::forgetIfIdleLocked(const std::string& key) {
  const auto account = accounts_.find(key);
  if (!account->second.busy && account->second.owners == 0 && account->second.others == 0)
    accounts_.erase(account);
}

void Lane::stop() {
  {
    const std::lock_guard guard(lock_);
    stopping_ = true;
    jobs_.clear();
    accounts_.clear();
  }
  queued_.notify_all();
}

uint64_t Turn::join() {
  const std::lock_guard guard(lock_);
  return next_++;
}

void Turn::wait(uint64_t place) {
  std::unique_lock guard(lock_);
  served_.wait(guard, [&] { return serving_ == place; });
}

void Turn::unlock() {
  {
    const std::lock_guard guard(lock_);
    ++serving_;
  }
  served_.notify_all();
}

Lanes::Lanes(Server& server, HttpWatch watch, Clock::duration hashPatience, std::function<void()> answered)
    : server_(server),
      watch_(std::move(watch)),
      answered_(std::move(answered)),
      hashing_(hashPatience, true) {
  // A password check lets go of the turn while it hashes.
  server.setUnlocked([this](const std::function<void()>& work) {
    const std::string holder = turnHolder_;
    turn_.unlock();
    try {
      report(HttpStep::Unlocked, holder);
      work();
    } catch (...) {
      turn_.lock();
      turnHolder_ = holder;
      throw;
    }
    turn_.lock();
    turnHolder_ = holder;
  });
  for (int worker = 0; worker < kGameWorkers; ++worker) workers_.emplace_back([this] { work(game_); });
  for (int worker = 0; worker < kHashWorkers; ++worker) workers_.emplace_back([this] { work(hashing_); });
}

Lanes::~Lanes() {
  stop();
}

void Lanes::stop() {
  game_.stop();
  hashing_.stop();
  for (std::thread& worker : workers_) worker.join();
  workers_.clear();
  server_.setUnlocked({});
}

void Lanes::queue(Job job) {
  job.queued = Clock::now();
  // Before a worker can take it, so that its steps are seen in their order.
  report(HttpStep::Queued, job.request.address);
  (Server::hashesPassword(job.request) ? hashing_ : game_).push(std::move(job));
}

bool Lanes::withdraw(uint64_t id) {
  return game_.withdraw(id) || hashing_.withdraw(id);
}

std::vector<Done> Lanes::collect() {
  std::vector<Done> answered;
  const std::lock_guard guard(doneLock_);
  answered.swap(done_);
  return answered;
}

void Lanes::sortHashing() {
  hashing_.sort([this](const Request& request) { return server_.whose(request); });
}

void Lanes::work(Lane& lane) {
  for (;;) {
    Lane::Taken taken = lane.take();
    if (taken.sort) {
      const std::lock_guard guard(turn_);
      sortHashing();
      continue;
    }
    if (!taken.job) return;
    const Job& job = *taken.job;
    std::string text;
    if (taken.expired) {
      text = responseOf(503, job.request.path, "");
    } else {
      const uint64_t place = turn_.join();
      report(HttpStep::InLine, job.request.address);
      turn_.wait(place);
      Reply reply;
      {
        const std::lock_guard guard(turn_, std::adopt_lock);
        turnHolder_ = job.request.address;
        reply = server_.handle(job.request);
        report(HttpStep::Answered, job.request.address);
        // While the turn is held anyway, and before this worker takes the next.
        if (&lane == &hashing_) sortHashing();
      }
      text = responseOf(reply.status, job.request.path, reply.body);
    }
    lane.finish(job);
    {
      const std::lock_guard guard(doneLock_);
      done_.push_back({job.id, std::move(text)});
    }
    answered_();
  }
}

}  // namespace dw::sandbox::http
