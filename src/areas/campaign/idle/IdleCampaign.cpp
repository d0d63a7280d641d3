#include "areas/campaign/idle/IdleCampaign.h"

#include <limits>
#include <utility>

#include "common/Settings.h"
#include "core/Format.h"
#include "core/Strings.h"
#include "kit/rewards/Rewards.h"
#include "properties/GameData.h"
#include "properties/items/ItemInfo.h"
#include "properties/units/Growth.h"
#include "protocol/boards.proto.h"
#include "protocol/campaign.proto.h"
#include "protocol/envelope.proto.h"
#include "session/DeviceNote.h"
#include "session/Digest.h"
#include "session/Feedback.h"
#include "session/Session.h"
#include "session/models/CampaignState.h"
#include "session/replies/Wire.h"
#include "session/rules/Battles.h"
#include "shell/AppBase.h"
#include "shell/routes/BattleRoutes.h"
#include "shell/routes/GuideRoutes.h"

namespace dw {
namespace {

/// A fetch that brings no new due time is not repeated sooner.
constexpr int64_t kFetchGuardSeconds = 60;
constexpr double kExplorationSeconds = 5;
/// Taken out of a reward for a popup of its own.
const ItemId kLeaderExp{"1010"};

using note::Json;

}  // namespace

IdleCampaign::IdleCampaign(AppBase& app) : app_(app), session_(app.session()) {
  // The login has told where the squad stands, so the strip need not show stage 1 until its own fetch.
  takeProgress();
  // It has read the player whole, after a result whose reply an earlier login never heard.
  settleNoted();
  // So has a read after a result whose reply was lost, which may have taken an event from the bag too: the
  // bag is fetched again. Before the first fetch the strip offers no battle, and goes on waiting for it.
  session_.events.playerRead.connect(*this, [this] {
    if (record_.daguanevents.empty()) return;
    takeProgress();
    record_.daguanevents = parseDaguanEvent(app_.data(), record_.lootDaguan);
    changed.emit();
    if (std::exchange(bagInDoubt_, false)) getEvent();
    if (lost_) settleLost(*std::exchange(lost_, std::nullopt));
  });
}

bool IdleCampaign::asksForTour(const GameData& data, const Result& result) {
  return resultAsksForTour(data, result.stage, result.order, result.won, result.failedBefore);
}

CampaignStep IdleCampaign::step() const {
  return nextStep(app_.data(), record_, session_.myCommon._merlevel);
}

const EventRecord* IdleCampaign::nextMainEvent() const {
  if (resultsUnderWay_ > 0 || record_.unlockOrder >= std::ssize(record_.daguanevents)) return nullptr;
  return &record_.daguanevents[record_.unlockOrder];
}

void IdleCampaign::getEvent() {
  record_.eventTime = session_.getCurrentServerTime() + kFetchGuardSeconds;
  auto request = session_.netcmd.reset();
  request->mutable_levelstartcommand();
  session_.netcmd.postRequest(std::move(request), *this, {.gate = this, .kind = PostKind::Question},
                              onReply([this, guarded = record_.eventTime](const auto& reply) {
                                parselevelLootCommand(reply);
                                // A due time that has passed would fetch again on every round trip.
                                if (record_.eventTime < session_.getCurrentServerTime())
                                  record_.eventTime = guarded;
                                if (noted_ && applied(*noted_)) owed_ = noted_;
                                if (std::exchange(noted_, std::nullopt) && !owed_) note(std::nullopt);
                                if (!owed_) return;
                                note(std::nullopt);
                                const Result owed = *std::exchange(owed_, std::nullopt);
                                followResult(owed, gainedBy(owed));
                              }));
}

void IdleCampaign::update() {
  // No tap asked for it: while the player is unread, it waits for the read that the next tap starts.
  const bool due = session_.getCurrentServerTime() > record_.eventTime && !session_.netcmd.stale();
  if (due && !session_.netcmd.inFlight(*this) && std::ssize(record_.events) < kEventBagSize) getEvent();

  auto& exploringSince = session_.myCommon._preparetime;
  if (exploringSince && app_.clock().now() - *exploringSince > kExplorationSeconds) {
    exploringSince.reset();
    changed.emit();
  }
}

void IdleCampaign::hungUp(int stage) {
  auto request = session_.netcmd.reset();
  request->mutable_levelstartcommand()->set_id(stage);
  session_.netcmd.postRequest(std::move(request), *this, {},
                              onReply([this](const auto& reply) { parselevelLootCommand(reply); }));
}

void IdleCampaign::EventBattle(const EventVisit& visit) {
  const EventRecord& event = visit.event;
  const foe::Event enemy{event.eventid,
                         campaignBattleLevel(app_.data(), *event.info, event.daguan, event.order)};
  const auto report = guard([this, visit](const BattleOutcome& outcome) {
    lastTurns_ = outcome.turns;
    sendEventBattleResult(visit, outcome.won, outcome.fight.get());
  });
  battleStarted.emit();
  app_.open(route::Battle{.enemy = enemy, .is_main = true, .back = report});
}

void IdleCampaign::sendEventBattleResult(const EventVisit& visit, bool won, FightBase* fight) {
  const EventRecord& event = visit.reported();
  auto request = session_.netcmd.reset();
  auto& result = *request->mutable_eventresultcommand();
  result.set_order(event.order);
  result.set_ret(won);
  // These three tell a loss from a give-up.
  result.set_turn(lastTurns_);
  result.set_teaminfo("");
  result.set_fightinfo("");
  if (visit.opener) result.set_finalid(visit.event.eventid.str());
  if (fight) useSkilTicket(*request, *fight);
  const int failed = session_.myCommon._failed;
  if (!won && failed < kTaughtDefeats) request->mutable_greenhandcommand()->set_failed(failed + 1);

  const Result sent{event.daguan, event.order, won, failed, visit.event, holdingsOf(session_)};
  // A tour that only its reply asks for would be lost with the reply, a restart before the read included.
  const bool noted = asksForTour(app_.data(), sent);
  if (noted) note(sent);
  ++resultsUnderWay_;
  const auto lost = [this, sent, noted] {
    --resultsUnderWay_;
    if (!session_.netcmd.stale()) {
      // Dropped unsent by a read that shows the squad elsewhere.
      if (noted) note(std::nullopt);
      if (sent.won) session_.context.feedback.toast(MY_STRING("resultNotCounted"));
      return;
    }
    bagInDoubt_ = true;
    lost_ = sent;
  };
  const auto applies = [this, sent] { return stillApplies(sent); };
  session_.netcmd.postRequest(std::move(request), *this,
                              {.onFailure = lost, .kind = PostKind::Result, .stillApplies = applies},
                              onReply([this, sent, noted](const auto& reply) {
                                --resultsUnderWay_;
                                if (noted) note(std::nullopt);
                                if (sent.won && !reply.has_errorcommand()) takeFromBag(sent.order);
                                // First, because a tour looks at the bag and points at the strip's buttons.
                                parselevelLootCommand(reply);
                                if (!reply.has_errorcommand()) followResult(sent, MultiReward(reply));
                              }));
}

void IdleCampaign::followResult(const Result& result, const RewardList& gave) {
  if (result.won || !gave.loot.empty()) {
    showReward(app_, gave, guard([this, result] { showTour(app_, result.stage, result.order); }));
  } else if (result.failedBefore < kTaughtDefeats) {
    session_.myCommon._failed = result.failedBefore + 1;
    showTour(app_, 0, result.failedBefore + 1);
  }
  if (result.won && result.order < std::ssize(record_.daguanevents))
    session_.myCommon._preparetime = app_.clock().now();
}

RewardList IdleCampaign::gainedBy(const Result& result) const {
  const GameData& data = app_.data();
  // One noted before a restart was its stage's own, as far as the device knows.
  EventRecord event = result.played;
  for (const EventRecord& chained : parseDaguanEvent(data, result.stage)) {
    if (!event.info && chained.order == result.order) event = chained;
  }
  RewardList gave;
  if (!result.won || !isPlayable(data, event)) return gave;
  const auto given = [&](const ItemId& item) {
    const ItemKind kind = itemKind(data, item);
    return kind == ItemKind::Hero || kind == ItemKind::Equip || kind == ItemKind::Armor;
  };
  // The heroes and gear that it gave are new beside what was held; without that, its cards are known.
  if (result.held) {
    gave = gainedSince(session_, *result.held, {.stacks = false});
  } else {
    for (const ItemId& card :
         startingCards(data, TalentId(session_.myCommon._firstGetHeroId.str()), event.eventid))
      gave.loot.push_back({.itemid = card, .count = 1});
  }
  // Stacks in table order, each once.
  std::vector<Expected> stacks;
  const auto add = [&](const ItemId& item, int64_t count, bool sure) {
    if (item != kLeaderExp && !given(item)) expect(stacks, item, count, sure);
  };
  for (const EventLoot& loot : event.info->lootlist) add(loot.itemid, loot.count, true);
  if (event.is(EventType::Battle)) {
    const bool own = !event.info->lootlist.empty();
    for (const StageLoot& loot : data.QX_DAGUAN.at(event.daguan).lootlist) {
      if (!loot.weight || (!own && *loot.weight >= 100)) {
        add(loot.itemid, loot.count, true);
      } else if (!own) {
        add(loot.itemid, loot.count, false);
      }
    }
  }
  const RewardList counted = expectedSince(session_, result.held ? &*result.held : nullptr, stacks);
  // As the reply lists them: the cards first, then the stacks, then the gear.
  const auto pieces = std::ranges::stable_partition(
      gave.loot, [&](const RewardInfo& loot) { return itemKind(data, loot.itemid) == ItemKind::Hero; });
  gave.loot.insert(pieces.begin(), counted.loot.begin(), counted.loot.end());
  return gave;
}

bool IdleCampaign::applied(const Result& result) const {
  // Only where the result leaves the player: a squad further on, or more defeats, tell of play elsewhere.
  if (!result.won) return session_.myCommon._failed == result.failedBefore + 1;
  // A won event of the chain moves the squad just past it; none from the bag asks for a tour.
  return result.order < kFirstBagOrder && record_.unlockDaguan == result.stage &&
         record_.unlockOrder == result.order;
}

bool IdleCampaign::stillApplies(const Result& result) const {
  // The bag's events the server finds or refuses itself.
  if (result.order >= kFirstBagOrder) return true;
  return record_.unlockDaguan == result.stage && record_.unlockOrder + 1 == result.order;
}

void IdleCampaign::settleLost(const Result& result) {
  if (!applied(result)) return note(std::nullopt);
  owed_ = result;
  if (!session_.netcmd.inFlight(*this)) getEvent();
}

void IdleCampaign::note(const std::optional<Result>& result) {
  Settings& settings = app_.settings();
  if (!result) {
    settings.saveSetting(setting::resultInDoubt, std::nullopt);
    return;
  }
  const PlayerProfile& profile = session_.myCommon;
  // The file is the device's: the session, which a request needs alone, stays out of it.
  Json noted = note::of(profile);
  noted["login"] = oneWayDigest(profile._session);
  noted["stage"] = result->stage;
  noted["order"] = result->order;
  noted["won"] = result->won;
  noted["failedBefore"] = result->failedBefore;
  settings.saveSetting(setting::resultInDoubt, noted.dump(-1, ' ', false, Json::error_handler_t::replace));
}

std::optional<IdleCampaign::Note> IdleCampaign::readNote() const {
  const auto file = note::mine(app_.settings(), setting::resultInDoubt, session_.myCommon);
  if (!file) return std::nullopt;
  constexpr int kLargestInt = std::numeric_limits<int>::max();
  const auto login = note::text(*file, "login");
  const auto stage = note::number(*file, "stage", 0, kLargestInt);
  const auto order = note::number(*file, "order", 0, kLargestInt);
  const auto failedBefore = note::number(*file, "failedBefore", 0, kTaughtDefeats);
  const auto won = note::flag(*file, "won");
  if (!login || !stage || !order || !failedBefore || !won) return std::nullopt;
  Note note{*login, Result{static_cast<int>(*stage), static_cast<int>(*order), *won,
                           static_cast<int>(*failedBefore)}};
  if (!asksForTour(app_.data(), note.result)) return std::nullopt;
  return note;
}

void IdleCampaign::settleNoted() {
  const auto noted = readNote();
  // This login's own is still on its way, or waits for a read.
  if (noted && noted->login == oneWayDigest(session_.myCommon._session)) return;
  // Another player's, or one that does not read, would otherwise stay for good.
  if (!noted) return note(std::nullopt);
  // It may have waited for a read, and go again after this login: the strip's first fetch tells.
  noted_ = noted->result;
}

void IdleCampaign::btnCancelEvent(int order, std::function<void()> done) {
  auto request = session_.netcmd.reset();
  request->mutable_eventresultcommand()->set_order(order);
  request->mutable_eventresultcommand()->set_ret(false);
  session_.netcmd.postRequest(std::move(request), *this,
                              {.need_loading = true, .onFailure = [this] { bagInDoubt_ = true; }},
                              onReply([this, order, done = std::move(done)](const auto& reply) {
                                if (!reply.has_errorcommand()) takeFromBag(order);
                                parselevelLootCommand(reply);
                                done();
                              }));
}

void IdleCampaign::parselevelLootCommand(const pb::ResponseCommand& reply) {
  if (reply.has_levellootcommand()) {
    takeProgress();
    if (reply.levellootcommand().userlevel().has_eventtime()) {
      record_.eventTime = session_.campaign.userLevel.eventTime;
    }
    record_.daguanevents = parseDaguanEvent(app_.data(), record_.lootDaguan);
    if (reply.has_eventcommand()) parseEventCommand(reply);
    sortBag(record_);
  }
  changed.emit();
}

void IdleCampaign::parseEventCommand(const pb::ResponseCommand& reply) {
  record_.events = wire::list(reply.eventcommand().event(), [this](const pb::Event& entry) {
    return newEvent(app_.data(), EventId(entry.eventid()), wire::small(entry.daguan()),
                    wire::small(entry.order()));
  });
}

void IdleCampaign::takeProgress() {
  const UserLevel& level = session_.campaign.userLevel;
  // Stages count from 1, so a 0 was left out of the reply.
  if (level.lootDaguan > 0) record_.lootDaguan = level.lootDaguan;
  if (level.unlockDaguan > 0) {
    record_.unlockDaguan = level.unlockDaguan;
    record_.unlockOrder = std::max(level.unlockOrder, 0);
  }
}

void IdleCampaign::takeFromBag(int order) {
  const auto event = std::ranges::find(record_.events, order, &EventRecord::order);
  if (event == record_.events.end()) return;
  record_.events.erase(event);
  changed.emit();
}

void showTour(AppBase& app, int stage, int order) {
  app.open(route::Tour{stage, order});
}

}  // namespace dw
