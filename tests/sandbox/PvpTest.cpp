// The PvP fields, the rank ladder, the graded arena and the leaderboards, as the sandbox rules them.

#include <fmt/format.h>
#include <gtest/gtest.h>

#include <stdexcept>

#include "core/Calendar.h"
#include "properties/GameData.h"
#include "properties/world/Campaign.h"
#include "properties/world/Ladder.h"
#include "protocol/account.proto.h"
#include "protocol/activities.proto.h"
#include "protocol/ladder.proto.h"
#include "protocol/pvp_map.proto.h"
#include "protocol/tasks.proto.h"
#include "protocol/unions.proto.h"
#include "sandbox/Mail.h"
#include "sandbox/Population.h"
#include "sandbox/Society.h"
#include "sandbox/rules/Fields.h"
#include "sandbox/state/mail.pb.h"
#include "sandbox/state/pvp.pb.h"
#include "tests/sandbox/Client.h"

namespace dw::sandbox {
namespace {

// Plays the PvP modes through a test client against a server in the same process, with a clock
// that the tests move by hand. The Pvp fixture wraps the requests and finds fields and mines in
// the replies, while edit reads or changes the stored state where play would take too long.
// FriendsMine adds a bot friend whose mine has been lost. Order matters: a field is unlocked
// before its mines or monsters are attacked, and the ladder is listed before a rank is challenged.
// The clock starts at ten in the morning, on which the refill and the payment hour depend.
constexpr int64_t kLadderRefused = static_cast<int64_t>(ErrorCode::NoLadderAttack);

// The request helpers return the whole reply, a refusal included, so a test has to check errorOf
// or refusalOf itself.
class Pvp : public SandboxTest {
 protected:
  /// Takes the guest just so far in the campaign that the fields open.
  void openTheFields(const std::string& guest = "guest") {
    // The place comes from the game data, so the tests follow it when the data changes; value()
    // throws when the data names none.
    const CampaignProgress place = unlockPlace(data, unlock::kPvpFields).value();
    server.setProgress(guest, place.stage, place.order);
  }

  // Copies the mails out, so the result stays valid after the edit has ended.
  std::vector<pb::Mail> mails() {
    std::vector<pb::Mail> kept;
    edit([&](Context& context) {
      const auto& box = context.state<state::Mailbox>().mail();
      kept.assign(box.begin(), box.end());
    });
    return kept;
  }

  /// What the player's tasks have counted today.
  int64_t countedToday(int targetid) {
    int64_t counted = 0;
    edit([&](Context& context) { counted = countIn(context.ledger.today(), targetid); });
    return counted;
  }

  // Tests also call this after moving the clock, before they look at yields, holders or refilled
  // monsters.
  pb::ResponseCommand mapList() {
    return client.send([](auto& request) { request.mutable_pvpmaplistcommand(); });
  }

  pb::ResponseCommand unlock(int64_t fieldid) {
    return client.send([&](auto& request) { request.mutable_unlockpvpmapcommand()->set_fieldid(fieldid); });
  }

  // The client reports the outcome of the fight, so the test decides here who wins.
  pb::ResponseCommand attackMine(int64_t id, bool won) {
    return client.send([&](auto& request) {
      request.mutable_attackpvpminecommand()->set_id(id);
      request.mutable_attackpvpminecommand()->set_ret(won);
    });
  }

  // Thrown, a miss fails the test that asks; read, the end would crash every test after it.
  static const pb::PVPMap& field(const pb::ResponseCommand& reply, int64_t fieldid) {
    const auto& fields = reply.pvpmaplistcommand().field();
    const auto found = std::ranges::find(fields, fieldid, &pb::PVPMap::fieldid);
    if (found == fields.end()) throw std::out_of_range(fmt::format("no field {} in the reply", fieldid));
    // Refers into the reply. A reply made within the same expression dies at its end, so copy what
    // must outlive it.
    return *found;
  }

  static const pb::PVPMine& mine(const pb::ResponseCommand& reply, int64_t id) {
    // A mine's id contains its field: 102 / 100 is field 1.
    const auto& mines = field(reply, id / 100).kuangdian();
    const auto found = std::ranges::find(mines, id, &pb::PVPMine::id);
    if (found == mines.end()) throw std::out_of_range(fmt::format("no mine {} in the reply", id));
    return *found;
  }

  /// The first monster of the first field.
  static pb::PVPEvent firstMonster(const pb::ResponseCommand& reply) {
    const pb::PVPMap& first = field(reply, 1);
    if (first.event_size() == 0) throw std::out_of_range("no monster on the first field");
    // Returned as a copy, so it outlives a reply that was passed in as a temporary.
    return first.event(0);
  }

  pb::ResponseCommand ladderList() {
    return client.send([](auto& request) { request.mutable_getuserladderranklistcommand(); });
  }

  // Sends two commands in one request: one asks who holds the rank, the other announces the
  // attack.
  pb::ResponseCommand prepare(int64_t rank) {
    return client.send([&](auto& request) {
      request.mutable_ladderuserinfocommand()->set_rank(rank);
      request.mutable_readyattackladdercommand();
    });
  }

