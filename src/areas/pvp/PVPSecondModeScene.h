#pragma once

#include <optional>

#include "kit/dialogs/Dialog.h"
#include "protocol/Pb.h"

namespace com::kelro::vondu::protoc {
class ResponseGetUserLadderRankListCommand;
class UserRank;
}  // namespace com::kelro::vondu::protoc

namespace dw {

/// The rank ladder: the ranks with the player's own, challenges by rank, the tries left and their purchase.
class PVPSecondModeScene : public DialogView {
 private:
  void onCreate() override;
  void onEnter() override;
  void createAll(const pb::ResponseGetUserLadderRankListCommand& list);
  void createOneItem(const pb::UserRank& entry);
  void attackLadder(int64_t rank);
  void MsgboxPopup();
  void btnInfoCallback();
  void evaluateRedDot();

  std::optional<int> lastHour_;
};

/// The price of the next try, by how many were bought today; 0 when none is for sale.
int64_t ladderTryPrice(const GameData& data, int bought);

}  // namespace dw
