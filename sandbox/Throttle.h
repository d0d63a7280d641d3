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

/// Whether an entry may make room for a newcomer: a code or ticket given to an account's own address stays
/// until its time.
enum class Keeping { MayGiveWay, Stays };

/// Entries by a key that a stranger chooses, each kept until its own time: whatever falls due goes first, so
/// that a call costs the same however many keys are on file. The table holds at most `capacity` entries: a
/// new one on a full table takes the place of the next due of the holder that holds most, when that holder
/// holds more than one; else of the next due (of those due at once, the one kept first). So strangers who
/// fill it push out their own first, and a newcomer is counted however many came before it. An entry that
/// stays makes room only when every entry stays.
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
  Value& keep(std::string_view key, int64_t expires, std::string_view holder,
              Keeping keeping = Keeping::MayGiveWay) {
    const Digest id = digestOf(key);
    auto found = entries_.find(id);
    if (found != entries_.end()) {
      unindex(*found);
    } else {
      if (entries_.size() >= capacity_) remove(entries_.find(std::get<2>(nextToGo())));
      found = entries_.try_emplace(id).first;
      found->second.holder = digestOf(holder);
    }
    Entry& entry = found->second;
    entry.expires = expires;
    entry.keeping = keeping;
    entry.order = ++keeps_;
    index(*found);
    return entry.value;
  }

  void erase(std::string_view key) {
    const auto found = entries_.find(digestOf(key));
    if (found != entries_.end()) remove(found);
  }

  /// Drops the entries that are due by `now`, and only them.
  void forget(int64_t now) {
    while (!byDue_.empty()) {
      ++visited_;
      if (std::get<0>(*byDue_.begin()) > now) return;
      remove(entries_.find(std::get<2>(*byDue_.begin())));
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
    Keeping keeping = Keeping::MayGiveWay;
    uint64_t order = 0;  // when it was last kept
  };
  using Entries = std::map<Digest, Entry>;
  /// The next due first, and of those due at once the one kept first.
  using Due = std::tuple<int64_t, uint64_t, Digest>;
  /// A holder's place in the line to give way: who holds most first, then whose next is due first.
  using Turn = std::tuple<size_t, Due, Digest>;

  static Due dueOf(const typename Entries::value_type& entry) {
    return {entry.second.expires, entry.second.order, entry.first};
  }
  static Turn turnOf(const Digest& holder, const std::set<Due>& held) {
    return {std::numeric_limits<size_t>::max() - held.size(), *held.begin(), holder};
  }

  /// The one policy of removal: the first in line, else of those that stay the next due.
  const Due& nextToGo() const { return line_.empty() ? *byDue_.begin() : std::get<1>(*line_.begin()); }

  // The only two places that change the indexes, so that they stay in step.
  void index(const typename Entries::value_type& entry) {
    byDue_.insert(dueOf(entry));
    if (entry.second.keeping == Keeping::Stays) return;
    std::set<Due>& held = held_[entry.second.holder];
    if (!held.empty()) line_.erase(turnOf(entry.second.holder, held));
    held.insert(dueOf(entry));
    line_.insert(turnOf(entry.second.holder, held));
  }
  void unindex(const typename Entries::value_type& entry) {
    byDue_.erase(dueOf(entry));
    if (entry.second.keeping == Keeping::Stays) return;
    const auto held = held_.find(entry.second.holder);
    line_.erase(turnOf(entry.second.holder, held->second));
    held->second.erase(dueOf(entry));
    if (held->second.empty()) {
      held_.erase(held);
    } else {
      line_.insert(turnOf(entry.second.holder, held->second));
    }
  }

  void remove(typename Entries::iterator found) {
    unindex(*found);
    entries_.erase(found);
  }

  size_t capacity_;
  // Ordered rather than hashed, and by digests that a stranger cannot aim: no collisions to pile up.
  Entries entries_;
  std::set<Due> byDue_;
  // Of the entries that may give way: each holder's, and the holders in the order that they give way.
  std::map<Digest, std::set<Due>> held_;
  std::set<Turn> line_;
  uint64_t keeps_ = 0;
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
