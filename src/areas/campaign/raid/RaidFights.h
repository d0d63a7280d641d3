#pragma once

// The raid and the bounties from payment to result. The session owns every reply, so that a result is
// reported and its reward shown whatever became of the tab.

#include "protocol/Pb.h"

namespace com::kelro::vondu::protoc {
class UserRewardTask;
}

namespace dw {

class AppBase;
class Node;
struct OpenRaid;
struct RaidRow;

/// Pays for a run on that floor and shows it.
void openRaid(AppBase& app, const RaidRow& raid, int level);
/// Fights the next enemy of the run. `dialog` waits under the battle and goes when that ends.
void startRaidBattle(AppBase& app, const OpenRaid& run, int enemyLevel, Node& dialog);
/// Only a win is reported, so a loss costs no try.
void startSingleRewardtaskBattle(AppBase& app, const pb::UserRewardTask& bounty, int level);

}  // namespace dw
