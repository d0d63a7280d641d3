#include "sandbox/Throttle.h"

#include <algorithm>

namespace dw::sandbox {

int64_t Throttle::waitFor(const std::string& key, int64_t now) const {
  const Failures* failures = failures_.find(key);
  if (!failures || now - failures->last >= rule_.forgetAfter) return 0;
  const int beyond = failures->count - rule_.freeFailures;
  if (beyond <= 0) return 0;
  const int64_t wait = rule_.firstWait << std::min(beyond - 1, 30);
  return std::max<int64_t>(0, failures->last + std::min(wait, rule_.longestWait) - now);
}

void Throttle::failed(const std::string& key, int64_t now) {
  failures_.forget(now);
  Failures& failures = failures_.keep(key, now + rule_.forgetAfter);
  ++failures.count;
  failures.last = now;
}

void Throttle::withdraw(const std::string& key) {
  const Failures* failures = failures_.find(key);
  if (!failures) return;
  if (failures->count <= 1) {
    failures_.erase(key);
    return;
  }
  failures_.keep(key, failures->last + rule_.forgetAfter).count -= 1;
}

int64_t Allowance::waitFor(const std::string& key, int64_t now) const {
  const std::deque<int64_t>* times = uses_.find(key);
  if (!times || times->empty()) return 0;
  int64_t wait = times->back() + rule_.gap - now;
  const auto inWindow =
      std::ranges::count_if(*times, [&](int64_t time) { return now - time < rule_.window; });
  if (inWindow >= rule_.count)
    wait = std::max(wait, (*times)[times->size() - rule_.count] + rule_.window - now);
  return std::max<int64_t>(0, wait);
}

void Allowance::use(const std::string& key, int64_t now) {
  uses_.forget(now);
  std::deque<int64_t>& times = uses_.keep(key, now + std::max(rule_.window, rule_.gap));
  times.push_back(now);
  while (std::ssize(times) > rule_.count) times.pop_front();
}

}  // namespace dw::sandbox
