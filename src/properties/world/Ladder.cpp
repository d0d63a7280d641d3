/*
 * Works out where a score or a time falls in the ladder tables by scanning them in row order. The
 * pointers returned lead into the tables of `data`, so they must not outlive it.
 */
#include "properties/world/Ladder.h"

#include "properties/GameData.h"

namespace dw {

const LadderModeRow* getLadderMode(const GameData& data, int mode) {
  return data.QX_LADDERMODE.find(mode);
}

const LadderModeRow* getGradeByScore(const GameData& data, int score) {
  const LadderModeRow* grade = nullptr;
  for (const LadderModeRow& mode : data.QX_LADDERMODE) {
    // A later match replaces an earlier one, so the rows must ascend by score.
    if (!grade || score >= mode.score) grade = &mode;
  }
  return grade;
}

int getLadderModeLv(const LadderModeRow* mode, int score) {
  int level = 1;
  if (!mode) return level;
  for (const LadderLevel& step : mode->level) {
    // The last step reached wins, so the steps must ascend by score too.
    if (score >= step.score) level = step.level;
  }
  return level;
}

const SeasonRow* getCurrentSeason(const GameData& data, int64_t now) {
  for (const SeasonRow& season : data.QX_LADDERSEASON) {
    const int64_t start = convertTimeStringToTimestamp(season.starttime);
    if (now >= start && now <= start + kSeasonSeconds) return &season;
  }
  return nullptr;
}

}  // namespace dw
