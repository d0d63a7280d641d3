#pragma once

#include <span>
#include <vector>

#include "kit/dialogs/Dialog.h"
#include "properties/world/SummonTables.h"

namespace dw {

class GameData;

/// What a pool shows of itself: the rows marked for showing, the rarest first, in the pool's order among
/// equals.
std::vector<LotteryRow> shownPoolRows(const GameData& data, std::span<const LotteryRow> pool);

/// The items that a summon may give, as icons that open their details.
class GachaInfoDialog : public DialogView {
 public:
  explicit GachaInfoDialog(std::vector<LotteryRow> lotteryList) : lotteryList_(std::move(lotteryList)) {}

 private:
  void onCreate() override;

  std::vector<LotteryRow> lotteryList_;
};

/// Opens the preview of a pool.
GachaInfoDialog& showGacha(AppBase& app, std::span<const LotteryRow> lotteryList);

}  // namespace dw
