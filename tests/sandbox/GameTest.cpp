#include "protocol/ads.proto.h"
#include "protocol/boards.proto.h"
#include "protocol/heroes.proto.h"
#include "protocol/items.proto.h"
#include "protocol/ladder.proto.h"
#include "protocol/pvp_map.proto.h"
#include "protocol/raids.proto.h"
#include "protocol/unions.proto.h"
#include "sandbox/Progress.h"
#include "sandbox/Rulebook.h"
#include "tests/sandbox/Client.h"

namespace dw::sandbox {
namespace {

using GameTest = SandboxTest;

void reportPower(pb::RequestCommand& request, int64_t power) {
  request.mutable_submitzhanlicommand()->set_zhanli(power);
}

TEST_F(GameTest, ANewGuestRegistersAndGetsAllThatTheClientNeverAsksFor) {
  EXPECT_EQ(errorOf(client.send([](auto& request) {
              request.mutable_logcommand();
              reportPower(request, 180);
            })),
            0);
  EXPECT_EQ(errorOf(client.login()), 1000);
  EXPECT_EQ(refusalOf(client.registerAs(" ")), "sandboxBadName");
  EXPECT_EQ(refusalOf(client.registerAs("破晓", "10")), "sandboxNoSuchTalent");
  EXPECT_EQ(errorOf(client.login()), 1000) << "a refusal leaves no half-made player";

  const auto reply = client.registerAs("破晓", "6");
  EXPECT_EQ(reply.head().serverstarttime(), "2027-01-04 10:00:00");
  EXPECT_EQ(reply.head().datetime(), clock.seconds());
  const pb::UserInfo& user = reply.userinfocommand().user();
  EXPECT_EQ(user.name(), "破晓");
  EXPECT_EQ(user.usetalentid(), "6");
  EXPECT_TRUE(user.has_sevenlogindays() && user.has_unionid() && user.has_jewel());
  EXPECT_EQ(reply.levellootcommand().userlevel().hormone_size(), 3);
  EXPECT_EQ(reply.userteamlistcommand().userteam_size(), 5);
  EXPECT_EQ(reply.adconfigcommand().ad_size(), 15);
  ASSERT_GE(reply.usertalentcommand().usertalent_size(), 1);
  ASSERT_GE(reply.raidcommand().raid_size(), 1);
  ASSERT_GE(reply.userrewardtaskcommand().userrewardtask_size(), 2);
  EXPECT_EQ(reply.usertalentcommand().usertalent(0).equip_size(), 10);
  EXPECT_EQ(reply.raidcommand().raid(0).maxlevel(), 1);
  EXPECT_EQ(reply.userrewardtaskcommand().userrewardtask(1).leftcount(), 10);
  EXPECT_TRUE(reply.has_libaoshopcommand() && reply.has_noticecommand() && reply.has_title());
  EXPECT_FALSE(reply.has_getuserherocommand() || reply.has_extrarewardcommand() || reply.has_rewardcommand());
  EXPECT_EQ(refusalOf(Client(server, "other").registerAs("破晓")), "sandboxNameTaken");
}

TEST_F(GameTest, OnlyTheLatestSessionOfThePlayerItselfIsServed) {
  start();
  Client other(server, "other");
  other.registerAs("Other");

  Client wrongId = other;
  wrongId.head.set_userid(client.head.userid());
  EXPECT_EQ(errorOf(wrongId.refresh()), 3031);
  Client wrongSession = client;
  wrongSession.head.set_session(other.head.session());
  EXPECT_EQ(errorOf(wrongSession.refresh()), 3031);

  Client secondDevice(server, "guest");
  secondDevice.login();
  EXPECT_EQ(errorOf(client.refresh()), 3031);
  EXPECT_EQ(errorOf(secondDevice.refresh()), 0);
}

// The sandbox has no rule for that mode: an unknown command is refused, and takes the others with it.
TEST_F(GameTest, ARefusalUndoesEveryCommandButThePowerReport) {
  start();
  const auto reply = client.send([](auto& request) {
    reportPower(request, 8000);
    request.mutable_greenhandcommand()->set_failed(1);
    request.mutable_bloodentercommand();
  });
  EXPECT_EQ(refusalOf(reply), "sandboxUnknownCommand");
  EXPECT_EQ(reply.userinfocommand().user().merlevel(), 3);
  EXPECT_EQ(player().user().failed(), 0);

  client.send([](auto& request) { reportPower(request, 10); });
  EXPECT_EQ(player().user().merlevel(), 3) << "the fight level never falls";
}

TEST_F(GameTest, AModeThatTheCampaignHasNotOpenedRefusesItsCommandsAsTheClientWould) {
  start();
  EXPECT_EQ(errorOf(client.send([](auto& request) { request.mutable_unionlistcommand(); })), 0)
      << "the rankings show unions to everyone";
  using Fill = std::function<void(pb::RequestCommand&)>;
  const struct {
    int mode;
    Fill fill;
  } cases[] = {
      {unlock::kUnion, [](auto& request) { request.mutable_unioninfocommand(); }},
      {unlock::kUnion, [](auto& request) { request.mutable_createunioncommand()->set_name("Dawn"); }},
      {unlock::kEquipment, [](auto& request) { request.mutable_equipupcommand()->set_infoid(1); }},
      {unlock::kRewardTasks,
       [](auto& request) { request.mutable_invitetorewardtaskroomcommand()->set_createuserid(1); }},
      {unlock::kEngines,
       [](auto& request) {
         request.mutable_updateteamcommand()->set_id(1);
         request.mutable_updateteamcommand()->set_teaminfo(",0|");
         request.mutable_updateteamcommand()->add_teamengine()->set_composeskill(
             ",0,|,0,|,0,|,0,|,0,_18001_a");
       }},
      {unlock::kPvpField + 1, [](auto& request) { request.mutable_unlockpvpmapcommand()->set_fieldid(2); }},
      {unlock::kLadder, [](auto& request) { request.mutable_ladderenemycommand()->set_type(0); }},
      {unlock::kLadder, [](auto& request) { request.mutable_attackladdermodecommand()->set_rank(1); }},
      {unlock::kRaid + 1,
       [](auto& request) {
         request.mutable_openraidcommand()->set_id("1");
         request.mutable_openraidcommand()->set_level(1);
       }},
      {unlock::kRewardTask + 1,
       [](auto& request) { request.mutable_submitrewardtaskscorecommand()->set_index(1); }},
  };
  for (const auto& [mode, fill] : cases) {
    SCOPED_TRACE(mode);
    edit([](Context& context) { setProgress(context, 1, 0); });
    EXPECT_EQ(refusalOf(client.send(fill)), "sandboxModeLocked");
    edit([&](Context& context) { setProgress(context, unlockPlace(data, mode).value().stage + 1, 0); });
    EXPECT_NE(refusalOf(client.send(fill)), "sandboxModeLocked");
  }

  // The first field of the conquest is open from the first stage, which an item's source sends players to.
  edit([](Context& context) { setProgress(context, 1, 0); });
  for (const Fill& fill : std::initializer_list<Fill>{
           [](auto& request) { request.mutable_pvpmaplistcommand(); },
           [](auto& request) { request.mutable_unlockpvpmapcommand()->set_fieldid(1); },
           [](auto& request) { request.mutable_pvpinbreaklistcommand(); }}) {
    EXPECT_EQ(errorOf(client.send(fill)), 0);
  }
}

TEST_F(GameTest, AChangeIsReportedOnceAndNeverInAReplyThatNobodyReads) {
  start();
  own("28002", 1);
  clock.advance(5);
  EXPECT_FALSE(client.send([](auto& request) { request.mutable_logcommand(); }).has_userequipcommand());
  const auto changed = client.refresh().userequipcommand();
  ASSERT_EQ(changed.userequip_size(), 1);
  EXPECT_EQ(changed.userequip(0).equipcount(), 1);
  auto quiet = client.refresh();
  quiet.clear_head();
  EXPECT_EQ(quiet.DebugString(), "");

  const auto skip = [](auto& request) {
    auto& cost = *request.mutable_usematerialcommand()->add_cost();
    cost.set_itemid("28002");
    cost.set_count(1);
  };
  const auto emptied = client.send(skip).userequipcommand();
  ASSERT_EQ(emptied.userequip_size(), 1);
  EXPECT_TRUE(emptied.userequip(0).has_equipcount() && emptied.userequip(0).equipcount() == 0);
  EXPECT_EQ(errorOf(client.send(skip)), 0) << "card holders skip without a ticket";
}

TEST_F(GameTest, ARequestThatChangesNothingWritesNothing) {
  start();
  server.addPlayer("veteran", Preset::Veteran);
  Client veteran{server, "veteran"};
  veteran.login();
  // Another player, whom the mailboxes and the board show, and who plays between their reads.
  Client friendly{server, "friendly"};
  friendly.registerAs("Friendly");
  friendly.post("hello all");
  const Store& written = store();
  const std::pair<const char*, Client::Fill> requests[] = {
      {"a refresh", [](auto&) {}},
      {"the mailbox", [](auto& request) { request.mutable_getusermaillistcommand(); }},
      {"the daily shop", [](auto& request) { request.mutable_dailyshopcommand(); }},
      {"the public board", [](auto& request) { request.mutable_messageboardlistcommand()->set_type(1); }},
  };
  for (Client* player : {&client, &veteran}) {
    friendly.letter(player->head.userid(), "hello you");
    for (const auto& [what, fill] : requests) {
      SCOPED_TRACE(fmt::format("{} of {}", what, player->head.account()));
      player->send(fill);  // the first one may open the shop or the mailbox
      friendly.refresh();
      const Store::Writes before = written.writes();
      for (int request = 0; request < 200; ++request) {
        ASSERT_EQ(errorOf(player->send(fill)), 0);
        friendly.refresh();
      }
      const Store::Writes& after = written.writes();
      EXPECT_EQ(
          std::tuple(after.records - before.records, after.ranks - before.ranks, after.bytes - before.bytes),
          std::tuple(0, 0, 0))
          << "records, rank statements and bytes";
    }
  }
}

/// The least record that a client can read back.
constexpr const char* kSidesOfNoKind = R"({"player":["none",[]],"enemy":["none",[]]})";

TEST_F(GameTest, TheNewestTwentyFightsAreKept) {
  start();
  for (int fight = 1; fight <= 22; ++fight) {
    client.send([&](auto& request) {
      request.mutable_fightinfocommand()->mutable_info()->set_fightinfo(kSidesOfNoKind);
      request.mutable_fightinfocommand()->mutable_info()->set_fightdata("[]");
      request.mutable_fightinfocommand()->mutable_info()->set_id(fight == 22 ? 100 : 424242);
    });
  }
  const auto list =
      client.send([](auto& request) { request.mutable_getfightinfocommand(); }).fightinfocommand();
  ASSERT_EQ(list.info_size(), 20);
  EXPECT_EQ(list.info(0).id(), 22);
  EXPECT_EQ(list.info(0).enemy().id(), 100);
  EXPECT_EQ(list.info(19).id(), 3);
  EXPECT_FALSE(list.info(19).has_enemy());
}

TEST_F(GameTest, OnlyARecordThatAClientCanReadIsKeptAndAPlayerKeepsFewMegabytes) {
  start();
  const auto post = [&](const std::string& sides, const std::string& steps) {
    return refusalOf(client.send([&](auto& request) {
      request.mutable_fightinfocommand()->mutable_info()->set_fightinfo(sides);
      request.mutable_fightinfocommand()->mutable_info()->set_fightdata(steps);
    }));
  };
  // Steps of an unknown kind are skipped by a reader, so they make a record as large as one likes.
  const auto padded = [](size_t bytes) {
    std::string steps = "[";
    while (steps.size() + 16 < bytes) steps += steps.size() > 1 ? ",[\"x\",0,0,0]" : "[\"x\",0,0,0]";
    return steps + "]";
  };
  EXPECT_EQ(post("{}", "[]"), "sandboxBadRecord");
  EXPECT_EQ(post(kSidesOfNoKind, "[[[[[[[[[[[[[[[[[[[[]]]]]]]]]]]]]]]]]]]]"), "sandboxBadRecord");
  EXPECT_EQ(post(kSidesOfNoKind, padded(300 << 10)), "sandboxBadRecord");
  for (int fight = 0; fight < 20; ++fight) ASSERT_EQ(post(kSidesOfNoKind, padded(250 << 10)), "");

  const auto list =
      client.send([](auto& request) { request.mutable_getfightinfocommand(); }).fightinfocommand();
  EXPECT_LT(list.ByteSizeLong(), 4u << 20);
  ASSERT_GT(list.info_size(), 10);
  EXPECT_EQ(list.info(0).id(), 20);
}

/// Sets most fields to values that are nearly right or plainly wrong.
void scramble(google::protobuf::Message& message, Random& random, int depth = 0) {
  static const std::vector<int64_t> kNumbers = {
      0, 1, 1, 2, 3, 4, 9, 10, -1, 1001, 10000, (1LL << 32) + 1, INT64_MAX, INT64_MIN};
  static const std::vector<std::string> kTexts = {"",     "1",     "2",       "6",       "-1",   "1000",
                                                  "1001", "28002", "ad_raid", ",0|1,1|", "_x_|", "破晓"};
  using Field = google::protobuf::FieldDescriptor;
  const auto& access = *message.GetReflection();
  for (int i = 0; i < message.GetDescriptor()->field_count(); ++i) {
    const Field* field = message.GetDescriptor()->field(i);
    const bool list = field->is_repeated();
    if (random.chance(0.2)) continue;
    if (field->cpp_type() == Field::CPPTYPE_INT64) {
      list ? access.AddInt64(&message, field, random.pick(kNumbers))
           : access.SetInt64(&message, field, random.pick(kNumbers));
    } else if (field->cpp_type() == Field::CPPTYPE_STRING) {
      list ? access.AddString(&message, field, random.pick(kTexts))
           : access.SetString(&message, field, random.pick(kTexts));
    } else if (field->cpp_type() == Field::CPPTYPE_BOOL && !list) {
      access.SetBool(&message, field, random.chance(0.7));
    } else if (field->cpp_type() == Field::CPPTYPE_MESSAGE && depth < 2) {
      scramble(list ? *access.AddMessage(&message, field) : *access.MutableMessage(&message, field), random,
               depth + 1);
    }
  }
}

// A rule that throws anything but a refusal answers 500 and logs an error, and either fails this test.
TEST_F(GameTest, EveryRuleSurvivesNonsense) {
  start(Preset::Veteran);
  Rulebook rules;
  addAllRules(rules);
  Random random(7);
  for (int i = 0; i < pb::RequestCommand::descriptor()->field_count(); ++i) {
    const auto* command = pb::RequestCommand::descriptor()->field(i);
    if (!rules.handlerOf(command->message_type())) continue;
    SCOPED_TRACE(command->name());
    for (int attempt = 0; attempt < 20; ++attempt) {
      clock.advance(static_cast<double>(random.between(0, 3000)));
      client.send([&](auto& request) {
        scramble(*request.GetReflection()->MutableMessage(&request, command), random);
      });
    }
  }
  EXPECT_EQ(errorOf(client.login()), 0);
}

TEST_F(GameTest, DamagedBytesAreRefusedOnEveryPath) {
  static constexpr const char* kFormPaths[] = {"/account/user/login",
                                               "/account/user/vacode/register",
                                               "/account/user/register",
                                               "/account/user/vacode/login",
                                               "/account/user/vacode/validate",
                                               "/account/user/reset/password",
                                               "/account/user/refresh/token",
                                               "/account/user/certification/fetch",
                                               "/account/user/certification/update",
                                               "/sandbox/pay"};
  start();
  pb::RequestCommand request;
  *request.mutable_head() = client.head;
  request.mutable_eventresultcommand()->set_order(1);
  request.mutable_eventresultcommand()->set_ret(true);
  Random random(3);
  const google::protobuf::LogSilencer badUtf8;
  for (int attempt = 0; attempt < 300; ++attempt) {
    std::string body = request.SerializeAsString();
    random.pick(body) = static_cast<char>(random.next());
    if (random.chance(0.3)) body.resize(random.index(body.size()));
    EXPECT_THAT(server.handle({"/game", {}, body}).status, testing::AnyOf(200, 400));
    std::string form = "%=%f";
    for (const char* field : {"identifier", "username", "mobile", "password", "newPassword", "vacode",
                              "tempTicket", "session", "productId"}) {
      form += fmt::format("&{}={}{}", field, random.chance(0.5) ? "%" : "", body);
    }
    for (const char* path : kFormPaths) {
      EXPECT_EQ(server.handle({path, {{"Authorization", body}}, form}).status, 200) << path;
    }
  }
  EXPECT_EQ(server.handle({"/account/user/unknown"}).status, 404);
}

}  // namespace
}  // namespace dw::sandbox
