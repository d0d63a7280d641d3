#pragma once

#include <cstddef>
#include <cstdint>
#include <iterator>
#include <utility>

namespace dw {

/// A seeded generator (SplitMix64). The standard distributions differ between libraries; these do not.
class Random {
 public:
  explicit Random(uint64_t seed = 1) : state_(seed) {}

  uint64_t next() {
    uint64_t z = state_ += 0x9e3779b97f4a7c15;
    z = (z ^ (z >> 30)) * 0xbf58476d1ce4e5b9;
    z = (z ^ (z >> 27)) * 0x94d049bb133111eb;
    return z ^ (z >> 31);
  }

  /// A whole number from `low` to `high`, both included; `low` when the range is empty.
  int64_t between(int64_t low, int64_t high) {
    if (high <= low) return low;
    const uint64_t span = static_cast<uint64_t>(high) - static_cast<uint64_t>(low) + 1;
    return static_cast<int64_t>(static_cast<uint64_t>(low) + (span == 0 ? next() : next() % span));
  }

  /// From 0 up to, but never, 1.
  double unit() { return static_cast<double>(next() >> 11) * 0x1p-53; }
  double uniform(double low, double high) { return low + (high - low) * unit(); }
  bool chance(double probability) { return unit() < probability; }

  /// A position in a list of `size` things, which must not be empty.
  size_t index(size_t size) { return static_cast<size_t>(next() % size); }

  template <class List>
  auto& pick(List& list) {
    return list[index(std::size(list))];
  }

  template <class List>
  void shuffle(List& list) {
    for (size_t left = std::size(list); left > 1; --left) std::swap(list[left - 1], list[index(left)]);
  }

 private:
  uint64_t state_;
};

}  // namespace dw
