#pragma once

#include <map>
#include <optional>

#include "kit/dialogs/Dialog.h"
#include "properties/world/PvpTables.h"
#include "protocol/Pb.h"
#include "session/models/ContestMode.h"

namespace com::kelro::vondu::protoc {
class UserLadder;
}

namespace dw {

class HeadIcon;

/// The graded arena: three opponents, the player's grade and score, the season task, the season's reward
/// and the grade to reach next with the equipment that it earns.
class ContestScene : public DialogView {
 private:
  void onCreate() override;
  /// Redraws what a reply of the arena brought.
  void update(const pb::ResponseCommand& reply);
  void showEnemies();
  void showPlayer();
  void challenge(int slot);
  void btnInfoCallback();

  struct Row {
    Node* node;
    HeadIcon* head;
  };
  std::vector<Row> rows_;
  Node* seasonReward_ = nullptr;
  Node* targetReward_ = nullptr;
};

/// The first equipment step above the grade, and whether every step is reached (then the last one).
std::pair<const LadderEquipRow*, bool> getTargetGrade(const GameData& data, int grade);
/// The largest value of a field over the player's records of every mode; -1 without a record.
int64_t getSeasonRewardInfo(const std::map<ContestMode, pb::UserLadder>& records,
                            int64_t (pb::UserLadder::*field)() const);
/// The count of the last step of the season task of the record's season.
std::optional<int> seasonTaskTarget(const GameData& data, const pb::UserLadder& record);

}  // namespace dw
