/*
 * Plays battles on the real scene, from opening to the result, and checks what the player sees and
 * what is reported back. BattleScreen opens a battle through a route, collects each outcome from
 * its callback and lists the fight records sent to the server. Only one battle can run at a time,
 * so a test has to watch or skip one to its end before it starts another. The later tests sample
 * long battles at short intervals to check the layout of figures, numbers and banners, and count
 * their samples so that an empty screen cannot pass.
 */
#include "areas/battle/FightScene.h"

#include <gmock/gmock.h>

#include <map>
#include <set>

#include "areas/battle/LoseLayer.h"
#include "battle/Codes.h"
#include "battle/FightBase.h"
#include "common/Settings.h"
#include "platform/render/Device.h"
#include "platform/render/TextureCache.h"
#include "platform/scene/Director.h"
#include "protocol/envelope.proto.h"
#include "session/Session.h"
#include "shell/Host.h"
#include "tests/support/SampleLineUp.h"
#include "tools/drive/Harness.h"
#include "tools/drive/Screen.h"

namespace dw {
namespace {

const foe::Event kShambler{EventId("1001"), 1};
const foe::Raid kUnbeatable{EventId("30007"), 400};

// Counts the node itself and everything below it, so a node without children gives 1.
size_t countNodes(const Node& node) {
  size_t count = 1;
  for (const Node* child : node.children()) count += countNodes(*child);
  return count;
}

class BattleScreen : public testing::Test {
 protected:
  // Replaces any callback the caller has set with one that stores the outcome. No other battle may
  // be running: open() then returns null, which is dereferenced here.
  FightScene& start(route::Battle battle) {
    battle.back = [this](const BattleOutcome& outcome) { outcomes.push_back(outcome); };
    return dynamic_cast<FightScene&>(*game.app().open(battle));
  }
  /// Two full line-ups that outlast the clock.
  FightScene& startEndless(uint64_t seed = 1) {
    // The preparation refers to the seed by reference and so has to run before this function
    // returns. The hit points are set last, because creating the teams sets its own.
    return start({.enemy = kShambler, .prepare = [&](FightBase& fight) {
                    Random random(seed);
                    fight.create_playerTeam(test::sampleLineUp(game.data(), random, 60), {"a"});
                    fight.create_enemyTeam(test::sampleLineUp(game.data(), random, 60), {"b"});
                    fight.player_team.hp = fight.enemy_team.hp = 1e9;
                  }});
  }
  // Waits for the scene to leave the screen, not just for the fight to be decided, so the outcome
  // has arrived when it returns.
  void watchToTheEnd() {
    game.waitUntil([&] { return !game.has("FightScene"); }, 140, "the end of the battle");
    game.settle();
  }
  void skip() {
    // The month card lets the player skip without a ticket.
    game.session().myCommon._hasMonthCard = true;
    game.tap("Button_Skips");
    watchToTheEnd();
  }

