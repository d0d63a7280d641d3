#pragma once

#include <algorithm>
#include <cstdint>
#include <map>
#include <ranges>
#include <string>

// The shares of the lists that everybody writes to: the boards, the shared battles and the mailboxes. A
// bound alone lets a few authors push out everything that others said; so when a list is full, the one who
// holds most gives way first. A lone author's item goes only once no holder holds more than that author:
// when as many holders as the list has places hold one item each, the oldest of them goes.
namespace dw::sandbox {

/// Who holds an item of a shared list: the address that it came from, however many players that address has
/// made; else (a bot, an earlier file, a request from inside the process) its author.
inline std::string holderOf(const std::string& address, int64_t author) {
  return address.empty() ? "#" + std::to_string(author) : address;
}

/// Removes the oldest of those that `picks`, when they are more than `share`.
template <class Items, class Picks, class Remove>
void keepShare(const Items& items, int share, Picks picks, Remove remove) {
  if (std::ranges::count_if(items, picks) > share)
    remove(static_cast<int>(std::ranges::find_if(items, picks) - items.begin()));
}

/// What each holder holds of a list, by count or by bytes, added oldest first. For `giveWay`.
class Holdings {
 public:
  void add(const std::string& holder, size_t weight = 1) {
    auto [entry, isNew] = held_.try_emplace(holder, Held{0, order_});
    entry->second.weight += weight;
    order_ += isNew ? 1 : 0;
  }

  /// The one who holds most; of equals, the one who came first, whose items are the older. Empty when there
  /// is none.
  std::string heaviest() const {
    const auto most = std::ranges::max_element(held_, [](const auto& one, const auto& other) {
      return one.second.weight != other.second.weight ? one.second.weight < other.second.weight
                                                      : one.second.first > other.second.first;
    });
    return most == held_.end() ? std::string() : most->first;
  }

 private:
  struct Held {
    size_t weight;
    size_t first;
  };
  std::map<std::string, Held> held_;
  size_t order_ = 0;
};

/// Each item weighs the same.
struct ByCount {
  size_t operator()(const auto&) const { return 1; }
};

/// Of the items that `picks`, the holder who holds most by `weight` gives way: its oldest is removed. Of
/// equals, the one who came first. Returns whether any item was picked.
template <class Items, class Picks, class HolderOf, class Remove, class Weight = ByCount>
bool giveWay(const Items& items, Picks picks, HolderOf holder, Remove remove, Weight weight = {}) {
  Holdings held;
  for (const auto& item : items) {
    if (picks(item)) held.add(holder(item), weight(item));
  }
  const std::string most = held.heaviest();
  if (most.empty()) return false;
  const auto own =
      std::ranges::find_if(items, [&](const auto& item) { return picks(item) && holder(item) == most; });
  remove(static_cast<int>(std::ranges::distance(std::ranges::begin(items), own)));
  return true;
}

}  // namespace dw::sandbox
