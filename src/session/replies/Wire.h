#pragma once

#include <algorithm>
#include <cstdint>
#include <type_traits>
#include <vector>

/// Numbers from the server are held within a range in which the game's arithmetic cannot overflow.
namespace dw::wire {

/// A level, an index, a count of attempts.
constexpr int small(int64_t value) {
  constexpr int64_t kLimit = 10'000'000;
  return static_cast<int>(std::clamp(value, -kLimit, kLimit));
}

/// A currency, a stack, a time.
constexpr int64_t amount(int64_t value) {
  constexpr int64_t kLimit = int64_t{1} << 53;
  return std::clamp(value, -kLimit, kLimit);
}

/// A repeated field as a vector of the client's records.
template <class Repeated, class Convert>
auto list(const Repeated& entries, Convert convert) {
  std::vector<std::invoke_result_t<Convert, const typename Repeated::value_type&>> records;
  records.reserve(entries.size());
  for (const auto& entry : entries) records.push_back(convert(entry));
  return records;
}

}  // namespace dw::wire
