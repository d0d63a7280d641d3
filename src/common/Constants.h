#pragma once

#include <array>
#include <cstdint>

#include "core/Color.h"

namespace dw {

inline constexpr float kDesignWidth = 640;
inline constexpr float kDesignHeight = 1280;

// Battle timings, in ticks: hundredths of a second times the battle speed.
inline constexpr int WALK_FRONT_TIME = 0;
inline constexpr int NEXT_TURN_TIME = 300;
inline constexpr int SHOW_RESULT_TIME = 100;

inline constexpr float SKELETON_SCALE = 0.35f;
inline constexpr double PI = 3.1415926536;

/// The colour of a rarity, 1 to 6; anything else takes the nearest.
constexpr Color RARE_COLOR(int64_t rarity) {
  constexpr std::array<Color, 6> kColors = {
      {{194, 198, 199}, {34, 231, 89}, {69, 206, 207}, {211, 69, 237}, {243, 188, 39}, {238, 69, 100}}};
  return kColors[rarity < 1 ? 0 : rarity > 6 ? 5 : rarity - 1];
}

/// The rarity whose colour a `skilltag` has: passive, active, ultimate, triggered, chanted.
constexpr int skillTagRarity(int64_t tag) {
  constexpr std::array kRarityOfTag = {5, 3, 6, 2, 4};
  return kRarityOfTag[tag < 0 || tag > 4 ? 0 : tag];
}

constexpr Color SkillTAG_COLOR(int64_t tag) {
  return RARE_COLOR(skillTagRarity(tag));
}

// Knock-back and recoil by class: vanguard, warrior, marksman, tank, agent, ether, support.
inline constexpr std::array<float, 7> BULLET_JITUI = {15, 30, 5, 40, 20, 30, 10};
inline constexpr std::array<float, 7> BULLET_HOUZUOLI = {20, 30, 10, 30, 100, 100, 10};

}  // namespace dw
