/*
 * Checks the union rules by calling them directly, without a screen or a server. The inputs are
 * literals or rows of the shipped game data, which all tests here read through one constant
 * reference. The boss tests build records from server times and ask for the view at a chosen
 * moment, so the real clock plays no part.
 */
#include "areas/social/UnionRules.h"

#include <gmock/gmock.h>

#include "battle/FightBase.h"
#include "core/Calendar.h"
#include "core/Strings.h"
#include "protocol/records.proto.h"
#include "tests/support/SampleLineUp.h"
#include "tests/support/ShippedData.h"

namespace dw::unions {
namespace {

const GameData& data = test::shippedData();

TEST(UnionRules, FlatRecordsKeepWhatANewerTextNoLongerHolds) {
  FlatRecord record;
  readFlatRecord(R"({"200002": 37, "200003":5})", record);
  // Reading adds to the record instead of replacing it: 200002 goes from 37 to 40, while 200003
  // keeps its 5 although this text lacks it. Only the first pair of braces counts, so 200009 is
  // never stored.
  readFlatRecord(R"(junk {"200002":40} {"200009":1})", record);
  readFlatRecord("{}", record);
  readFlatRecord("", record);
  readFlatRecord(R"({"nokey", "200004":})", record);
  EXPECT_EQ(countOf(record, "200002"), 40);
  EXPECT_EQ(countOf(record, "200003"), 5);
  EXPECT_EQ(countOf(record, "200009"), 0);
  EXPECT_EQ(countOf(record, "200004"), 0);
  // countOf gives 0 for a missing key as well, so only the map's own count shows that the key was
  // not stored.
  EXPECT_EQ(record.count("nokey"), 0);
}

// The part is no pattern: "a.c" does not match "abc", and "%" is an ordinary character. An empty
// part matches, and a part longer than the name does not.
TEST(UnionRules, ASearchIsPlainTextAndIgnoresTheCaseOfLatinLetters) {
  for (const auto& [name, part, found] :
       std::initializer_list<std::tuple<const char*, const char*, bool>>{{"Abc", "ab", true},
                                                                         {"xAB", "ab", true},
                                                                         {"abc", "a.c", false},
                                                                         {"a.c", "a.c", true},
                                                                         {"50% off", "%", true},
                                                                         {"屋顶花园", "花园", true},
                                                                         {"Owls", "", true},
                                                                         {"Owl", "Owls", false}}) {
    EXPECT_EQ(checkStringContain(name, part), found) << name << " / " << part;
  }
}

TEST(UnionRules, MembersStandByJobThenByPower) {
  std::vector<pb::UserInfo> members(4);
  // The higher job number comes first and power only breaks ties: job 300 leads with power 100,
  // the two of job 100 follow as 700 and 500, and job 0 is last despite its 900.
  const std::pair<int64_t, int64_t> jobAndPower[] = {{0, 900}, {300, 100}, {100, 500}, {100, 700}};
  for (size_t i = 0; i < members.size(); ++i) {
    members[i].set_unionjob(jobAndPower[i].first);
    members[i].set_zhanli(jobAndPower[i].second);
  }
  sortMembers(members);
  std::vector<int64_t> powers;
  for (const auto& member : members) powers.push_back(member.zhanli());
  EXPECT_THAT(powers, testing::ElementsAre(100, 700, 500, 900));
}

TEST(UnionRules, OnlyAReadableRecordIsASharedBattle) {
  // The fixed seed gives the same line-up, and so the same fight, in each run.
  Random random(7);
  FightBase fight(data);
  fight.create_playerTeam(test::sampleLineUp(data, random, 10), {});
  ASSERT_TRUE(fight.createEventEnemy(EventId("70000"), 4));
  fight.start();
  fight.playToEnd();
  const auto report = fight.saveFight();
  ASSERT_TRUE(report);
  // The shared text has three fields split by bars, and the last two are the record. The right
  // number of bars is not enough: "a|b|c" has them too, but its parts cannot be read as a fight.
  const auto shared = sharedFightOf(data, "x|" + report->fightInfo + "|" + report->fightData);
  ASSERT_TRUE(shared);
  EXPECT_EQ(shared->fightData, report->fightData);
  EXPECT_FALSE(sharedFightOf(data, "gg|wp"));
  EXPECT_FALSE(sharedFightOf(data, "a|b|c"));
  EXPECT_FALSE(sharedFightOf(data, "no bar at all"));
}

// The argument is the part taken, in ten-thousandths: 2533 leaves 7467, shown as 74.67%, and 2550
// leaves 7450, shown as 74.5% without the closing zero. Taking more than 10000 leaves 0, and no
// value at all means a full pool. takenShare goes from the share before to the share after and
// does not fall below 0.
TEST(UnionRules, ThePoolLeftIsWorkedOutInWholeTenThousandths) {
  EXPECT_EQ(poolLeft(2500).text, "75%");
  EXPECT_EQ(poolLeft(2500).share, 7500);
  EXPECT_EQ(poolLeft(2533).text, "74.67%");
  EXPECT_EQ(poolLeft(2550).text, "74.5%");
  EXPECT_EQ(poolLeft(12000).text, "0%");
  EXPECT_EQ(poolLeft(std::nullopt).text, "100%");
  EXPECT_EQ(takenShare(10000, 7500), 2500);
  EXPECT_EQ(takenShare(5000, 6000), 0);
}

class BossTimes : public testing::Test {
 protected:
  const GuildBossRow& boss(const char* id) { return data.QX_GUILDBOSS.at(id); }

