#pragma once

#include <array>
#include <cstdint>

namespace dw::job {

inline constexpr int kLeader = 300;
inline constexpr int kDeputy = 200;
inline constexpr int kElite = 100;
inline constexpr int kMember = 0;
inline constexpr std::array kAll = {kLeader, kDeputy, kElite, kMember};

/// Whether the holder of one job in a union may give the holder of the other a new one.
constexpr bool mayAssign(int64_t own, int64_t member) {
  return own == kLeader && member != kLeader;
}

constexpr bool mayExpel(int64_t own, int64_t member) {
  return mayAssign(own, member) || (own == kDeputy && member == kMember);
}

}  // namespace dw::job
