/*
 * Checks what the sandbox server does with text that players write. The first tests call checkText
 * and nameKey directly with tables of inputs; the later ones send requests through a Client and
 * read the refusal or the result from the reply. The fixture's helpers build one request each, so
 * that good and bad texts take the same path. Some tests also edit the stored state between
 * requests, to plant oversized or unreadable values before the next request meets them.
 */
#include <fmt/format.h>

#include "properties/LineUpText.h"
#include "properties/world/Campaign.h"
#include "protocol/boards.proto.h"
#include "protocol/mail.proto.h"
#include "protocol/pvp_map.proto.h"
#include "protocol/unions.proto.h"
#include "sandbox/Input.h"
#include "sandbox/Mail.h"
#include "sandbox/Store.h"
#include "sandbox/state/boards.pb.h"
#include "sandbox/state/mail.pb.h"
#include "tests/sandbox/Client.h"

namespace dw::sandbox {
namespace {

// Counts whole pieces, not bytes: repeated("破", 150) is 150 characters but 450 bytes of UTF-8,
// which is how the table below shows that limits go by characters. Zero times gives an empty
// string.
std::string repeated(std::string_view piece, size_t times) {
  std::string text;
  for (size_t i = 0; i < times; ++i) text += piece;
  return text;
}

TEST(TextCheckTest, RefusesWhatDoesNotShowAndWhatIsTooLong) {
  const GameData& data = test::shippedData();
  // An empty refusal means that the text passes, and only then is kept compared, so refused rows
  // leave it empty. A bad word is starred in a post but refuses a name or a union notice. A post
  // may hold bars, as in a|b|c, but not start with x|, the mark of a shared battle.
  const struct {
    std::string text;
    TextRule rule;
    std::string_view refusal;
    std::string kept;
  } cases[] = {
      {"hello", kPost, "", "hello"},
      {"", kPost, "", ""},
      {repeated("破", 150), kPost, "", repeated("破", 150)},
      {repeated("破", 151), kPost, "sandboxTooLong", ""},
      {"fuck " + repeated("a", 145), kPost, "", "*** " + repeated("a", 145)},
      // As the client sends 75 short filtered words of a full field: starred, longer than 150 characters.
      {repeated("***", 75), kPost, "", repeated("***", 75)},
      {repeated("***", 76), kPost, "sandboxTooLong", ""},
      {"\x1b[2Jhi", kPost, "sandboxBadText", ""},
      {"ring\a", kLetter, "sandboxBadText", ""},
      {"a\u202eb", kChat, "sandboxBadText", ""},
      {"a\u200bb", kPost, "sandboxBadText", ""},
      {"a\nb", kPost, "sandboxBadText", ""},
      {"\u3164", kPost, "sandboxBadText", ""},
      {"\xff\xfe", kLetter, "sandboxBadText", ""},
      {"\u2764\ufe0f", kPost, "", "\u2764\ufe0f"},
      {"x|1|2", kPost, "sandboxBadText", ""},
      {"a|b|c", kPost, "", "a|b|c"},
      {repeated("a", 51), kUnionNotice, "sandboxTooLong", ""},
      {"fuck", kUnionNotice, "sensitiveWords", ""},
      {"", kUnionNotice, "", ""},
      {"  Owls  ", kUnionName, "", "Owls"},
      {"fuck", kUnionName, "sensitiveWords", ""},
      {repeated("a", 13), kUnionName, "sandboxTooLong", ""},
      {"Victim\u034f", kPlayerName, "sandboxBadName", ""},
      {"Victim\ufe0f", kPlayerName, "sandboxBadName", ""},
      {"Victim\u180b", kPlayerName, "sandboxBadName", ""},
      {"\u3164\u3164", kPlayerName, "sandboxBadName", ""},
      {"\u115f", kPlayerName, "sandboxBadName", ""},
      {"\u2800\u2800", kPlayerName, "sandboxBadName", ""},
      {"\u3000", kPlayerName, "sandboxBadName", ""},
      {"Vic\u2800tor", kPlayerName, "", "Vic\u2800tor"},
      {"Engine 1", kSkillSetName, "", "Engine 1"},
      {"shit", kSkillSetName, "sensitiveWords", ""},
  };
  for (const auto& [text, rule, refusal, kept] : cases) {
    SCOPED_TRACE(text);
    const CheckedText checked = checkText(data, text, rule);
    EXPECT_EQ(checked.refusal, refusal);
    if (refusal.empty()) {
      EXPECT_EQ(checked.text, kept);
    }
  }
}

// The key ignores letter case, full-width forms and characters that do not show, wherever in the
// name they stand. What a reader can see must still tell two names apart.
TEST(TextCheckTest, NamesThatShowAlikeHaveOneKey) {
  for (const char* alike : {"Victim\u034f", "Victim\ufe0f", "Victim\u180b", "VICTIM", "\uff36ictim",
                            "Victim\u2800", "\u00adVictim"}) {
    SCOPED_TRACE(alike);
    EXPECT_EQ(nameKey(alike), nameKey("Victim"));
  }
  // A space between letters shows and so counts, unlike the blank after the last letter in the
  // list above.
  EXPECT_NE(nameKey("Vic tim"), nameKey("Victim"));
  EXPECT_NE(nameKey("Victím"), nameKey("Victim")) << "an accent shows";
}

class TextsTest : public SandboxTest {
 protected:
  // Type 1 takes a text of 150 characters; type 2, a line of the channel, is refused at 51
  // already.
  pb::ResponseCommand post(const std::string& text, int type = 1) {
    return client.send([&](auto& request) {
      request.mutable_createmessageboardcommand()->set_type(type);
      request.mutable_createmessageboardcommand()->set_message(text);
    });
  }
  // The request wants the post's id as text, while replies report it as a number. The type is the
  // one that post sends by default.
  pb::ResponseCommand reply(int64_t post, const std::string& text) {
    return client.send([&](auto& request) {
      request.mutable_replymessagecommand()->set_type(1);
      request.mutable_replymessagecommand()->set_id(std::to_string(post));
      request.mutable_replymessagecommand()->set_message(text);
    });
  }
  pb::ResponseCommand message(Client& from, int64_t to, const std::string& text) {
    return from.send([&](auto& request) {
      request.mutable_sendmailcommand()->set_touserid(to);
      request.mutable_sendmailcommand()->set_type(mail::kMessage);
      request.mutable_sendmailcommand()->set_content(text);
    });
  }
  // Measures the serialized bytes that the store holds for this owner, not a parsed message. An
  // entry that does not exist counts as 0.
  size_t storedBytes(int64_t owner, const std::string& kind) {
    size_t bytes = 0;
    edit([&](Context& context) { bytes = context.store.read(owner, kind).value_or("").size(); });
    return bytes;
  }
};

TEST_F(TextsTest, EveryHandlerThatKeepsAPlayersTextChecksIt) {
  start(Preset::Veteran);
  const std::string tooLong = repeated("a", 151);
  // ESC ] 0 ; up to the BEL is the sequence that sets a terminal's window title, so it would act
  // on whoever prints the text there.
  const std::string escape = "\x1b]0;owned\a";
  EXPECT_EQ(refusalOf(post(tooLong)), "sandboxTooLong");
  EXPECT_EQ(refusalOf(post(escape)), "sandboxBadText");
  EXPECT_EQ(refusalOf(post(repeated("a", 51), 2)), "sandboxTooLong") << "a line of the channel";
  // A reply needs a post that exists, so a good one goes first and lends its id.
  const int64_t own = post("hi").messageboardcommand().messageboard().id();
  EXPECT_EQ(refusalOf(reply(own, tooLong)), "sandboxTooLong");
  // A message ends at 99 characters: 100 are refused here, while the flood test below sends 99
  // with success.
  EXPECT_EQ(refusalOf(message(client, 7, repeated("a", 100))), "sandboxTooLong");
  EXPECT_EQ(refusalOf(message(client, 7, escape)), "sandboxBadText");
  // U+202E turns the direction of what follows, so these letters would show as "warning" although
  // they are stored backwards.
  EXPECT_EQ(refusalOf(client.send([](auto& request) {
              request.mutable_unionannouncecommand()->set_announce("\u202egninraw");
            })),
            "sandboxBadText");
  // The team's own id and info go back unchanged, which leaves the skill set's name as the new
  // part of the request.
  const pb::UserTeam team = player().teams(0);
  ComposeSkillSet named;
  // The name travels inside the encoded skill set, so the handler can check it only after decoding
  // that string.
  named.name = "shit";
  EXPECT_EQ(refusalOf(client.send([&](auto& request) {
              auto& update = *request.mutable_updateteamcommand();
              update.set_id(team.id());
              update.set_teaminfo(team.teaminfo());
              update.add_teamengine()->set_composeskill(encodeComposeSkill(named));
            })),
            "sensitiveWords");
  EXPECT_EQ(refusalOf(client.send(
                [](auto& request) { request.mutable_changeusernamecommand()->set_newname("\u2800"); })),
            "sandboxBadName");

  // A bad word does not refuse a post: the reply already holds the starred text. The five letters
  // become three stars, so the stars do not tell the word's length.
  const auto starred = post("you bitch");
  ASSERT_EQ(errorOf(starred), 0);
  EXPECT_EQ(starred.messageboardcommand().messageboard().content(), "you ***");
}

TEST_F(TextsTest, AUnionNameIsTakenByAnyNameThatShowsAlike) {
  start();
  // A new player has not come as far as unions, so both founders are moved to the place in the
  // campaign that opens them. value() throws if the data has no such place.
  const CampaignProgress unions = unlockPlace(data, unlock::kUnion).value();
  server.setProgress("guest", unions.stage, unions.order);
  // Far more than the 500 that founding costs, so that the name alone decides.
  own("1002", 5000);
  const auto found = [&](const std::string& name) {
    return client.send([&](auto& request) {
      request.mutable_createunioncommand()->set_name(name);
      request.mutable_createunioncommand()->set_icon("101");
    });
  };
  EXPECT_EQ(refusalOf(found("屋顶花园 ")), "sandboxUnionNameTaken") << "a bot's union";
  // These are the full-width letters OWLS. Founding succeeds, and from here on the name blocks its
  // other spellings.
  EXPECT_EQ(refusalOf(found("\uff2f\uff37\uff2c\uff33")), "");
  // The first player now belongs to a union and would be refused for that, so a second one has to
  // try the names.
  Client other{server, "other"};
  other.registerAs("Other");
  server.give("other", ItemId("1002"), 5000);
  server.setProgress("other", unions.stage, unions.order);
  for (const char* alike : {"owls", "Owls", " OWLS"}) {
    SCOPED_TRACE(alike);
    EXPECT_EQ(refusalOf(other.send([&](auto& request) {
                request.mutable_createunioncommand()->set_name(alike);
                request.mutable_createunioncommand()->set_icon("101");
              })),
              "sandboxUnionNameTaken");
  }
}

TEST_F(TextsTest, FloodsOfTextLeaveTheBoardAndAMailboxSmall) {
  start();
  // 8 MiB in one field, far beyond any limit on characters.
  const std::string huge(8 << 20, 'a');
  EXPECT_EQ(refusalOf(post(huge)), "sandboxTooLong");
  Client other{server, "other"};
  const int64_t otherId = other.registerAs("Other").userinfocommand().user().id();
  EXPECT_EQ(refusalOf(message(client, otherId, huge)), "sandboxTooLong");

  // The most that the fields let through, again and again.
  // What earlier files may hold of such floods goes with the next post and the next mail.
  edit([&](Context& context) {
    for (int i = 0; i < 3; ++i) {
      auto& old = *context.shared<state::Boards>().add_posts();
      old.set_id(1000 + i);
      old.set_type(1);
      old.set_content(std::string(1 << 20, 'a'));
    }
    // The board is shared by all players, but a mailbox belongs to one, so the old mail has to be
    // planted in the recipient's own state.
    Context recipient = context.other(otherId);
    for (int i = 0; i < 3; ++i) {
      pb::Mail& old = *recipient.state<state::Mailbox>().add_mail();
      old.set_id(1000 + i);
      old.set_content(std::string(1 << 20, 'a'));
    }
  });
  // 150 characters of three bytes each, 450 bytes: the most characters that a post may have, in a
  // script that takes more room than ASCII.
  const std::string longest = repeated("破", 150);
  const int64_t target = post(longest).messageboardcommand().messageboard().id();
  pb::ResponseCommand last;
  for (int i = 0; i < 100; ++i) last = reply(target, longest);
  ASSERT_EQ(errorOf(message(client, otherId, repeated("破", 99))), 0);

  // Owner 0 holds the shared state. Each planted post has 1 MiB of content, so a single one left
  // over would already break this bound; the mailbox below has a quarter of that.
  EXPECT_LE(storedBytes(0, state::Boards::descriptor()->full_name()), 1u << 20);
  EXPECT_LE(storedBytes(otherId, state::Mailbox::descriptor()->full_name()), 256u << 10);
  ASSERT_EQ(errorOf(last), 0);
  const pb::MessageBoard& shown = last.messageboardcommand().messageboard();
  ASSERT_EQ(shown.id(), target);
  // Of 101 replies the post shows 30. The last has number 101, so dropping old ones does not
  // renumber the rest, and replycount still counts those that are gone.
  EXPECT_EQ(shown.msg_size(), 30);
  EXPECT_EQ(shown.msg(29).id(), 101) << "the bot's answer and a hundred replies; the kept keep their numbers";
  EXPECT_EQ(shown.replycount(), 101);
}

TEST_F(TextsTest, TheRedDotsReadNeitherTheBoardNorTheMailbox) {
  start();
  // The post has to come before the damage below, since the bot's answer to it is what lights one
  // of the dots.
  const int64_t mine = post("hello").messageboardcommand().messageboard().id();
  const int64_t id = player().user().id();
  edit([&](Context& context) {
    // Each 0xff byte announces another byte of the same varint, so the value ends in the middle of
    // a field tag and cannot be parsed. A refresh that read either entry would meet that.
    context.store.write(0, state::Boards::descriptor()->full_name(), "\xff\xff\xff");
    context.store.write(id, state::Mailbox::descriptor()->full_name(), "\xff\xff\xff");
  });
  EXPECT_EQ(errorOf(client.refresh()), 0);
  const state::Player after = player();
  EXPECT_THAT(after.notices(), testing::IsSupersetOf({1, 7}))
      << "the daily mail is unread; the bot has answered";
  // at() on a missing key of a protobuf map ends the process, so the key is asserted first.
  ASSERT_TRUE(after.notice_ids().contains(7));
  EXPECT_THAT(after.notice_ids().at(7).id(), testing::ElementsAre(mine));
}

}  // namespace
}  // namespace dw::sandbox
