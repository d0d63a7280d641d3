#pragma once

#include <algorithm>
#include <cstdint>
#include <map>
#include <optional>
#include <ranges>
#include <set>
#include <string>
#include <vector>

#include "core/Ids.h"
#include "session/models/RewardList.h"

namespace dw {

/// One tier of a growth fund: it can be claimed while `recharged` exceeds `rewarded`.
struct JewelPool {
  int recharged = 0;
  int rewarded = 0;
};

/// The player's progress on one mission.
struct UserTask {
  int targetid = 0;
  int64_t process = 0;
  int status = 0;
  std::vector<int64_t> heroId{};
};

/// Of several records of one target, the last counts; null when there is none.
inline const UserTask* lastRecord(const std::vector<UserTask>& records, int targetid) {
  const auto found = std::ranges::find(records | std::views::reverse, targetid, &UserTask::targetid);
  return found == std::ranges::end(records | std::views::reverse) ? nullptr : &*found;
}

inline const UserTask* firstRecord(const std::vector<UserTask>& records, int targetid) {
  const auto found = std::ranges::find(records, targetid, &UserTask::targetid);
  return found == records.end() ? nullptr : &*found;
}

/// Whether a side line's record names the hero, or the class, that its task asks for.
inline bool listsHero(const UserTask* record, int64_t hero) {
  return record && std::ranges::count(record->heroId, hero) > 0;
}

/// The player's own record. A reply changes only the fields that it carries.
struct PlayerProfile {
  /// 0 until a player is logged in.
  int64_t _id = 0;
  std::string _session;
  std::string _name;
  ItemId _icon{"61001"};
  ItemId _frame{"65001"};
  /// The item of the title worn.
  ItemId _title;
  int64_t _serverId = 0;
  std::string _registerTime;
  HeroId _firstGetHeroId;
  TalentId _useTalentId{"1"};
  /// The mercenary grade.
  int _merlevel = 0;
  /// Campaign battles lost, counted up to 3 for the tutorial.
  int _failed = 0;

  // Between replies the main screen adds the idle income to `_coin` and `_exp`.
  int64_t _coin = 0;
  int64_t _exp = 0;
  int64_t _jewel = 0;
  int64_t _pointPVP = 0;
  int64_t _pointLadder = 0;
  int64_t _pointUnion = 0;
  int64_t _zhaohuanshi = 0;
  int _heroLimit = 0;
  int _equipLimit = 0;
  int _goldSavingBox = 0;
  int _expSavingBox = 0;

  /// "" when in none.
  std::string _unionId;
  std::string _unionName;
  /// 0, 100, 200 (deputy) or 300 (leader).
  int _unionJob = 0;
  /// Attempts used, by union boss id.
  std::map<std::string, int> _unionBossRecord;

  int _vip = 0;
  int64_t _vipExp = 0;
  /// Bit n - 1: the pack of VIP level n is taken.
  int64_t _vipLibao1 = 0;
  int64_t _vipLibao2 = 0;
  int64_t _rechargeRecord = 0;
  int _shouchongIsComplete = 0;
  int _shouchongIsGetReward = 0;
  std::vector<JewelPool> _growJewelCount;
  std::vector<JewelPool> _growExpCount;

  std::string _lastSignTime;
  int _signCount = 0;
  int _totalSignCount = 0;
  std::optional<int> _sevenLoginDays;
  /// 0 while today's gift of the seven-day login is not taken.
  int _sevenSignStatus = 0;
  /// Main-line missions done.
  int _task1Order = 0;
  /// Side missions done, four bits a line.
  int64_t _task2Record = 0;

  int _ladderPurchaseTimes = 0;
  int _ladderModeLeftTimes = 0;
  int _PVPMineLeftTime = 0;
  int _PVPInbreakTime = 0;
  int _areaEnergy = 0;
  int64_t _areaEnergyTime = 0;
  int _purchaseContractLeft = 0;
  int _lotteryCoinCount = 0;
  int64_t _lotteryexp = 0;
  int64_t _lotteryequipexp = 0;

  // From other replies.

  /// The server's opening date, as a date text.
  std::string _serverstarttime;
  /// The main-line, side and daily missions.
  std::vector<UserTask> _usertask1;
  std::vector<UserTask> _usertask2;
  std::vector<UserTask> _usertask3;
  /// Progress on achievement 102.
  int64_t _completeCount = 0;
  /// The avatars and frames owned beyond the free ones.
  std::set<ItemId> _headDataList;
  /// 0 when in no union.
  int unionlevel = 0;
  int _pvpBuffLevel = 0;
  /// Waits here until the main screen shows it.
  std::optional<RewardList> _offlinereward;

  // The client's own.

  /// The power of the line-up in use; -1 until it is first worked out.
  int64_t _zhanli = -1;
  /// The next request reports `_zhanli`.
  bool need_update_zhanli = false;
  /// The device time up to which idle income is counted; each player record restarts it.
  std::optional<double> _GE_updateTime;
  /// The device time at which the pause after a won campaign event began.
  std::optional<double> _preparetime;
  bool _hasMonthCard = false;
  bool _hasMonthCardSenior = false;
};

}  // namespace dw
