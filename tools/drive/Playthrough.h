#pragma once

#include <optional>
#include <string>
#include <vector>

#include "properties/world/Campaign.h"

namespace dw {

/// Something that happened to a `SensiblePlayer`.
struct Moment {
  enum class Kind { Cleared, Lost, Trained, Joined, StageDone, Away };

  Kind kind;
  /// Time spent in the game so far; absences do not count.
  double seconds;
  int day;
  /// The main-line event that it happened at.
  CampaignProgress place;
  std::string text{};
};

struct Playthrough {
  std::vector<Moment> moments;
  double seconds = 0;
  int tasksDone = 0;
  /// The squad and the open main task at the end.
  std::string ending;

  const Moment* first(Moment::Kind kind) const;
  std::optional<double> stageDoneAt(int stage) const;
  /// The longest time without a main-line event cleared, within the first `seconds` of play.
  double longestStall(double seconds) const;

  /// A line for each moment worth reading; a run of losses at one event is one line. Of the later days
  /// only new members and finished stages.
  std::string timeline() const;
  /// One line, for comparing runs.
  std::string summary() const;
};

}  // namespace dw
