/*
 * Builds a player with one owned hero, a team place whose hero is gone and a lead, then checks how
 * line-ups are resolved from those models and from other players' team messages. The same fixture
 * feeds fights, to check power and damage sums, what is posted after a battle and when a skip
 * costs a ticket. Each test gets a fresh fixture, so a reply received in one changes nothing in
 * the next.
 */
#include "session/rules/LineUps.h"

#include "battle/FightBase.h"
#include "protocol/heroes.proto.h"
#include "protocol/items.proto.h"
#include "protocol/ladder.proto.h"
#include "protocol/records.proto.h"
#include "session/models/HeroRoster.h"
#include "session/rules/Battles.h"
#include "tests/session/SessionTest.h"

namespace dw::test {
namespace {

using testing::ElementsAre;
using testing::FieldsAre;
using testing::IsEmpty;
using testing::Key;

class LineUpsTest : public SessionTest {
 protected:
  // The team string holds three places: hero 1 as infoId 5, hero 2 as infoId 77, which no userHero
  // has, and the lead with no id and 0. Several tests lean on the absent 77.
  LineUpsTest() {
    receive(R"(
      head {} userInfoCommand { user { name: "Ann" useTalentId: "2" } }
      levelLootCommand { userLevel { hormone { level: 1 } hormone { level: 1 } hormone { level: 10 } } }
      equipmentCommand { userEquipment { infoId: 1 equipId: "10001" type: 1 rare: 3 ipower: 20 order: 2 }
                         userEquipment { infoId: 2 equipId: "15001" type: 11 rare: 2 ipower: 5 } }
      userTalentCommand {
        userTalent { id: "2" level: 30 equip {} equip { infoId: 2 itemId: "15001" slotlevel: 4 }
                     skill { order: 1 skillId: "2" level: 1 } skill { order: 2 skillId: "1" level: 1 } }
        userTalentSkill { talentId: "2" orderId: 1 skillId: 2 level: 6 } }
      getUserHeroCommand { userHero { heroId: "1" infoId: 5 level: 40 star: 2 equipId: 1 slotlevel: 3 } }
      userPokedeCommand { pokede { heroId: "1" fetters: "102,,103" } }
      userTeamListCommand { userTeam { id: 1 teaminfo: "1,5|2,77|,0|" } })");
  }

  // The fields go in as protobuf text and come back through bytes. The team is returned by value
  // because reply dies here.
  static pb::Team team(const std::string& fields) {
    pb::ResponseCommand reply;
    reply.ParseFromString(replyBytes("teamCommand { team { " + fields + " } }"));
    return reply.teamcommand().team();
  }

