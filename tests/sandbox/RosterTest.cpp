/*
 * Sends the requests that change heroes, equipment and line-ups, and checks the replies together
 * with what the server then holds. The fixture prepares one guest. A test usually grants items
 * with `own` or `newPiece`, sets levels directly where the way there does not matter, and then
 * sends requests through the small helpers. What one step buys, wears or saves stays for the next,
 * so the order of steps within a test matters. The last two tests turn to other players: the bots
 * and a veteran.
 */
#include "sandbox/Roster.h"

#include "properties/items/ItemInfo.h"
#include "properties/units/Growth.h"
#include "sandbox/Gear.h"
#include "sandbox/Population.h"
#include "sandbox/Progress.h"
#include "tests/sandbox/Client.h"

namespace dw::sandbox {
namespace {

/// The guest has four copies of hero "1" (a pistol class), with the instance numbers 1 to 4.
class RosterTest : public SandboxTest {
 protected:
  // The guest gets its progress and heroes on the server first, so that the login already finds
  // them.
  void SetUp() override {
    server.addPlayer("guest", Preset::New);
    openMode(unlock::kEquipment);
    server.give("guest", ItemId("51001"), 4);
    client.login();
  }

  // Puts the guest at the very place that unlocks the mode. A mode without such a place makes
  // value() throw, which fails the test.
  void openMode(int mode) {
    const CampaignProgress place = unlockPlace(data, mode).value();
    server.setProgress("guest", place.stage, place.order);
  }
  // Writes to copy 1 directly, without cost or check of the cap, so a test can start right at a
  // limit.
  void setHero(int level, int star) {
    edit([&](Context& context) {
      heroOf(context, "1", 1).set_level(level);
      heroOf(context, "1", 1).set_star(star);
    });
  }
  // Returns the instance number, by which the equip and upgrade requests name a piece; `kind`
  // alone would not tell two alike pieces apart.
  int64_t newPiece(const ItemId& kind, std::optional<int> type = {}) {
    int64_t number = 0;
    edit([&](Context& context) { number = addPiece(context, kind, {.type = type}).infoid(); });
    client.refresh();
    return number;
  }

