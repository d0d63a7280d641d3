#pragma once

#include "app/logic/battle/BattleSide.h"
#include "platform/scene/Node.h"
#include "properties/units/SkillTables.h"

// The numbers and marks that rise from a hit and remove themselves.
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

/// Shows nothing for less than one hit point.
void createDamageNum(Node& field, Random& random, const HpChange& change);
void createDamageStun(Node& field, Vec2 pos);
void createDamageMiss(Node& field, Vec2 pos);
void createDamageImmunity(Node& field, Vec2 pos);

}  // namespace dw
