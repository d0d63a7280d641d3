#include "sandbox/Throttle.h"

#include <algorithm>

namespace dw::sandbox {
namespace {

// Keys are whatever a stranger sends: forget the stale ones before they add up.
constexpr size_t kPruneAbove = 4096;

}  // namespace

int64_t Throttle::waitFor(const std::string& key, int64_t now) const {
  const auto found = failures_.find(key);
  if (found == failures_.end() || forgotten(found->second, now)) return 0;
  const int beyond = found->second.count - rule_.freeFailures;
  if (beyond <= 0) return 0;
  const int64_t wait = rule_.firstWait << std::min(beyond - 1, 30);
  return std::max<int64_t>(0, found->second.last + std::min(wait, rule_.longestWait) - now);
}

void Throttle::failed(const std::string& key, int64_t now) {
  if (failures_.size() > kPruneAbove)
    std::erase_if(failures_, [&](const auto& entry) { return forgotten(entry.second, now); });
  Failures& failures = failures_[key];
  if (forgotten(failures, now)) failures.count = 0;
  ++failures.count;
  failures.last = now;
}

void Throttle::withdraw(const std::string& key) {
  const auto found = failures_.find(key);
  if (found != failures_.end() && --found->second.count <= 0) failures_.erase(found);
}

int64_t Allowance::waitFor(const std::string& key, int64_t now) const {
  const auto found = uses_.find(key);
  if (found == uses_.end()) return 0;
  const std::deque<int64_t>& times = found->second;
  int64_t wait = 0;
  if (!times.empty()) wait = times.back() + rule_.gap - now;
  const auto inWindow = std::ranges::count_if(times, [&](int64_t time) { return now - time < rule_.window; });
  if (inWindow >= rule_.count) wait = std::max(wait, times[times.size() - rule_.count] + rule_.window - now);
  return std::max<int64_t>(0, wait);
}

void Allowance::use(const std::string& key, int64_t now) {
  if (uses_.size() > kPruneAbove) forgetOld(now);
  std::deque<int64_t>& times = uses_[key];
  times.push_back(now);
  while (std::ssize(times) > rule_.count) times.pop_front();
}

void Allowance::forgetOld(int64_t now) {
  std::erase_if(uses_, [&](const auto& entry) {
    return entry.second.empty() || now - entry.second.back() >= std::max(rule_.window, rule_.gap);
  });
}

}  // namespace dw::sandbox