  // The holder is the one that the player was shown for this rank, normally taken from the reply
  // to prepare.
  pb::ResponseCommand challenge(int64_t rank, int64_t holder, bool won) {
    return client.send([&](auto& request) {
      auto& attack = *request.mutable_attackladdermodecommand();
      attack.set_rank(rank);
      attack.set_ret(won);
      attack.set_attackuserid(holder);
    });
  }

  pb::ResponseCommand buyTry() {
    return client.send([](auto& request) { request.mutable_purchaseladdertimecommand(); });
  }

  // Here 0 reports a win and 1 a loss, the reverse of the flags in the other helpers.
  pb::ResponseCommand contestResult(int64_t ret) {
    return client.send([&](auto& request) {
      request.mutable_submitladderresultcommand()->set_position(1);
      request.mutable_submitladderresultcommand()->set_ret(ret);
      request.mutable_submitladderresultcommand()->set_type(0);
    });
  }
};

TEST_F(Pvp, TheMapHasFiveFieldsWithFiveMonstersEachAndMinesHeldByBots) {
  start(Preset::Veteran);
  const pb::ResponseCommand reply = mapList();
  ASSERT_EQ(reply.pvpmaplistcommand().field_size(), 5);
  for (const pb::PVPMap& map : reply.pvpmaplistcommand().field()) {
    // A veteran's campaign does not open the fields by itself; they still have to be unlocked one
    // by one.
    EXPECT_FALSE(map.opened());
    EXPECT_EQ(map.event_size(), 5);
    for (const pb::PVPMine& held : map.kuangdian()) {
      EXPECT_TRUE(isBot(held.owner().id()));
      // botOfMine derives the first holder from the mine's id alone, so later tests can name it
      // without asking the server.
      EXPECT_EQ(held.owner().id(), botOfMine(held.id()));
    }
  }
}

TEST_F(Pvp, AFieldOpensOnlyOnceTheCampaignHasPassedItsTarget) {
  start();
  EXPECT_EQ(errorOf(unlock(1)), 0) << "the first is open from the first stage";
  EXPECT_EQ(refusalOf(unlock(2)), "sandboxModeLocked");
  // A field that does not exist is a bad request, which differs from one that is merely still
  // locked.
  EXPECT_EQ(refusalOf(unlock(9)), "sandboxBadRequest");
  EXPECT_TRUE(field(mapList(), 1).opened());
  EXPECT_FALSE(field(mapList(), 2).opened());

  // Monsters are attacked by position id, so it has to be read from the map first.
  const pb::PVPEvent monster = firstMonster(mapList());
  EXPECT_EQ(errorOf(client.send([&](auto& request) {
              request.mutable_attackpvpmonstercommand()->set_positionid(monster.positionid());
              request.mutable_attackpvpmonstercommand()->set_ret(true);
            })),
            0)
      << "and is played there";

  // The fields' unlock keys follow one another: kPvpField is the first field's, and one more is
  // the second's.
  const CampaignProgress second = unlockPlace(data, unlock::kPvpField + 1).value();
  server.setProgress("guest", second.stage, second.order);
  EXPECT_EQ(errorOf(unlock(2)), 0);
}

TEST_F(Pvp, AWonMonsterGoesAndRaisesTheFieldBuffUpToItsLimit) {
  start(Preset::Veteran);
  unlock(1);
  const pb::PVPEvent monster = firstMonster(mapList());
  const pb::ResponseCommand won = client.send([&](auto& request) {
    request.mutable_attackpvpmonstercommand()->set_positionid(monster.positionid());
    request.mutable_attackpvpmonstercommand()->set_ret(true);
  });
  EXPECT_EQ(field(won, 1).event_size(), 4);
  // The field starts without a buff, so after one win it equals what this monster gives.
  EXPECT_EQ(field(won, 1).buff(), monster.buffcount());

  // One below the limit, so a win worth a single point or many must end at exactly 300.
  edit([](Context& context) { context.state<state::Fields>().mutable_fields(0)->set_buff(299); });
  const pb::PVPEvent next = firstMonster(mapList());
  client.send([&](auto& request) {
    request.mutable_attackpvpmonstercommand()->set_positionid(next.positionid());
    request.mutable_attackpvpmonstercommand()->set_ret(true);
  });
  EXPECT_EQ(field(mapList(), 1).buff(), 300);
}

TEST_F(Pvp, AWonMonsterCountsForTheUnionsBossesThatOpenOnKills) {
  start(Preset::Veteran);
  unlock(1);
  const auto boss = std::ranges::find(data.QX_GUILDBOSS, BossOpening::Kills, &GuildBossRow::type);
  ASSERT_NE(boss, data.QX_GUILDBOSS.end());
  // Turns the first monster into the kind that the boss counts, as the one on the field may be
  // another. The field must be unlocked by now, or there is no monster to change.
  edit([&](Context& context) {
    context.state<state::Fields>().mutable_fields(0)->mutable_monsters(0)->set_eventid(boss->targetid);
  });
  // The record is compared only for change; its format is not checked here.
  const auto record = [&] {
    return client.send([](auto& request) { request.mutable_unioninfocommand(); })
        .unioninfocommand()
        .union_()
        .killmonsterrecord();
  };
  const std::string before = record();
  const pb::PVPEvent monster = firstMonster(mapList());
  client.send([&](auto& request) {
    request.mutable_attackpvpmonstercommand()->set_positionid(monster.positionid());
    request.mutable_attackpvpmonstercommand()->set_ret(true);
  });
  EXPECT_NE(record(), before);
}

TEST_F(Pvp, MonstersRefillAtElevenUpToFive) {
  start(Preset::Veteran);
  unlock(1);
  for (int i = 0; i < 2; ++i) {
    // Asked anew in each pass, since the monster won in the pass before is gone from the list.
    const int64_t position = firstMonster(mapList()).positionid();
    client.send([&](auto& request) {
      request.mutable_attackpvpmonstercommand()->set_positionid(position);
      request.mutable_attackpvpmonstercommand()->set_ret(true);
    });
  }
  // Two of the five are beaten, and nothing refills before eleven.
  EXPECT_EQ(field(mapList(), 1).event_size(), 3);
  clock.advance(kSecondsPerHour);  // 11:00
  EXPECT_EQ(field(mapList(), 1).event_size(), 5);
}

TEST_F(Pvp, ATakenMineYieldsHourlyAndItsFormerHolderTakesItBackAfterThreeHours) {
  start(Preset::Veteran);
  unlock(1);
  // An hour pays 15 for the field and 5 for the mine, 20 together.
  const int64_t yield = 15 + 5;  // the field, and mine 101
  const pb::ResponseCommand taken = attackMine(101, true);
  // A mine without an owner in the reply is the player's own.
  EXPECT_FALSE(mine(taken, 101).has_owner());
  EXPECT_EQ(mine(taken, 101).level(), 1);
  // Taking the mine pays 20 at once, apart from the hourly yield.
  EXPECT_EQ(lootOf(taken.rewardcommand(), "1003"), 20);

  const int64_t before = owns("1003");
  clock.advance(2 * kSecondsPerHour);
  // The yield of the hours gone by is settled when the map is asked for, so this call must come
  // before the count.
  mapList();
  // Two hours at 20 make 40.
  EXPECT_EQ(owns("1003"), before + 2 * yield);
  EXPECT_EQ(countedToday(target::kPvpPointsEarned), 20 + 2 * yield) << "what was won, and the yield";

  clock.advance(kSecondsPerHour);
  const pb::ResponseCommand lost = mapList();
  EXPECT_EQ(mine(lost, 101).owner().id(), botOfMine(101));
  EXPECT_EQ(mine(lost, 101).level(), 2);
  // At the third hour the mine has gone back to its bot, so that hour pays only the field's 15: 40
  // + 15 = 55 since the taking.
  EXPECT_EQ(owns("1003"), before + 2 * yield + 15);

  const std::vector<pb::Mail> box = mails();
  ASSERT_FALSE(box.empty());
  // New mails are added at the end, so the last one tells of the loss just now.
  EXPECT_EQ(box.back().type(), 7);
  EXPECT_EQ(box.back().relatedid(), 1);
  EXPECT_EQ(box.back().user().id(), botOfMine(101));
  EXPECT_FALSE(box.back().isread());
}

TEST_F(Pvp, MinesOfUnopenedFieldsAndOwnMinesCannotBeAttacked) {
  start(Preset::Veteran);
  EXPECT_EQ(refusalOf(attackMine(101, true)), "sandboxModeLocked");
  unlock(1);
  EXPECT_EQ(errorOf(attackMine(101, true)), 0);
  // The mine became the player's own with the attack before, and neither a second attack nor a
  // look at its defender makes sense any more.
  EXPECT_EQ(refusalOf(attackMine(101, true)), "sandboxBadRequest");
  EXPECT_EQ(refusalOf(client.send([](auto& request) { request.mutable_pvpmineinfocommand()->set_id(101); })),
            "sandboxBadRequest");
}

TEST_F(Pvp, TheDefenderOfAMineIsTheHolderWithTheMapsLevel) {
  start(Preset::Veteran);
  unlock(1);
  const pb::ResponseCommand info =
      client.send([](auto& request) { request.mutable_pvpmineinfocommand()->set_id(102); });
  // Both views are compared, as the map and the defender's details must agree on holder and level.
  const pb::PVPMine shown = mine(mapList(), 102);
  EXPECT_EQ(info.pvpmineinfocommand().team().user().id(), shown.owner().id());
  EXPECT_EQ(info.pvpmineinfocommand().mineinfo().level(), shown.level());
  EXPECT_GT(info.pvpmineinfocommand().team().heroinfo_size(), 0);
}

TEST_F(Pvp, ASwappedDefenderSpendsASwapAndAnotherBotHoldsTheMine) {
  start(Preset::Veteran);
  unlock(1);
  const auto swap = [&] {
    return client.send([](auto& request) { request.mutable_refreshpvpminecommand()->set_id(102); });
  };
  const pb::ResponseCommand first = swap();
  EXPECT_NE(first.pvpmineinfocommand().team().user().id(), botOfMine(102));
  EXPECT_EQ(mine(first, 102).owner().id(), first.pvpmineinfocommand().team().user().id());
  // The first swap leaves two. The next two use them up, and the fourth is refused.
  EXPECT_EQ(first.userinfocommand().user().pvpminelefttime(), 2);
  swap();
  swap();
  EXPECT_EQ(refusalOf(swap()), "sandboxNoTriesLeft");
}

TEST_F(Pvp, RobbingSpendsATryAndPaysWhatTheListOffers) {
  start(Preset::Veteran);
  const pb::ResponseCommand list =
      client.send([](auto& request) { request.mutable_pvpinbreaklistcommand(); });
  ASSERT_EQ(list.pvpinbreaklistcommand().kuangdian_size(), 5);
  const pb::PVPMine target = list.pvpinbreaklistcommand().kuangdian(0);
  // The ids of the map's mines run from 101 to 504. Mines to rob lie outside that range, so the id
  // alone tells robbing from taking, as the attack request carries no other sign.
  EXPECT_TRUE(target.id() < 101 || target.id() > 504);
  const pb::ResponseCommand robbed = attackMine(target.id(), true);
  EXPECT_EQ(lootOf(robbed.rewardcommand(), "1003"), target.pvpyield());
  EXPECT_EQ(robbed.userinfocommand().user().pvpinbreaktime(), 4);
  // The reply to a robbery brings the next list of five, from which the following attack picks its
  // target.
  ASSERT_EQ(robbed.pvpinbreaklistcommand().kuangdian_size(), 5);
  // Uses up the remaining tries directly. The target is one on offer, so only the missing try can
  // cause the refusal.
  edit([](Context& context) { context.user.set_pvpinbreaktime(0); });
  EXPECT_EQ(refusalOf(attackMine(robbed.pvpinbreaklistcommand().kuangdian(0).id(), true)),
            "sandboxNoTriesLeft");
}

TEST_F(Pvp, TakingAMineAndRobbingOneCountForTheirTasks) {
  start(Preset::Veteran);
  unlock(1);
  // A lost attack must not count, and it leaves the mine free to be attacked again.
  attackMine(101, false);
  EXPECT_EQ(countedToday(target::kDailyMines), 0);
  attackMine(101, true);
  EXPECT_EQ(countedToday(target::kDailyMines), 1);
  const pb::ResponseCommand tasks = client.send([](auto& request) { request.mutable_usertaskcommand(); });
  // The daily tasks come in the third list, where the counter must show up as progress too.
  const auto& daily = tasks.usertaskcommand().usertask3();
  const auto mines = std::ranges::find(daily, target::kDailyMines, &pb::UserTask::targetid);
  ASSERT_NE(mines, daily.end());
  EXPECT_EQ(mines->process(), 1);

  const pb::ResponseCommand list =
      client.send([](auto& request) { request.mutable_pvpinbreaklistcommand(); });
  ASSERT_GE(list.pvpinbreaklistcommand().kuangdian_size(), 2);
  attackMine(list.pvpinbreaklistcommand().kuangdian(0).id(), false);
  // Read after the lost robbery, so that the later difference is the won one's yield alone; the 20
  // points for taking mine 101 are already in it.
  const int64_t earned = countedToday(target::kPvpPointsEarned);
  // The list from before the lost robbery still holds, so its second entry can be robbed without
  // asking again.
  attackMine(list.pvpinbreaklistcommand().kuangdian(1).id(), true);
  EXPECT_EQ(countedToday(target::kMinesRobbed), 1);
  EXPECT_EQ(countedToday(target::kPvpPointsEarned),
            earned + list.pvpinbreaklistcommand().kuangdian(1).pvpyield());
  EXPECT_EQ(countedToday(target::kDailyMines), 1) << "a robbed mine is not taken";
}

// Takes the asking client as a parameter, because in some tests a second player helps and in
// others the guest does. The brother is the friend whose mine it is.
pb::ResponseCommand askOccupier(Client& helper, int64_t brother, int64_t id) {
  return helper.send([&](auto& request) {
    request.mutable_brothermineinfocommand()->set_id(id);
    request.mutable_brothermineinfocommand()->set_brotherid(brother);
  });
}

/// A won help deletes the call in the same request, as the client sends it.
pb::ResponseCommand helpOnMine(Client& helper, int64_t mate, int64_t id, bool won, int64_t callId = 0) {
  return helper.send([&](auto& request) {
    auto& help = *request.mutable_helpattackpvpminecommand();
    help.set_id(id);
    help.set_ret(won);
    help.set_userid(mate);
    // A lost help keeps the call, so that the friend can be helped in another try; 0 means that
    // there is no call to delete.
    if (!won || callId == 0) return;
    request.mutable_deletemailcommand()->add_id(callId);
    request.mutable_deletemailcommand()->set_type(mail::kMineHelp);
  });
}

/// A bot friend has lost a mine of its first field and calls for help.
class FriendsMine : public Pvp {
 protected:
  static constexpr int64_t kMate = 8;

