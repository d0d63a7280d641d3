// The lists that everybody writes to, against a stranger on many addresses: each address keeps to its share,
// and when a list is full the one who holds most gives way, so that a lone author's word stays.
#include <deque>
#include <map>

#include "protocol/boards.proto.h"
#include "protocol/mail.proto.h"
#include "sandbox/Mail.h"
#include "sandbox/Shares.h"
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

  static int64_t postId(const pb::ResponseCommand& reply) {
    return reply.messageboardcommand().messageboard().id();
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

  /// A battle of the victim's in union 7 and one of the bystander's in union 8, which `battleTexts` names.
  void loneAuthorsShareBattles() {
    lone_.clear();
    const struct {
      const char* name;
      const char* address;
      const char* unionId;
      const char* text;
    } authors[] = {{"Victim", "127.0.8.1", "7", "victim's"}, {"Bystander", "127.0.8.2", "8", "bystander's"}};
    for (const auto& [name, address, unionId, text] : authors) {
      Client& author = player(name, address);
      author.shareBattle(unionId);
      lone_[author.head.userid()] = text;
    }
  }

  /// Who shared each battle kept: the lone authors by name, everyone else as "".
  std::vector<std::string> battleTexts() {
    std::vector<std::string> texts;
    edit([&](Context& context) {
      for (const auto& kept : context.shared<state::SharedFights>().posts())
        texts.push_back(lone_.contains(kept.author()) ? lone_[kept.author()] : "");
    });
    return texts;
  }

  /// A public board of some 1 MB, in place of what it held: the reply of `replier` to a light post, then a
  /// post of `poster`, each `heavy`, then seven posts of 100 KB by lone authors.
  void heavyBoard(const std::string& heavy, const std::string& replier, const std::string& poster) {
    edit([&](Context& context) {
      auto& posts = *context.shared<state::Boards>().mutable_posts();
      posts.Clear();
      const auto add = [&](int64_t id, const std::string& address, const std::string& content) {
        auto& post = *posts.Add();
        post.set_id(id);
        post.set_type(1);
        post.set_author(id);
        post.set_address(address);
        post.set_content(content);
        return &post;
      };
      auto* topic = add(1, "", "topic");
      topic->add_replies(heavy);
      topic->add_reply_authors(2);
      topic->add_reply_addresses(replier);
      add(3, poster, heavy);
      for (int64_t id = 4; id < 11; ++id) add(id, "", std::string(100'000, 'y'));
      context.shared<state::Boards>().set_last_id(11);
    });
  }

  /// The posts and replies of the board that are `heavy`, by their addresses.
  std::vector<std::string> heavyPieces(const std::string& heavy) {
    std::vector<std::string> pieces;
    edit([&](Context& context) {
      for (const auto& kept : context.shared<state::Boards>().posts()) {
        if (kept.content() == heavy) pieces.push_back("post of " + kept.address());
        for (int i = 0; i < kept.replies_size(); ++i) {
          if (kept.replies(i) == heavy) pieces.push_back("reply of " + kept.reply_addresses(i));
        }
      }
    });
    return pieces;
  }

  std::map<int64_t, std::string> lone_;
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
         player("Victim", "127.0.8.1").post("victim's");
         player("Bystander", "127.0.8.2").post("bystander's");
         std::deque<Client> flood = strangers(3);
         std::vector<int64_t> posts;
         for (Client& stranger : flood) {
           for (int sent = 0; sent < 30; ++sent) posts.push_back(postId(stranger.post(heavy)));
         }
         for (Client& stranger : flood) {
           for (const int64_t topic : posts) {
             // A post that gave way takes no more.
             for (int sent = 0; sent < 10; ++sent) stranger.reply(topic, heavy);
           }
         }
       },
       [&] { return boardTexts(); }},
      {"the board by count: ten addresses' thirty posts each",
       [&] {
         player("Victim", "127.0.8.1").post("victim's");
         player("Bystander", "127.0.8.2").post("bystander's");
         for (Client& stranger : strangers(10)) {
           for (int sent = 0; sent < 30; ++sent) ASSERT_EQ(errorOf(stranger.post("spam")), 0);
         }
       },
       [&] { return boardTexts(); }},
      {"the replies of a post: three addresses' ten replies each",
       [&] {
         const int64_t topic = postId(client.post("topic"));
         player("Victim", "127.0.8.1").reply(topic, "victim's");
         player("Bystander", "127.0.8.2").reply(topic, "bystander's");
         for (Client& stranger : strangers(3)) {
           for (int sent = 0; sent < 10; ++sent) ASSERT_EQ(errorOf(stranger.reply(topic, "spam")), 0);
         }
       },
       [&] { return boardTexts(); }},
      {"a mailbox: fifteen addresses' twenty letters each",
       [&] {
         player("Victim", "127.0.8.1").letter(client.head.userid(), "victim's");
         player("Bystander", "127.0.8.2").letter(client.head.userid(), "bystander's");
         for (Client& stranger : strangers(15)) {
           for (int sent = 0; sent < 20; ++sent)
             ASSERT_EQ(errorOf(stranger.letter(client.head.userid(), "spam")), 0);
         }
       },
       [&] { return mailTexts(); }},
      {"shared battles: four addresses' five each in one union",
       [&] {
         loneAuthorsShareBattles();
         for (Client& stranger : strangers(4)) {
           for (int sent = 0; sent < 5; ++sent) ASSERT_EQ(errorOf(stranger.shareBattle("7")), 0);
         }
       },
       [&] { return battleTexts(); }},
      {"shared battles by bytes: four addresses' five of 250 KB each, in unions of their own",
       [&] {
         loneAuthorsShareBattles();
         std::deque<Client> flood = strangers(4);
         for (size_t i = 0; i < flood.size(); ++i) {
           for (int sent = 0; sent < 5; ++sent)
             ASSERT_EQ(errorOf(flood[i].shareBattle(fmt::format("2{}", i), 250 << 10)), 0);
         }
       },
       [&] { return battleTexts(); }},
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

TEST(GiveWayTest, TheHolderOfMostGivesWayItsOldest) {
  struct Item {
    const char* holder;
    size_t bytes = 1;
    bool picked = true;
  };
  const struct {
    const char* what;
    std::vector<Item> items;
    bool byBytes;
    int removed;  // -1: none
  } cases[] = {
      {"by count", {{"b"}, {"a"}, {"c"}, {"a"}}, false, 1},
      {"of equals, the one who came first", {{"b"}, {"a"}, {"a"}, {"b"}}, false, 0},
      {"by bytes", {{"a"}, {"b", 5}, {"a"}, {"a"}}, true, 1},
      {"only of those picked", {{"a", 1, false}, {"a", 1, false}, {"b"}, {"a"}}, false, 2},
      {"the oldest of those picked", {{"a", 1, false}, {"b"}, {"a"}, {"a"}}, false, 2},
      {"none picked", {{"a", 1, false}}, false, -1},
  };
  for (const auto& [what, items, byBytes, removed] : cases) {
    SCOPED_TRACE(what);
    int gone = -1;
    const bool gave = giveWay(
        items, [](const Item& item) { return item.picked; },
        [](const Item& item) { return std::string(item.holder); }, [&](int at) { gone = at; },
        [&](const Item& item) { return byBytes ? item.bytes : 1; });
    EXPECT_EQ(gave, removed >= 0);
    EXPECT_EQ(gone, removed);
  }
}

// Of two holders of as many bytes on the boards, the one whose piece came first gives way, a reply coming
// with its post; of one holder of most, its post goes before its reply to an earlier post.
TEST_F(SharedListsTest, OfTheBoardsBytesTheFirstOfEqualHoldersGivesWayAndAHoldersPostBeforeItsReply) {
  start();
  const std::string heavy(200'000, 'x');
  const struct {
    const char* replier;
    const char* poster;
    const char* kept;
  } cases[] = {{"127.0.8.1", "127.0.8.2", "post of 127.0.8.2"},
               {"127.0.8.1", "127.0.8.1", "reply of 127.0.8.1"}};
  for (const auto& [replier, poster, kept] : cases) {
    SCOPED_TRACE(fmt::format("{} replies, {} posts", replier, poster));
    heavyBoard(heavy, replier, poster);
    ASSERT_EQ(errorOf(client.post("mine")), 0);
    EXPECT_THAT(heavyPieces(heavy), testing::ElementsAre(kept));
  }
}

// A full post: of the older replies the one who holds most gives way; the newest reply weighs nothing for
// its holder, so of two who hold as many, the one who answered first.
TEST_F(SharedListsTest, TheNewestReplyCountsNothingForItsHolder) {
  start();
  const int64_t topic = postId(client.post("topic"));  // the bot's answer is its first reply
  Client& first = player("First", "127.0.8.1");
  Client& second = player("Second", "127.0.8.2");
  for (const auto& [author, text] :
       {std::pair(&first, "first 1"), {&first, "first 2"}, {&second, "second 1"}, {&second, "second 2"}})
    ASSERT_EQ(errorOf(author->reply(topic, text)), 0);
  for (Client& stranger : strangers(25)) ASSERT_EQ(errorOf(stranger.reply(topic, "spam")), 0);
  ASSERT_EQ(boardTexts().size(), 1 + 30);
  ASSERT_EQ(errorOf(second.reply(topic, "second 3")), 0);
  const std::vector<std::string> texts = boardTexts();
  EXPECT_EQ(std::ranges::count(texts, "first 1"), 0);
  EXPECT_EQ(std::ranges::count(texts, "second 1"), 1);
}

// Past the bytes of all unions' battles, of the older ones the holder of most gives way: never the newest,
// however heavy.
TEST_F(SharedListsTest, TheNewestSharedBattleStaysHoweverHeavy) {
  start();
  std::deque<Client> members = strangers(18);
  for (size_t i = 0; i + 1 < members.size(); ++i)
    ASSERT_EQ(errorOf(members[i].shareBattle("77", 240 << 10)), 0);
  ASSERT_EQ(errorOf(members.back().shareBattle("77", 255 << 10)), 0);
  std::vector<int64_t> authors;
  edit([&](Context& context) {
    for (const auto& shared : context.shared<state::SharedFights>().posts()) {
      if (shared.union_id() == "77") authors.push_back(shared.author());
    }
  });
  ASSERT_FALSE(authors.empty());
  EXPECT_LT(authors.size(), members.size()) << "the bound holds";
  EXPECT_EQ(authors.back(), members.back().head.userid());
}

// One union's members fill its list of battles and another's fill theirs: neither pushes the other's out.
TEST_F(SharedListsTest, EachUnionKeepsItsOwnSharedBattles) {
  start();
  std::deque<Client> members = strangers(8);
  for (size_t i = 0; i < members.size(); ++i) {
    for (int sent = 0; sent < 5; ++sent) ASSERT_EQ(errorOf(members[i].shareBattle(i < 4 ? "7" : "8")), 0);
  }
  std::map<std::string, int> kept;
  edit([&](Context& context) {
    for (const auto& shared : context.shared<state::SharedFights>().posts()) ++kept[shared.union_id()];
  });
  EXPECT_EQ(kept["7"], 20);
  EXPECT_EQ(kept["8"], 20);
}

}  // namespace
}  // namespace dw::sandbox
