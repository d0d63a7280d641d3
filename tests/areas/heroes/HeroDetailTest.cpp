/*
 * Drives the hero detail screen against a sandbox server and compares what the screen shows with
 * the record the server holds. The fixture picks one hero of a veteran's roster; most tests shape
 * it on the server, open the screen, tap, and then read the record back. The shaping comes before
 * opening, because the screen is handed the hero as the session has it at that moment. Some tests
 * also refuse requests, drop replies or rewrite them, to see that screen and session still follow
 * the server. The read-only cases show heroes of other players, where the buttons that send must
 * be absent.
 */
#include <gtest/gtest.h>

#include <fmt/format.h>

#include "areas/heroes/HeroDetailScene.h"
#include "kit/players/UserDetailDialog.h"
#include "kit/stage/Figures.h"
#include "properties/GameData.h"
#include "properties/units/Growth.h"
#include "protocol/envelope.proto.h"
#include "protocol/heroes.proto.h"
#include "sandbox/Goods.h"
#include "sandbox/Roster.h"
#include "sandbox/Server.h"
#include "session/Session.h"
#include "session/models/HeroRoster.h"
#include "shell/Sound.h"
#include "shell/routes/HeroRoutes.h"
#include "tools/drive/Harness.h"
#include "tools/drive/Loopback.h"

namespace dw {
namespace {

// Both read-only tests go through this list, so a new button that sends a request belongs here
// too.
constexpr const char* kDetailButtons[] = {"Button_Levelup", "Button_Lock",    "Button_Unlock",
                                          "Button_Advance", "Button_AddStar", "Button_SkillLevelup"};

// Holds the running game and the identity of the hero under test. The hero is kept as id and index
// rather than as a pointer, so that each use looks up the current record.
class HeroDetailTest : public ::testing::Test {
 protected:
  // Takes the hero with the highest level, the first one if several share it. The roster must not
  // be empty, since the result of the search is dereferenced unchecked.
  HeroDetailTest() {
    const auto& heroes = game.session().myHero.data;
    const MyHero& best = *std::ranges::max_element(heroes, {}, &MyHero::heroLv);
    heroId = best.heroId;
    heroIndex = best.heroIndex;
  }

  // Copies the hero out of the server's own state, past the session, so a test can tell a change
  // that was really stored from one that is merely displayed.
  pb::HeroInfo stored() {
    pb::HeroInfo hero;
    game.server().edit(Harness::kGuest, [&](sandbox::Context& context) {
      hero = sandbox::heroOf(context, heroId.str(), heroIndex);
    });
    return hero;
  }
  // Looks the hero up in the session anew on each call. It must be in the roster, as the result is
  // dereferenced.
  void open() {
    game.app().open(route::HeroDetail{.hero = *game.session().myHero.find(heroId, heroIndex)});
    game.settle();
  }

