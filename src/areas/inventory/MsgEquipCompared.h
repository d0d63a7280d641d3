#pragma once

#include <functional>
#include <vector>

#include "kit/dialogs/Dialog.h"
#include "kit/gear/SlotRules.h"

namespace dw {

/// A piece just gained beside what each member of the line-up in use who may wear it wears in that slot,
/// with the offer to put it on, or to break it down.
class MsgEquipCompared : public DialogView {
 public:
  explicit MsgEquipCompared(int64_t infoId) : newPiece_(infoId) {}

  /// In line-up order.
  const std::vector<GearSlot>& candidates() const { return heros_; }
  /// Counted from 0.
  size_t shown() const { return heroindex_; }

 private:
  void onCreate() override;
  void setEquip();
  void updateEquipBefore();
  void setEquipInfo(Node& cell, const UserEquipment* piece, int slotLevel);
  void cycle(int by);
  void btnReplace();
  /// Then closes, and runs `then` once the slot holds the piece.
  void wear(const GearSlot& slot, std::function<void()> then = {});
  /// The piece in the candidate's slot that may still be used; null when none.
  const UserEquipment* currentPiece(const GearSlot& slot) const;

  int64_t newPiece_;
  std::vector<GearSlot> heros_;
  size_t heroindex_ = 0;
  int64_t equippower_ = 0;
};

/// Who in the line-up in use may wear a piece of that type, in line-up order.
std::vector<GearSlot> wearersInLineUp(Session& session, int type);

}  // namespace dw
