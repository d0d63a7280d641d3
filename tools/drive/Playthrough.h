#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "properties/world/Campaign.h"

namespace dw {

/// Something that happened to a `SensiblePlayer`.
struct Moment {
  enum class Kind { Cleared, Lost, Trained, Joined, StageDone, Away, FirstUse };

  Kind kind;
  /// Time spent in the game so far; absences do not count.
  double seconds;
  int day;
  /// The main-line event that it happened at.
  CampaignProgress place;
  std::string text{};
};

/// Where a player stands when a day of play ends.
struct DayEnd {
  int64_t power;
  int tasksDone;
};

struct Playthrough {
  std::vector<Moment> moments;
  /// One for each day after the first sitting.
  std::vector<DayEnd> days;
  double seconds = 0;
  int tasksDone = 0;
  /// The squad and the open main task at the end.
  std::string ending;
  /// The first and last stage of each of the first areas, by which the early losses are judged.
  std::vector<std::pair<int, int>> earlyAreas;

  const Moment* first(Moment::Kind kind) const;
  std::optional<double> stageDoneAt(int stage) const;
  /// The longest time without a main-line event cleared, within the first `seconds` of play.
  double longestStall(double seconds) const;
  /// The last place reached on that day, or on the last day played before it.
  std::optional<CampaignProgress> reachedBy(int day) const;
  /// Whether the first loss in these stages was followed by a win at the same event.
  bool lossOvercome(int firstStage, int lastStage) const;
  bool lossOvercome(int stage) const { return lossOvercome(stage, stage); }

  /// A line for each moment worth reading; a run of losses at one event is one line. Of the later days
  /// only new members and finished stages.
  std::string timeline() const;
  /// One line, for comparing runs.
  std::string summary() const;
  /// When each feature was first used, where the first week got to, and how the early losses went.
  std::string figures() const;
};

}  // namespace dw
