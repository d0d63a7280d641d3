#pragma once

#include <optional>
#include <vector>

#include "kit/dialogs/Dialog.h"
#include "protocol/Pb.h"
#include "protocol/raids.proto.h"

namespace dw {

class FightBase;

/// One row of the reward tasks.
struct BossTaskRow {
  std::string name{};
  int64_t leftcount = 0;
  int64_t index = 0;
  int64_t status = 0;
  pb::RewardTask task{};
  ItemId costid{};
  int64_t costcount = 0;
  /// The creator of the task's open room.
  std::optional<pb::UserInfo> create{};
  /// 3 may fight, 2 has no tries left, 1 is shown locked.
  int state = 3;
};

/// The reward tasks with their co-operative rooms. Nothing opens it; the Raid tab fights the same bosses.
class PVPBossScene : public DialogView {
 public:
  void setRewardTeamid(int64_t index) { Rewardid_ = index; }

  /// Merges the tasks of a reply into the list: each replaces the one of its index, at the end.
  void updateRewardTask(const pb::ResponseUserRewardTaskCommand& reply);
  void refreshRewardBattleList();
  const std::vector<BossTaskRow>& rows() const { return rows_; }

 private:
  friend class BossRoom;

  void onCreate() override;
  void onEnter() override;
  BossTaskRow newRewardTask(const pb::UserRewardTask& entry) const;
  void buildListView();
  void bossCallback(const BossTaskRow& row, std::optional<bool> canFight);
  void fightWithBoss(const BossTaskRow& row);
  void startSingleRewardtaskBattle(const BossTaskRow& row);
  void startTeamRewardtaskBattle(const BossTaskRow& row, std::vector<int64_t> order, int hpShare);
  /// The battle's skip mark decides the ticket.
  void sendBattleResult(const BossTaskRow& row, bool won, FightBase* fight);
  void getReward(const BossTaskRow& row);

  std::optional<pb::ResponseUserRewardTaskCommand> rewardTaskList_;
  std::vector<BossTaskRow> rows_;
  std::optional<int64_t> Rewardid_;
  bool useSkips_ = false;
  // The room dialog: the last room reply, the dialog while it is open, the members who lack the ticket, and
  // the position chosen first for a swap.
  std::optional<pb::ResponseUserRewardTaskRoomCommand> userRewardTaskRoom_;
  NodeRef<Dialog> black_;
  std::vector<int64_t> lacking_;
  std::optional<int64_t> startExchange_;
};

/// The names of players joined by "," and the words that they lack the ticket.
std::string lackingTicket(const pb::ResponseCommand& reply);

}  // namespace dw
