// What the screens, the tutorial and the server take for granted in the campaign's tables.

#include <gtest/gtest.h>

#include "core/Format.h"
#include "core/Utf8.h"
#include "properties/world/Campaign.h"
#include "properties/world/Ladder.h"
#include "properties/world/Tasks.h"
#include "tests/support/ShippedData.h"

namespace dw {
namespace {

// A function and not a global reference, which would ask for the tables before main begins.
const GameData& data() {
  return test::shippedData();
}

TEST(WorldContent, EveryEventHasWhatItsKindNeeds) {
  for (const EventInfo& event : data().QX_EVENT) {
    SCOPED_TRACE(event.id.str());
    // Comparing two truths checks both directions: a battle without enemies fails, and so do
    // enemies in an event of another type. The cost below works alike.
    EXPECT_EQ(event.type == EventType::Battle, !event.enemygroup.enemy.empty());
    EXPECT_EQ(event.type == EventType::Exchange, event.cost.has_value());
    // A dialogue has exactly three answers and no other event has any.
    EXPECT_EQ(event.question.size(), event.type == EventType::Dialogue ? 3 : 0);
    for (const EventAnswer& answer : event.question) {
      EXPECT_NE(data().QX_EVENT.at(answer.eventid).type, EventType::Dialogue) << "a dialogue might never end";
    }
    int crowd = 0;
    // The limit applies to the whole group, so the counts of all entries are added up.
    for (const EnemyEntry& entry : event.enemygroup.enemy) crowd += entry.count;
    EXPECT_LE(crowd, 20);
  }
}

TEST(WorldContent, EveryStageHasAnAreaAndAMainLine) {
  for (const StageRow& stage : data().QX_DAGUAN) {
    SCOPED_TRACE(stage.order);
    EXPECT_EQ(fightLevelNeeded(data(), stage.order), stage.merlevel);
    // The length bounds the loop below, which expects an event for each order from 1 on without a
    // gap.
    const int length = chainLength(data(), stage.order);
    ASSERT_GE(length, 2);
    for (int order = 1; order <= length; ++order)
      EXPECT_EQ(findChainEvent(data(), stage.order, order)->order, order);
    // The stage's own column must agree with the team size unlocked by the time its last event is
    // cleared.
    EXPECT_EQ(unlockedTeamSize(data(), {stage.order, length}), stage.max_team_num);
  }
}

TEST(WorldContent, EveryFeatureOpensAndBeforeItsTour) {
  // Standing one stage beyond the last with nothing cleared there counts every real stage as
  // finished, so this yields all targets of the campaign.
  const std::set<int> all = reachedTargets(data(), {data().QX_DAGUAN.count() + 1, 0});
  for (const int target :
       {1, 2, 3, 4, 6, 7, 12, 201, 202, 203, 204, 301, 500, 505, 508, 509, 510, 601, 602}) {
    EXPECT_TRUE(all.contains(target)) << target;
  }
  // Team sizes must open one at a time: after 3 comes 4, and so on up to 20. A size left out would
  // make the step before it jump.
  for (int size = 4; size <= 20; ++size) EXPECT_EQ(nextTeamSize(data(), size - 1), size);

  for (const GuideRow& tour : data().QX_XINSHOU) {
    // A tour with index 0 is not tied to a place in the campaign, so no event is looked up for it.
    EXPECT_TRUE(tour.index == 0 || findChainEvent(data(), tour.index, tour.order)) << tour.idc;
  }
  for (const auto& [idc, target] : {std::pair{4, unlock::kEngines},
                                    {5, unlock::kEventBag},
                                    {6, unlock::kPvpFields},
                                    {11, unlock::kEquipment},
                                    {12, unlock::kRaid + 1}}) {
    const GuideRow& tour = data().QX_XINSHOU.at(idc);
    // The feature must be open at the very place where its tour starts, not merely somewhere
    // later.
    EXPECT_TRUE(reachedTargets(data(), {tour.index, tour.order}).contains(target)) << idc;
  }
}

TEST(WorldContent, TheFirstSquadJoinsEarly) {
  std::vector<std::string> recruits;
  for (int order = 1; order <= 6; ++order) {
    const EventId& event = findChainEvent(data(), 1, order)->eventid;
    // Other events may stand between the three, but they must come in this order within the first
    // six.
    if (event.number() >= 1012 && event.number() <= 1014) recruits.push_back(event.str());
  }
  EXPECT_EQ(recruits, (std::vector<std::string>{"1012", "1013", "1014"}));
  EXPECT_EQ(findChainEvent(data(), 1, 2)->eventid, "1012");
}

TEST(WorldContent, MissionsHaveNoGapsAndRisingGoals) {
  size_t steps = 0;
  for (const TaskGroup& group : data().QX_TASK1) {
    int64_t goal = 0;
    for (const TaskStep& step : group.order) {
      // The exchange hands back the previous goal while storing the new one, so each goal is
      // compared with the one before. The first must exceed 0.
      EXPECT_GT(step.targetcount, std::exchange(goal, step.targetcount)) << step.order;
      EXPECT_FALSE(step.reward.empty()) << step.order;
    }
    steps += group.order.size();
  }
  const MissionLists& missions = data().missionLoader;
  // A repeated order would overwrite an entry and leave fewer entries than steps.
  EXPECT_EQ(missions.main.size(), steps);
  EXPECT_EQ(missions.main.rbegin()->first, missions.getTaskCount(1));
  for (const auto& [order, stage] : {std::pair{10, 1}, {52, 5}, {104, 9}, {231, 14}, {410, 70}}) {
    EXPECT_EQ(missions.getTask1(order)->targetid, target::kMainStage);
    EXPECT_EQ(missions.getTask1(order)->data.targetcount, stage);
  }
  for (const auto& [heroid, line] : missions.side) {
    // When the highest key equals the number of entries, orders that start at one have no gap.
    EXPECT_EQ(line.rbegin()->first, std::ssize(line)) << heroid;
    // A side line's position is stored in four bits, so 15 is the highest that fits.
    EXPECT_LE(line.size(), 15) << heroid;
  }
}

TEST(WorldContent, ASeasonAndAnActivityRunEveryDayUntil2035) {
  // Looks at noon of each day. The first uncovered day ends the test, which keeps one gap from
  // producing a failure for every later day.
  for (int64_t now = serverTime({2024, 3, 1, 12}); now < serverTime({2036}); now += kSecondsPerDay) {
    ASSERT_NE(getCurrentSeason(data(), now), nullptr) << dateText(now);
    ASSERT_TRUE(std::ranges::any_of(data().QX_TASKRICHANG, [&](const ActivityRow& activity) {
      // Without a given start only the row's own dates count, so activities that depend on a
      // player's start cannot close a gap.
      const ActivityWindow window = activityWindow(activity, std::nullopt);
      return window.start <= now && !window.isOver(now);
    })) << dateText(now);
  }
}

TEST(WorldContent, RandomNamesFitTheNameFieldInBothLanguages) {
  for (const NamePartRow& first : data().QX_NAME1) {
    for (const NamePartRow& second : data().QX_NAME2) {
      for (const std::string& name :
           {first.name.source() + second.name.source(), first.name.english() + second.name.english()}) {
        // The limit is in characters, not bytes, as a Chinese character takes three bytes in
        // UTF-8.
        ASSERT_LE(utf8Length(name), 8) << name;
        // The joined name is searched, so a forbidden word that only arises where the two parts
        // meet is found too.
        for (const std::string& word : data().SENSITIVE_WORDS)
          ASSERT_EQ(name.find(word), std::string::npos) << name;
      }
    }
  }
}

TEST(WorldContent, RuleTextsShowOnlyIconsThatStatesHave) {
  // The transparent comparison lets the set be searched with other string types without converting
  // them first.
  std::set<std::string, std::less<>> icons;
  for (const auto& state : data().QX_STATE) icons.insert(state.img);
  const LocalText& rules = data().QX_DESBASE.at("1").des;
  for (const std::string& text : {rules.source(), rules.english()}) {
    // Pieces between the signs are either icon names or plain text. Only those that begin with
    // "icon" are looked up.
    for (const auto& piece : split(text, '@')) {
      EXPECT_TRUE(!piece.starts_with("icon") || icons.contains(piece)) << piece;
    }
  }
}

}  // namespace
}  // namespace dw