  // Acts on copy 1 of hero "1". The tests use type 1 for a level, 2 for a star, 3 for a rank and 4
  // for the skill named by `skill`.
  pb::ResponseCommand raise(int type, const std::string& skill = "") {
    return client.send([&](auto& request) {
      auto& command = *request.mutable_herolevelupcommand();
      command.set_heroid("1");
      command.set_infoid(1);
      command.set_leveluptype(type);
      command.set_skillid(skill);
    });
  }
  pb::ResponseCommand equipHero(int64_t hero, int64_t piece) {
    return client.send([&](auto& request) {
      request.mutable_addheroequipcommand()->set_heroid("1");
      request.mutable_addheroequipcommand()->set_infoid(hero);
      request.mutable_addheroequipcommand()->set_equipid(piece);
    });
  }
  // `position` is also the index of the slot in the equip list of the reply: the tests put a
  // weapon at 0 and a helmet at 1.
  pb::ResponseCommand equipLeader(int64_t position, int64_t piece) {
    return client.send([&](auto& request) {
      request.mutable_talentchangeequipcommand()->set_id("6");
      request.mutable_talentchangeequipcommand()->set_position(position);
      request.mutable_talentchangeequipcommand()->set_infoid(piece);
    });
  }
  // `members` lists the places, each ended by "|": ",0" is the leader and "1,2" is copy 2 of hero
  // "1". The same request also asks for composeskill "2", which shows whether a refused line-up
  // holds back the rest of its batch.
  pb::ResponseCommand postTeam(const std::string& members, const std::string& engine = "",
                               const std::vector<std::string>& moreEngines = {}) {
    return client.send([&](auto& request) {
      request.mutable_updateteamcommand()->set_id(2);
      request.mutable_updateteamcommand()->set_teaminfo(members);
      // Without an engine no entry is sent at all, which is how a request leaves the saved engines
      // as they are.
      if (!engine.empty()) request.mutable_updateteamcommand()->add_teamengine()->set_composeskill(engine);
      for (const std::string& more : moreEngines)
        request.mutable_updateteamcommand()->add_teamengine()->set_composeskill(more);
      request.mutable_submitcomposeskillcommand()->set_composeskill("2");
    });
  }
};

TEST_F(RosterTest, ALevelCostsExperienceAndStopsAtTheStarsCap) {
  own("1000", 10);
  // The ten points are one short of the price.
  EXPECT_EQ(errorOf(raise(1)), 1006);
  clock.advance(1);
  const auto reply = raise(1);
  EXPECT_EQ(nth(reply.heroresultcommand().heroinfo(), 0).level(), 2) << "the idle second pays the last point";
  EXPECT_EQ(reply.userinfocommand().user().exp(), 0);

  own("1000", 100'000'000);
  own("21001", 500);
  // Level 100 is the cap of one star. Experience and shards are plentiful, so the refusal comes
  // from the cap, and the same request passes once the star is 2.
  setHero(100, 1);
  EXPECT_EQ(errorOf(raise(1)), 1006);
  own("26001", 6);
  own("1001", 10'000);
  EXPECT_EQ(nth(raise(2).heroresultcommand().heroinfo(), 0).star(), 2);
  EXPECT_EQ(errorOf(raise(1)), 0);
}

TEST_F(RosterTest, ALevelsShardsAreTakenButLeftForTheClientToSubtract) {
  own("1000", 1'000'000);
  own("21001", 5);
  setHero(599, 8);
  // Takes up what the grants above changed, so that an item list seen later could only come from
  // the raise.
  client.refresh();
  const auto reply = raise(1);
  EXPECT_EQ(errorOf(reply), 0);
  // The refresh is checked too, as a change left out of the reply might otherwise follow with it.
  EXPECT_FALSE(reply.has_userequipcommand() || client.refresh().has_userequipcommand());
  EXPECT_EQ(owns("21001"), 0);
}

TEST_F(RosterTest, SeveralLevelsAtOnceCostWhatAsManySingleOnesDoAndStopAtTheCap) {
  const auto raiseBy = [&](int64_t levels) {
    return client.send([&](auto& request) {
      auto& command = *request.mutable_heroleveluptocommand();
      command.set_heroid("1");
      command.set_infoid(1);
      command.set_levelup(levels);
    });
  };
  setHero(95, 1);
  own("1000", 100'000'000);
  // 95 + 6 is 101, one past the cap, and is refused whole instead of being cut to 100; 95 + 5
  // lands on the cap and passes.
  EXPECT_EQ(errorOf(raiseBy(6)), 1006) << "past the cap of one star";
  EXPECT_EQ(errorOf(raiseBy(0)), 1006);
  EXPECT_EQ(nth(raiseBy(5).heroresultcommand().heroinfo(), 0).level(), 100);

  const auto cost = heroLevelUpCost(data, 595, 600);
  // A price in shards is needed here, or there would be no "one short" to test.
  ASSERT_TRUE(cost && cost->chip > 0);
  setHero(595, 8);
  own("1000", cost->exp);
  own("21001", cost->chip - 1);
  EXPECT_EQ(errorOf(raiseBy(5)), 1006) << "a shard short";
  // Only the shards are set again. The experience was granted once, at the exact price, so the
  // success that follows also shows that the refused raise took none.
  own("21001", cost->chip);
  const auto reply = raiseBy(5);
  EXPECT_EQ(nth(reply.heroresultcommand().heroinfo(), 0).level(), 600);
  EXPECT_EQ(owns("1000"), 0);
  EXPECT_EQ(owns("21001"), 0);
  EXPECT_TRUE(reply.has_userequipcommand()) << "the client takes no shards off by itself here";
}

TEST_F(RosterTest, RanksAndSkillsNeedTheLevelAndTakeDiamondsForWhatIsMissing) {
  own("1002", 10'000);
  own("28204", 10);
  // The means are there already, so level 1 is what refuses both the rank and the skill.
  EXPECT_EQ(refusalOf(raise(3)), "sandboxLevelTooLow");
  EXPECT_EQ(refusalOf(raise(4, "1")), "sandboxLevelTooLow");
  setHero(100, 1);
  EXPECT_EQ(nth(raise(3).heroresultcommand().heroinfo(), 0).rank(), 1);
  // Read before the skill is raised, which may have a price of its own.
  EXPECT_EQ(owns("1002"), 10'000 - 30);
  EXPECT_EQ(nth(nth(raise(4, "1").heroresultcommand().heroinfo(), 0).skill(), 0).skilllevel(), 2);
  EXPECT_EQ(refusalOf(raise(4, "5")), "sandboxBadRequest");
}

TEST_F(RosterTest, APieceHasOneWearerAndMustFit) {
  const int64_t dagger = newPiece(EQUIPMENT_ID, 10);
  const int64_t rifle = newPiece(EQUIPMENT_ID, 2);
  const int64_t helmet = newPiece(ARMOR_ID, 11);
  // Number 999 belongs to no piece, and must be told apart from a piece that is owned but does not
  // fit.
  for (const auto& [piece, refusal] : {std::pair<int64_t, std::string>{rifle, "sandboxDoesNotFit"},
                                       {helmet, "sandboxDoesNotFit"},
                                       {999, "sandboxNoSuchPiece"}}) {
    EXPECT_EQ(refusalOf(equipHero(1, piece)), refusal) << piece;
  }
  // The same helmet is refused at position 2 and accepted at 1, so the slot decides and not the
  // piece.
  EXPECT_EQ(refusalOf(equipLeader(2, helmet)), "sandboxDoesNotFit");
  EXPECT_EQ(nth(nth(equipLeader(1, helmet).usertalentcommand().usertalent(), 0).equip(), 1).itemid(),
            "15000");
  EXPECT_EQ(nth(equipHero(1, dagger).heroresultcommand().heroinfo(), 0).equipid(), dagger);

  // The dagger is still worn by copy 1 and is not taken off first: the leader's request has to
  // clear the old wearer, whose equipid becomes 0. The last line moves it back the other way, to
  // copy 2.
  const auto moved = equipLeader(0, dagger);
  EXPECT_EQ(nth(moved.getuserherocommand().userhero(), 0).equipid(), 0);
  EXPECT_EQ(nth(moved.equipmentcommand().userequipment(), 0).infoid(), dagger)
      << "resent, to lose its old wearer";
  EXPECT_EQ(nth(nth(equipHero(2, dagger).usertalentcommand().usertalent(), 0).equip(), 0).infoid(), 0);
}

TEST_F(RosterTest, AnUpgradedPieceArrivesWithItsWearerAndItsBookEntry) {
  const int64_t piece = newPiece(ItemId("10001"));
  edit([&](Context& context) { heroOf(context, "1", 1).set_equipid(piece); });
  const auto upgrade = [&](auto& request) { request.mutable_equipupcommand()->set_infoid(piece); };
  own("1001", 3000);
  own("1002", 100'000);
  // The many diamonds do not stand in for the missing 24001: the same request passes once 200 of
  // them are there.
  EXPECT_EQ(refusalOf(client.send(upgrade)), "sandboxNotEnough");
  own("24001", 200);
  const auto reply = client.send(upgrade);
  EXPECT_EQ(nth(reply.equipmentcommand().userequipment(), 0).order(), 2);
  EXPECT_EQ(nth(reply.equippokedecommand().userequippokede(), 0).order(), 2);
  // The piece keeps its instance number as its order rises, so the hero's equipid still names it.
  EXPECT_EQ(nth(reply.getuserherocommand().userhero(), 0).equipid(), piece);
}

TEST_F(RosterTest, SlotsRiseAsFarAsTheirOwnersLevelAllows) {
  own("1001", 1'000'000);
  own("28205", 1000);
  const auto heroSlot = [](auto& request) {
    request.mutable_equipstrenthencommand()->set_heroid("1");
    request.mutable_equipstrenthencommand()->set_infoid(1);
  };
  // The slot starts at 0 and the hero is at level 1, which allows nine raises; the tenth is
  // refused for the level, not for the means.
  for (int level = 1; level <= 9; ++level) {
    EXPECT_EQ(nth(client.send(heroSlot).heroresultcommand().heroinfo(), 0).slotlevel(), level);
  }
  EXPECT_EQ(refusalOf(client.send(heroSlot)), "sandboxLevelTooLow");
  // The leader's slot has a level of its own, so it rises from 0 to 1 although the hero's has
  // reached its limit.
  const auto reply = client.send([](auto& request) {
    request.mutable_equipstrenthencommand()->set_talentid("6");
    request.mutable_equipstrenthencommand()->set_position(3);
  });
  EXPECT_EQ(nth(nth(reply.usertalentcommand().usertalent(), 0).equip(), 3).slotlevel(), 1);
}

TEST_F(RosterTest, PlacesAreSoldByTheHundredUpToAThousand) {
  own("1002", 1000);
  // The replies are not looked at; the totals below tell what came of the ten requests. 900 of the
  // 1000 diamonds are gone when the limit stands at 1000, and the limit for heroes must not move
  // with purchases of type 2.
  for (int purchase = 0; purchase < 10; ++purchase) {
    client.send([](auto& request) { request.mutable_buyheropackagecommand()->set_type(2); });
  }
  EXPECT_EQ(player().user().equiplimit(), 1000);
  EXPECT_EQ(player().user().herolimit(), 100);
  EXPECT_EQ(owns("1002"), 100);
}

TEST_F(RosterTest, ALineUpIsCheckedAndKeepsItsEnginesUnlessNewOnesCome) {
  EXPECT_EQ(refusalOf(postTeam(",0|1,1|1,2|1,3|")), "sandboxTeamTooLarge") << "three places are open";
  // Opens more places, so that the longer line-ups below are not refused for their size first.
  server.setProgress("guest", 5, 0);
  // In turn: no leader, two leaders, one copy twice, a hero not owned, a copy number not owned,
  // and four copies of one hero. Three copies are allowed, as the line-up accepted further down
  // shows.
  for (const auto& [members, refusal] :
       {std::pair<const char*, std::string>{"1,1|", "sandboxTeamNeedsLeader"},
        {",0|,0|", "sandboxTeamNeedsLeader"},
        {",0|1,1|1,1|", "sandboxBadRequest"},
        {",0|2,1|", "sandboxNoSuchHero"},
        {",0|1,9|", "sandboxNoSuchHero"},
        {",0|1,1|1,2|1,3|1,4|", "hero3tips"}}) {
    EXPECT_EQ(refusalOf(postTeam(members)), refusal) << members;
  }
  // Each refused request also carried composeskill "2", and none of them applied it.
  EXPECT_EQ(player().user().composeskill(), "1");

  const std::string engine = "1,1,101|,0,|,0,|,0,|,0,_18001_a_b";
  EXPECT_EQ(refusalOf(postTeam(",0|1,1|", engine)), "sandboxNoSuchPiece");
  server.give("guest", ItemId("18001"), 1);
  postTeam(",0|1,1|", engine);
  // Sent without an engine; the visitor below must still see the one saved by the request before.
  const auto reply = postTeam("1,2|,0|1,1|1,3|");
  EXPECT_EQ(reply.userinfocommand().user().composeskill(), "2");
  EXPECT_EQ(nth(reply.userteamlistcommand().userteam(), 1).teaminfo(), "1,2|,0|1,1|1,3|");

  Client visitor(server, "visitor");
  visitor.registerAs("Visitor");
  const pb::Team seen =
      visitor.send([&](auto& request) { request.mutable_teamcommand()->set_userid(client.head.userid()); })
          .teamcommand()
          .team();
  // Counted from 1: the leader stands second in "1,2|,0|1,1|1,3|".
  EXPECT_EQ(seen.roleposition(), 2);
  EXPECT_EQ(nth(seen.teamengine(), 0).id(), "18001");
  EXPECT_EQ(nth(seen.teamengine(), 0).composeskill(), engine);
  // The visitor is another player, so the owner's session and jewels must not come along.
  EXPECT_FALSE(seen.user().has_session() || seen.user().has_jewel());
}

TEST_F(RosterTest, OneEngineFillsOneCellOfALineUp) {
  openMode(unlock::kEngines);
  server.give("guest", ItemId("18001"), 1);
  const std::string engine = "1,1,101|,0,|,0,|,0,|,0,_18001_a";
  // The same form with 0 where the engine's id stands, which marks a cell without an engine.
  const std::string empty = ",0,|,0,|,0,|,0,|,0,_0_";
  // The first and third cell both name 18001. Their endings differ, "_a" and "_c", but the id
  // alone makes it the same engine.
  EXPECT_EQ(refusalOf(postTeam(",0|1,1|", engine, {empty, "1,1,101|,0,|,0,|,0,|,0,_18001_c"})),
            "sandboxEngineTwice");
  // The members were valid by themselves, yet they are not saved when the engines are refused.
  EXPECT_EQ(nth(player().teams(), 1).teaminfo(), ",0|") << "refused whole";
  EXPECT_EQ(errorOf(postTeam(",0|1,1|", engine, {empty, empty})), 0) << "any number of cells may be empty";
}

TEST_F(RosterTest, BotsHaveNamesOfTheirOwnAndLineUpsThatAPlayerCouldHave) {
  edit([&](Context& context) {
    std::set<std::string> names;
    for (int64_t id = 1; id <= kBotCount; ++id) {
      Context bot = context.other(id);
      const pb::Team team = publicTeam(bot);
      EXPECT_TRUE(names.insert(team.user().name()).second);
      // The leader is not in heroinfo, hence the one added: a full team of five would list four
      // heroes.
      EXPECT_EQ(team.heroinfo_size() + 1, teamSize(bot));
      for (const pb::HeroInfo& hero : team.heroinfo()) {
        EXPECT_LE(hero.level(), heroLevelCap(data, asKey(hero.star())));
        EXPECT_TRUE(hero.has_equipinfo());
      }
    }
    EXPECT_GT(context.other(kBotCount).user.zhanli(), 0);
    // Bot 1 is the strong end and the last bot the weak one. The check above rules out a power of
    // 0, which would make this comparison say nothing.
    EXPECT_GT(context.other(1).user.zhanli(), 20 * context.other(kBotCount).user.zhanli());
    // Bots' names count as taken for players too.
    EXPECT_THROW(requireFreeName(context, *names.begin()), Refusal);
    EXPECT_THROW(context.other(kBotCount + 1), Refusal);
  });
}

TEST_F(RosterTest, TheVeteranHasEveryModeOpen) {
  server.addPlayer("veteran", Preset::Veteran);
  server.edit("veteran", [](Context& context) {
    for (const int target : {1, 2, 3, 4, 6, 7, 12, 301, 601, 602})
      EXPECT_TRUE(hasUnlocked(context, target)) << target;
    // Some heroes must be left over that no line-up uses.
    EXPECT_GT(context.player.heroes().size(), membersInUse(context).size());
  });
}

}  // namespace
}  // namespace dw::sandbox
