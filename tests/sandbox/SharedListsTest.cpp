// The lists that everybody writes to, against a stranger on many addresses: each address keeps to its share,
// and when a list is full the one who holds most gives way, so that a lone author's word stays.
#include <deque>

#include "protocol/boards.proto.h"
#include "protocol/mail.proto.h"
#include "protocol/pvp_map.proto.h"
#include "sandbox/Mail.h"
#include "sandbox/state/boards.pb.h"
#include "sandbox/state/fights.pb.h"
#include "tests/sandbox/Client.h"

namespace dw::sandbox {
namespace {

class SharedListsTest : public SandboxTest {
 protected:
  /// A player of its own on each of `count` addresses.
  std::deque<Client> strangers(int count) {
    std::deque<Client> made;
    for (int i = 0; i < count; ++i) {
      Client& stranger = made.emplace_back(server, fmt::format("stranger{}", i));
      stranger.address = fmt::format("127.0.9.{}", i + 1);
      EXPECT_EQ(errorOf(stranger.registerAs(fmt::format("Stranger{}", i))), 0);
    }
    return made;
  }

  Client& player(const std::string& name, const std::string& address) {
    Client& made = others_.emplace_back(server, name);
    made.address = address;
    EXPECT_EQ(errorOf(made.registerAs(name)), 0);
    return made;
  }

  static pb::ResponseCommand post(Client& from, const std::string& text) {
    return from.send([&](auto& request) {
      request.mutable_createmessageboardcommand()->set_type(1);
      request.mutable_createmessageboardcommand()->set_message(text);
    });
  }

  static int64_t postId(const pb::ResponseCommand& reply) {
    return reply.messageboardcommand().messageboard().id();
  }

  static pb::ResponseCommand reply(Client& from, int64_t post, const std::string& text) {
    return from.send([&](auto& request) {
      request.mutable_replymessagecommand()->set_type(1);
      request.mutable_replymessagecommand()->set_id(std::to_string(post));
      request.mutable_replymessagecommand()->set_message(text);
    });
  }

  pb::ResponseCommand letter(Client& from, const std::string& text) {
    return from.send([&](auto& request) {
      request.mutable_sendmailcommand()->set_touserid(client.head.userid());
      request.mutable_sendmailcommand()->set_type(mail::kMessage);
      request.mutable_sendmailcommand()->set_content(text);
    });
  }

  pb::ResponseCommand share(Client& from, const std::string& unionId) {
    server.edit(from.head.account(), [&](Context& context) {
      context.user.set_unionid(unionId);
      auto& records = *context.state<state::Fights>().mutable_records();
      if (!records.empty()) return;
      auto& record = *records.Add();
      record.set_id(1);
      record.set_fightinfo(R"({"player":["none",[]],"enemy":["none",[]]})");
      record.set_fightdata("[]");
    });
    return from.send([](auto& request) {
      request.mutable_createmessageboardcommand()->set_type(2);
      request.mutable_createmessageboardcommand()->set_fightid(1);
    });
  }

  /// Every text of the public board, its posts' and their replies'.
  std::vector<std::string> boardTexts() {
    std::vector<std::string> texts;
    edit([&](Context& context) {
      for (const auto& kept : context.shared<state::Boards>().posts()) {
        texts.push_back(kept.content());
        texts.insert(texts.end(), kept.replies().begin(), kept.replies().end());
      }
    });
    return texts;
  }