  // The day defaults to the 4th, so at(0, 0, 5) is the midnight that ends the default day.
  static int64_t at(int hour, int minute, int day = 4) {
    return serverTime({.year = 2027, .month = 1, .day = day, .hour = hour, .minute = minute});
  }

  static pb::UnionBossRecord record(int64_t start, int64_t end, int64_t percent = 0) {
    pb::UnionBossRecord opened;
    opened.set_starttime(dateText(start));
    opened.set_endtime(dateText(end));
    opened.set_percent(percent);
    return opened;
  }
};

// Run in several zones by the build: nothing here may follow the device's calendar.
TEST_F(BossTimes, ABossOfTheUnionsPowerClosesAtTheServersMidnightInEveryZone) {
  const pb::UnionBossRecord opened = record(at(0, 0), at(0, 0, 5));
  const BossView late = bossView(boss("200005"), &opened, 0, 60000, at(23, 59));
  EXPECT_EQ(late.state, BossState::Open);
  EXPECT_EQ(late.closesAt, at(0, 0, 5));
  EXPECT_EQ(late.fightsLeft, 2);
  EXPECT_EQ(bossView(boss("200005"), &opened, 0, 60000, at(0, 1)).closesAt, at(0, 0, 5));
}

TEST_F(BossTimes, ADailyBossCountsDownToItsHourTodayOrTomorrow) {
  EXPECT_EQ(bossView(boss("200001"), nullptr, 0, 0, at(11, 59)).opensAt, at(12, 0));
  // At noon exactly, today's hour has passed and the countdown turns to the next day. The hour
  // alone opens nothing: without a record the state stays NotOpen.
  EXPECT_EQ(bossView(boss("200001"), nullptr, 0, 0, at(12, 0)).opensAt, at(12, 0, 5));
  EXPECT_EQ(bossView(boss("200001"), nullptr, 0, 0, at(12, 0)).state, BossState::NotOpen);
}

TEST_F(BossTimes, UsedTriesAClosedOpeningAndABeatenBossShowAsSuch) {
  const pb::UnionBossRecord opened = record(at(12, 0), at(0, 0, 5));
  const BossView spent = bossView(boss("200001"), &opened, 2, 0, at(13, 0));
  EXPECT_EQ(spent.state, BossState::Open);
  EXPECT_EQ(spent.fightsLeft, 0);
  EXPECT_EQ(bossView(boss("200001"), &opened, 0, 0, at(0, 1, 5)).state, BossState::Closed);

  // The 12000 taken is more than the whole pool of 10000, so the boss counts as beaten although
  // its time runs until the 11th.
  const pb::UnionBossRecord beaten = record(at(12, 0), at(12, 0, 11), 12000);
  const BossView spending = bossView(boss("200003"), &beaten, 0, 100, at(13, 0));
  EXPECT_EQ(spending.state, BossState::Beaten);
  EXPECT_FALSE(spending.opensAt);
  // With 100 as the fourth argument there is no next opening to show; with 20000 there is one, at
  // 11:00 on the next day.
  EXPECT_EQ(bossView(boss("200003"), &beaten, 0, 20000, at(13, 0)).opensAt, at(11, 0, 5));
}

TEST(UnionRules, RankTiersReadAsPlacesAndRanges) {
  const auto& tiers = data.QX_GUILDBOSSWIN.at("200001").rank;
  ASSERT_EQ(tiers.size(), 5u);
  // The tier index starts at 0. A tier of one place prints a single number, a wider one its first
  // and last place. The words around the numbers are looked up, so the check holds in any
  // language.
  EXPECT_EQ(tierText(tiers, 0), MY_STRING("di") + "1" + MY_STRING("ming"));
  EXPECT_EQ(tierText(tiers, 3), MY_STRING("di") + "4～10" + MY_STRING("ming"));
  EXPECT_EQ(tierText(tiers, 4), MY_STRING("di") + "11～999" + MY_STRING("ming"));
}

}  // namespace
}  // namespace dw::unions
