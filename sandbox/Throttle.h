#pragma once

#include <cstdint>
#include <deque>
#include <map>
#include <string>

namespace dw::sandbox {

/// Slows down whoever keeps failing: past a number of free failures, each further try waits twice as long as
/// the one before, up to a limit. A key that stays away long enough starts afresh. Kept in memory: a restart
/// forgets it, which only a person at the machine can do.
class Throttle {
 public:
  struct Rule {
    int freeFailures = 0;
    int64_t firstWait = 1;
    int64_t longestWait = 0;
    int64_t forgetAfter = 0;
  };

  explicit Throttle(Rule rule) : rule_(rule) {}

  /// Seconds until the key may try again; 0 when it may now.
  int64_t waitFor(const std::string& key, int64_t now) const;
  void failed(const std::string& key, int64_t now);
  void succeeded(const std::string& key) { failures_.erase(key); }
  /// Takes back one failure that was counted before it was known.
  void withdraw(const std::string& key);

 private:
  struct Failures {
    int count = 0;
    int64_t last = 0;
  };

  bool forgotten(const Failures& failures, int64_t now) const {
    return now - failures.last >= rule_.forgetAfter;
  }

  Rule rule_;
  std::map<std::string, Failures> failures_;
};

/// How often something may happen for one key: at most `count` times in `window` seconds, and `gap` seconds
/// apart.
class Allowance {
 public:
  struct Rule {
    int count = 1;
    int64_t window = 0;
    int64_t gap = 0;
  };

  explicit Allowance(Rule rule) : rule_(rule) {}

  /// Seconds until the key may have it again; 0 when it may now.
  int64_t waitFor(const std::string& key, int64_t now) const;
  void use(const std::string& key, int64_t now);

 private:
  void forgetOld(int64_t now);

  Rule rule_;
  std::map<std::string, std::deque<int64_t>> uses_;
};

}  // namespace dw::sandbox