  Harness game{{.player = Player::Veteran, .language = "en"}};
  HeroId heroId;
  int64_t heroIndex = 0;
};

TEST_F(HeroDetailTest, HoldingLevelsUpAtOnceAndThenEveryTenthOfASecond) {
  game.edit(
      [&](sandbox::Context& context) { sandbox::heroOf(context, heroId.str(), heroIndex).set_level(10); });
  open();
  game.hold("HeroDetailLayerS/Button_Levelup", .35);
  // One level comes with the press and one each at .1, .2 and .3 seconds, so 10 becomes 14.
  // Letting go at .35 falls between two steps, which keeps the count clear of rounding.
  EXPECT_EQ(stored().level(), 14);
  EXPECT_EQ(game.text("Text_Lv").substr(0, 3), "14/");
}

TEST_F(HeroDetailTest, SeveralLevelsAtOnceShowAtOnce) {
  game.edit(
      [&](sandbox::Context& context) { sandbox::heroOf(context, heroId.str(), heroIndex).set_level(10); });
  open();
  HeroDetailScene* detail = nullptr;
  // Climbs from the named layer to the first ancestor that is the scene itself. The cast gives
  // null for other nodes, and the climb ends without a result if the root is passed.
  for (Node* node = &game.node("HeroDetailLayerS"); node && !detail; node = node->parent())
    detail = dynamic_cast<HeroDetailScene*>(node);
  ASSERT_TRUE(detail);
  // The argument is the number of levels to add, not the level to reach: 10 and 5 make 15.
  detail->levelupTo(5);
  game.settle();
  EXPECT_EQ(stored().level(), 15);
  EXPECT_EQ(game.text("Text_Lv").substr(0, 3), "15/");
}

TEST_F(HeroDetailTest, TheLockIsKeptAndTold) {
  open();
  game.tap("Button_Lock");
  EXPECT_TRUE(stored().islock());
  EXPECT_TRUE(game.sees("Locked: safe from dismissal"));
  EXPECT_TRUE(game.has("Button_Unlock"));
  EXPECT_FALSE(game.has("Button_Lock"));
}

// Whatever becomes of the request, and whether or not the screen waits for it, the record says what the
// server holds.
TEST_F(HeroDetailTest, ALockThatFailsLeavesTheRecordAsTheServerHasIt) {
  for (const bool refused : {true, false}) {
    for (const bool closed : {false, true}) {
      SCOPED_TRACE(fmt::format("{}, {}", refused ? "refused" : "reply lost", closed ? "closed" : "open"));
      // A round with a lost reply leaves the hero locked on the server, so each round starts by
      // unlocking it; otherwise the next one would not find Button_Lock.
      game.edit([&](sandbox::Context& context) {
        sandbox::heroOf(context, heroId.str(), heroIndex).set_islock(false);
      });
      open();
      const auto isLock = Loopback::carrying("lockHeroCommand");
      refused ? game.network().refuse(isLock) : game.network().spoil(Loopback::Fault::Drop, isLock);
      // In the closed rounds both taps land before the reply does, so the outcome arrives when the
      // screen has already been left.
      closed ? game.tapBeforeReplies({"Button_Lock", "HeroDetailLayerS/Button_Return"})
             : game.tap("Button_Lock");

      EXPECT_EQ(game.session().myHero.find(heroId, heroIndex)->isLock, stored().islock());
      // A refused request changes nothing, while a dropped reply means the server has already
      // locked the hero. The expected lock is therefore the opposite of refused.
      EXPECT_EQ(stored().islock(), !refused);
      if (!closed) {
        EXPECT_EQ(game.has("HeroDetailLayerS/Button_Unlock"), stored().islock());
        game.tap("HeroDetailLayerS/Button_Return");
      }
    }
  }
}

TEST_F(HeroDetailTest, ShowsASkillLevelThatLandsAfterItsDialogClosed) {
  open();
  const char* const shown = "Layout_Skill/skilllayer1/TalentBar/Layout_level/Text_level_value";
  const std::string before = game.text(shown);
  game.tap("Button_SkillLevelup");
  game.tap("Layout_skill/skill1/tallentskillitem/Image_skill");
  // The dialog is closed while the level-up is still under way, so the new level has to reach the
  // screen beneath it.
  game.tapBeforeReplies({"Button_levelup", "Msg_Skilllevelup/Button_Close"});
  // The label starts with the four characters " Lv.", which substr(4) skips: " Lv.3" gives 3, and
  // " Lv.4" is expected.
  EXPECT_EQ(game.text(shown), fmt::format(" Lv.{}", std::stoi(before.substr(4)) + 1));
}

TEST_F(HeroDetailTest, AnotherPlayersHeroHasNothingThatSends) {
  MyHero other = *game.session().myHero.find(heroId, heroIndex);
  // These changes are made to a copy, so the player's own hero in the session stays as it was.
  other.userPokede = false;
  other.heroIndex = 0;
  game.app().open(route::HeroDetail{.hero = other, .position = 1});
  game.settle();
  EXPECT_TRUE(game.has("HeroDetailLayerS/Text_Name"));
  for (const char* button : kDetailButtons)
    EXPECT_FALSE(game.has(std::string("HeroDetailLayerS/") + button)) << button;
}

TEST_F(HeroDetailTest, AtTheCapTheButtonHandsOverToTheStarUpWithoutARequest) {
  game.edit([&](sandbox::Context& context) {
    auto& hero = sandbox::heroOf(context, heroId.str(), heroIndex);
    hero.set_level(200);
    hero.set_star(2);
  });
  open();
  EXPECT_EQ(game.text("HeroDetailLayerS/Button_Levelup/Text_Levelup"), "Star up");
  EXPECT_EQ(game.text("HeroDetailLayerS/Button_Levelup/Text_Exp"), "Max level");
  game.tap("HeroDetailLayerS/Button_Levelup");
  EXPECT_TRUE(game.has("Msg_JinjiePay/Layout_star"));
  // The tap opened the star dialog instead of asking for a level, so the stored level is
  // unchanged.
  EXPECT_EQ(stored().level(), 200);
}

TEST_F(HeroDetailTest, EveryStarUpReplyThatCarriesTheHeroPlaysItsSound) {
  const HeroBase& kind = game.data().QX_M_HERO.at(heroId);
  // The step that leads to star 3, for a hero about to be set to star 2. It must exist, since the
  // pointer is dereferenced.
  const StarStep& next = *starStep(game.data(), kind, 3);
  game.edit([&](sandbox::Context& context) {
    auto& hero = sandbox::heroOf(context, heroId.str(), heroIndex);
    hero.set_level(200);
    hero.set_star(2);
    // Adding the negative of what is owned brings each cost item to exactly zero, so the first
    // attempt cannot be paid for.
    for (const ItemCount& cost : next.cost)
      sandbox::add(context, cost.itemid, -sandbox::owned(context, cost.itemid));
  });
  open();
  game.tap("HeroDetailLayerS/Button_Levelup");
  const Node& figure = *game.node("Msg_JinjiePay/skeletonNode").children().at(0);
  EXPECT_FLOAT_EQ(figure.scale(), 1.1f * loadFigure(kind)->scale());

  // A server that refuses the star may still send the hero, unchanged.
  const pb::HeroInfo unchanged = stored();
  Loopback& network = game.network();
  // Returning nullopt leaves a request to its usual course. A star-up travels as a hero level-up
  // command, so that kind is forwarded to the server and its reply is given the unchanged hero
  // before the game sees it.
  network.intercept = [&](const HttpRequest& http) -> std::optional<HttpResponse> {
    pb::RequestCommand request;
    if (!request.ParseFromString(http.body) || !request.has_herolevelupcommand()) return std::nullopt;
    HttpResponse response = network.forward(http);
    pb::ResponseCommand reply;
    reply.ParseFromString(response.body);
    reply.mutable_heroresultcommand()->set_heroid(heroId.str());
    *reply.mutable_heroresultcommand()->add_heroinfo() = unchanged;
    response.body = reply.SerializeAsString();
    return response;
  };
  const Sound& sound = game.app().sound();
  game.tap("Msg_JinjiePay/Button_Exchange");
  // The interceptor must go before the paid attempt, or it would add the old two-star hero to a
  // reply that reports success.
  network.intercept = nullptr;
  EXPECT_EQ(stored().star(), 2) << "refused";
  EXPECT_FALSE(game.has("AdvanceSummary")) << "no summary of a star that did not rise";
  EXPECT_EQ(sound.timesPlayed("SE_Starup"), 1);
  game.give(next.cost);
  game.tap("Msg_JinjiePay/Button_Exchange");
  EXPECT_EQ(stored().star(), 3);
  EXPECT_TRUE(game.has("AdvanceSummary"));
  // The count runs on from the refused attempt: one sound for that reply and one for the star that
  // rose.
  EXPECT_EQ(sound.timesPlayed("SE_Starup"), 2);
}

// With nothing left to gain, the star dialog still opens, but without next values, cost or
// exchange button.
TEST_F(HeroDetailTest, AtTheLastRankAndStarOnlyTheValuesStay) {
  game.edit([&](sandbox::Context& context) {
    auto& hero = sandbox::heroOf(context, heroId.str(), heroIndex);
    hero.set_level(600);
    hero.set_star(9);
    hero.set_rank(20);
  });
  open();
  EXPECT_TRUE(game.text("HeroDetailLayerS/Text_Name[1]").ends_with("+20"))
      << game.text("HeroDetailLayerS/Text_Name[1]");
  for (const char* hidden : {"Button_Levelup", "Button_Advance"})
    EXPECT_FALSE(game.has(std::string("HeroDetailLayerS/") + hidden)) << hidden;
  game.tap("HeroDetailLayerS/Button_AddStar");
  EXPECT_TRUE(game.has("Msg_JinjiePay/Layout_att1/Text_att"));
  EXPECT_FALSE(game.has("Msg_JinjiePay/Layout_att1/Text_Next"));
  EXPECT_FALSE(game.has("Msg_JinjiePay/Button_Exchange"));
  EXPECT_FALSE(game.has("Msg_JinjiePay/Layout_cost1"));
  EXPECT_TRUE(game.sees("Top star reached"));
}

TEST_F(HeroDetailTest, TheShardBarMeasuresWhatTheNextLevelItselfTakes) {
  const ItemId shard = game.data().QX_M_HERO.at(heroId).chip;
  // The row after a level holds what reaching that level's successor takes, so lastPaid is the
  // highest level that still has a successor.
  const int lastPaid = game.data().QX_UPGRADE.count() - 1;
  // The two asserts pin the rows that the cases rest on: level 10 reads row 11, which takes 0
  // shards, and lastPaid reads the final row, which takes 5.
  ASSERT_EQ(game.data().QX_UPGRADE.at(lastPaid + 1).chip, 5);
  ASSERT_EQ(game.data().QX_UPGRADE.at(11).chip, 0);
  // The bar is owned over needed, capped at 100: 3 of 5 gives 60, and 7 of 5 stays at 100. Where
  // nothing is needed it is full, without a division by zero.
  const struct {
    int level;
    int64_t owned;
    const char* text;
    float percent;
  } cases[] = {
      {10, 4, "4/0", 100},            // the next level takes no shards, though a later one does
      {lastPaid + 1, 4, "4/0", 100},  // there is no next level
      {lastPaid, 3, "3/5", 60},
      {lastPaid, 7, "7/5", 100},
  };
  for (const auto& [level, owned, text, percent] : cases) {
    SCOPED_TRACE(level);
    game.edit([&](sandbox::Context& context) {
      auto& hero = sandbox::heroOf(context, heroId.str(), heroIndex);
      hero.set_level(level);
      hero.set_star(9);
      // Adds the difference, which may be negative, so the stock ends at exactly the wanted
      // number: going from 4 to 3 adds -1.
      sandbox::add(context, shard, owned - sandbox::owned(context, shard));
    });
    open();
    EXPECT_EQ(game.text("HeroDetailLayerS/Text_Bar_Title"), text);
    EXPECT_FLOAT_EQ(dynamic_cast<LoadingBar&>(game.node("HeroDetailLayerS/Bar_Fragment")).percent(), percent);
  }
}

TEST_F(HeroDetailTest, AHeroOfAnotherPlayersProfileOpensReadOnly) {
  showQueryUser(game.app(), 1);
  game.settle();
  // Tries the member icons in turn until one opens the hero screen; places without an icon are
  // passed over.
  for (int member = 1; member <= 6 && !game.has("HeroDetailLayerS"); ++member) {
    const std::string icon = "Member" + std::to_string(member);
    if (game.has(icon)) game.tap(icon);
    // The protagonist opens the screen of its class.
    if (game.has("TalentLayerS")) game.tap("TalentLayerS/Button_Close");
  }
  ASSERT_TRUE(game.has("HeroDetailLayerS"));
  for (const char* button : kDetailButtons)
    EXPECT_FALSE(game.has(std::string("HeroDetailLayerS/") + button)) << button;
  EXPECT_TRUE(game.has("HeroDetailLayerS/Layout_Skill"));

  // What is shown can still be explained: the weapon, a skill, the attributes and their rules.
  game.tap("HeroDetailLayerS/Button_ChangeWeapon");
  EXPECT_TRUE(game.has("Layout_Detail"));
  game.tap(Vec2{320, 20});
  game.tap("HeroDetailLayerS/Layout_Skill/skilllayer1/TalentBar/Layout_level/Image_skill");
  EXPECT_TRUE(game.has("Layout_Skill/Header"));
  game.tap(Vec2{320, 20});
  game.tap("HeroDetailLayerS/Button_Detail");
  game.tap("Header_base_attr/Button_Info");
  EXPECT_TRUE(game.has("Layout_Announcement"));
}

}  // namespace
}  // namespace dw
