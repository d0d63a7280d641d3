#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <variant>
#include <vector>

#include "battle/BattleSide.h"
#include "core/Ids.h"
#include "protocol/Pb.h"

namespace com::kelro::vondu::protoc {
class Team;
}

namespace dw {

class FightBase;

/// Who the player's side fights. Each kind is one builder of `FightBase`.
namespace foe {

struct Event {
  EventId event;
  int level = 1;
};
/// A monster of a PvP field.
struct Field {
  EventId event;
  int pvpLevel = 1;
};
struct Raid {
  EventId event;
  int level = 1;
};
struct Bounty {
  EventId event;
  int level = 1;
  int hp_per = kFullHpShare;
};
struct UnionBoss {
  std::string bossId;
  int hp_per = kFullHpShare;
};
struct UnionMonster {
  std::string trashId;
  int level = 1;
  int turns = TURN;
  int bars = 1;
};
/// Another player's line-up. The message is only read while the route opens.
struct Player {
  const pb::Team* team = nullptr;
};

}  // namespace foe

using Foe = std::variant<foe::Event, foe::Field, foe::Raid, foe::Bounty, foe::UnionBoss, foe::UnionMonster,
                         foe::Player>;

struct SceneBuff {
  BattleSide side{};
  SkillId skill;
  int level = 1;
};

struct BattleOutcome {
  bool won = false;
  bool skipped = false;
  int turns = 0;
  /// Ticks of battle time.
  double cost_time = 0;
  /// What the enemy took, less what it healed.
  double damage = 0;
  /// The enemy's hit points over all its bars, out of kFullHpShare.
  int enemyHpShare = 0;
  /// The battle as it ended, for `useSkilTicket` and whatever else a mode reports. It may be kept.
  std::shared_ptr<FightBase> fight;
};

/// Runs once, after the record was posted and the main screen is back; never after logout. The screen that
/// began the battle may be gone by then: capture the app, the session and `NodeRef`s, never a bare view.
using BattleBackAction = std::function<void(const BattleOutcome&)>;

namespace route {

/// The one way to start a battle. Opening gives null, and nothing happens, while another battle runs
/// (`Host::inBattle`) or when the foe does not exist.
///
///   app().open(route::Battle{.enemy = foe::Event{id, level}, .is_main = true, .back = report});
struct Battle {
  Foe enemy;
  /// A campaign battle, which stays inside the strip; any other covers the screen.
  bool is_main = false;
  BattleBackAction back{};
  std::vector<SceneBuff> buffs{};
  /// Fights monsters in place of the line-up in use (`teammateMode`). Only read while the route opens.
  const pb::Team* teammate = nullptr;
  /// Changes the sides, their hit points for instance, after they are built and before the battle starts.
  std::function<void(FightBase&)> prepare{};
};

/// Plays a stored record. One that fails its check gives a toast and no screen.
struct Replay {
  std::string fightInfo;
  std::string fightData;
};

}  // namespace route

class AppBase;

/// The line-up in use against another player's.
void battleWithPersion(AppBase& app, const pb::Team& team, BattleBackAction back = {});
void playRecord(AppBase& app, std::string fightInfo, std::string fightData);

}  // namespace dw