  std::deque<Client> others_;
};

std::string emoji(int count) {
  std::string text;
  for (int i = 0; i < count; ++i) text += "😀";
  return text;
}

TEST_F(SharedListsTest, StrangersOnManyAddressesPushNoLoneAuthorOut) {
  start();
  const std::string heavy = emoji(150);
  const struct {
    const char* what;
    /// The lone authors' words, and what the strangers send after them.
    std::function<void()> attack;
    std::function<std::vector<std::string>()> kept;
  } cases[] = {
      {"the board by bytes: three addresses' heavy posts, each with ten heavy replies of each",
       [&] {
         post(player("Victim", "127.0.8.1"), "victim's");
         post(player("Bystander", "127.0.8.2"), "bystander's");
         std::deque<Client> flood = strangers(3);
         std::vector<int64_t> posts;
         for (Client& stranger : flood) {
           for (int sent = 0; sent < 30; ++sent) posts.push_back(postId(post(stranger, heavy)));
         }
         for (Client& stranger : flood) {
           for (const int64_t topic : posts) {
             // A post that gave way takes no more.
             for (int sent = 0; sent < 10; ++sent) reply(stranger, topic, heavy);
           }
         }
       },
       [&] { return boardTexts(); }},
      {"the board by count: ten addresses' thirty posts each",
       [&] {
         post(player("Victim", "127.0.8.1"), "victim's");
         post(player("Bystander", "127.0.8.2"), "bystander's");
         for (Client& stranger : strangers(10)) {
           for (int sent = 0; sent < 30; ++sent) ASSERT_EQ(errorOf(post(stranger, "spam")), 0);
         }
       },
       [&] { return boardTexts(); }},
      {"the replies of a post: three addresses' ten replies each",
       [&] {
         const int64_t topic = postId(post(client, "topic"));
         reply(player("Victim", "127.0.8.1"), topic, "victim's");
         reply(player("Bystander", "127.0.8.2"), topic, "bystander's");
         for (Client& stranger : strangers(3)) {
           for (int sent = 0; sent < 10; ++sent) ASSERT_EQ(errorOf(reply(stranger, topic, "spam")), 0);
         }
       },
       [&] { return boardTexts(); }},
      {"a mailbox: fifteen addresses' twenty letters each",
       [&] {
         letter(player("Victim", "127.0.8.1"), "victim's");
         letter(player("Bystander", "127.0.8.2"), "bystander's");
         for (Client& stranger : strangers(15)) {
           for (int sent = 0; sent < 20; ++sent) ASSERT_EQ(errorOf(letter(stranger, "spam")), 0);
         }
       },
       [&] {
         std::vector<std::string> texts;
         edit([&](Context& context) {
           for (const pb::Mail& mail : context.state<state::Mailbox>().mail())
             texts.push_back(mail.content());
         });
         return texts;
       }},
      {"shared battles: four addresses' five each in one union",
       [&] {
         const int64_t victim = player("Victim", "127.0.8.1").head.userid();
         share(others_.back(), "7");
         const int64_t bystander = player("Bystander", "127.0.8.2").head.userid();
         share(others_.back(), "8");
         for (Client& stranger : strangers(4)) {
           for (int sent = 0; sent < 5; ++sent) ASSERT_EQ(errorOf(share(stranger, "7")), 0);
         }
         // Kept for the check below: who shared what.
         edit([&](Context& context) {
           for (auto& kept : *context.shared<state::SharedFights>().mutable_posts()) {
             if (kept.author() == victim) kept.mutable_record()->set_fightdata("victim's");
             if (kept.author() == bystander) kept.mutable_record()->set_fightdata("bystander's");
           }
         });
       },
       [&] {
         std::vector<std::string> texts;
         edit([&](Context& context) {
           for (const auto& kept : context.shared<state::SharedFights>().posts())
             texts.push_back(kept.record().fightdata());
         });
         return texts;
       }},
  };
  for (const auto& [what, attack, kept] : cases) {
    SCOPED_TRACE(what);
    server.edit("guest", [](Context& context) {
      context.shared<state::Boards>().clear_posts();
      context.shared<state::SharedFights>().clear_posts();
      context.state<state::Mailbox>().clear_mail();
    });
    others_.clear();
    attack();
    const std::vector<std::string> texts = kept();
    EXPECT_EQ(std::ranges::count(texts, "victim's"), 1);
    EXPECT_EQ(std::ranges::count(texts, "bystander's"), 1);
  }
}

}  // namespace
}  // namespace dw::sandbox