  // Prepares the whole situation in one edit: the friendship, the friend's lost mine, who holds it
  // now, and the call in the player's mailbox.
  FriendsMine() {
    start();
    edit([this](Context& context) {
      Context mate = context.other(kMate);
      befriend(context, mate);
      // Must come before the holder is read, as it settles which mine the call is about; value()
      // throws when the friend has none to call for.
      mineId = mineToCallHelpFor(mate).value();
      occupier = holderOf(mate, mineId);
      callId = sendMail(context,
                        {.type = mail::kMineHelp, .content = "callHelp", .relatedId = mineId, .from = kMate});
    });
  }

  static int64_t holderOf(Context& mate, int64_t id) {
    for (const state::Field& field : mate.state<state::Fields>().fields()) {
      const auto found = std::ranges::find(field.mines(), id, &state::Mine::id);
      if (found != field.mines().end()) return found->holder();
    }
    // Ids start above 0, so 0 says that none of the player's fields has this mine.
    return 0;
  }

  int64_t holderNow() {
    int64_t holder = 0;
    edit([&](Context& context) {
      // holderOf takes its context by reference that may change it, so the other player's context
      // needs a name here.
      Context mate = context.other(kMate);
      holder = holderOf(mate, mineId);
    });
    return holder;
  }

  int64_t mineId = 0;
  int64_t occupier = 0;
  int64_t callId = 0;
};

TEST_F(FriendsMine, TheOccupierIsShownAndAWinGivesTheMineBackToTheFriend) {
  ASSERT_NE(occupier, kMate);
  const pb::ResponseCommand shown = askOccupier(client, kMate, mineId);
  ASSERT_EQ(errorOf(shown), 0);
  EXPECT_EQ(shown.teamcommand().team().user().id(), occupier);
  EXPECT_GT(shown.teamcommand().team().heroinfo_size(), 0);

  // Loses first, to show that a failed help neither counts nor stands in the way of the next one.
  EXPECT_EQ(errorOf(helpOnMine(client, kMate, mineId, false)), 0);
  EXPECT_EQ(countedToday(target::kPvpHelps), 0);
  // The win and the deletion of the call travel in one request, so both effects are checked on a
  // single reply.
  const pb::ResponseCommand won = helpOnMine(client, kMate, mineId, true, callId);
  ASSERT_EQ(errorOf(won), 0) << "the call is deleted before the help runs, which does not need it";
  EXPECT_EQ(holderNow(), kMate);
  EXPECT_EQ(countedToday(target::kPvpHelps), 1);
  EXPECT_EQ(std::ranges::count(mails(), mail::kMineHelp, &pb::Mail::type), 0);
  // The reply carries the mailbox as two lists rather than only the list that the deletion
  // touched.
  EXPECT_EQ(won.getusermaillistcommand().maillist_size(), 2) << "the whole mailbox";
  edit([&](Context& context) {
    const auto& theirs = context.other(kMate).state<state::Mailbox>().mail();
    // The thanks lie in the friend's mailbox, not the player's, and name the player as the sender.
    const auto thanks = std::ranges::find(theirs, mail::kHelped, &pb::Mail::type);
    ASSERT_NE(thanks, theirs.end()) << "the friend hears of the help";
    EXPECT_EQ(thanks->user().id(), context.id);
  });

  EXPECT_EQ(refusalOf(askOccupier(client, kMate, mineId)), "sandboxMineHeldAgain")
      << "the friend holds it again";
  EXPECT_EQ(refusalOf(helpOnMine(client, kMate, mineId, true)), "sandboxMineHeldAgain");
}

TEST_F(FriendsMine, ALostHelpChangesNothingAndTheCallStays) {
  // No call id is passed, and the call must still be there afterwards.
  const pb::ResponseCommand lost = helpOnMine(client, kMate, mineId, false);
  ASSERT_EQ(errorOf(lost), 0);
  EXPECT_EQ(holderNow(), occupier);
  EXPECT_EQ(std::ranges::count(mails(), mail::kMineHelp, &pb::Mail::type), 1);
  EXPECT_TRUE(lost.has_getusermaillistcommand());
  EXPECT_EQ(errorOf(helpOnMine(client, kMate, mineId, false)), 0) << "another try";
}

TEST_F(FriendsMine, OnlyAFriendsMineThatAnotherHoldsInAnOpenFieldCanBeHelped) {
  // Prepares two cases for the table: a stranger with a mine of their own to be helped, and a mine
  // that the friend already holds.
  int64_t ownMine = 0;
  edit([&](Context& context) {
    Context stranger = context.other(9);
    // Called for its effect on the stranger, so that the refusal for player 9 comes from the
    // missing friendship.
    mineToCallHelpFor(stranger);
    state::Mine& held = *context.other(kMate).state<state::Fields>().mutable_fields(0)->mutable_mines(1);
    held.set_holder(kMate);
    ownMine = held.id();
  });
  const std::tuple<int64_t, int64_t, std::string> refused[] = {
      {9, mineId, "sandboxNotAFriend"},  {kMate, ownMine, "sandboxMineHeldAgain"},  // the friend holds it
      {kMate, 201, "sandboxBadRequest"},  // a field that the friend has not opened
      {kMate, 999, "sandboxBadRequest"}, {0, mineId, "sandboxNotAFriend"},  // nobody
  };
  for (const auto& [mate, id, refusal] : refused) {
    EXPECT_EQ(refusalOf(askOccupier(client, mate, id)), refusal) << mate << " " << id;
    // Even a lost help is refused, so the conditions are checked whatever the outcome reported.
    EXPECT_EQ(refusalOf(helpOnMine(client, mate, id, false)), refusal) << mate << " " << id;
  }
  // After ten refused requests, two for each row, the mine is still where it was.
  EXPECT_EQ(holderNow(), occupier);
}

TEST_F(Pvp, AFriendWhoWinsAPlayersCallForHelpWinsTheMineForThem) {
  start();
  // A second client on the same server, so that both sides of the call are played by real accounts
  // instead of a bot.
  Client mate{server, "mate"};
  mate.registerAs("Mate");
  openTheFields();
  const int64_t mateId = mate.head.userid();
  // Makes the two friends before the call is sent, as help is refused between strangers.
  edit([&](Context& context) {
    Context other = context.other(mateId);
    befriend(context, other);
  });
  unlock(1);
  ASSERT_EQ(errorOf(client.send([&](auto& request) {
              auto& call = *request.mutable_sendmailcommand();
              call.set_touserid(mateId);
              call.set_type(mail::kMineHelp);
              call.set_relatedid(102);
              call.set_content("callHelp");
            })),
            0);
  const pb::ResponseCommand box =
      mate.send([](auto& request) { request.mutable_getusermaillistcommand()->set_type(1); });
  // The server gives the call its id, so the helper has to find it in their own mailbox; 0 stays
  // when no call arrived.
  int64_t callId = 0;
  for (const auto& list : box.getusermaillistcommand().maillist()) {
    for (const pb::Mail& mail : list.mail()) {
      if (mail.type() == mail::kMineHelp) callId = mail.id();
    }
  }
  ASSERT_NE(callId, 0);

  // The mine belongs to the caller's map, so the caller's user id goes along with the mine's id.
  const pb::ResponseCommand shown = askOccupier(mate, client.head.userid(), 102);
  EXPECT_EQ(shown.teamcommand().team().user().id(), botOfMine(102));
  const pb::ResponseCommand won = helpOnMine(mate, client.head.userid(), 102, true, callId);
  ASSERT_EQ(errorOf(won), 0);
  EXPECT_FALSE(mine(mapList(), 102).has_owner()) << "the caller's own now";
  const std::vector<pb::Mail> thanked = mails();
  EXPECT_TRUE(std::ranges::any_of(thanked, [&](const pb::Mail& mail) {
    return mail.type() == mail::kHelped && mail.user().id() == mateId;
  }));
}

TEST_F(Pvp, TheMapResetsEveryTwoDays) {
  start(Preset::Veteran);
  const auto reset = [&] {
    return client.send([](auto& request) { request.mutable_refreshpvpmapcommand(); });
  };
  const pb::ResponseCommand first = reset();
  EXPECT_EQ(errorOf(first), 0);
  // The end time is counted from the reset itself, not from a midnight.
  EXPECT_EQ(first.pvpmaplistcommand().endtime(), static_cast<int64_t>(clock.now()) + 2 * kSecondsPerDay);
  EXPECT_EQ(refusalOf(reset()), "sandboxTooEarly");
  // Exactly two days later the reset is allowed, so the end time itself is no longer too early.
  clock.advance(2 * kSecondsPerDay);
  EXPECT_EQ(errorOf(reset()), 0);
}

TEST_F(Pvp, TheLadderListsTheTopAndThePlayersOwnRow) {
  start(Preset::Veteran);
  const pb::ResponseCommand reply = ladderList();
  const auto& rows = reply.getuserladderranklistcommand().userrank();
  // The 15 best and the player's own row.
  ASSERT_EQ(rows.size(), 16);
  EXPECT_EQ(rows[0].rank(), 1);
  // On a new ladder the bots stand in the order of their ids, so bot 1 holds rank 1 and bot 100
  // holds rank 100.
  EXPECT_EQ(rows[0].user().id(), 1);
  // A player joins below all bots, which makes their rank one more than the number of bots.
  EXPECT_EQ(rows.rbegin()->rank(), kBotCount + 1);
  EXPECT_EQ(rows.rbegin()->user().id(), player().user().id());
}

TEST_F(Pvp, AWonChallengeSwapsTheRanks) {
  start(Preset::Veteran);
  ladderList();
  const pb::ResponseCommand ready = prepare(100);
  const int64_t holder = ready.ladderuserinfocommand().userrank().team().user().id();
  EXPECT_EQ(holder, 100);
  const pb::ResponseCommand won = challenge(100, holder, true);
  EXPECT_EQ(errorOf(won), 0);
  // One of the day's five tries is spent.
  EXPECT_EQ(won.userinfocommand().user().laddermodelefttimes(), 4);
  const auto& rows = won.getuserladderranklistcommand().userrank();
  const auto own = std::ranges::find(rows, 100, &pb::UserRank::rank);
  EXPECT_EQ(own->user().id(), player().user().id());
  // The holders count from 0, so rank r is at index r - 1. Index kBotCount is the player's old
  // last rank, which the beaten bot 100 now has.
  edit([](Context& context) { EXPECT_EQ(ladderOf(context).holders(kBotCount), 100); });
}

TEST_F(Pvp, APreparationIsRefusedWith1012Only) {
  start(Preset::Veteran);
  ladderList();
  // Somebody else has taken rank 99 since the list.
  server.edit("guest", [](Context& context) {
    auto& holders = *ladderOf(context).mutable_holders();
    // Indexes 97 and 98 are ranks 98 and 99, so rank 99 no longer has the holder that the player
    // was shown.
    std::swap(holders[97], holders[98]);
  });
  EXPECT_EQ(errorOf(prepare(99)), kLadderRefused);
  // The player's own rank, followed by one far past the end of the ladder.
  EXPECT_EQ(errorOf(prepare(kBotCount + 1)), kLadderRefused);
  EXPECT_EQ(errorOf(prepare(5000)), kLadderRefused);
  edit([](Context& context) { context.user.set_laddermodelefttimes(0); });
  EXPECT_EQ(errorOf(prepare(100)), kLadderRefused);
  // Without tries the preparation answers with the bare code, while the challenge itself names its
  // reason.
  EXPECT_EQ(refusalOf(challenge(100, 100, true)), "sandboxNoTriesLeft");
}

TEST_F(Pvp, TheRankIsPaidByMailAt21FromTheDayAfterJoining) {
  start(Preset::Veteran);
  ladderList();
  const size_t before = mails().size();
  // One hour before the payment, so nothing may have arrived yet.
  clock.advance(10 * kSecondsPerHour);  // 20:00
  client.refresh();
  EXPECT_EQ(mails().size(), before);
  clock.advance(kSecondsPerHour);
  client.refresh();
  // The second refresh checks that the same day is not paid twice.
  client.refresh();
  const std::vector<pb::Mail> box = mails();
  ASSERT_EQ(box.size(), before + 1);
  int64_t honour = 0;
  for (const pb::RewardInfo& item : box.back().reward()) {
    // Looks for the honour item by its id, since the mail may hold other rewards in any order.
    if (item.itemid() == "1005") honour = item.count();
  }
  EXPECT_EQ(honour, 600);  // ranks 101 to 200
}

TEST_F(Pvp, TriesCost100To400DiamondsAndFourAtMost) {
  start(Preset::Veteran);
  // Covers the four prices: 100 + 200 + 300 + 400 = 1,000.
  own("1002", 1000);
  for (const int64_t price : {100, 200, 300, 400}) {
    const int64_t before = owns("1002");
    EXPECT_EQ(errorOf(buyTry()), 0);
    EXPECT_EQ(before - owns("1002"), price);
  }
  EXPECT_EQ(refusalOf(buyTry()), "tiantitips");
  // The day's five and the four bought ones.
  EXPECT_EQ(player().user().laddermodelefttimes(), 5 + 4);
  clock.advance(kSecondsPerDay);
  client.refresh();
  EXPECT_EQ(player().user().ladderpurchasetimes(), 0);
  // Bought tries do not carry over: nine unused ones become five again, and the price starts over
  // with the count of purchases.
  EXPECT_EQ(player().user().laddermodelefttimes(), 5);
}

TEST_F(Pvp, ArenaWinsAddTheGradesKAndCountForTheSeasonTask) {
  start(Preset::Veteran);
  const pb::ResponseCommand first =
      client.send([](auto& request) { request.mutable_ladderenemycommand()->set_type(0); });
  ASSERT_EQ(first.enemyladdercommand().enemy_size(), 3);
  for (const pb::UserLadder& enemy : first.enemyladdercommand().enemy()) {
    EXPECT_EQ(enemy.type(), 0);
    EXPECT_GT(enemy.team().heroinfo_size(), 0);
  }
  ASSERT_EQ(first.userladdercommand().user_size(), 1);
  EXPECT_EQ(first.userladdercommand().user(0).type(), 0);

  // A win, as 0 means here. It adds 50 points to a score that started at 0.
  const pb::ResponseCommand won = contestResult(0);
  ASSERT_EQ(won.userladdercommand().user_size(), 1);
  const pb::UserLadder& record = won.userladdercommand().user(0);
  EXPECT_EQ(record.score(), 50);
  EXPECT_EQ(record.taskprocess(), 1);
  EXPECT_TRUE(won.has_rewardcommand());  // the task's first step
  const pb::ResponseCommand lost = contestResult(1);
  ASSERT_EQ(lost.userladdercommand().user_size(), 1);
  EXPECT_EQ(lost.userladdercommand().user(0).score(), 50);  // the low grades lose nothing

  // Puts the player high enough that losses count, so the same defeat now costs 50: 3,000 becomes
  // 2,950.
  edit([](Context& context) { context.state<state::Contest>().mutable_record()->set_score(3000); });
  const pb::ResponseCommand lostHigh = contestResult(1);
  ASSERT_EQ(lostHigh.userladdercommand().user_size(), 1);
  EXPECT_EQ(lostHigh.userladdercommand().user(0).score(), 2950);
  EXPECT_EQ(refusalOf(client.send([](auto& request) { request.mutable_ladderenemycommand()->set_type(1); })),
            "sandboxBadRequest");
}

TEST_F(Pvp, ASeasonsEndPaysItsGradesRewardAndStartsTwoGradesLower) {
  start(Preset::Veteran);
  // Starts a record in the current season; without it there would be no season to end.
  client.send([](auto& request) { request.mutable_ladderenemycommand()->set_type(0); });
  edit([](Context& context) {
    auto& record = *context.state<state::Contest>().mutable_record();
    record.set_score(1500);
    record.set_grade(5);
  });
  // Far enough to pass into the next season, so the request below has to close the old one first.
  clock.advance(21 * kSecondsPerDay);
  const pb::ResponseCommand reply =
      client.send([](auto& request) { request.mutable_ladderenemycommand()->set_type(0); });
  EXPECT_TRUE(reply.has_rewardcommand());
  ASSERT_EQ(reply.userladdercommand().user_size(), 1);
  // Grade 5 starts again at 3, and the score falls from 1,500 to 800 along with it.
  EXPECT_EQ(reply.userladdercommand().user(0).grade(), 3);
  EXPECT_EQ(reply.userladdercommand().user(0).score(), 800);
  EXPECT_EQ(reply.userladdercommand().user(0).taskprocess(), 0);
}

TEST_F(Pvp, TheArenasSeasonIsTheOneThatTheCalendarShows) {
  start(Preset::Veteran);
  const auto season = [&] {
    return client.send([](auto& request) { request.mutable_ladderenemycommand()->set_type(0); })
        .userladdercommand()
        .user(0)
        .season();
  };
  // The first seasons of the table are a month apart; counting 21 days from the first would go astray.
  for (const int64_t days : {0, 21, 42, 400}) {
    clock.advance(days * kSecondsPerDay);
    // The expected season is read from the table at the clock's time, so the arena has to follow
    // the table's dates and not a count of its own.
    const SeasonRow* shown = getCurrentSeason(data, clock.seconds());
    ASSERT_NE(shown, nullptr);
    EXPECT_EQ(season(), shown->season) << days;
  }
}

TEST_F(Pvp, BotsGrowStrongerDayByDay) {
  start(Preset::Veteran);
  ladderList();
  // The same rank is asked for both times. Nobody fights in between, so it is the same bot.
  const auto rival = [&] { return prepare(100).ladderuserinfocommand().userrank().team(); };
  const pb::Team before = rival();
  clock.advance(2 * kSecondsPerDay);
  client.refresh();
  ladderList();
  const pb::Team after = rival();
  ASSERT_EQ(after.heroinfo_size(), before.heroinfo_size());
  for (int i = 0; i < after.heroinfo_size(); ++i) {
    // Two days make two levels for each hero, one a day.
    EXPECT_EQ(after.heroinfo(i).level(), before.heroinfo(i).level() + 2);
  }
  EXPECT_GT(after.user().zhanli(), before.user().zhanli());
}

TEST_F(Pvp, EachLeaderboardIsInOrder) {
  start(Preset::Veteran);
  for (const int type : {1, 2, 3, 5, 6, 101}) {
    const pb::ResponseCommand reply =
        client.send([&](auto& request) { request.mutable_rankcommand()->set_type(type); });
    const auto& rows = reply.rankcommand().userrank();
    ASSERT_GE(rows.size(), 3) << type;
    // The first board is not ordered by this value, so only its length is checked.
    if (type != 1) {
      // Highest first; equal neighbours are allowed.
      EXPECT_TRUE(std::ranges::is_sorted(rows, std::greater{}, &pb::UserRank::zhanli)) << type;
    }
  }
  // Type 4 is left out of the loop above because no such board is served.
  EXPECT_EQ(refusalOf(client.send([](auto& request) { request.mutable_rankcommand()->set_type(4); })),
            "sandboxBadRequest");
}

}  // namespace
}  // namespace dw::sandbox
