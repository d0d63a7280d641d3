/*
 * Plays the game client for the sandbox tests and turns its replies into values they can compare.
 * Each action fills in a request and passes through send(), which hands it serialized straight to
 * the server and keeps the session from the reply for the next one. errorOf(), refusalOf() and
 * lootOf() read a reply. The fixture's helpers work on the server's state instead, for the player
 * that start() adds.
 */
#include "tests/sandbox/Client.h"

#include <algorithm>
#include <vector>

#include "core/Strings.h"
#include "protocol/boards.proto.h"
#include "protocol/pvp_map.proto.h"
#include "sandbox/Context.h"
#include "sandbox/Mail.h"
#include "sandbox/state/fights.pb.h"

namespace dw::sandbox {
namespace {

// Whether `message` is `format` filled in, each mark standing for any text.
bool fills(std::string_view format, std::string_view message) {
  // Recursion eats one piece of the format at a time; an empty format fits only an empty rest.
  if (format.empty()) return message.empty();
  if (format.starts_with("%%")) return message.starts_with('%') && fills(format.substr(2), message.substr(1));
  // A mark runs to its first d, f or s, so "%lld" or "%.1f" goes as a whole.
  if (const size_t mark = format.find_first_of("dfs", 1);
      format[0] == '%' && mark != std::string_view::npos) {
    // Tries each length, as the text may contain what follows the mark. "%d/%d" on "3/5" fails
    // with nothing taken, then fits with "3".
    for (size_t taken = 0; taken <= message.size(); ++taken) {
      if (fills(format.substr(mark + 1), message.substr(taken))) return true;
    }
    return false;
  }
  return !message.empty() && message[0] == format[0] && fills(format.substr(1), message.substr(1));
}

}  // namespace

Client::Client(Server& server, const std::string& guest) : server_(server) {
  head.set_account(guest);
}

pb::ResponseCommand Client::post(const std::string& text, int64_t type) {
  return send([&](auto& request) {
    request.mutable_createmessageboardcommand()->set_type(type);
    request.mutable_createmessageboardcommand()->set_message(text);
  });
}

pb::ResponseCommand Client::reply(int64_t post, const std::string& text) {
  return send([&](auto& request) {
    request.mutable_replymessagecommand()->set_type(1);
    request.mutable_replymessagecommand()->set_id(std::to_string(post));
    request.mutable_replymessagecommand()->set_message(text);
  });
}

pb::ResponseCommand Client::letter(int64_t to, const std::string& text) {
  return send([&](auto& request) {
    request.mutable_sendmailcommand()->set_touserid(to);
    request.mutable_sendmailcommand()->set_type(mail::kMessage);
    request.mutable_sendmailcommand()->set_content(text);
  });
}

pb::ResponseCommand Client::shareBattle(const std::string& unionId, size_t bytes) {
  server_.edit(head.account(), [&](Context& context) {
    context.user.set_unionid(unionId);
    auto& records = *context.state<state::Fights>().mutable_records();
    // Later calls find the record there and only replace its data.
    if (records.empty()) {
      auto& record = *records.Add();
      record.set_id(1);
      record.set_fightinfo(R"({"player":["none",[]],"enemy":["none",[]]})");
    }
    // The two brackets count too: 10 bytes means 8 spaces, and the check keeps the unsigned
    // difference from wrapping below 2.
    records.Mutable(0)->set_fightdata("[" + std::string(bytes > 2 ? bytes - 2 : 0, ' ') + "]");
  });
  return send([](auto& request) {
    request.mutable_createmessageboardcommand()->set_type(2);
    request.mutable_createmessageboardcommand()->set_fightid(1);
  });
}

pb::ResponseCommand Client::send(const Fill& fill) {
  pb::RequestCommand request;
  *request.mutable_head() = head;
  // Comes after the head, so a test can change that too.
  fill(request);
  const Reply answer = server_.handle({std::string(kGamePath), {}, request.SerializeAsString(), address});
  pb::ResponseCommand reply;
  // EXPECT, since ASSERT returns without a value and cannot stand in a function that has one to
  // return.
  EXPECT_EQ(answer.status, 200);
  EXPECT_TRUE(reply.ParseFromString(answer.body) && reply.has_head());
  if (const pb::UserInfo& user = reply.userinfocommand().user(); user.has_session()) {
    head.set_session(user.session());
    head.set_userid(user.id());
  }
  return reply;
}

pb::ResponseCommand Client::login() {
  return send([](auto& request) { request.mutable_logincommand(); });
}

pb::ResponseCommand Client::registerAs(const std::string& name, const std::string& talent) {
  return send([&](auto& request) {
    request.mutable_registercommand()->set_username(name);
    request.mutable_registercommand()->set_heroid(talent);
  });
}

pb::ResponseCommand Client::refresh() {
  return send([](auto&) {});
}

int64_t errorOf(const pb::ResponseCommand& reply) {
  return reply.errorcommand().code();
}

std::string refusalOf(const pb::ResponseCommand& reply) {
  if (!reply.has_errorcommand()) return "";
  if (errorOf(reply) != kRefused) return "error " + std::to_string(errorOf(reply));
  const std::string& message = reply.errorcommand().message();
  // The most literal text that reads so: "%s不足" rather than "%s%s".
  std::vector<std::string> keys;
  size_t best = 0;
  for (const auto& entry : stringStore().entries()) {
    std::string_view key = entry.first;
    const std::string* text = stringStore().find(key);
    if (!key.starts_with("loc_") || !text || !fills(*text, message)) continue;
    // An exact text beats every pattern. Otherwise the bytes that are not percent signs count:
    // "%s不足" has 7 in UTF-8, "%s%s" has 2.
    const size_t literal =
        *text == message ? std::string::npos : text->size() - std::ranges::count(*text, '%');
    // Equal scores are all kept, so an ambiguous message names each key that fits.
    if (literal < best) continue;
    if (literal > best) keys.clear();
    best = literal;
    keys.emplace_back(key.substr(4));
  }
  // Among equals, the sandbox's own keys win over the others.
  if (std::ranges::any_of(keys, [](const std::string& key) { return key.starts_with("sandbox"); })) {
    std::erase_if(keys, [](const std::string& key) { return !key.starts_with("sandbox"); });
  }
  if (keys.empty()) return "no key reads \"" + message + "\"";
  // Sorted, so the result does not depend on the order of the store.
  std::ranges::sort(keys);
  std::string all = keys[0];
  for (size_t i = 1; i < keys.size(); ++i) all += " or " + keys[i];
  return all;
}

int64_t lootOf(const pb::RewardCommand& reward, std::string_view item) {
  int64_t count = 0;
  // Adds up, so an item that comes in several entries is counted whole.
  for (const pb::RewardInfo& loot : reward.loot()) count += loot.itemid() == item ? loot.count() : 0;
  return count;
}

pb::ResponseCommand SandboxTest::start(Preset preset) {
  server.addPlayer("guest", preset);
  return client.login();
}

const Store& SandboxTest::store() {
  const Store* found = nullptr;
  edit([&](Context& context) { found = &context.store; });
  return *found;
}

// A copy, so it does not follow later requests; call again for the new state.
state::Player SandboxTest::player() {
  state::Player copy;
  edit([&](Context& context) { copy = context.player; });
  return copy;
}

std::vector<std::string> SandboxTest::mailTexts() {
  std::vector<std::string> texts;
  edit([&](Context& context) {
    for (const pb::Mail& mail : context.state<state::Mailbox>().mail()) texts.push_back(mail.content());
  });
  return texts;
}

int64_t SandboxTest::owns(std::string_view item) {
  int64_t count = 0;
  edit([&](Context& context) { count = owned(context, ItemId(item)); });
  return count;
}

void SandboxTest::own(std::string_view item, int64_t count) {
  // Gives the difference, negative when the player has more: from 100 to 40 is -60.
  server.give("guest", ItemId(item), count - owns(item));
}

}  // namespace dw::sandbox
