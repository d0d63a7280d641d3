#include "sandbox/HttpLanes.h"

#include <algorithm>
#include <unordered_map>

#include "sandbox/HttpHead.h"

namespace dw::sandbox::http {
namespace {

constexpr int kGameWorkers = 4;
// Each hash takes 64 MB for a good part of a second: two at once bound both.
constexpr int kHashWorkers = 2;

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

std::deque<Job>::iterator Lane::nextLocked() {
  // Of owners and of the others, the earliest round of an address that no worker serves, and of that round
  // the first to come; then of the two the kind not taken last.
  auto owners = jobs_.end();
  auto others = jobs_.end();
  for (auto job = jobs_.begin(); job != jobs_.end(); ++job) {
    if (busy_.contains(job->peer)) continue;
    auto& next = job->owners.value_or(false) ? owners : others;
    if (next == jobs_.end() || job->round < next->round) next = job;
  }
  if (owners == jobs_.end()) return others;
  if (others == jobs_.end()) return owners;
  return ownersLast_ ? others : owners;
}

std::optional<Job> Lane::take(bool& expired) {
  std::unique_lock guard(lock_);
  queued_.wait(guard, [&] { return stopping_ || nextLocked() != jobs_.end(); });
  if (stopping_) return std::nullopt;
  const auto next = nextLocked();
  Job job = std::move(*next);
  jobs_.erase(next);
  round_ = std::max(round_, job.round);
  ownersLast_ = job.owners.value_or(false);
  busy_.insert(job.peer);
  expired = patience_ && Clock::now() - job.queued >= *patience_;
  return job;
}

void Lane::finish(const Job& job) {
  {
    const std::lock_guard guard(lock_);
    busy_.erase(job.peer);
  }
  queued_.notify_all();
}

bool Lane::withdraw(uint64_t id) {
  const std::lock_guard guard(lock_);
  const auto found = std::ranges::find(jobs_, id, &Job::id);
  if (found == jobs_.end()) return false;
  jobs_.erase(found);
  return true;
}

void Lane::sort(const std::function<bool(const Request&)>& owners) {
  // Asked without the lane's lock, so that the reader never waits on the server to queue a request.
  std::vector<std::pair<uint64_t, Request>> unasked;
  {
    const std::lock_guard guard(lock_);
    for (const Job& job : jobs_) {
      if (!job.owners) unasked.emplace_back(job.id, job.request);
    }
  }
  if (unasked.empty()) return;
  std::unordered_map<uint64_t, bool> answers;
  for (const auto& [id, request] : unasked) answers.emplace(id, owners(request));
  {
    const std::lock_guard guard(lock_);
    for (Job& job : jobs_) {
      if (const auto answer = answers.find(job.id); answer != answers.end()) job.owners = answer->second;
    }
  }
}

void Lane::stop() {
  {
    const std::lock_guard guard(lock_);
    stopping_ = true;
    jobs_.clear();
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
    : server_(server), watch_(std::move(watch)), answered_(std::move(answered)), hashing_(hashPatience) {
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

void Lanes::work(Lane& lane) {
  bool expired = false;
  while (std::optional<Job> job = lane.take(expired)) {
    std::string text;
    if (expired) {
      text = responseOf(503, job->request.path, "");
    } else {
      const uint64_t place = turn_.join();
      report(HttpStep::InLine, job->request.address);
      turn_.wait(place);
      Reply reply;
      {
        const std::lock_guard guard(turn_, std::adopt_lock);
        turnHolder_ = job->request.address;
        reply = server_.handle(job->request);
        report(HttpStep::Answered, job->request.address);
        // While the turn is held anyway, and before this worker takes the next.
        if (&lane == &hashing_)
          hashing_.sort([this](const Request& request) { return server_.signedInBefore(request); });
      }
      text = responseOf(reply.status, job->request.path, reply.body);
    }
    lane.finish(*job);
    {
      const std::lock_guard guard(doneLock_);
      done_.push_back({job->id, std::move(text)});
    }
    answered_();
  }
}

}  // namespace dw::sandbox::http
