#pragma once

#include <optional>
#include <variant>

#include "battle/BattleSide.h"
#include "battle/SkillInstance.h"

namespace dw {

/// One use of a skill, resolved.
struct Attack {
  /// The acting side.
  BattleSide name{};
  /// `skill.heroId` is the acting slot.
  SkillInstance skill{};
  /// A whole number, over all hits: what the opposing side took, or else the amount computed.
  double damage = 0;
  /// Hit points regained by life steal.
  double steal = 0;
  /// The number of hits.
  int duochong = 1;
  Element element = Element::None;
  /// A slot of the opposing side; absent for a heal and against a side without heroes.
  std::optional<int> target{};
  /// The tick of the turn at which to show it. A skill gauge that began the turn full gives less than 0.
  double time = 0;
  bool rating = false;  ///< critical
  bool isHeal = false;
  bool immunity = false;
  bool miss = false;
  bool kill = false;
  bool liansuo = false;  ///< a chained follow-up
  bool isnormal = false;
  // Only stored records set these.
  bool stun = false;
  bool no_hurt = false;
};

namespace step {

/// The turn ended and `turn` went up.
struct NextTurn {};
/// The new turn's actions were queued.
struct CreateAtt {};
/// A queued action found nobody to act or no skill to use.
struct Skip {};
/// A team skill started or ended, or a replay ran out.
struct Nothing {};

}  // namespace step

using BattleStep = std::variant<step::NextTurn, step::CreateAtt, step::Skip, step::Nothing, Attack>;

}  // namespace dw
