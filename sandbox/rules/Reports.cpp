// What the client reports beside its other commands. Battles are decided there, so none of it can be checked.
#include "protocol/boards.proto.h"
#include "protocol/items.proto.h"
#include "protocol/ladder.proto.h"
#include "sandbox/Goods.h"
#include "sandbox/Input.h"
#include "sandbox/Population.h"
#include "sandbox/Progress.h"
#include "sandbox/Roster.h"
#include "sandbox/Rulebook.h"
#include "sandbox/state/fights.pb.h"

namespace dw::sandbox {
namespace {

constexpr int kKeptFights = 20;
// The bound keeps every list of records well inside what a client reads in one reply.
constexpr size_t kMaxKeptBytes = 4 << 20;
const ItemId kSkipTicket{"28002"};

void submitZhanli(Context& context, const pb::RequestSubmitZhanliCommand& command) {
  setPower(context, std::max<int64_t>(0, command.zhanli()));
}

// Month-card holders skip without a ticket and report one all the same, so this never refuses.
void useMaterial(Context& context, const pb::RequestUseMaterialCommand& command) {
  for (const pb::RewardInfo& cost : command.cost()) {
    if (kSkipTicket == cost.itemid() && cost.count() > 0) add(context, kSkipTicket, -cost.count());
  }
}

void greenhand(Context& context, const pb::RequestGreenhandCommand& command) {
  if (command.has_failed()) context.user.set_failed(std::clamp<int64_t>(command.failed(), 0, kTaughtDefeats));
}

size_t bytesOf(const pb::FightInfo& record) {
  return record.fightinfo().size() + record.fightdata().size();
}

void fightInfo(Context& context, const pb::RequestFightInfoCommand& command) {
  const pb::FightInfo& posted = command.info();
  require(isReadableFight(context.data, posted.fightinfo(), posted.fightdata()), "sandboxBadRecord");
  auto& fights = context.state<state::Fights>();
  fights.set_last_id(fights.last_id() + 1);
  pb::FightInfo& record = *fights.add_records();
  record.set_id(fights.last_id());
  record.set_time(context.now);
  record.set_fightinfo(command.info().fightinfo());
  record.set_fightdata(command.info().fightdata());
  if (playerExists(context, command.info().id())) {
    *record.mutable_enemy() = publicProfile(context.other(command.info().id()));
  }
  size_t kept = 0;
  for (const pb::FightInfo& record : fights.records()) kept += bytesOf(record);
  while (fights.records_size() > kKeptFights || kept > kMaxKeptBytes) {
    kept -= bytesOf(fights.records(0));
    fights.mutable_records()->DeleteSubrange(0, 1);
  }
}

void getFightInfo(Context& context, const pb::RequestGetFightInfoCommand&) {
  const auto& records = context.state<state::Fights>().records();
  context.reply.mutable_fightinfocommand()->mutable_info()->Add(records.rbegin(), records.rend());
}

}  // namespace

void addReportsRules(Rulebook& rules) {
  rules.on(submitZhanli);
  rules.on(useMaterial);
  rules.on(greenhand);
  rules.on(fightInfo);
  rules.on(getFightInfo);
}

}  // namespace dw::sandbox
