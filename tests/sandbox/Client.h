#pragma once

#include <fmt/format.h>
#include <gmock/gmock.h>

#include <functional>
#include <stdexcept>

#include "core/Calendar.h"
#include "core/Clock.h"
#include "protocol/account.proto.h"
#include "protocol/header.proto.h"
#include "protocol/items.proto.h"
#include "sandbox/Goods.h"
#include "sandbox/Server.h"
#include "sandbox/Store.h"
#include "tests/support/ShippedData.h"

namespace dw::sandbox {

/// The least of a client: it keeps the header of its requests, and nothing else.
class Client {
 public:
  using Fill = std::function<void(pb::RequestCommand&)>;

  Client(Server& server, const std::string& guest);

  pb::ResponseCommand send(const Fill& fill);
  pb::ResponseCommand login();
  pb::ResponseCommand registerAs(const std::string& name, const std::string& talent = "1");
  /// The reply to a request that changes nothing.
  pb::ResponseCommand refresh();
  /// A post on the public board (type 1) or the union's channel (2).
  pb::ResponseCommand post(const std::string& text, int64_t type = 1);
  pb::ResponseCommand reply(int64_t post, const std::string& text);
  pb::ResponseCommand letter(int64_t to, const std::string& text);
  /// Shares a readable battle of its own with the channel of `unionId`, which its record then names; its
  /// steps padded to `bytes`.
  pb::ResponseCommand shareBattle(const std::string& unionId, size_t bytes = 0);

  pb::HeadInfo head;
  /// Where its requests come from; none, as inside the process, at first.
  std::string address;

 private:
  Server& server_;
};

/// The item `at` of a list in a reply or a record. Past the list's end it throws, which fails the test that
/// asks, where reading there would crash every test after it.
template <class Item>
const Item& nth(const google::protobuf::RepeatedPtrField<Item>& list, int at) {
  if (at < 0 || at >= list.size())
    throw std::out_of_range(fmt::format("no item {} in a list of {}", at, list.size()));
  return list.Get(at);
}

/// The error code of a reply; 0 when it has none.
int64_t errorOf(const pb::ResponseCommand& reply);
/// The key of res/strings whose text, in the test's language, is the refusal's message: "" for a reply
/// without an error, and "error N" for another error than a refusal. Where two keys give the same text, the
/// sandbox's own is taken; where that leaves several, it reads "a or b".
std::string refusalOf(const pb::ResponseCommand& reply);
/// How many of an item a reward lists.
int64_t lootOf(const pb::RewardCommand& reward, std::string_view item);

inline constexpr int64_t kRefused = static_cast<int64_t>(ErrorCode::Refused);

/// A sandbox in memory with one guest, who is logged in after `start`.
class SandboxTest : public testing::Test {
 protected:
  pb::ResponseCommand start(Preset preset = Preset::New);
  /// Works on the guest's stored state.
  void edit(const std::function<void(Context&)>& change) { server.edit("guest", change); }
  state::Player player();
  /// The texts of the guest's stored mailbox, oldest first.
  std::vector<std::string> mailTexts();
  int64_t owns(std::string_view item);
  /// Makes the guest own exactly that many.
  void own(std::string_view item, int64_t count);
  /// The server's store, to count what requests write. Found by an edit, which may write as edits do.
  const Store& store();

  const GameData& data = test::shippedData();
  ManualClock clock;
  std::string lastCode;
  Server server{data, clock, {.sendCode = [this](const auto&, const auto& code) { lastCode = code; }}};
  Client client{server, "guest"};
};

}  // namespace dw::sandbox
