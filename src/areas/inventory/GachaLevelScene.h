#pragma once

#include "kit/dialogs/Dialog.h"
#include "properties/world/SummonTables.h"

namespace dw {

/// What each level of a summon box gives: the chance of each rarity, level by level.
class GachaLevelScene : public DialogView {
 public:
  static constexpr int kStoneBox = 2;
  static constexpr int kEquipmentBox = 3;

  /// 2 is the summon-stone box, any other the gear box. Opens at the player's level of it.
  explicit GachaLevelScene(int box) : box_(box) {}

  int level() const { return level_; }

 private:
  void onCreate() override;
  void SetType(int box);
  void redraw();
  const Table<SummonLevelRow>& levels() const;

  int box_;
  int level_ = 1;
  int highest_ = 1;
};

/// A rarity's chance as the dialog writes it: up to 14 significant digits, "%" after; "0%" for a total of 0.
std::string rarityChance(int weight, int total);

}  // namespace dw
