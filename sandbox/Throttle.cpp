/*
 * Decides how long a key must wait, either after repeated failures or between permitted uses.
 * Asking changes nothing; the caller reports the outcome afterwards, and each report first drops
 * entries that are due. Times come from the caller and must share one clock in seconds.
 */
#include "sandbox/Throttle.h"

#include <sodium.h>

#include <algorithm>
#include <stdexcept>

namespace dw::sandbox {

Digest digestOf(std::string_view text) {
  static_assert(crypto_shorthash_siphashx24_BYTES == sizeof(Digest));
  // Drawn once per process, so digests mean nothing to another run and must not be stored.
  static const auto secret = [] {
    if (sodium_init() < 0) throw std::runtime_error("libsodium cannot start");
    std::array<unsigned char, crypto_shorthash_siphashx24_KEYBYTES> key{};
    randombytes_buf(key.data(), key.size());
    return key;
  }();
  Digest digest{};
  crypto_shorthash_siphashx24(digest.data(), reinterpret_cast<const unsigned char*>(text.data()), text.size(),
                              secret.data());
  return digest;
}

int64_t Throttle::waitFor(std::string_view key, int64_t now) const {
  const Failures* failures = failures_.find(key);
  if (!failures || now - failures->last >= rule_.forgetAfter) return 0;
  const int beyond = failures->count - rule_.freeFailures;
  if (beyond <= 0) return 0;
  // With 3 free failures and a first wait of 2, the fourth failure costs 2 seconds and the sixth
  // 8, counted from the last failure. Capping the shift bounds the doubling.
  const int64_t wait = rule_.firstWait << std::min(beyond - 1, 30);
  return std::max<int64_t>(0, failures->last + std::min(wait, rule_.longestWait) - now);
}

void Throttle::failed(std::string_view key, int64_t now, std::string_view holder) {
  failures_.forget(now);
  Failures& failures = failures_.keep(key, now + rule_.forgetAfter, holder);
  ++failures.count;
  failures.last = now;
}

void Throttle::withdraw(std::string_view key) {
  const Failures* failures = failures_.find(key);
  if (!failures) return;
  if (failures->count <= 1) {
    failures_.erase(key);
    return;
  }
  // The key is on file, so the holder is not asked.
  failures_.keep(key, failures->last + rule_.forgetAfter, {}).count -= 1;
}

int64_t Allowance::waitFor(std::string_view key, int64_t now) const {
  const std::vector<int64_t>* times = uses_.find(key);
  if (!times || times->empty()) return 0;
  // With 2 uses per 60 seconds, a gap of 10 and uses at 0 and 20, at 25 the gap asks for 5 and the
  // window for 35; the longer wins.
  int64_t wait = times->back() + rule_.gap - now;
  const auto inWindow =
      std::ranges::count_if(*times, [&](int64_t time) { return now - time < rule_.window; });
  if (inWindow >= rule_.count)
    wait = std::max(wait, (*times)[times->size() - rule_.count] + rule_.window - now);
  return std::max<int64_t>(0, wait);
}

void Allowance::use(std::string_view key, int64_t now, std::string_view holder) {
  uses_.forget(now);
  // Kept until neither limit can still depend on it.
  std::vector<int64_t>& times = uses_.keep(key, now + std::max(rule_.window, rule_.gap), holder);
  times.push_back(now);
  if (std::ssize(times) > rule_.count) times.erase(times.begin(), times.end() - rule_.count);
}

}  // namespace dw::sandbox
