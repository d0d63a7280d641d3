#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <vector>

#include "core/Ids.h"
#include "properties/items/Equipment.h"

namespace dw {

/// The choice made in one skill row of a class.
struct UserTalentOrder {
  /// The row, from 1.
  int order = 0;
  /// 1 or 2; 0 when none is chosen.
  int skillId = 0;
  int level = 0;
};

struct UserTalentEquip {
  /// 0 is the weapon, 9 the title.
  int position = 0;
  int slotlevel = 0;
  /// 0 when the slot is empty.
  int64_t infoId = 0;
  ItemId itemId{};

  // Of another player's slot, whose piece is in no store of ours.
  int level = 0;
  int order = 0;
  std::optional<EquipmentRecord> equipInfo{};
};

/// A class of the protagonist, the player's own or another's.
struct UserTalent {
  static constexpr int kTitlePosition = 9;

  UserTalent() {
    for (int position = 0; UserTalentEquip & slot : equip) slot.position = position++;
  }

  TalentId id;
  /// The player does not have this class.
  bool lock = true;
  int level = 1;
  int64_t exp = 0;
  int64_t sp = 0;
  std::vector<UserTalentOrder> skill;
  /// The weapon first.
  std::array<UserTalentEquip, 10> equip;
};

}  // namespace dw
