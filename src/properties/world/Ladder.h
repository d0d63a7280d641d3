#pragma once

#include "core/Calendar.h"
#include "properties/world/PvpTables.h"

namespace dw {

struct GameData;

inline constexpr int64_t kSeasonSeconds = 21 * kSecondsPerDay;

const LadderModeRow* getLadderMode(const GameData& data, int mode);
/// The division that holds a score; the first for a score below all. Null only without the table.
const LadderModeRow* getGradeByScore(const GameData& data, int score);
/// The sub-level of a score in a division, 5 (lowest) to 1. A score that reaches none also gives 1.
int getLadderModeLv(const LadderModeRow* mode, int score);
/// The first season whose 21 days, both ends included, hold `now`; null between seasons.
const SeasonRow* getCurrentSeason(const GameData& data, int64_t now);

}  // namespace dw
