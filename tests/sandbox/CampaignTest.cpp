/*
 * Plays the campaign as the guest player: main events in order, moves between stages, events from
 * the bag, income for time away and doses that raise it. Requests go through the client, and
 * results are read from the replies or from a copy of the stored player. The tests move the clock
 * by hand, so amounts can be checked to the second. What the elapsed time brings is settled by the
 * next request or state access, so the clock must move first.
 */
#include "properties/world/Campaign.h"

#include "tests/sandbox/Client.h"

namespace dw::sandbox {
namespace {

class CampaignTest : public SandboxTest {
 protected:
  pb::ResponseCommand report(int64_t order, bool won, const EventId& final = {}) {
    return client.send([&](auto& request) {
      auto& result = *request.mutable_eventresultcommand();
      result.set_order(order);
      result.set_ret(won);
      result.set_turn(3);
      if (!final.empty()) result.set_finalid(final.str());
    });
  }
  pb::ResponseCommand moveTo(int64_t stage) {
    return client.send([&](auto& request) { request.mutable_levelstartcommand()->set_id(stage); });
  }
  pb::UserLevel inject() {
    return client.send([](auto& request) { request.mutable_levellootresultcommand()->set_level(1); })
        .levellootcommand()
        .userlevel();
  }

  /// Where the first answers of a dialogue lead; empty for another event.
  EventId endOf(const EventId& first) {
    // Follows the first answer of each question until an event asks none; at() throws on an
    // unknown id. An event without a question leaves last at first, and the empty id returned
    // makes report() send no final event.
    EventId last = first;
    while (!data.QX_EVENT.at(last).question.empty()) last = data.QX_EVENT.at(last).question.front().eventid;
    return last == first ? EventId() : last;
  }
};

TEST_F(CampaignTest, TheFirstStageCanBePlayedToItsEndAndLeft) {
  start();
  EXPECT_EQ(refusalOf(report(2, true)), "sandboxNoSuchEvent");
  EXPECT_FALSE(report(1, false).has_rewardcommand());
  EXPECT_EQ(refusalOf(moveTo(2)), "sandboxStageLocked");
  clock.advance(3000);

  const auto first = report(1, true);
  EXPECT_GE(lootOf(first.rewardcommand(), "1000"), 600);
  EXPECT_EQ(lootOf(first.rewardcommand(), "1010"), 200);
  ASSERT_GE(first.usertalentcommand().usertalent_size(), 1);
  EXPECT_EQ(first.usertalentcommand().usertalent(0).exp(), 200);
  EXPECT_EQ(refusalOf(report(1, true)), "sandboxNoSuchEvent") << "a main event pays once";
  for (int order = 2; order <= 30; ++order) {
    ASSERT_EQ(errorOf(report(order, true, endOf(findChainEvent(data, 1, order)->eventid))), 0) << order;
  }
  for (const char* hero : {"62", "233", "234", "231", "232"})
    EXPECT_TRUE(player().hero_book().contains(hero));
  const state::Player stored = player();
  ASSERT_GE(stored.talents_size(), 1);
  EXPECT_GE(stored.talents(0).level(), 4);

  EXPECT_EQ(refusalOf(moveTo(3)), "sandboxStageLocked");
  const pb::UserLevel level = moveTo(2).levellootcommand().userlevel();
  EXPECT_EQ(std::tuple(level.unlockdaguan(), level.unlockorder(), level.lootdaguan()), std::tuple(2, 0, 2));
  EXPECT_EQ(moveTo(1).levellootcommand().userlevel().unlockdaguan(), 2);
}

TEST_F(CampaignTest, ANewAreaNeedsItsFightLevel) {
  start();
  server.setProgress("guest", 10, chainLength(data, 10));
  EXPECT_EQ(refusalOf(moveTo(11)), "sandboxFightLevelTooLow");
  // Both commands travel in one request, so the level reported has to count before the move is
  // judged.
  EXPECT_EQ(errorOf(client.send([](auto& request) {
              request.mutable_levelstartcommand()->set_id(11);
              request.mutable_submitzhanlicommand()->set_zhanli(3500);
            })),
            0);
}

TEST_F(CampaignTest, ADialoguePaysOnlyForItsOwnEndsAndAnExchangeIsCharged) {
  start();
  // Overwrites the first event in the bag, which kFirstBagOrder then addresses, with the first
  // event of the type in the data. The bag must not be empty.
  const auto putInBag = [&](EventType type) {
    const EventInfo& event = *std::ranges::find(data.QX_EVENT, type, &EventInfo::type);
    edit([&](Context& context) { context.player.mutable_events(0)->set_eventid(event.id.str()); });
    return event;
  };
  putInBag(EventType::Dialogue);
  EXPECT_EQ(refusalOf(report(kFirstBagOrder, true)), "sandboxBadRequest");
  EXPECT_EQ(refusalOf(report(kFirstBagOrder, true, EventId("40001"))), "sandboxBadRequest");

  const ItemCount cost = putInBag(EventType::Exchange).cost.value();
  own(cost.itemid.str(), cost.count - 1);
  EXPECT_EQ(refusalOf(report(kFirstBagOrder, true)), "sandboxNotEnough");
  own(cost.itemid.str(), cost.count);
  EXPECT_EQ(report(kFirstBagOrder, true).eventcommand().event_size(), 0);
  EXPECT_EQ(owns(cost.itemid.str()), 0);
}

TEST_F(CampaignTest, TheBagFillsWithTimeKeepsALossAndDropsWhatIsGivenUp) {
  start();
  // A new event comes every 480 seconds on top of the one at the start: after 959 seconds the bag
  // has 1 + 1, and the next second brings the third.
  clock.advance(2 * 480 - 1);
  EXPECT_EQ(player().events_size(), 2);
  clock.advance(1);
  EXPECT_EQ(report(kFirstBagOrder + 1, false).eventcommand().event_size(), 3);
  // With no result set, the same command gives the event up, where a reported loss kept it.
  const auto givenUp =
      client.send([](auto& request) { request.mutable_eventresultcommand()->set_order(kFirstBagOrder + 1); });
  EXPECT_EQ(givenUp.eventcommand().event_size(), 2);

  clock.advance(400 * kSecondsPerDay);
  EXPECT_EQ(player().events_size(), 50);
  EXPECT_GT(player().level().eventtime(), clock.seconds());
}

TEST_F(CampaignTest, TimeAwayIsPaidUpToTheSavingBoxes) {
  start();
  server.setProgress("guest", 2, 0);
  clock.advance(8 * kSecondsPerHour);
  auto away = client.login().extrarewardcommand();
  EXPECT_EQ(away.extra(), 8 * kSecondsPerHour);
  // Stage 2 pays 2 of this item and 3 of the other a second: 57,600 and 86,400 in 8 hours, with no
  // cap reached yet.
  EXPECT_EQ(lootOf(away, "1001"), 2 * 8 * kSecondsPerHour);
  EXPECT_EQ(owns("1000"), 3 * 8 * kSecondsPerHour);

  own("1001", 99'000);
  own("1002", 1);
  EXPECT_EQ(
      errorOf(client.send([](auto& request) { request.mutable_buysavingboxcommand()->set_type("1000"); })),
      0);
  EXPECT_EQ(owns("1002"), 0);
  clock.advance(10 * kSecondsPerDay);
  away = client.login().extrarewardcommand();
  EXPECT_EQ(lootOf(away, "1001"), 60'000);
  EXPECT_EQ(lootOf(away, "1000"), 300'000);
  EXPECT_EQ(owns("1001"), 60'000);
}

TEST_F(CampaignTest, ADoseBoostsIncomeWhileItLastsHoweverOftenItIsSettled) {
  start();
  EXPECT_EQ(inject().hormonetotalcount(), 1);
  for (int step = 0; step < 100; ++step) {
    clock.advance(10);
    client.refresh();
  }
  // 1000 seconds at 1 each, plus 5 percent for the 960 seconds of a dose, which is 48. Rounded
  // down at every 10-second step, the extra 0.5 would be lost.
  EXPECT_EQ(owns("1001"), 1000 + 16 * 60 * 5 / 100);
  EXPECT_EQ(player().level().hormonetotalcount(), 0);
}

TEST_F(CampaignTest, DosesAreCappedAndGrowTheHormonesEveryHalfHourThatTheyRun) {
  start();
  for (int dose = 0; dose < 14; ++dose) inject();
  EXPECT_EQ(inject().hormonetotalcount(), 14);
  ASSERT_EQ(player().level().hormone_size(), 3);
  const auto totalLevel = [&] {
    // Copied, for player() returns a temporary.
    const auto level = player().level();
    return level.hormone(0).level() + level.hormone(1).level() + level.hormone(2).level();
  };
  clock.advance(1799);
  EXPECT_EQ(totalLevel(), 3);
  clock.advance(1);
  EXPECT_EQ(totalLevel(), 4);
  // 1800 seconds use up one dose of 960 and part of the second, which still counts.
  EXPECT_EQ(player().level().hormonetotalcount(), 13);
  clock.advance(30 * kSecondsPerDay);
  EXPECT_LE(totalLevel(), 7) << "four hours of doses, not a month";
}

}  // namespace
}  // namespace dw::sandbox
