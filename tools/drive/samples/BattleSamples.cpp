#include "app/logic/battle/FightBase.h"
#include "app/views/shell/routes/BattleRoutes.h"
#include "tests/support/SampleLineUp.h"
#include "tools/drive/Gallery.h"

namespace dw {
namespace {

/// Keeps both sides standing until the picture is taken.
void toughen(FightBase& fight) {
  for (CombatTeam* side : {&fight.player_team, &fight.enemy_team}) side->cur_hp = side->hp *= 4;
}

void watch(Harness& game, route::Battle battle, double seconds = 5.3) {
  game.app().open(battle);
  game.wait(seconds);
}

}  // namespace

GALLERY_SAMPLE(BattleDuel, Player::New) {
  watch(game, {.enemy = foe::Event{EventId("1001"), 1}, .is_main = true}, 2.9);
}

GALLERY_SAMPLE(BattleCampaign, Player::Veteran) {
  watch(game, {.enemy = foe::Event{EventId("60005"), 40}, .is_main = true});
}

GALLERY_SAMPLE(BattleField, Player::Veteran) {
  watch(game, {.enemy = foe::Field{EventId("50020"), 5}, .prepare = toughen});
}

GALLERY_SAMPLE(BattleRaid, Player::Veteran) {
  watch(game, {.enemy = foe::Raid{EventId("30007"), 40}});
}

GALLERY_SAMPLE(BattleBounty, Player::Veteran) {
  watch(game, {.enemy = foe::Bounty{EventId("40001"), 40, 7000}});
}

GALLERY_SAMPLE(BattleUnionBoss, Player::Veteran) {
  watch(game, {.enemy = foe::UnionBoss{"200001"}});
}

GALLERY_SAMPLE(BattleUnionMonster, Player::Veteran) {
  watch(game, {.enemy = foe::UnionMonster{"1101", 1, TURN, 3}});
}

GALLERY_SAMPLE(BattleTwentyASide, Player::Veteran) {
  const auto fullSides = [&game](FightBase& fight) {
    Random random(4);
    fight.create_playerTeam(test::sampleLineUp(game.data(), random, 100), {"Rook"});
    fight.create_enemyTeam(test::sampleLineUp(game.data(), random, 100), {"Juniper"});
    toughen(fight);
  };
  watch(game, {.enemy = foe::Event{EventId("1001")}, .prepare = fullSides});
}

GALLERY_SAMPLE(BattleReplay, Player::Veteran) {
  FightBase fight(game.data());
  Random random(1);
  fight.create_playerTeam(test::sampleLineUp(game.data(), random, 40, 5), {"Rook"});
  fight.create_enemyTeam(test::sampleLineUp(game.data(), random, 40, 5), {"Juniper"});
  fight.start();
  fight.playToEnd();
  const FightReport report = *fight.saveFight();
  playRecord(game.app(), report.fightInfo, report.fightData);
  game.wait(2);
}

GALLERY_SAMPLE(LoseLayer, Player::New) {
  game.app().open(route::Battle{.enemy = foe::Raid{EventId("30007"), 40}});
  game.waitFor("LoseLayer", 30);
  game.wait(1.5);
}

GALLERY_SAMPLE(FirstFightScene, Player::None) {
  game.app().enterScene("FirstFightScene");
  game.wait(1.6);
}

}  // namespace dw
