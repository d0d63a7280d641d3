#include "sandbox/Society.h"

#include "core/Strings.h"
#include "properties/world/UnionJobs.h"

namespace dw::sandbox {
namespace {

void joinUnion(Context& context, const std::string& unionId, int unionJob) {
  state::Union& joined = (*context.shared<state::Unions>().mutable_by_id())[unionId];
  joined.add_members(context.id);
  context.user.set_unionid(unionId);
  context.user.set_unionname(joined.name());
  context.user.set_unionjob(unionJob);
}

}  // namespace

void befriend(Context& one, Context& other) {
  one.state<state::Friends>().mutable_may_ask_at()->insert({other.id, 0});
  other.state<state::Friends>().mutable_may_ask_at()->insert({one.id, 0});
}

state::Union* unionOf(Context& context) {
  auto& unions = *context.shared<state::Unions>().mutable_by_id();
  const auto found = unions.find(context.user.unionid());
  return found == unions.end() ? nullptr : &found->second;
}

void leaveUnion(Context& context) {
  auto& members = *need(unionOf(context)).mutable_members();
  members.erase(std::ranges::find(members, context.id));
  context.user.set_unionid("");
  context.user.set_unionname("");
  context.user.set_unionjob(job::kMember);
}

void giveCompany(Context& veteran) {
  for (const int64_t id : {16, 45, 60, 75}) {
    Context bot = veteran.other(id);
    befriend(veteran, bot);
  }

  const std::string unionId = std::to_string(veteran.id);
  (*veteran.shared<state::Unions>().mutable_by_id())[unionId].set_name(MY_STRING("sandboxUnionName"));
  joinUnion(veteran, unionId, job::kLeader);
  for (const auto& [id, unionJob] : {std::pair{45, job::kDeputy},
                                     {60, job::kElite},
                                     {70, job::kMember},
                                     {75, job::kMember},
                                     {90, job::kMember}}) {
    Context bot = veteran.other(id);
    if (!unionOf(bot)) joinUnion(bot, unionId, unionJob);
  }
}

const TitleRow* titleOfBot(const GameData& data, int64_t botId) {
  int64_t holders = 0;
  for (const TitleRow& title : data.QX_TITLE) {
    holders += title.count;
    if (botId <= holders) return &title;
  }
  return nullptr;
}

}  // namespace dw::sandbox
