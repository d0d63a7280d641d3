/*
 * Checks the rules of the campaign, ladder, summons, tasks and regions mostly at their edges: just
 * before and at a threshold, past the last row, and at the second when a period ends. Most cases
 * use numbers from the shipped tables, so a change to those tables can change the expected values.
 * Where the tables cannot show a case, a small fixture is built instead. Times are written as text
 * and converted by one helper, and the present time is passed in, so the results do not depend on
 * the day of the run.
 */
#include <gtest/gtest.h>

#include "properties/propertiesLoader.h"
#include "properties/world/Campaign.h"
#include "properties/world/Ladder.h"
#include "properties/world/Regions.h"
#include "properties/world/Summon.h"
#include "properties/world/Tasks.h"
#include "tests/support/ShippedData.h"

namespace dw {
namespace {

const GameData& data() {
  return test::shippedData();
}

int64_t at(std::string_view date) {
  return convertTimeStringToTimestamp(date);
}

TEST(Campaign, FindsTheAreaAndFightLevelOfAStage) {
  EXPECT_EQ(getAreaByDaguan(data(), 6), 2);
  // Beyond the last area the two lookups differ: the area is absent, but the level needed is 0.
  EXPECT_EQ(getAreaByDaguan(data(), 81), std::nullopt);
  EXPECT_EQ(fightLevelNeeded(data(), 11), 2);
  EXPECT_EQ(fightLevelNeeded(data(), 81), 0);
  EXPECT_EQ(fightLevelOfScore(data(), 3499), 1);
  // The threshold itself already reaches the level: 3499 gives 1 and 3500 gives 2. A score above
  // the last threshold keeps the highest level.
  EXPECT_EQ(fightLevelOfScore(data(), 3500), 2);
  EXPECT_EQ(fightLevelOfScore(data(), 9'000'000), 10);
}

TEST(Campaign, AddsEventStageAndPlaceToABattleLevel) {
  const EventInfo event{.eventlv = 1};
  // The bonus for the place does not simply rise with the order: place 6 adds 3 to the level at
  // place 0, but place 7 adds only 2. An event from the bag is treated like place 0.
  for (const auto& [order, level] : {std::pair{0, 9}, {6, 12}, {7, 11}, {30, 18}, {kFirstBagOrder, 9}}) {
    EXPECT_EQ(campaignBattleLevel(data(), event, 2, order), level) << order;
  }
}

TEST(Campaign, UnlocksWhatClearedEventsCarry) {
  GameData fixture;
  // Target 3 occurs in both stages, and the larger team size comes before the smaller one, so that
  // the order of the search shows in the results.
  replaceTable(fixture, "QX_EVENT1", R"([
    {"id": 1, "event": [{"order": 1, "cox": 1, "coy": 1, "eventid": "1", "targetid": 3},
                        {"order": 2, "cox": 1, "coy": 1, "eventid": "1", "targetid": 105}]},
    {"id": 2, "event": [{"order": 1, "cox": 1, "coy": 1, "eventid": "1", "targetid": 104},
                        {"order": 2, "cox": 1, "coy": 1, "eventid": "1", "targetid": 3},
                        {"order": 3, "cox": 1, "coy": 1, "eventid": "1", "targetid": 201}]}])");
  EXPECT_EQ(reachedTargets(fixture, {1, 0}), std::set<int>{});
  // The second number counts cleared events of the current stage. At stage 2 with 0, all of stage
  // 1 is done and nothing of stage 2.
  EXPECT_EQ(reachedTargets(fixture, {2, 0}), (std::set{3, 105}));
  EXPECT_EQ(unlockedTeamSize(fixture, {1, 1}), 3);
  // Targets 104 and 105 stand for team sizes 4 and 5. The largest reached one counts, so the later
  // 104 does not shrink the team; before any is reached the size is 3.
  EXPECT_EQ(unlockedTeamSize(fixture, {2, 3}), 5);
  // The next size is 5 and not 4, because 105 is met first and 104 then adds nothing.
  EXPECT_EQ(nextTeamSize(fixture, 3), 5);
  EXPECT_EQ(nextTeamSize(fixture, 5), std::nullopt);
  // When a target is carried by two events, the later place is the answer.
  EXPECT_EQ(unlockPlace(fixture, 3), (CampaignProgress{2, 2}));
  EXPECT_EQ(unlockPlace(fixture, 999), std::nullopt);
  EXPECT_EQ(findChainEvent(fixture, 1, 3), nullptr);
}

TEST(Campaign, RoundsTheIdleBonusHalfUp) {
  EXPECT_EQ(boostedRate(50, idleExpBonus(data(), true, 5)), 58);
  EXPECT_EQ(boostedRate(3, idleExpBonus(data(), true, 10)), 4);
  EXPECT_EQ(boostedRate(3, idleExpBonus(data(), false, 5)), 3);
  EXPECT_EQ(idleExpBonus(data(), false, 21), 0);
}

TEST(Campaign, CountsHormoneDosesDown) {
  const HormoneTotalRow& total = hormoneTotal(data(), 13);
  // The seconds below rest on doses of 20 minutes, which is 1200 seconds, so a changed table must
  // stop the test here.
  ASSERT_EQ(total.last_time, 20);
  for (const auto& [elapsed, doses] :
       {std::pair{0, 3}, {1199, 3}, {1200, 2}, {3599, 1}, {3600, 0}, {9000, 0}}) {
    // A dose that has begun still counts. After 1199 of 3600 seconds 2401 are left, which is just
    // over two doses and gives 3; after 1200 it is exactly 2. Long past the end the count stays at
    // 0.
    EXPECT_EQ(hormoneDosesLeft(total, hormoneSecondsLeft(total, 3, 1000, 1000 + elapsed)), doses) << elapsed;
  }
  // Levels outside the table use its nearest row: 0 gives the first and 200 the last.
  EXPECT_EQ(hormoneTotal(data(), 0).level, 1);
  EXPECT_EQ(hormoneTotal(data(), 200).rate, 100);
}

TEST(Ladder, GradesAScore) {
  // Levels count down from 5 to 1 as the score rises within a division, then start again at 5 in
  // the next: 399 is level 1 and 400 is level 5. A negative score still gets the first division,
  // but at level 1.
  for (const auto& [score, division, level] :
       {std::tuple{-5, 1, 1}, {0, 1, 5}, {399, 1, 1}, {400, 2, 5}, {960, 3, 3}, {1049, 3, 2}, {5000, 8, 1}}) {
    const LadderModeRow* grade = getGradeByScore(data(), score);
    EXPECT_EQ(grade->mode, division) << score;
    EXPECT_EQ(getLadderModeLv(grade, score), level) << score;
  }
}

TEST(Ladder, ASeasonIncludesBothEnds) {
  const auto season = [](std::string_view date) {
    const SeasonRow* row = getCurrentSeason(data(), at(date));
    // Between seasons there is no row, which is turned into 0 so that it can be compared.
    return row ? row->season : 0;
  };
  EXPECT_EQ(season("2023-05-31 23:59:59"), 0);
  EXPECT_EQ(season("2023-06-01 00:00:00"), 1);
  // The season ends at the first instant of this day, which still belongs to it; one second later
  // it is over.
  EXPECT_EQ(season("2023-06-22 00:00:00"), 1);
  EXPECT_EQ(season("2023-06-22 00:00:01"), 0);
}

TEST(Summon, LevelsFollowTheSumOfExperience) {
  const auto& levels = data().SUMMON_BOX_1000_EXP;
  EXPECT_EQ(summonLevel(levels, 0), (SummonLevel{1, 0, 100}));
  // The values are the level, the experience gained within it and the amount it needs. Of 299,
  // level 1 takes 100, which leaves 199 of 200. One more point fills the level exactly and starts
  // the next at 0.
  EXPECT_EQ(summonLevel(levels, 299), (SummonLevel{2, 199, 200}));
  EXPECT_EQ(summonLevel(levels, 300), (SummonLevel{3, 0, 350}));
  // Level 10 is the last, so experience beyond its 5500 is kept and raises nothing.
  EXPECT_EQ(summonLevel(levels, 15860), (SummonLevel{10, 5510, 5500}));
}

TEST(Summon, PricesDraws) {
  EXPECT_EQ(stoneDrawPrice(data(), 55), (ItemCount{ItemId("1009"), 10}));
  EXPECT_EQ(stoneDrawPrice(data(), 7), (ItemCount{ItemId("1009"), 7}));
  EXPECT_EQ(equipmentDrawPrice(data(), 2), (ItemCount{ItemId("28203"), 20}));
}

TEST(Tasks, KeepsEachSideLineInItsOwnBits) {
  const uint32_t record = withSideLinePosition(withSideLinePosition(0x21, 8, 15), 2, 10);
  EXPECT_EQ(record, 0xf00000a1);
  EXPECT_EQ(sideLinePosition(record, 8), 15);
  // A 32-bit record has room for eight lines, so a ninth reads as 0.
  EXPECT_EQ(sideLinePosition(record, 9), 0);
}

TEST(Tasks, ReachesTheLastLevelThatACountPays) {
  const auto& levels = data().QX_TASKCHENGJIU.at("102").order;
  // A count below the first goal gives 0, and one beyond the last goal gives the last level.
  EXPECT_EQ(levelReached(levels, 9), 0);
  EXPECT_EQ(levelReached(levels, 50), 2);
  EXPECT_EQ(levelReached(levels, 5000), 6);
}

TEST(Tasks, AnActivityEndsWithItsLastDay) {
  const int64_t opened = at("2024-03-05 10:20:00");
  const ActivityWindow window = activityWindow(data().QX_TASKKAIFU1.at("203"), opened);
  // The opening day counts in full, so these 14 days end on the 18th at the last second, whatever
  // the hour of opening.
  EXPECT_EQ(dateText(window.end), "2024-03-18 23:59:59");
  // Days change at midnight and not 24 hours after the start, so this is day 2 after less than 14
  // hours.
  EXPECT_EQ(window.day(at("2024-03-06 00:00:00")), 2);
  EXPECT_TRUE(activityWindow(data().QX_TASKRICHANG.at("403"), std::nullopt).isOver(opened));
  // A length of -1 means that the activity does not end.
  EXPECT_FALSE(activityWindow({.lasttime = -1}, opened).isOver(at("2040-01-01 00:00:00")));
}

// A row's own start gives its window only when no start is given; its days count from it all the same.
TEST(Tasks, AGivenStartGivesTheWindowWhateverTheRowsOwn) {
  // The length counts the starting day: 1 ends on the same evening and 2 on the next one. The
  // first day is kept apart from the start, because it follows the row even when a given start has
  // moved the window.
  const struct {
    ActivityRow row;
    std::optional<const char*> start;
    const char* from;
    const char* to;
    const char* firstDay;
  } cases[] = {
      {{.lasttime = 1},
       "2024-01-31 08:00:00",
       "2024-01-31 08:00:00",
       "2024-01-31 23:59:59",
       "2024-01-31 08:00:00"},
      {{.lasttime = 2},
       "2024-01-31 08:00:00",
       "2024-01-31 08:00:00",
       "2024-02-01 23:59:59",
       "2024-01-31 08:00:00"},
      {{.lasttime = 1, .starttime = "2024-03-01 00:00:00"},
       "2024-01-31 08:00:00",
       "2024-01-31 08:00:00",
       "2024-01-31 23:59:59",
       "2024-03-01 00:00:00"},
      {{.lasttime = 1, .starttime = "2024-03-01 00:00:00"},
       std::nullopt,
       "2024-03-01 00:00:00",
       "2024-03-01 23:59:59",
       "2024-03-01 00:00:00"},
      {{.starttime = "2024-01-19 00:00:00", .endtime = "2024-02-19 23:59:59"},
       std::nullopt,
       "2024-01-19 00:00:00",
       "2024-02-19 23:59:59",
       "2024-01-19 00:00:00"},
      // Without a length or an end it was over before it began.
      {{}, "2024-01-31 08:00:00", "2024-01-31 08:00:00", "2024-01-30 23:59:59", "2024-01-31 08:00:00"},
  };
  for (const auto& [row, start, from, to, firstDay] : cases) {
    SCOPED_TRACE(std::string(row.starttime) + " " + start.value_or("none"));
    const ActivityWindow window = activityWindow(row, start ? std::optional(at(*start)) : std::nullopt);
    EXPECT_EQ(dateText(window.start), from);
    EXPECT_EQ(dateText(window.end), to);
    EXPECT_EQ(dateText(window.firstDay), firstDay);
  }
}

TEST(Tasks, SignInsFollowTheNewcomerTrackThenTheWeek) {
  const int64_t registered = at("2027-01-04 10:00:00");  // a Monday
  const auto& first = data().QX_TASKSANQIAN1;
  const auto& weekly = data().QX_TASKSANQIAN2;
  // Rewards change at 8:00 and 17:00. On day d, row 2d applies from the morning and row 2d + 1
  // from the evening until the next morning. Day 7 therefore has row 14, and its evening would be
  // row 15, which already comes from the weekly table. There the weekday takes the place of d, so
  // Monday morning is row 2.
  const std::pair<const char*, const SignRewardRow*> cases[] = {
      {"2027-01-04 16:59:59", first.find(2)},   {"2027-01-04 17:00:00", first.find(3)},
      {"2027-01-05 07:59:59", first.find(3)},   {"2027-01-10 08:00:00", first.find(14)},
      {"2027-01-10 17:00:00", weekly.find(15)}, {"2027-01-11 09:00:00", weekly.find(2)},
  };
  // Row addresses are compared, so a row with the same number from the other table would not pass.
  for (const auto& [date, row] : cases) EXPECT_EQ(signReward(data(), registered, at(date)), row) << date;
  EXPECT_EQ(nextSignMilestone(data(), 2)->targetcount, 4);
  // Past the last milestone the last one is returned again, not null.
  EXPECT_EQ(nextSignMilestone(data(), 99)->targetcount, 16);
}

TEST(Regions, ASpotThatNoRegionHasLiesOffTheMap) {
  const std::array<int, 3> cases[] = {
      {101, 128, 1310}, {410, 1078, 2012}, {411, -100, -100}, {501, -100, -100}};
  for (const auto& [position, x, y] : cases) {
    // An unknown position gives a spot at -100, -100 instead of an error, so it can be placed like
    // any other.
    const RegionSpot spot = regionSpot(data(), position);
    EXPECT_EQ(std::pair(spot.x, spot.y), std::pair(x, y)) << position;
  }
}

TEST(WorldLoaders, ListMissionsByOrderAndGiveRaidsTheirTargets) {
  const MissionLists& missions = data().missionLoader;
  EXPECT_EQ(missions.getTask1(10)->targetid, target::kMainStage);
  // Lookups for missions that do not exist return null, both past the end of the main line and for
  // an unknown hero.
  EXPECT_EQ(missions.getTask1(missions.getTaskCount(1) + 1), nullptr);
  EXPECT_EQ(missions.getTask2("1", 2)->data.targetcount1, 5);
  EXPECT_EQ(missions.getTask2("9", 1), nullptr);
  // The target is derived from the row's id when the tables are indexed: raid 1 gets 301.
  EXPECT_EQ(data().RAID.at("1").targetid, 301);
  EXPECT_EQ(data().REWARD_TASK.at("2").targetid, 602);

  GameData broken;
  // This id is no number, so no target can be derived from it and indexing throws.
  broken.RAID.put({.id = "cave"});
  EXPECT_THROW(reindex(broken), std::runtime_error);
}

}  // namespace
}  // namespace dw
