#pragma once

#include <cstdint>
#include <deque>
#include <map>
#include <set>
#include <string>
#include <utility>

namespace dw::sandbox {

/// Entries by a key that a stranger chooses, each kept until its own time: whatever falls due goes first, so
/// that a call costs the same however many keys are on file.
template <class Value>
class Expiring {
 public:
  const Value* find(const std::string& key) const {
    const auto found = entries_.find(key);
    return found == entries_.end() ? nullptr : &found->second.value;
  }
  Value* find(const std::string& key) {
    const auto found = entries_.find(key);
    return found == entries_.end() ? nullptr : &found->second.value;
  }

  /// The key's entry, made when there is none, kept until `expires`.
  Value& keep(const std::string& key, int64_t expires) {
    auto [entry, isNew] = entries_.try_emplace(key);
    if (!isNew) byExpiry_.erase({entry->second.expires, &entry->first});
    entry->second.expires = expires;
    byExpiry_.emplace(expires, &entry->first);
    return entry->second.value;
  }

  void erase(const std::string& key) {
    const auto found = entries_.find(key);
    if (found == entries_.end()) return;
    byExpiry_.erase({found->second.expires, &found->first});
    entries_.erase(found);
  }

  /// Drops the entries that are due by `now`, and only them.
  void forget(int64_t now) {
    while (!byExpiry_.empty() && byExpiry_.begin()->first <= now) {
      const std::string* key = byExpiry_.begin()->second;
      byExpiry_.erase(byExpiry_.begin());
      entries_.erase(*key);
    }
  }

  size_t size() const { return entries_.size(); }

 private:
  struct Entry {
    Value value{};
    int64_t expires = 0;
  };

  // Ordered rather than hashed: the keys are a stranger's, and so would be the collisions.
  std::map<std::string, Entry> entries_;
  std::set<std::pair<int64_t, const std::string*>> byExpiry_;
};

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
  /// The keys on file.
  size_t size() const { return failures_.size(); }

 private:
  struct Failures {
    int count = 0;
    int64_t last = 0;
  };

  Rule rule_;
  Expiring<Failures> failures_;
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
  /// The keys on file.
  size_t size() const { return uses_.size(); }

 private:
  Rule rule_;
  Expiring<std::deque<int64_t>> uses_;
};

}  // namespace dw::sandbox
