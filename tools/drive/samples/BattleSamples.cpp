/*
 * Opens battles against the different kinds of foe and stops each at a moment worth showing. Most
 * samples hand a route to watch(), which opens it and waits a fixed time. A battle's prepare hook
 * can change the fight, to replace both teams or give them more health. The replay sample instead
 * plays a fight through by itself first and then shows its saved record.
 */
#include "battle/FightBase.h"
#include "properties/GameData.h"
#include "shell/routes/BattleRoutes.h"
#include "tools/drive/Gallery.h"

namespace dw {
namespace {

/// A leader and the heroes from row `first` on, of whom the first three also power an engine each.
LineUp squad(const GameData& data, int size, int first) {
  LineUp lineUp{{LineUpLead{LineUpTalent{.id = TalentId("1"), .level = 20}}}};
  // The leader counts towards the size, so heroes start at 1: size 5 with first 8 takes the four
  // rows 9 to 12. The table must reach row first + size - 1, as nothing here checks it.
  for (int i = 1; i < size; ++i) {
    const HeroBase& row = data.QX_M_HERO.begin()[first + i];
    LineUpHero hero{.heroId = row.id, .heroIndex = i, .heroLv = 100, .star = 3};
    for (const HeroSkill& skill : row.skill) hero.skills.push_back({skill.skillid, 5});
    lineUp.heroes.emplace_back(hero);
    // The hero has already joined by now; only the engine is left out once the team has all it may
    // have.
    if (lineUp.teamSkills.size() == kEnginesPerTeam) continue;
    // Engines go by the hero's place in the team and not by first, so two squads of different
    // heroes get the same engines.
    const auto& engine = data.QX_ENGINE.begin()[i];
    lineUp.teamSkills.push_back({{{{row.id, i, row.skill.front().skillid}}}, engine.id, engine.name.str()});
  }
  return lineUp;
}

/// Keeps both sides standing until the picture is taken.
void toughen(FightBase& fight) {
  // Assigns from right to left: the maximum is multiplied first and the current health then takes
  // the new value. A side with 100 ends at 400 of 400, fully healed.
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
  // The teams are created before toughen runs, because it changes whichever teams the fight holds
  // at that moment.
  const auto fullSides = [&game](FightBase& fight) {
    fight.create_playerTeam(squad(game.data(), 20, 0), {"Rook"});
    // Starts at row 20, so this side's rows 21 to 39 share nothing with rows 1 to 19 of the other.
    fight.create_enemyTeam(squad(game.data(), 20, 20), {"Juniper"});
    toughen(fight);
  };
  watch(game, {.enemy = foe::Event{EventId("1001")}, .prepare = fullSides});
}

GALLERY_SAMPLE(BattleReplay, Player::Veteran) {
  // This fight is on no screen: it runs to its end at once, and only its record is passed on to be
  // played back.
  FightBase fight(game.data());
  fight.create_playerTeam(squad(game.data(), 5, 0), {"Rook"});
  fight.create_enemyTeam(squad(game.data(), 5, 8), {"Juniper"});
  fight.start();
  fight.playToEnd();
  const FightReport report = *fight.saveFight();
  playRecord(game.app(), report.fightInfo, report.fightData);
  game.wait(2);
}

GALLERY_SAMPLE(LoseLayer, Player::New) {
  // The same raid as in BattleRaid, but with a new player, who has to lose it for the layer to
  // appear.
  game.app().open(route::Battle{.enemy = foe::Raid{EventId("30007"), 40}});
  game.waitFor("LoseLayer", 30);
  game.wait(1.5);
}

GALLERY_SAMPLE(FirstFightScene, Player::None) {
  game.app().enterScene("FirstFightScene");
  game.wait(1.6);
}

}  // namespace dw
