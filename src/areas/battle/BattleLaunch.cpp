/*
 * Turns a route or a finished fight into a running battle scene. Each entry first asks freeHost()
 * for a host without a battle, then prepares a FightBase and hands its shared ownership to
 * FightScene. Whatever fails on the way returns null before a scene is opened. For a new battle
 * the player's side is built first, then the foe, then the extras.
 */
#include "areas/battle/BattleLaunch.h"

#include "areas/battle/FightScene.h"
#include "battle/FightBase.h"
#include "core/Random.h"
#include "session/Session.h"
#include "session/rules/Battles.h"
#include "session/rules/LineUps.h"
#include "shell/Host.h"
#include "shell/MsgScene.h"

namespace dw {
namespace {

/// False when the foe does not exist.
struct EnemyBuilder {
  // Only the overload for foe::Player reads it; the others need just the fight.
  const Session& session;
  FightBase& fight;

  bool operator()(const foe::Event& foe) const { return fight.createEventEnemy(foe.event, foe.level); }
  bool operator()(const foe::Field& foe) const { return fight.createPVPEnemy(foe.event, foe.pvpLevel); }
  bool operator()(const foe::Raid& foe) const { return fight.createRaidEnemy(foe.event, foe.level); }
  bool operator()(const foe::Bounty& foe) const {
    return fight.createRewardBoss(foe.event, foe.level, foe.hp_per);
  }
  bool operator()(const foe::UnionBoss& foe) const { return fight.createUnionBoss(foe.bossId, foe.hp_per); }
  bool operator()(const foe::UnionMonster& foe) const {
    return fight.createUnionEnemy(foe.trashId, foe.level, foe.turns, foe.bars);
  }
  bool operator()(const foe::Player& foe) const {
    // Builds the player's side anew, without what only works on monsters.
    preparePvpBattle(session, fight, *foe.team);
    return true;
  }
};

void buildPlayerSide(const Session& session, FightBase& fight, const route::Battle& battle) {
  if (!battle.teammate) return create_playerUsingTeam(session, fight);
  const UserTeamInfo mate = getUserTeamInfo(session, *battle.teammate);
  fight.create_playerTeam(mate.lineUp, {mate.name});
  // Keeps the pacer from waiting for commands and turns off the pause button.
  fight.teammateMode = true;
}

// Null without a main scene, silently, or when a battle is already running, with a message.
Host* freeHost(AppBase& app) {
  Host* host = app.mainScene();
  if (!host || !host->inBattle()) return host;
  showMsg(MY_STRING("battleRunning"));
  return nullptr;
}

}  // namespace

Node* openBattle(AppBase& app, const route::Battle& battle) {
  Host* host = freeHost(app);
  if (!host) return nullptr;
  // Its result may be for what the player no longer has: the player is read first.
  if (app.session().netcmd.readIfStale()) return nullptr;

  auto fight = std::make_shared<FightBase>(app.data(), app.random().next());
  buildPlayerSide(app.session(), *fight, battle);
  // std::visit picks the overload for the foe that the route holds. An unknown foe ends the launch
  // without a message, and the half-built fight is freed with its pointer.
  if (!std::visit(EnemyBuilder{app.session(), *fight}, battle.enemy)) return nullptr;
  // Buffs and the route's own preparation follow the foe, because a player as foe has the player's
  // side built anew.
  for (const SceneBuff& buff : battle.buffs) fight->addSceneBuff(buff.side, buff.skill, buff.level);
  if (battle.prepare) battle.prepare(*fight);
  return &FightScene::open(app, *host, std::move(fight),
                           {.is_main = battle.is_main, .backEvent = battle.back});
}

Node* openReplay(AppBase& app, const route::Replay& replay) {
  Host* host = freeHost(app);
  if (!host) return nullptr;

  auto fight = std::make_shared<FightBase>(app.data());
  if (!fight->loadRecord(replay.fightInfo, replay.fightData)) {
    showMsg(MY_STRING("battleBadRecord"));
    return nullptr;
  }
  return &FightScene::open(app, *host, std::move(fight), {});
}

Node* replayBattle(AppBase& app, std::shared_ptr<FightBase> fight) {
  Host* host = freeHost(app);
  if (!host) return nullptr;

  // Works on the caller's own fight, not on a copy, so it must come after the host check: a
  // refused replay leaves the fight as it was.
  fight->replayCurFight();
  return &FightScene::open(app, *host, std::move(fight), {});
}

}  // namespace dw