  FightBase fight{data};
};

TEST_F(LineUpsTest, TheOwnLineUpIsResolvedFromTheModels) {
  const LineUp lineUp = usingLineUp(session);
  ASSERT_EQ(lineUp.heroes.size(), 2u) << "a hero that is gone takes no slot";

  const auto& hero = std::get<LineUpHero>(lineUp.heroes[0]);
  // The stored piece gives order 2, type 1, rare 3 and ipower 20; slotlevel 3 comes from the hero
  // that wears it.
  EXPECT_THAT(hero.weapon.value(), FieldsAre(ItemId("10001"), 2, 1, 3, 20, 3));
  EXPECT_THAT(hero.fetters, ElementsAre(SkillId("102"), SkillId("103")));

  const LineUpTalent& talent = std::get<LineUpLead>(lineUp.heroes[1]).talent.value();
  EXPECT_EQ(talent.id, "2");
  // An empty equip message still keeps its index, so the filled one stays at 1.
  EXPECT_FALSE(talent.equip[0]);
  EXPECT_EQ(talent.equip[1].value().slotlevel, 4);
  // Order 1 takes level 6 from userTalentSkill instead of its own level 1; order 2 names skill 1,
  // which has no userTalentSkill, and drops out.
  EXPECT_THAT(talent.skills, ElementsAre(FieldsAre(1, 2, 6))) << "only learned skills, at the learned level";
}

TEST_F(LineUpsTest, AWeaponAddsTheBasePowerOfItsFirstVariant) {
  MyHero hero = session.myHero.data.at(0);
  const int64_t armed = session.myHero.get_zhanli(hero);
  hero.equipId = 0;
  EXPECT_EQ(armed - session.myHero.get_zhanli(hero), 75);
}

TEST_F(LineUpsTest, AFreePlaceNeedsAHeroToFillIt) {
  // Place 77 is free, but the one owned hero already stands in the team. Hero 6 could fill it,
  // until hero 77 itself arrives and takes it.
  EXPECT_FALSE(hasEmptyRenshu(session));
  receive(R"(getUserHeroCommand { userHero { heroId: "3" infoId: 6 } })");
  EXPECT_TRUE(hasEmptyRenshu(session));
  receive(R"(getUserHeroCommand { userHero { heroId: "2" infoId: 77 } })");
  EXPECT_FALSE(hasEmptyRenshu(session));
}

TEST_F(LineUpsTest, AnotherPlayersLeadStandsAtItsPosition) {
  // The position counts from 1 and is held within 1 to 3, for two heroes plus the lead: 2 gives
  // slot 1, 99 gives slot 2, and 0 or -1 gives slot 0.
  for (const auto& [position, slot] : {std::pair(-1, 0), {0, 0}, {2, 1}, {3, 2}, {99, 2}}) {
    const auto heroes =
        getTeamDetail(
            data, team(fmt::format(
                      R"(heroInfo {{ heroId: "1" }} heroInfo {{ heroId: "2" }} rolePosition: {})", position)))
            .heroes;
    ASSERT_EQ(heroes.size(), 3u);
    EXPECT_TRUE(heroes[slot].isProtagonist()) << position;
  }

  std::string crowd;
  for (int i = 0; i < 30; ++i) crowd += R"(heroInfo { heroId: "1" })";
  EXPECT_EQ(getTeamDetail(data, team(crowd)).heroes.size(), kMaxTeamSize);
}

TEST_F(LineUpsTest, AnotherPlayerBringsOnlyTheirOwnGear) {
  // Our own store has a piece 1 as well, so looking equipId 1 up there would wrongly arm hero 1.
  // The second skill has no level, the talent no id and engine 18004 no composeSkill; without a
  // rolePosition the lead takes slot 0.
  const pb::Team other = team(R"(
      heroInfo { heroId: "1" equipId: 1 fetters: "101" }
      heroInfo { heroId: "2" equipId: 1 equipInfo { equipId: "10004" } }
      userTalent { equip { itemId: "10001" } skill { order: 1 skillId: "1" level: 2 } skill { order: 2 skillId: "1" } }
      teamEngine { id: "18003" composeSkill: "_18003_" } teamEngine { id: "18004" })");
  const LineUp lineUp = getUserTeamInfo(session, other).lineUp;

  const LineUpTalent& talent = std::get<LineUpLead>(lineUp.heroes.at(0)).talent.value();
  EXPECT_EQ(talent.id, "1");
  EXPECT_EQ(talent.equip[0].value().equipId, "10001");
  EXPECT_THAT(talent.skills, ElementsAre(FieldsAre(1, 1, 2)));
  EXPECT_FALSE(std::get<LineUpHero>(lineUp.heroes.at(1)).weapon) << "piece 1 of our store is not theirs";
  EXPECT_THAT(std::get<LineUpHero>(lineUp.heroes.at(1)).fetters, ElementsAre(SkillId("101")));
  EXPECT_EQ(std::get<LineUpHero>(lineUp.heroes.at(2)).weapon.value().equipId, "10004");
  EXPECT_THAT(lineUp.teamSkills, IsEmpty());
  EXPECT_THAT(getTeamDetail(data, other).teamSkills, ElementsAre(Key(EngineId("18003"))));
}

TEST_F(LineUpsTest, TheThirdHormoneAddsDamageAgainstMonstersOnly) {
  create_playerUsingTeam(session, fight, /*isPvp=*/true);
  // Read before the second call, which builds the team anew in the same fight. The fixture's third
  // hormone has level 10, hence HORMONES.at(10).
  const double plain = fight.player_team.get(Attr::damaup_sp);
  create_playerUsingTeam(session, fight);
  EXPECT_EQ(fight.player_team.get(Attr::damaup_sp) - plain, data.HORMONES.at(10).pve_damage_up_per);
}

TEST_F(LineUpsTest, ABattleIsPostedAgainstItsOpponentButAReplayIsNot) {
  preparePvpBattle(session, fight, team(R"(user { id: 42 name: "Bo" } userTalent {})"));
  fight.start();
  fight.playToEnd();
  saveFight(session, fight);
  const pb::FightInfo info = sent().fightinfocommand().info();
  answer("head {}");
  EXPECT_EQ(info.id(), 42);

  ASSERT_TRUE(fight.loadRecord(info.fightinfo(), info.fightdata()));
  saveFight(session, fight);
  EXPECT_THAT(http.calls, IsEmpty());
}

TEST_F(LineUpsTest, OnlyASkippedWinCostsATicketAndOnlyOnce) {
  // Starts from a new request each time, so an empty string means that this call added no cost.
  const auto ticket = [this] {
    pb::RequestCommand request;
    useSkilTicket(request, fight);
    return request.ShortDebugString();
  };
  preparePvpBattle(session, fight, team("userTalent {}"));
  fight.start();
  fight.setUseSkip(true);
  EXPECT_EQ(ticket(), "");

  fight.playToEnd();
  ASSERT_TRUE(fight.won());
  EXPECT_EQ(ticket(), R"(useMaterialCommand { cost { itemid: "28002" count: 1 } })");
  EXPECT_EQ(ticket(), "");
}

}  // namespace
}  // namespace dw::test
