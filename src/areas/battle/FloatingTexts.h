#pragma once

#include <array>

#include "areas/battle/PlayedAttack.h"
#include "platform/scene/Node.h"
#include "properties/units/SkillTables.h"

namespace dw {

class Random;

struct HpChange {
  /// The feet of the figure that it rises from.
  Vec2 pos;
  /// Whose hit points changed. The number drifts to that side's half of the field.
  BattleSide side{};
  /// Below 0 for healing.
  double lost = 0;
  Element element = Element::None;
  bool rating = false;
};

/// The numbers and marks that rise from a hit and remove themselves.
class FloatingTexts {
 public:
  /// They stay within the size of `layer`.
  FloatingTexts(Node& layer, Random& random) : layer_(layer), random_(random) {}

  /// Shows nothing for a loss that floors to 0.
  void createDamageNum(const HpChange& change);
  void createDamageStun(Vec2 pos) { addMark(pos, "stun.png"); }
  void createDamageMiss(Vec2 pos) { addMark(pos, "miss.png"); }
  void createDamageImmunity(Vec2 pos) { addMark(pos, "immunity.png"); }

 private:
  /// A side's numbers take turns at these heights below the top lane, one at a time at each, so that two
  /// never read as one.
  static constexpr std::array kLanes{32.f, 96.f, 0.f, 64.f};

  Node& addHolder(Vec2 pos, float scale, Action rise);
  void addMark(Vec2 pos, std::string_view image);

  Node& layer_;
  Random& random_;
  BySide<std::array<NodeRef<>, kLanes.size()>> numbers_;
  BySide<size_t> numbersShown_;
};

}  // namespace dw
