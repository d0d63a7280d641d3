#pragma once

#include <array>
#include <cstdint>
#include <limits>
#include <map>
#include <set>
#include <string_view>
#include <tuple>
#include <vector>

namespace dw::sandbox {

/// What a table keeps in place of a key that a stranger chooses: a hash keyed by a secret of the process, so
/// that a megabyte of name costs what a digit costs, and no stranger can make two keys meet.
using Digest = std::array<unsigned char, 16>;
Digest digestOf(std::string_view text);

/// Entries by a key that a stranger chooses, each kept until its own time: whatever falls due goes first, so
/// that a call costs the same however many keys are on file. The table holds at most `capacity` entries: a
/// new one on a full table takes the place of one of the holder that holds most (of those, the one that added
/// last), its next due. So strangers who fill it push out their own entries, and what was kept before they
/// came stays.
template <class Value>
class Expiring {
 public:
  explicit Expiring(size_t capacity) : capacity_(capacity > 0 ? capacity : 1) {}
  // The indexes name the entries' keys; a copy would share nothing with them, which is never what a table of
  // counts wants.
  Expiring(const Expiring&) = delete;
  Expiring& operator=(const Expiring&) = delete;

  const Value* find(std::string_view key) const {
    const auto found = entries_.find(digestOf(key));
    return found == entries_.end() ? nullptr : &found->second.value;
  }
  Value* find(std::string_view key) {
    const auto found = entries_.find(digestOf(key));
    return found == entries_.end() ? nullptr : &found->second.value;
  }

  /// The key's entry, made for `holder` when there is none, kept until `expires`.
  Value& keep(std::string_view key, int64_t expires, std::string_view holder) {
    const Digest id = digestOf(key);
    if (const auto found = entries_.find(id); found != entries_.end()) {
      Entry& entry = found->second;
      byExpiry_.erase({entry.expires, id});
      byHolder_.erase({entry.holder, entry.expires, id});
      entry.expires = expires;
      byExpiry_.emplace(expires, id);
      byHolder_.emplace(entry.holder, expires, id);
      return entry.value;
    }
    if (entries_.size() >= capacity_) makeRoom();
    const Digest by = digestOf(holder);
    Entry& entry = entries_[id];
    entry.expires = expires;
    entry.holder = by;
    byExpiry_.emplace(expires, id);
    byHolder_.emplace(by, expires, id);
    Holding& holding = holdings_[by];
    byHolding_.erase({holding.count, holding.lastAdded, by});
    ++holding.count;
    holding.lastAdded = ++additions_;
    byHolding_.emplace(holding.count, holding.lastAdded, by);
    return entry.value;
  }

  void erase(std::string_view key) {
    const auto found = entries_.find(digestOf(key));
    if (found != entries_.end()) remove(found);
  }

  /// Drops the entries that are due by `now`, and only them.
  void forget(int64_t now) {
    while (!byExpiry_.empty()) {
      ++visited_;
      if (byExpiry_.begin()->first > now) return;
      remove(entries_.find(byExpiry_.begin()->second));
    }
  }

  size_t size() const { return entries_.size(); }
  /// The entries that `forget` has looked at, in all.
  size_t visited() const { return visited_; }

 private:
  struct Entry {
    Value value{};
    int64_t expires = 0;
    Digest holder{};
  };
  struct Holding {
    size_t count = 0;
    uint64_t lastAdded = 0;
  };
  using Entries = std::map<Digest, Entry>;

  void makeRoom() {
    const Digest holder = std::get<2>(*byHolding_.rbegin());
    const auto next = byHolder_.lower_bound({holder, std::numeric_limits<int64_t>::min(), Digest{}});
    remove(entries_.find(std::get<2>(*next)));
  }

  void remove(typename Entries::iterator found) {
    const Digest id = found->first;
    const Entry& entry = found->second;
    byExpiry_.erase({entry.expires, id});
    byHolder_.erase({entry.holder, entry.expires, id});
    const auto holding = holdings_.find(entry.holder);
    byHolding_.erase({holding->second.count, holding->second.lastAdded, entry.holder});
    if (--holding->second.count == 0) {
      holdings_.erase(holding);
    } else {
      byHolding_.emplace(holding->second.count, holding->second.lastAdded, entry.holder);
    }
    entries_.erase(found);
  }

  size_t capacity_;
  // Ordered rather than hashed, and by digests that a stranger cannot aim: no collisions to pile up.
  Entries entries_;
  std::set<std::pair<int64_t, Digest>> byExpiry_;
  std::set<std::tuple<Digest, int64_t, Digest>> byHolder_;
  std::map<Digest, Holding> holdings_;
  // The last is the holder that gives way.
  std::set<std::tuple<size_t, uint64_t, Digest>> byHolding_;
  uint64_t additions_ = 0;
  size_t visited_ = 0;
};

/// How many keys one table of counts keeps unless told: some thousands of addresses at once, a few megabytes.
inline constexpr size_t kKeysKept = size_t{1} << 14;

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
    size_t kept = kKeysKept;
  };

  explicit Throttle(Rule rule) : rule_(rule), failures_(rule.kept) {}

  /// Seconds until the key may try again; 0 when it may now.
  int64_t waitFor(std::string_view key, int64_t now) const;
  /// Counts a failure, on the holder's account when the key is new (see `Expiring`).
  void failed(std::string_view key, int64_t now, std::string_view holder);
  void failed(std::string_view key, int64_t now) { failed(key, now, key); }
  void succeeded(std::string_view key) { failures_.erase(key); }
  /// Takes back one failure that was counted before it was known.
  void withdraw(std::string_view key);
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
    size_t kept = kKeysKept;
  };

  explicit Allowance(Rule rule) : rule_(rule), uses_(rule.kept) {}

  /// Seconds until the key may have it again; 0 when it may now.
  int64_t waitFor(std::string_view key, int64_t now) const;
  /// Counts a use, on the holder's account when the key is new (see `Expiring`).
  void use(std::string_view key, int64_t now, std::string_view holder);
  void use(std::string_view key, int64_t now) { use(key, now, key); }
  /// The keys on file.
  size_t size() const { return uses_.size(); }

 private:
  Rule rule_;
  // At most `count` times, oldest first: a few words, where a deque takes half a kilobyte.
  Expiring<std::vector<int64_t>> uses_;
};

}  // namespace dw::sandbox
