#include "tests/sandbox/Client.h"

namespace dw::sandbox {

Client::Client(Server& server, const std::string& guest) : server_(server) {
  head.set_account(guest);
}

pb::ResponseCommand Client::send(const Fill& fill) {
  pb::RequestCommand request;
  *request.mutable_head() = head;
  fill(request);
  const Reply answer = server_.handle({std::string(kGamePath), {}, request.SerializeAsString()});
  pb::ResponseCommand reply;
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

int64_t lootOf(const pb::RewardCommand& reward, std::string_view item) {
  int64_t count = 0;
  for (const pb::RewardInfo& loot : reward.loot()) count += loot.itemid() == item ? loot.count() : 0;
  return count;
}

pb::ResponseCommand SandboxTest::start(Preset preset) {
  server.addPlayer("guest", preset);
  return client.login();
}

state::Player SandboxTest::player() {
  state::Player copy;
  edit([&](Context& context) { copy = context.player; });
  return copy;
}

int64_t SandboxTest::owns(std::string_view item) {
  int64_t count = 0;
  edit([&](Context& context) { count = owned(context, ItemId(item)); });
  return count;
}

void SandboxTest::own(std::string_view item, int64_t count) {
  server.give("guest", ItemId(item), count - owns(item));
}

}  // namespace dw::sandbox
