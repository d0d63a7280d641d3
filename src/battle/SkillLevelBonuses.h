#pragma once

#include <vector>

#include "properties/units/SkillTables.h"

namespace dw {

/// The `position` under which the protagonist's class skills are asked for.
inline constexpr int kLeadPosition = -1;

/// The levels that a side's equipment and suits add to its heroes' and its lead's skills.
class SkillLevelBonuses {
 public:
  /// One more layer of the state for a hero slot or the whole side, up to the state's cap.
  void add_skillup_state(const StateBase& state, int holder);

  /// `position` is the hero's class, and `layer` the skill's slot or, for the lead, its row.
  int get_sklvup(const SkillBase& skill, int slot, int position, int layer) const;

 private:
  struct Line {
    const StateLine* line;
    std::vector<double> tuple;
  };
  struct Stack {
    const StateBase* state;
    int holder;
    int count = 1;
    std::vector<Line> lines{};
  };

  static double levelsOf(const Line& line, const SkillBase& skill, int position, int layer);

  std::vector<Stack> stacks_;
};

}  // namespace dw
