#pragma once

#include <span>

namespace dw {

struct FormationPoint {
  float x;
  float y;
};

inline constexpr int kLargestFormation = 20;

/// Where the heroes of a side of `count` stand, front-most first. `count` is held within 1 to 20.
std::span<const FormationPoint> HERO_MY_POSITION(int count);
std::span<const FormationPoint> HERO_ENEMY_POSITION(int count);

}  // namespace dw