  Harness game{{.player = Player::New}};
  std::vector<BattleOutcome> outcomes;
  // Bound before any battle starts, so it holds each fight record the test sends.
  const std::vector<pb::RequestCommand>& records =
      game.requestsWith(&pb::RequestCommand::has_fightinfocommand);
};

TEST_F(BattleScreen, AWonBattleIsRecordedAndReportedOnceAndLeavesNothingBehind) {
  start({.enemy = kShambler, .is_main = true});
  // A second battle is refused while the first one runs, with a message and without a scene.
  EXPECT_EQ(game.app().open(route::Battle{.enemy = kShambler}), nullptr);
  EXPECT_TRUE(game.sees(MY_STRING("battleRunning")));
  watchToTheEnd();

  ASSERT_EQ(outcomes.size(), 1u);
  EXPECT_TRUE(outcomes[0].won);
  EXPECT_FALSE(outcomes[0].skipped);
  EXPECT_EQ(outcomes[0].enemyHpShare, 0);
  EXPECT_EQ(records.size(), 1u);
  EXPECT_FALSE(game.has("LoseLayer"));
  EXPECT_FALSE(game.app().mainScene()->inBattle());
  // Only the stage itself remains, so every figure and effect has been taken down.
  EXPECT_EQ(countNodes(game.app().mainScene()->battleStage()), 1u);
}

TEST_F(BattleScreen, StateIconsStandInTheOrderOfTheirIds) {
  std::vector<const StateBase*> withIcons;
  for (const StateBase& row : game.data().QX_M_STATE) {
    const int64_t id = row.id.number();
    // Keeps the states that have a picture and an id from 1 to 100, apart from the knock-down.
    if (!row.img.empty() && id >= 1 && id <= 100 && id != state::kKnockDown) withIcons.push_back(&row);
  }
  ASSERT_GE(withIcons.size(), 2u);
  std::ranges::sort(withIcons, {}, [](const StateBase* row) { return row->id.number(); });
  const StateBase& low = *withIcons.front();
  const StateBase& high = *withIcons.back();

  FightScene& scene = start({.enemy = kShambler, .prepare = [&](FightBase& fight) {
                               Random random(1);
                               fight.create_playerTeam(test::sampleLineUp(game.data(), random, 60), {"a"});
                               fight.create_enemyTeam(test::sampleLineUp(game.data(), random, 60), {"b"});
                               fight.player_team.hp = fight.enemy_team.hp = 1e9;
                             }});
  game.settle();
  CombatTeam& squad = scene.fight().player_team;
  // States of the line-up's own are removed, then the higher id is added first, so order of
  // arrival and order of id disagree.
  squad.allState.clear();
  squad.add_state(high.id, {});
  squad.add_state(low.id, {});
  const auto shown = [&] {
    std::vector<std::string> images;
    for (const Node* icon : game.node("Layout_Player/Layout_Buff").children())
      images.push_back(dynamic_cast<const Image&>(*icon).image());
    return images;
  };
  // Gives the place of the state's icon, or the number of icons if it is not shown. That is why
  // the wait below compares with the size.
  const auto at = [&](const StateBase& row) {
    const auto images = shown();
    return std::ranges::find(images, "state/" + row.img + ".png") - images.begin();
  };
  // The HUD catches up at the next hit.
  game.waitUntil([&] { return at(low) < std::ssize(shown()) && at(high) < std::ssize(shown()); }, 10,
                 "both icons");
  EXPECT_LT(at(low), at(high)) << "the lower id stands first, though it came last";
}

TEST(BattleFirstFrame, WaitsForItsPicturesWithItsClockStopped) {
  // A density that no other test draws at, so that no picture of the first frame is ready.
  Harness game({.player = Player::New, .size = {704, 1408}});
  const auto& scene = dynamic_cast<FightScene&>(*game.app().open(route::Battle{.enemy = kShambler}));
  TextureCache& textures = Device::offscreen().textures();
  // Stepping alone does not draw; the draw is what asks for the pictures.
  const auto frame = [&] {
    game.step();
    director().draw();
  };
  frame();
  ASSERT_TRUE(textures.hasWork());
  // While pictures are still outstanding, a whole second must leave the battle's clock where it
  // is.
  const double held = scene.pacer().tick();
  game.wait(1);
  EXPECT_EQ(scene.pacer().tick(), held) << "the battle ran out of sight";

  textures.finishWork();
  // The clock may take a few frames to go on after the pictures are ready, but at most 30.
  for (int more = 0; more < 30 && scene.pacer().tick() == held; ++more) frame();
  EXPECT_NE(scene.pacer().tick(), held) << "the battle never went on";
}

TEST_F(BattleScreen, SkippingNeedsATicket) {
  // Gives minus the number held, which leaves the player with none.
  game.give(ItemId("28002"), -game.session().getCount(ItemId("28002")));
  const FightScene& battle = start({.enemy = kShambler});
  game.tap("Button_Skips");
  EXPECT_TRUE(game.sees(MY_STRING("skipTips")));
  EXPECT_FALSE(battle.pacer().ended());

  game.give(ItemId("28002"), 1);
  game.tap("Button_Skips");
  // The bar jumps to the final state at once, while the scene is still closing.
  EXPECT_EQ(game.text("Layout_Enemy/Text_Blood"), "0");
  watchToTheEnd();
  EXPECT_TRUE(outcomes.at(0).skipped);
}

TEST(SeededBattleScreen, GivesOneRecordAtEverySpeedAndWhenSkipped) {
  // Marks the skipped run in the list of speeds; that run is played at speed 1 and then skipped.
  constexpr double kSkipped = 0;
  std::vector<std::pair<std::string, double>> records;
  for (const double speed : {.5, 1., 2., kSkipped}) {
    // A new game with the same seed for each run, so nothing carries over from the one before.
    Harness game({.player = Player::New, .seed = 4});
    game.app().settings().set(setting::GAME_SPEED, speed == kSkipped ? 1 : speed);
    std::shared_ptr<FightBase> fought;
    game.app().open(
        route::Battle{.enemy = kShambler,
                      .back = [&](const BattleOutcome& outcome) { fought = outcome.fight; },
                      .prepare =
                          [&](FightBase& fight) {
                            Random random(4);
                            fight.create_playerTeam(test::sampleLineUp(game.data(), random, 60), {"a"});
                            fight.create_enemyTeam(test::sampleLineUp(game.data(), random, 60), {"b"});
                          }});
    if (speed == kSkipped) {
      game.session().myCommon._hasMonthCard = true;
      game.tap("Button_Skips");
    }
    game.waitUntil([&] { return fought != nullptr; }, 150, "the end of the battle");
    records.emplace_back(fought->saveFight()->fightData, fought->cost_time);
  }
  // Record and duration are both compared with the first run, the one at half speed.
  for (size_t run = 1; run < records.size(); ++run) EXPECT_EQ(records[run], records[0]) << run;
}

TEST_F(BattleScreen, ACoveringBattleHidesOpenDialogsButNotNewOnes) {
  Node& dialogs = game.app().mainScene()->DIALOG();
  const Node& earlier = dialogs.add();
  start({.enemy = kShambler});
  // The dialog opened before the battle is covered, one added during it shows, and the old one
  // returns when the battle ends.
  EXPECT_FALSE(earlier.shown());
  EXPECT_TRUE(dialogs.add().shown());
  skip();
  EXPECT_TRUE(earlier.shown());
}

TEST_F(BattleScreen, TheSkipAdAsksAboveTheBattleAndSkipsOnlyTheBattleThatAsked) {
  const auto watchAd = [&](FightScene& battle) {
    battle.child("Button_Ad").show();  // Its ad rule keeps it hidden.
    game.tap("Button_Ad/ADInnerButton");
    game.tap("Layout_MsgBox/ADInnerButton");
    // Returns with the video finished but its reward not yet claimed, so the caller decides when
    // the skip takes effect.
    game.waitFor("AdVideo/Button_Claim");
  };
  FightScene& first = startEndless();
  watchAd(first);
  game.tap("AdVideo/Button_Claim");
  ASSERT_TRUE(first.pacer().ended());
  watchToTheEnd();
  EXPECT_TRUE(outcomes.at(0).skipped);
  // Closes the defeat screen, which would otherwise lie over the next battle.
  game.tap("resultNodeBg");

  watchAd(start({.enemy = kShambler}));
  // The battle that asked ends while its reward still waits. Claiming it during the next battle
  // must skip neither of them.
  watchToTheEnd();
  const FightScene& next = startEndless();
  game.tap("AdVideo/Button_Claim");
  EXPECT_FALSE(outcomes.at(1).fight->getUseSkip());
  EXPECT_FALSE(next.pacer().ended());
}

TEST_F(BattleScreen, ADefeatCanBeReplayedWithoutASecondReport) {
  start({.enemy = kUnbeatable});
  watchToTheEnd();
  EXPECT_FALSE(outcomes.at(0).won);

  game.tap("Layout_Record");
  EXPECT_TRUE(game.has("Text_Replay"));
  EXPECT_FALSE(game.has("Bar_speed"));
  watchToTheEnd();
  // The replay sends no second record and calls back to nobody, so both counts stay at one.
  EXPECT_EQ(outcomes.size(), 1u);
  EXPECT_EQ(records.size(), 1u);
  EXPECT_FALSE(game.has("Layout_LoseTransition"));
  game.tap("resultNodeBg");
  EXPECT_FALSE(game.has("LoseLayer"));

  // A battle after the replay has its speed control again, so replay mode does not stick.
  start({.enemy = kShambler});
  EXPECT_TRUE(game.has("Bar_speed"));
}

TEST_F(BattleScreen, TheDefeatAdviceGoesOnAtATapAnywhereButOnItsButtons) {
  start({.enemy = kUnbeatable});
  watchToTheEnd();
  ASSERT_TRUE(game.has("Layout_LoseTransition"));
  game.tap("Layout_Gacha");  // the row, beside its button
  EXPECT_FALSE(game.has("LoseLayer"));

  start({.enemy = kUnbeatable});
  watchToTheEnd();
  game.tap("Layout_Exp/Button_jump");
  EXPECT_FALSE(game.has("LoseLayer"));
  EXPECT_TRUE(game.has("TeamSceneS"));
}

TEST_F(BattleScreen, ABrokenRecordOpensNoScreen) {
  // The record breaks off after its first brace, so it cannot be read. The player gets a message
  // and no half-built scene.
  playRecord(game.app(), "{", "[]");
  EXPECT_FALSE(game.has("FightScene"));
  EXPECT_TRUE(game.sees(MY_STRING("battleBadRecord")));
}

TEST_F(BattleScreen, AnotherPlayersTeamFightsAsFoeOrAsTeammate) {
  pb::Team team;
  team.mutable_user()->set_name("Juniper");
  team.mutable_usertalent()->set_id("2");
  team.mutable_usertalent()->set_level(3);
  pb::HeroInfo& hero = *team.add_heroinfo();
  hero.set_heroid("4");
  hero.set_level(10);
  hero.set_star(1);

  // The route holds only a pointer, so the team has to outlive both battles.
  const FightScene& duel = start({.enemy = foe::Player{&team}});
  EXPECT_EQ(game.text("Layout_Enemy/Text_Name"), "Juniper");
  EXPECT_EQ(screen::findAll("Actor_enemy").size(), 2u);
  EXPECT_TRUE(duel.fight().player_team.ispvp);
  // The duel has to be over before the same team can join the next battle as teammate.
  skip();

  start({.enemy = kShambler, .teammate = &team});
  EXPECT_EQ(game.text("Layout_Player/Text_Name"), "Juniper");
  EXPECT_FALSE(game.node("Button_Pause").enabled());
}

TEST_F(BattleScreen, TeamSkillsAreUsedByHandOnlyDuringAPause) {
  game.app().settings().set(setting::AUTO_TEAMSKILL, false);
  FightScene& battle = startEndless();
  EXPECT_EQ(game.text("Checkbox_AutoEngine/Text_Auto"), MY_STRING("teamskill_manual"));
  CombatTeam& squad = battle.fight().player_team;
  // Cooldown and gauge both have to allow the skill, so the refusal below can only come from the
  // battle not being paused.
  const auto ready = [&] { return squad.teamSkill[0].skill_cd < 1 && squad.checkTeamSkillCondition(1); };
  game.tap("Button_SkillAuto");  // Saves the gauge up.
  game.waitUntil(ready, 45);
  game.tap("Button_Engine1");
  EXPECT_TRUE(game.sees(MY_STRING("cdNotReady")));

  game.tap("Button_Pause");
  // The pause takes hold only when the battle next comes to wait, not at the tap itself.
  game.waitFor("Layout_Paused");
  game.tap("Button_Engine1");
  game.waitFor("Image_TeamSkill", 7);
  EXPECT_GT(squad.teamSkill[0].skill_cd, 0);

  // Using the skill does not end the pause mode: the battle comes to a stop again.
  game.waitFor("Layout_Paused");
  skip();
  game.tap("resultNodeBg");
  // Neither the pause nor its waiting carries over to a new battle.
  EXPECT_FALSE(startEndless().pacer().waiting());
  EXPECT_TRUE(game.has("Button_Pause"));
}

TEST_F(BattleScreen, TheSpeedButtonCyclesAndMendsAnUnknownSpeed) {
  Settings& settings = game.app().settings();
  // No speed the button offers; the first tap has to bring it back to 1, after which the cycle
  // runs 2, .5, 1.
  settings.set(setting::GAME_SPEED, -3);
  startEndless();
  for (const double speed : {1., 2., .5, 1.}) {
    game.tap("Button_speed");
    EXPECT_EQ(settings.loadSetting(setting::GAME_SPEED), speed);
  }
}

TEST_F(BattleScreen, MinionsComeAndGoWithTheirPool) {
  CombatTeam& squad = start({.enemy = kShambler}).fight().player_team;
  squad.addMinion(EnemyId("5001"), 1);
  squad.addMinion(EnemyId("5003"), 1);
  // The player's one figure and two minions.
  EXPECT_EQ(screen::findAll("Actor_player").size(), 3u);
  // One point more than the minions' pool takes all of them away together. The one added next then
  // stands alone beside the player's figure.
  squad.descreaseHp(squad.minions->hp + 1, true);
  squad.addMinion(EnemyId("5001"), 1);
  EXPECT_EQ(screen::findAll("Actor_player").size(), 2u);
}

TEST_F(BattleScreen, FullBattlesKeepEveryFigureOnScreenAndEndWithTheTrueHitPoints) {
  game.app().settings().set(setting::GAME_SPEED, 2);
  const FightScene& battle = startEndless(3);
  while (!battle.pacer().ended()) {
    game.wait(.5);
    for (const char* side : {"Actor_player", "Actor_enemy"}) {
      for (const Node* actor : screen::findAll(side)) {
        // The first turn is left out, as figures may still be walking in from outside.
        if (battle.fight().turn > 1) {
          ASSERT_TRUE(Rect(0, -30, 640, 400).contains(actor->position())) << actor->x() << " " << actor->y();
        }
      }
    }
  }
  // The bar rounds up, so 12.3 left reads 13 and a living team is not shown at 0.
  EXPECT_EQ(std::stod(game.text("Layout_Enemy/Text_Blood")), std::ceil(battle.fight().get_enemyHp()));
}

TEST(ShortBattleScreen, NumbersAndBannersStayBelowTheHud) {
  Harness game({.player = Player::Veteran, .size = {640, 1136}});
  game.app().open(route::Battle{.enemy = foe::UnionBoss{"200001"}});
  // The lower edge of the HUD, as y grows upwards; a text's centre may not lie above it.
  const float hud = game.node("Layout_Info").worldBox().y;
  std::set<std::string> seen;
  for (int i = 0; i < 150; ++i) {
    game.wait(.1);
    for (const char* name : {"Text_skill", "DamageNumber"}) {
      for (const Node* text : screen::findAll(name)) {
        seen.insert(name);
        ASSERT_LE(text->worldBox().center().y, hud) << name;
      }
    }
  }
  // Both kinds must have turned up, or the loop would have passed without checking them.
  EXPECT_EQ(seen.size(), 2u);
}

TEST_F(BattleScreen, FiguresThatStandStillStandApart) {
  const FightScene& battle = startEndless(7);
  std::map<const Node*, Vec2> before;
  int crowded = 0, standing = 0;
  for (int i = 0; i < 60 && !battle.pacer().ended(); ++i) {
    game.wait(.5);
    std::vector<Vec2> still;
    for (const char* side : {"Actor_player", "Actor_enemy"}) {
      for (const Node* actor : screen::findAll(side)) {
        const auto last = before.find(actor);
        // A figure counts as standing if it moved less than 1 between two samples half a second
        // apart; one seen for the first time does not.
        if (last != before.end() && (last->second - actor->position()).length() < 1)
          still.push_back(actor->position());
        before[actor] = actor->position();
      }
    }
    for (size_t a = 0; a < still.size(); ++a) {
      ++standing;
      // Starting after a compares each pair only once.
      for (size_t b = a + 1; b < still.size(); ++b) {
        crowded += std::abs(still[a].x - still[b].x) < 12 && std::abs(still[a].y - still[b].y) < 7;
      }
    }
  }
  // A knock-back or a recoil may still push one against another for a while.
  EXPECT_GT(standing, 500);
  // Fewer than one crowded pair for every 25 standing figures: with 600 standing, 23 pass and 24
  // do not.
  EXPECT_LT(crowded * 25, standing) << crowded << " of " << standing;
}

TEST_F(BattleScreen, EachNumberStartsAtTheFigureItIsAbout) {
  const FightScene& battle = startEndless(9);
  std::set<const Node*> known;
  int numbers = 0;
  for (int i = 0; i < 600 && !battle.pacer().ended(); ++i) {
    game.wait(.02);
    std::vector<Vec2> feet;
    for (const char* side : {"Actor_player", "Actor_enemy"}) {
      for (const Node* actor : screen::findAll(side)) feet.push_back(actor->position());
    }
    for (const Node* number : screen::findAll("DamageNumber")) {
      const Node* holder = number->parent();
      // Only the first sight of a number tells where it started, as it drifts afterwards. Those of
      // the first turn are remembered but not judged.
      if (!known.insert(holder).second || battle.fight().turn < 2) continue;
      // Numbers begin 80 above the feet: a holder at 300, 180 belongs to a figure standing at
      // about 300, 100.
      const Vec2 start = holder->position() - Vec2{0, 80};
      // The turn's end shows what the states took at the foot of each side's half.
      const bool atAFigure = std::ranges::any_of(feet, [&](Vec2 one) { return (one - start).length() < 16; });
      const bool atASide = start.y < 100 && (std::abs(start.x - 128) < 16 || std::abs(start.x - 512) < 16);
      EXPECT_TRUE(atAFigure || atASide) << start.x << " " << start.y;
      ++numbers;
    }
  }
  EXPECT_GT(numbers, 20);
}

TEST_F(BattleScreen, SkillBannersStayWholeOnScreenAndApart) {
  const FightScene& battle = startEndless(5);
  // Only the left and right edges are used below, with one unit to spare on the right.
  const Rect screen(0, 0, 640, game.node("Battlefield").height() + 1);
  int seen = 0;
  for (int i = 0; i < 400 && !battle.pacer().ended(); ++i) {
    game.wait(.05);
    std::vector<Rect> boxes;
    for (const Node* text : screen::findAll("Text_skill")) {
      // The text lies on a face, which lies in the banner. The banner has to stay on screen and
      // the text within its face.
      const Node& banner = *text->parent()->parent();
      const Rect box = banner.worldBox(), face = text->parent()->worldBox();
      ASSERT_GE(box.x, screen.x) << i;
      ASSERT_LE(box.right(), screen.right()) << i;
      ASSERT_GE(text->worldBox().x, face.x) << i;
      ASSERT_LE(text->worldBox().right(), face.right() + 1) << i;
      for (const Rect& other : boxes) {
        const Rect both = box.intersection(other);
        // An overlap of less than 4 square units is let through as rounding: 1 by 3 passes, 2 by 2
        // does not.
        ASSERT_TRUE(both.empty() || both.width * both.height < 4) << i;
      }
      boxes.push_back(box);
      ++seen;
    }
  }
  EXPECT_GT(seen, 20);
}

TEST_F(BattleScreen, LoggingOutDropsTheBattle) {
  startEndless();
  game.wait(2);
  game.app().logout();
  game.wait(2);
  EXPECT_FALSE(game.has("FightScene"));
  // The battle is dropped without its callback, so no outcome reaches a player who has left.
  EXPECT_TRUE(outcomes.empty());
}

TEST_F(BattleScreen, AdviceFollowsADefeatThatThePlayerCanLearnFrom) {
  // Against an event's enemy advice starts with the third defeat; a raid gives it straight away,
  // and a reward boss not even after three.
  const std::tuple<SideKind, int, bool> cases[] = {{SideKind::EventEnemy, 2, false},
                                                   {SideKind::EventEnemy, 3, true},
                                                   {SideKind::RaidEnemy, 0, true},
                                                   {SideKind::RewardBoss, 3, false}};
  FightBase fight(game.data());
  for (const auto& [kind, defeats, expected] : cases) {
    fight._tag = kind;
    EXPECT_EQ(offersAdvice(fight, defeats), expected) << static_cast<int>(kind) << " " << defeats;
  }
}

TEST_F(BattleScreen, ABossShowsTheBarThatIsBeingEmptied) {
  // With bars of 100, 601 is 1 point in the seventh bar, while 600 is a full sixth bar and not an
  // empty seventh. Below zero the last bar stays, empty.
  const std::tuple<double, double, int> cases[] = {
      {700, 100, 7}, {601, 1, 7}, {600, 100, 6}, {1, 1, 1}, {-5, 0, 1}};
  for (const auto& [realHp, hp, barsLeft] : cases) {
    EXPECT_EQ(currentBar(realHp, 100).hp, hp) << realHp;
    EXPECT_EQ(currentBar(realHp, 100).barsLeft, barsLeft) << realHp;
  }

  start({.enemy = foe::Bounty{EventId("40001"), 40, kFullHpShare / 2}});
  // Half the hit points are left. Two bars with the front one half full make one and a half, out
  // of three for the whole boss.
  EXPECT_EQ(game.text("Layout_Enemy/Text_Blood"), "x2");
  EXPECT_NEAR(dynamic_cast<LoadingBar&>(game.node("Layout_Enemy/Image_Bloodbar")).percent(), 50, .1);
  EXPECT_TRUE(game.has("Layout_Enemy/Image_NextBloodbar"));
}

}  // namespace
}  // namespace dw
