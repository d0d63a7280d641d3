/*
 * Moves the player through the stages and settles the events met there, which come from two
 * sources: the fixed chain of the current stage and a bag that fills with time. Upkeep adds the
 * bag events that are due, a level start selects or unlocks a stage, and an event result goes to
 * the chain or the bag by its order number. Both paths check the played event and pay through the
 * same function; then the chain advances by one step or the bag entry is removed.
 */
#include "core/Format.h"
#include "properties/units/Growth.h"
#include "sandbox/Draw.h"
#include "sandbox/Goods.h"
#include "sandbox/Progress.h"
#include "sandbox/Rulebook.h"
#include "sandbox/rules/Payment.h"
#include "sandbox/state/idle.pb.h"

namespace dw::sandbox {
namespace {

void addRandomEvent(Context& context) {
  const int stage = idleStage(context).order;
  std::vector<PoolEvent> pool;
  // Area 0 is open to every stage. A stage without an area of its own gives 0 again, which lists
  // those events twice and leaves their odds against each other unchanged.
  for (const int area : {0, getAreaByDaguan(context.data, stage).value_or(0)}) {
    std::ranges::copy_if(
        context.data.QX_EVENT2.at(std::to_string(area)).event, std::back_inserter(pool),
        [stage](const PoolEvent& entry) { return parseInteger(entry.daguan).value_or(0) <= stage; });
  }
  auto& series = context.state<state::EventSeries>();
  pb::Event& event = *context.player.add_events();
  // The counter only rises, so an order is not used again after its event leaves the bag, and
  // eventResult can tell a bag event by its order alone.
  event.set_order(kFirstBagOrder + series.granted());
  event.set_eventid(draw(context.random, pool).eventid.str());
  event.set_daguan(stage);
  series.set_granted(series.granted() + 1);
}

void fillBag(Context& context) {
  pb::UserLevel& level = *context.player.mutable_level();
  if (level.eventtime() > context.now) return;
  // The event due at `eventtime` itself adds the 1: two and a half periods late gives 2 + 1 = 3
  // events, and the next falls half a period from now.
  const int64_t due = (context.now - level.eventtime()) / kSecondsPerBagEvent + 1;
  for (int64_t i = 0; i < due && context.player.events_size() < kEventBagSize; ++i) addRandomEvent(context);
  // Time moves on by all the due events, even those that a full bag had no room for; they are lost
  // and not owed later.
  level.set_eventtime(level.eventtime() + due * kSecondsPerBagEvent);
}

void enterStage(Context& context, int stage) {
  const CampaignProgress progress = progressOf(context);
  require(context.data.QX_DAGUAN.contains(stage) && stage <= progress.stage + 1, "sandboxStageLocked");
  if (stage > progress.stage) {
    // Only the step to a new stage needs the finished chain and the fight level; stages already
    // reached can be chosen freely.
    require(progress.order >= chainLength(context.data, progress.stage), "sandboxStageLocked");
    require(context.user.merlevel() >= fightLevelNeeded(context.data, stage), "sandboxFightLevelTooLow");
    reach(context, {stage, 0});
  }
  context.player.mutable_level()->set_lootdaguan(stage);
}

void levelStart(Context& context, const pb::RequestLevelStartCommand& command) {
  if (command.has_id()) enterStage(context, asKey(command.id()));
  context.resend({Section::User, Section::Level, Section::Events});
}

bool leadsTo(const GameData& data, const EventId& from, const EventId& to, std::set<EventId>& seen) {
  if (from == to) return true;
  // Dialogues may lead back to one another; an event seen before ends its branch, which keeps the
  // recursion finite.
  if (!seen.insert(from).second) return false;
  return std::ranges::any_of(data.QX_EVENT.at(from).question, [&](const EventAnswer& answer) {
    return leadsTo(data, answer.eventid, to, seen);
  });
}

/// The battle or exchange that was played: the event itself, or the one that its dialogue led to.
const EventInfo& playedEvent(const GameData& data, const EventId& first, const EventId& final) {
  const EventInfo& event = need(data.QX_EVENT.find(final.empty() ? first : final), "sandboxNoSuchEvent");
  std::set<EventId> seen;
  require(event.type != EventType::Dialogue && leadsTo(data, first, event.id, seen), "sandboxBadRequest");
  return event;
}

void payOut(Context& context, const EventInfo& event, const StageRow& stage) {
  if (event.type == EventType::Exchange && event.cost) charge(context, *event.cost);
  for (const ItemId& card : startingCards(context.data, TalentId(context.user.firstgetheroid()), event.id)) {
    grant(context, card, 1);
  }
  // The client calls an event's own loot sure, so its weights are not rolled.
  for (const EventLoot& loot : event.lootlist) grant(context, loot.itemid, loot.count);
  context.count(target::kEvents);
  if (event.type != EventType::Battle) return;

  for (const StageLoot& loot : stage.lootlist) {
    const bool drops =
        !loot.weight || (event.lootlist.empty() && context.random.chance(*loot.weight / 100.0));
    if (drops) grant(context, loot.itemid, loot.count);
  }
  grant(context, kTalentExp, boostedRate(stage.leader_exp_gain, talentExpBonus(context)));
  context.count(target::kBattlesToday);
}

void settleMainEvent(Context& context, const pb::RequestEventResultCommand& result) {
  const CampaignProgress next{progressOf(context).stage, progressOf(context).order + 1};
  const ChainEvent* event = findChainEvent(context.data, next.stage, next.order);
  // Only the very next order is accepted, so a result sent twice is refused once the first has
  // advanced the chain.
  require(event && result.order() == next.order, "sandboxNoSuchEvent");
  if (!result.ret()) return;
  payOut(context, playedEvent(context.data, event->eventid, EventId(result.finalid())),
         highestStage(context));
  reach(context, next);
}

void settleBagEvent(Context& context, const pb::RequestEventResultCommand& result) {
  auto& bag = *context.player.mutable_events();
  const auto event = std::ranges::find(bag, result.order(), &pb::Event::order);
  require(event != bag.end(), "sandboxNoSuchEvent");
  if (result.ret()) {
    // The stage stored with the event decides the loot, not the one that the player has reached
    // since.
    payOut(context, playedEvent(context.data, EventId(event->eventid()), EventId(result.finalid())),
           context.data.QX_DAGUAN.at(asKey(event->daguan())));
  }
  // A loss that carries neither turn nor team counts as giving up and removes the event unpaid;
  // any other loss leaves it in the bag for another try.
  const bool givenUp = !result.has_turn() && !result.has_teaminfo();
  if (result.ret() || givenUp) bag.erase(event);
}

void eventResult(Context& context, const pb::RequestEventResultCommand& result) {
  result.order() < kFirstBagOrder ? settleMainEvent(context, result) : settleBagEvent(context, result);
  context.resend({Section::User, Section::Level, Section::Events});
}

}  // namespace

void addCampaignRules(Rulebook& rules) {
  rules.onUpkeep.push_back(fillBag);
  rules.on(levelStart);
  rules.on(eventResult);
}

}  // namespace dw::sandbox
