#include "properties/world/UnionJobs.h"
#include "protocol/unions.proto.h"
#include "sandbox/Roster.h"
#include "sandbox/Rulebook.h"
#include "sandbox/Society.h"

namespace dw::sandbox {
namespace {

void unionInfo(Context& context, const pb::RequestUnionInfoCommand&) {
  const state::Union* own = unionOf(context);
  if (!own) return;
  pb::Union& info = *context.reply.mutable_unioninfocommand()->mutable_union_();
  info.set_id(context.user.unionid());
  info.set_name(own->name());
  info.set_level(context.ledger.union_level());
  info.set_count(own->members_size());
  info.set_maxcount(context.data.QX_UNIONEXP.at(asKey(info.level())).unionsize);
  for (const int64_t id : own->members()) *info.add_members() = publicProfile(context.other(id));
}

Context fellowMember(Context& context, int64_t id) {
  require(std::ranges::count(need(unionOf(context), "joinunion").members(), id) > 0, "sandboxNotAMember");
  return context.other(id);
}

void handleUnionMember(Context& context, const pb::RequestHandleUnionMemberCommand& command) {
  Context member = fellowMember(context, command.id());
  require(job::mayAssign(context.user.unionjob(), member.user.unionjob()), "sandboxNotYourRank");
  require(std::ranges::count(job::kAll, command.job()) > 0, "sandboxBadRequest");
  member.user.set_unionjob(command.job());
  if (command.job() == job::kLeader) context.user.set_unionjob(job::kMember);
}

void quitUnion(Context& context, const pb::RequestQuitUnionCommand& command) {
  Context member = fellowMember(context, command.id());
  require(job::mayExpel(context.user.unionjob(), member.user.unionjob()), "sandboxNotYourRank");
  leaveUnion(member);
}

}  // namespace

void addUnionsRules(Rulebook& rules) {
  rules.on(unionInfo);
  rules.on(handleUnionMember);
  rules.on(quitUnion);
}

}  // namespace dw::sandbox
