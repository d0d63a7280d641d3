// What one guest can make the server do for everybody, in time and in what it keeps.
#include <deque>

#include "bench/Measures.h"
#include "core/Calendar.h"
#include "core/Strings.h"
#include "properties/world/Campaign.h"
#include "protocol/account.proto.h"
#include "protocol/boards.proto.h"
#include "protocol/header.proto.h"

#include "protocol/ads.proto.h"
#include "protocol/heroes.proto.h"
#include "protocol/items.proto.h"
#include "protocol/mail.proto.h"
#include "protocol/pvp_map.proto.h"
#include "protocol/tasks.proto.h"
#include "protocol/unions.proto.h"
#include "sandbox/Boards.h"
#include "sandbox/Mail.h"
#include "sandbox/state/boards.pb.h"
#include "sandbox/state/fights.pb.h"
#include "tests/sandbox/Client.h"

namespace dw::sandbox {
namespace {

using BoundsTest = SandboxTest;

// Encodes a number as a protobuf varint: seven bits a byte, lowest first, with the high bit set on
// each byte but the last. 300 becomes AC 02: its low seven bits are 2C, which gains the high bit,
// and 300 >> 7 leaves 2.
std::string varint(uint64_t value) {
  std::string bytes;
  for (; value >= 0x80; value >>= 7) bytes += static_cast<char>(value | 0x80);
  return bytes + static_cast<char>(value);
}

/// A field of the request that holds `inner`.
std::string lengthDelimited(int field, const std::string& inner) {
  // The tag is the field number above the three bits of the wire type, here 2 for a length and
  // that many bytes. Field 1 around "ab" gives 0A 02 61 62. Calls nest, the inner result being the
  // outer payload.
  return varint(static_cast<uint64_t>(field) << 3 | 2) + varint(inner.size()) + inner;
}

// Sets the status and the CPU time of handle() against a plain parse of the same bytes. The bodies
// hold their many elements in different places: at the top level, in a repeated message, in one
// packed value and inside a group, so a count of top-level fields alone would not catch them all.
TEST_F(BoundsTest, ARequestOfMoreFieldsThanAnyClientSendsIsRefusedBeforeItIsBuilt) {
  start(Preset::Veteran);
  pb::RequestCommand decompose;
  *decompose.mutable_head() = client.head;
  auto& heroes = *decompose.mutable_fenjieherocommand();
  for (int hero = 0; hero < 1000; ++hero) {
    auto& entry = *heroes.add_fenjiehero();
    entry.set_heroid("1001");
    entry.set_infoid(1'000'000 + hero);
  }
  // Taken while the list has 1000 entries. The next loop grows the same message to 400,000 for a
  // case that must be refused, so these two steps cannot change places.
  const std::string fullStorehouse = decompose.SerializeAsString();
  for (int hero = 1000; hero < 400'000; ++hero) *heroes.add_fenjiehero() = heroes.fenjiehero(0);
  // Each 01 byte is a whole varint, so 8 << 20 of them are 8,388,608 list elements behind just two
  // tags.
  const std::string packedIds = lengthDelimited(pb::RequestCommand::kFenjieEquipCommandFieldNumber,
                                                lengthDelimited(1, std::string(8 << 20, '\x01')));
  // In the wire format 7B and 7C open and close group 15. Each pair of 'x' bytes between them is a
  // varint field, 78 being both the tag of field 15 and the value 120, which makes 2,097,152
  // fields.
  const std::string group = "\x7b" + std::string(4 << 20, 'x') + "\x7c";

  const struct {
    const char* what;
    std::string body;
    int status;
  } cases[] = {
      {"the client's largest", fullStorehouse, 200},
      {"fields, 8 MB of them", std::string(8 << 20, 'x'), 400},
      {"a long list", decompose.SerializeAsString(), 400},
      {"a packed list", packedIds, 400},
      {"a group", group, 400},
  };
  for (const auto& [what, body, status] : cases) {
    SCOPED_TRACE(what);
    int answered = 0;
    const double cost = leastCpuMilliseconds([&] {
      answered = server.handle({std::string(kGamePath), {}, body}).status;
    });
    EXPECT_EQ(answered, status);
    if (status == 200) continue;
    // The parse is timed on the same machine with the same body, so the limit of a quarter scales
    // with the hardware and needs no fixed number of milliseconds.
    const double building = leastCpuMilliseconds([&] { pb::RequestCommand().ParseFromString(body); });
    EXPECT_LT(cost, building / 4) << "refused before it is built";
  }
}

TEST_F(BoundsTest, NoPlayerFillsAnothersMailboxAndTheServersMailOutlastsPlayersLetters) {
  start();
  const std::vector<ItemCount> gold{{ItemId("1001"), 100}};
  edit([&](Context& context) { sendMail(context, {.content = "compensation", .reward = gold}); });
  Client friendly{server, "friendly"};
  friendly.registerAs("Friendly");
  EXPECT_EQ(errorOf(friendly.letter(client.head.userid(), "hello")), 0);
  Client flooder{server, "flooder"};
  flooder.registerAs("Flooder");
  // Every letter is answered without an error, also past the 20 that stay, so only the mailbox
  // shows the limit.
  for (int sent = 0; sent < 310; ++sent) EXPECT_EQ(errorOf(flooder.letter(client.head.userid(), "spam")), 0);

  std::vector<std::string> kept = mailTexts();
  EXPECT_EQ(std::ranges::count(kept, "compensation"), 1);
  EXPECT_EQ(std::ranges::count(kept, "hello"), 1);
  EXPECT_EQ(std::ranges::count(kept, "spam"), 20);

  // From many senders, the server's mail is the last to go.
  edit([&](Context& context) {
    // Each sender has one letter, so the share per sender does not apply and only the total of 300
    // can push mail out.
    for (int64_t sender = 1; sender <= 400; ++sender)
      sendMail(context, {.type = mail::kMessage, .content = "bot", .from = sender});
  });
  kept = mailTexts();
  EXPECT_EQ(kept.size(), 300u);
  EXPECT_EQ(std::ranges::count(kept, "compensation"), 1);
}

TEST_F(BoundsTest, NoPlayerPushesEveryoneElseOffTheBoardsOrTheSharedBattles) {
  start();
  Client friendly{server, "friendly"};
  friendly.registerAs("Friendly");
  EXPECT_EQ(errorOf(friendly.post("hello")), 0);
  // The friendly post goes first, so "hello" is older than all the spam and would be lost early if
  // the oldest post simply made way.
  for (int sent = 0; sent < 310; ++sent) EXPECT_EQ(errorOf(client.post("spam")), 0);
  pb::FightInfo record;
  record.set_fightinfo("{}");
  server.edit("friendly", [&](Context& context) { shareToChannel(context, record); });
  for (int shared = 0; shared < 25; ++shared)
    edit([&](Context& context) { shareToChannel(context, record); });

  std::vector<std::string> posts;
  std::vector<int64_t> sharers;
  edit([&](Context& context) {
    for (const auto& kept : context.shared<state::Boards>().posts()) posts.push_back(kept.content());
    for (const auto& kept : context.shared<state::SharedFights>().posts()) sharers.push_back(kept.author());
  });
  EXPECT_EQ(std::ranges::count(posts, "hello"), 1);
  EXPECT_EQ(std::ranges::count(posts, "spam"), 30);
  EXPECT_EQ(std::ranges::count(sharers, client.head.userid()), 5);
  EXPECT_EQ(std::ranges::count(sharers, friendly.head.userid()), 1);
}

TEST_F(BoundsTest, NoPlayerPushesEveryoneElsesRepliesOffAPost) {
  start();
  Client friendly{server, "friendly"};
  friendly.registerAs("Friendly");
  // Of an earlier file: its replies name no author, and five older ones are gone.
  constexpr int64_t kOld = 5000;
  server.edit("friendly", [&](Context& context) {
    auto& old = *context.shared<state::Boards>().add_posts();
    old.set_id(kOld);
    old.set_type(1);
    old.set_author(context.id);
    for (const char* text : {"a", "b", "c"}) old.add_replies(text);
    // Counts the replies already dropped, and so sets the numbering: with 5 gone, a, b and c are
    // 6, 7 and 8, and the next reply is 9.
    old.set_first_reply(5);
  });
  ASSERT_EQ(errorOf(friendly.reply(kOld, "hi")), 0);
  pb::ResponseCommand last;
  for (int sent = 0; sent < 40; ++sent) last = client.reply(kOld, "spam");

  ASSERT_EQ(errorOf(last), 0);
  const pb::MessageBoard& shown = last.messageboardcommand().messageboard();
  std::vector<std::string> texts;
  std::vector<int64_t> ids;
  for (const pb::Msg& kept : shown.msg()) {
    texts.push_back(kept.content());
    ids.push_back(kept.id());
  }
  std::vector<std::string> expected = {"a", "b", "c", "hi"};
  expected.resize(14, "spam");
  EXPECT_EQ(texts, expected) << "ten of one author at most; the others stay";
  // The spam took the numbers 10 to 49 as it arrived. Ten stay, so 10 to 39 are gone and the list
  // jumps from 9 to 40.
  EXPECT_THAT(ids, testing::ElementsAre(6, 7, 8, 9, 40, 41, 42, 43, 44, 45, 46, 47, 48, 49))
      << "the kept keep their numbers";
  // The count includes dropped replies: 5 old ones gone, 4 by others and 40 spam.
  EXPECT_EQ(shown.replycount(), 49);
}

// "12abc" is no post 12, nor "012": an id sent as text is refused whole unless it is all digits in its one
// form and fits. Every place that reads one is here.
TEST_F(BoundsTest, AnIdSentAsTextIsDigitsOnly) {
  start();
  const CampaignProgress unions = unlockPlace(data, unlock::kUnion).value();
  server.setProgress("guest", unions.stage, unions.order);
  own("1002", 500);
  constexpr int64_t kPost = 12;
  int64_t adMail = 0;
  edit([&](Context& context) {
    auto& post = *context.shared<state::Boards>().add_posts();
    post.set_id(kPost);
    post.set_type(1);
    post.set_author(context.id);
    for (const pb::Mail& mail : context.state<state::Mailbox>().mail())
      if (mail.isad()) adMail = mail.id();
  });
  ASSERT_NE(adMail, 0);
  ASSERT_FALSE(data.QX_TASK3.empty());
  const DailyTaskRow& daily = *data.QX_TASK3.begin();
  // Captures the pointer by value, so that the function it returns can outlive this call; the
  // literals passed in live as long as the program.
  const auto video = [](const char* ad) {
    return [ad](pb::RequestCommand& request, const std::string& param) {
      request.mutable_adresultcommand()->set_id(ad);
      request.mutable_adresultcommand()->set_param(param);
    };
  };
  const struct {
    const char* name;
    std::string id;
    std::function<void(pb::RequestCommand&, const std::string&)> fill;
  } commands[] = {
      {"a reply to a post", std::to_string(kPost),
       [](auto& request, const std::string& id) {
         request.mutable_replymessagecommand()->set_type(1);
         request.mutable_replymessagecommand()->set_id(id);
         request.mutable_replymessagecommand()->set_message("ok");
       }},
      {"a look at a post's news", std::to_string(kPost),
       [](auto& request, const std::string& id) {
         request.mutable_querynoticeboardcommand()->set_messageid(id);
       }},
      {"the line-up whose engines count", "1",
       [](auto& request, const std::string& id) {
         request.mutable_submitcomposeskillcommand()->set_composeskill(id);
       }},
      {"a side line's task", "1",
       [](auto& request, const std::string& id) {
         request.mutable_gettaskrewardcommand()->set_type(2);
         request.mutable_gettaskrewardcommand()->set_heroid(id);
       }},
      {"the mail that a video pays", std::to_string(adMail), video("ad_daily_mail")},
      {"the daily task that a video doubles", std::to_string(daily.order), video("ad_daily_task")},
      {"a new union's emblem", "101",
       [](auto& request, const std::string& id) {
         request.mutable_createunioncommand()->set_name("Owls");
         request.mutable_createunioncommand()->set_icon(id);
       }},
  };
  for (const auto& [name, id, fill] : commands) {
    SCOPED_TRACE(name);
    // The form with the zeros overflows: even "1" with twenty of them is 10^20, past the largest
    // unsigned 64-bit number of about 1.8 * 10^19. The last form is the empty string.
    for (const std::string& loose : {id + "abc", "0" + id, "+" + id, " " + id, id + " ", "-" + id, "0x" + id,
                                     id + std::string(20, '0'), std::string()}) {
      EXPECT_EQ(refusalOf(client.send([&](auto& request) { fill(request, loose); })), "sandboxBadRequest")
          << '"' << loose << '"';
    }
    // Taken as the id it is, though not every rule then grants it; last, for a video is paid once a day.
    EXPECT_NE(refusalOf(client.send([&](auto& request) { fill(request, id); })), "sandboxBadRequest");
  }
}

// Each player takes room in the file and in every list.
TEST_F(BoundsTest, OneAddressMakesTenNewPlayersAnHour) {
  // Builds the request by hand, without a Client, so that each call can name its own address and
  // carries no session. The result is the error text; with no error command protobuf hands back an
  // empty default message, so success reads as "".
  const auto registerFrom = [this](const std::string& address, const std::string& guest) {
    pb::RequestCommand request;
    request.mutable_head()->set_account(guest);
    request.mutable_registercommand()->set_username(guest);
    request.mutable_registercommand()->set_heroid("1");
    pb::ResponseCommand reply;
    reply.ParseFromString(
        server.handle({std::string(kGamePath), {}, request.SerializeAsString(), address}).body);
    return reply.errorcommand().message();
  };
  for (int guest = 0; guest < 10; ++guest)
    EXPECT_EQ(registerFrom("127.0.0.2", "guest" + std::to_string(guest)), "") << guest;
  EXPECT_EQ(registerFrom("127.0.0.2", "guest10"), MY_STRING("sandboxTooManyPlayers", 60));
  EXPECT_EQ(registerFrom("127.0.0.2", "guest0"), "") << "a player of its own signs in again";
  EXPECT_EQ(registerFrom("127.0.0.3", "other"), "");
  clock.advance(kSecondsPerHour);
  EXPECT_EQ(registerFrom("127.0.0.2", "guest10"), "");
}

// Ten players are one address's allowance for an hour: together they have the share of one player.
TEST_F(BoundsTest, OneAddressOfManyPlayersPushesNoOneElseOffTheBoardsOrOutOfAMailbox) {
  start();
  Client bystander{server, "bystander"};
  bystander.address = "127.0.0.3";
  bystander.registerAs("Bystander");
  // A deque builds each client in place and does not move it when it grows, so references to its
  // elements stay good.
  std::deque<Client> flood;
  for (int player = 0; player < 10; ++player) {
    Client& flooder = flood.emplace_back(server, fmt::format("flooder{}", player));
    flooder.address = "127.0.0.2";
    ASSERT_EQ(errorOf(flooder.registerAs(fmt::format("Flooder{}", player))), 0);
  }
  const auto contents = [](const auto& texts) {
    return std::vector<std::string>(texts.begin(), texts.end());
  };

  // Set by the first step of the replies case and read by its other two, which capture it by
  // reference.
  int64_t topic = 0;
  const struct {
    const char* what;
    // Each flooder sends just the share of one player, so a limit per player alone would keep
    // everything: ten times 30 posts is 300, of which 30 may stay for the address.
    int each;
    int kept;
    std::function<void()> first;
    std::function<pb::ResponseCommand(Client&)> send;
    std::function<std::vector<std::string>()> texts;
  } cases[] = {
      {"posts", 30, 30, [&] { bystander.post("mine"); }, [&](Client& from) { return from.post("spam"); },
       [&] {
         std::vector<std::string> texts;
         edit([&](Context& context) {
           for (const auto& kept : context.shared<state::Boards>().posts()) texts.push_back(kept.content());
         });
         return texts;
       }},
      {"replies", 10, 10,
       [&] {
         topic = client.post("topic").messageboardcommand().messageboard().id();
         bystander.reply(topic, "mine");
       },
       [&](Client& from) { return from.reply(topic, "spam"); },
       [&] {
         std::vector<std::string> texts;
         edit([&](Context& context) {
           for (const auto& kept : context.shared<state::Boards>().posts())
             if (kept.id() == topic) texts = contents(kept.replies());
         });
         return texts;
       }},
      {"letters", 20, 20,
       [&] {
         // With the 100 server mails, "mine" and ten times 20 spam letters, more than 300 mails
         // arrive, so the limit of the whole mailbox would also come into play if the address had
         // no share of its own.
         edit([](Context& context) {
           for (int mail = 0; mail < 100; ++mail) sendMail(context, {.content = "news"});
         });
         bystander.letter(client.head.userid(), "mine");
       },
       [&](Client& from) { return from.letter(client.head.userid(), "spam"); }, [&] { return mailTexts(); }},
      {"shared battles", 5, 5, [&] { bystander.shareBattle("7"); },
       [](Client& from) { return from.shareBattle("7"); },
       [&] {
         std::vector<std::string> sharers;
         edit([&](Context& context) {
           // The list keeps authors, not texts, so each is turned into one of the labels that the
           // loop below counts. Other authors get a third label and count as neither.
           for (const auto& kept : context.shared<state::SharedFights>().posts())
             sharers.push_back(
                 kept.author() == bystander.head.userid() ? "mine"
                 : std::ranges::any_of(
                       flood, [&](const Client& flooder) { return flooder.head.userid() == kept.author(); })
                     ? "spam"
                     : "the union's bots");
         });
         return sharers;
       }},
  };
  for (const auto& [what, each, kept, first, send, texts] : cases) {
    SCOPED_TRACE(what);
    // Runs before the flood, so that "mine" is the older entry and the likelier one to be pushed
    // out.
    first();
    for (Client& flooder : flood) {
      for (int sent = 0; sent < each; ++sent) ASSERT_EQ(errorOf(send(flooder)), 0);
    }
    EXPECT_EQ(std::ranges::count(texts(), "mine"), 1);
    EXPECT_EQ(std::ranges::count(texts(), "spam"), kept);
  }
}

}  // namespace
}  // namespace dw::sandbox
