/*
 * Runs the unions: listing, applying, founding, ranks, leaving and the fights against union
 * bosses. Handlers find the asker's union through `ownUnion`, which refuses a player without one,
 * and reach other players by opening a context for them. `tendUnion` brings a union up to date and
 * runs in upkeep as well as before details are shown or a boss is fought. Several handlers end in
 * `sendUnionInfo`, so the reply shows the union after the change.
 */
#include <fmt/format.h>

#include <algorithm>

#include "core/Calendar.h"
#include "core/Format.h"
#include "core/Strings.h"
#include "properties/GameData.h"
#include "properties/world/CampaignTables.h"
#include "properties/world/UnionEmblems.h"
#include "properties/world/UnionJobs.h"
#include "protocol/header.proto.h"
#include "protocol/unions.proto.h"
#include "sandbox/Goods.h"
#include "sandbox/Input.h"
#include "sandbox/Population.h"
#include "sandbox/Roster.h"
#include "sandbox/Rulebook.h"
#include "sandbox/Society.h"
#include "sandbox/UnionBosses.h"

namespace dw::sandbox {
namespace {

constexpr int64_t kFoundingPrice = 500;
constexpr int64_t kLeftCode = 1022;
// The lowest job that may answer applications; `replyUnion` compares with `>=`, so the order of
// the job values matters.
constexpr int64_t kOfficer = job::kElite;

std::string flatRecord(const google::protobuf::Map<std::string, int64_t>& counts) {
  // A protobuf map has no fixed order, so the entries are sorted to give equal counts equal text.
  // Keys sort as text, with 10 before 2. Counts of 3 for 1 and 5 for 2 become {"1":3,"2":5}, and
  // an empty map becomes {}.
  std::map<std::string, int64_t> sorted(counts.begin(), counts.end());
  std::vector<std::string> pairs;
  for (const auto& [key, count] : sorted) pairs.push_back(fmt::format("\"{}\":{}", key, count));
  return fmt::format("{{{}}}", fmt::join(pairs, ","));
}

/// What the union list shows of a union.
void describeBriefly(Context& context, const std::string& unionId, state::Union& joined, pb::Union& shown) {
  shown.set_id(unionId);
  shown.set_name(joined.name());
  shown.set_icon(joined.icon());
  shown.set_level(joined.level());
  shown.set_zhanli(unionPower(context, joined));
  shown.set_count(memberCount(joined));
  shown.set_maxcount(memberLimit(context, joined));
}

void sendUnionInfo(Context& context) {
  const std::string unionId = context.user.unionid();
  // The union is tended before it is looked up, so the pointer below is taken afterwards and the
  // reply shows the present state.
  tendUnion(context, unionId);
  state::Union* joined = unionOf(context);
  // A player without a union gets no union info and no error here, unlike in handlers that go
  // through `ownUnion`.
  if (!joined) return;
  pb::Union& shown = *context.reply.mutable_unioninfocommand()->mutable_union_();
  describeBriefly(context, unionId, *joined, shown);
  shown.set_exp(joined->exp());
  shown.set_announce(joined->announce());
  shown.set_maxzhanli(joined->max_zhanli());
  for (const int64_t member : joined->members()) {
    *shown.add_members() =
        member == context.id ? publicProfile(context) : publicProfile(context.other(member));
  }
  for (const state::Application& application : joined->applications()) {
    pb::UnionApply& apply = *shown.add_applies();
    apply.set_id(std::to_string(application.user()));
    *apply.mutable_user() = publicProfile(context.other(application.user()));
    // The time of application is kept in seconds and sent in milliseconds.
    apply.set_timestamp(application.at() * 1000);
  }
  google::protobuf::Map<std::string, int64_t> fights;
  for (const state::UnionBoss& opening : joined->bosses()) {
    *shown.add_unionboss() = describeBoss(context, opening);
    // Adds up the fights of all members for each boss: 3 by one member and 2 by another are sent
    // as 5.
    for (const auto& [member, count] : opening.fights()) fights[opening.boss_id()] += count;
  }
  shown.set_killmonsterrecord(flatRecord(joined->kills()));
  shown.set_costrecord(flatRecord(joined->spent()));
  shown.set_bossrecord(flatRecord(fights));
  sendOwnBossCounts(context, *joined);
}

state::Union& ownUnion(Context& context) {
  return need(unionOf(context), "joinunion");
}

Context fellowMember(Context& context, int64_t id) {
  // The id comes from the request, so membership in the asker's own union is checked before the
  // other player's context is opened.
  require(std::ranges::count(ownUnion(context).members(), id) > 0, "sandboxNotAMember");
  return context.other(id);
}

void unionList(Context& context, const pb::RequestUnionListCommand&) {
  unionById(context, "");  // the bots' unions, at the first look
  auto& list = *context.reply.mutable_unionlistcommand();
  for (auto& [unionId, joined] : allUnions(context)) {
    tendUnion(context, unionId);
    pb::Union& shown = *list.add_union_();
    describeBriefly(context, unionId, joined, shown);
    shown.set_isapply(std::ranges::count(joined.applications(), context.id, &state::Application::user) > 0);
  }
}

void applyUnion(Context& context, const pb::RequestApplyUnionCommand& command) {
  require(!unionOf(context), "sandboxInUnion");
  state::Union& wanted = need(unionById(context, command.unionid()), "nounion");
  // One application per union is allowed, but a player may apply to several. Whether there is room
  // is checked when the application is answered.
  require(std::ranges::count(wanted.applications(), context.id, &state::Application::user) == 0,
          "sandboxAppliedAlready");
  state::Application& application = *wanted.add_applications();
  application.set_user(context.id);
  application.set_at(context.now);
}

void replyUnion(Context& context, const pb::RequestReplyUnionCommand& command) {
  state::Union& joined = ownUnion(context);
  require(context.user.unionjob() >= kOfficer, "sandboxNotYourRank");
  auto& applications = *joined.mutable_applications();
  const auto found = std::ranges::find(applications, command.id(), &state::Application::user);
  require(found != applications.end(), "sandboxNoSuchApplication");
  // The application goes whether it is accepted or turned down; without `receive` that is all that
  // happens.
  applications.erase(found);
  if (command.receive()) {
    // Room in the union and the applicant's freedom are tested at this point because either may
    // have changed since the application was made.
    require(memberCount(joined) < memberLimit(context, joined), "sandboxUnionFull");
    Context applicant = context.other(command.id());
    require(!unionOf(applicant), "sandboxJoinedElsewhere");
    // The applicant's context is passed, not the officer's, as it is the applicant who joins.
    joinUnion(applicant, context.user.unionid(), job::kMember);
  }
  sendUnionInfo(context);
}

void createUnion(Context& context, const pb::RequestCreateUnionCommand& command) {
  require(!unionOf(context), "sandboxInUnion");
  const int64_t icon = requireId(command.icon());
  require(isOfferedEmblem(icon), "sandboxBadRequest");
  require(!command.name().empty(), "InputUnionName");
  const std::string name = requireText(context.data, command.name(), kUnionName);
  const std::string key = nameKey(name);
  // The bots' unions must exist before names are compared, or a name of theirs could still be
  // taken.
  unionById(context, "");
  for (const auto& [unionId, other] : allUnions(context))
    require(nameKey(other.name()) != key, "sandboxUnionNameTaken");
  // Payment comes after the checks on the emblem and the name, so a refused name costs nothing.
  charge(context, {kDiamonds, kFoundingPrice});
  foundUnion(context, name, icon);
}

void unionInfo(Context& context, const pb::RequestUnionInfoCommand&) {
  sendUnionInfo(context);
}

void unionAnnounce(Context& context, const pb::RequestUnionAnnounceCommand& command) {
  state::Union& joined = ownUnion(context);
  require(context.user.unionjob() == job::kLeader, "sandboxNotYourRank");
  joined.set_announce(requireText(context.data, command.announce(), kUnionNotice));
  sendUnionInfo(context);
}

void handleUnionMember(Context& context, const pb::RequestHandleUnionMemberCommand& command) {
  Context member = fellowMember(context, command.id());
  require(member.id != context.id, "sandboxNotYourself");
  require(job::mayAssign(context.user.unionjob(), member.user.unionjob()), "sandboxNotYourRank");
  require(std::ranges::count(job::kAll, command.job()) > 0, "sandboxBadRequest");
  member.user.set_unionjob(command.job());
  // Handing over the leadership makes the former leader a plain member in the same step, so the
  // union does not end up with two leaders.
  if (command.job() == job::kLeader) context.user.set_unionjob(job::kMember);
}

void quitUnion(Context& context, const pb::RequestQuitUnionCommand& command) {
  ownUnion(context);
  // Without an id the player leaves; with one, the player expels somebody else, which needs the
  // rank for it. Naming oneself is refused.
  if (!command.has_id()) {
    leaveUnion(context);
    context.reply.mutable_messagecommand()->set_code(kLeftCode);
    return;
  }
  Context member = fellowMember(context, command.id());
  require(member.id != context.id, "sandboxNotYourself");
  require(job::mayExpel(context.user.unionjob(), member.user.unionjob()), "sandboxNotYourRank");
  leaveUnion(member);
}

void unionBossFight(Context& context, const pb::RequestUnionBossFightCommand& command) {
  tendUnion(context, context.user.unionid());
  state::Union& joined = ownUnion(context);
  const GuildBossRow& boss = need(context.data.QX_GUILDBOSS.find(command.bossid()));
  state::UnionBoss& opening = need(openingOf(joined, boss.id), "sandboxBossNotOpen");
  require(isOpen(opening, context.now), "sandboxBossNotOpen");
  require(countIn(opening.fights(), context.id) < boss.count, "sandboxNoFightsLeft");
  // A negative `hp` counts as no damage.
  const int64_t damage = std::max<int64_t>(command.hp(), 0);
  // The request's percentage is used only for a boss of another type than `UnionPower`, and only
  // if it was sent. In the other cases the share is worked out from the damage.
  const int64_t share = boss.type == BossOpening::UnionPower || !command.has_percent()
                            ? shareOfPool(context.data, boss.id, damage)
                            : command.percent();
  // The fight is recorded before ranks are paid and the boss is described, so both take it into
  // account. The loot is granted for the fight itself, whatever the damage.
  recordBossFight(context, joined, opening, context.id, damage, share);
  payRanks(context, opening);
  for (const WeightedItem& loot : boss.lootlist) grant(context, loot.itemid, loot.count);
  *context.reply.mutable_unionbosscommand()->add_unionboss() = describeBoss(context, opening);
  sendOwnBossCounts(context, joined);
}

// Whatever a member asks, the union has caught up first.
// An applicant learns the answer with any request.
void tendOwnUnion(Context& context) {
  if (!context.user.unionid().empty()) return tendUnion(context, context.user.unionid());
  // The ids are copied out first, so no union is tended while the loop is still walking through
  // them.
  std::vector<std::string> applied;
  for (const auto& [unionId, other] : allUnions(context)) {
    if (std::ranges::count(other.applications(), context.id, &state::Application::user) > 0)
      applied.push_back(unionId);
  }
  for (const std::string& unionId : applied) tendUnion(context, unionId);
}

void sendUnionLevel(Context& context) {
  if (unionOf(context)) sendUnionInfo(context);
}

}  // namespace

void addUnionsRules(Rulebook& rules) {
  rules.on(unionList);
  // From here on the handlers need the union unlock; the list above can be asked for without it.
  rules.on(applyUnion, unlock::kUnion);
  rules.on(replyUnion, unlock::kUnion);
  rules.on(createUnion, unlock::kUnion);
  rules.on(unionInfo, unlock::kUnion);
  rules.on(unionAnnounce, unlock::kUnion);
  rules.on(handleUnionMember, unlock::kUnion);
  rules.on(quitUnion, unlock::kUnion);
  rules.on(unionBossFight, unlock::kUnion);
  rules.onUpkeep.push_back(tendOwnUnion);
  rules.onLogin.push_back(sendUnionLevel);
}

}  // namespace dw::sandbox
