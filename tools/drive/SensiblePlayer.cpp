/*
 * Plays the game on a simulated clock the way a careful person would, and records what happens as
 * a `Playthrough`. `play` registers, plays one long first session and then several visits a day;
 * `playFor` repeats the chores and the campaign until time or patience runs out. When the campaign
 * does not move on, the player tries to get stronger before the next attempt. Taps, popups and
 * battles pass through `spend`, which moves the clock and the played time together. `playSensibly`
 * runs all this and adds the stage ranges of the first areas.
 */
#include "tools/drive/SensiblePlayer.h"

#include "protocol/items.proto.h"
#include "session/rules/Battles.h"
#include "tools/drive/SensiblePlayerLoop.h"

namespace dw::sensible {

Playthrough SensiblePlayer::play() {
  client_.send([&](auto& request) {
    request.mutable_registercommand()->set_username("Sensible");
    request.mutable_registercommand()->set_heroid(plan_.talent.str());
  });
  // The first session ends by time alone: the limit on vain tries is set out of reach.
  playFor(plan_.minutes * kSecondsPerMinute, std::numeric_limits<int>::max());
  takeLoginGift();
  for (int visit = 0; visit < plan_.days * kVisitsPerDay; ++visit) {
    // The first session is day 1. With three visits a day, visits 0 to 2 would be day 2 and 3 to 5
    // day 3.
    day_ = 2 + visit / kVisitsPerDay;
    comeBackAfter(kSecondsPerDay / kVisitsPerDay);
    playFor(kLongestVisit, kVainTries);
    if ((visit + 1) % kVisitsPerDay == 0) {
      note(Kind::Away, "ends the day: " + squadText());
      story_.days.push_back({profile_._zhanli, profile_._task1Order});
    }
  }
  story_.tasksDone = profile_._task1Order;
  const Mission* task = mainTask();
  story_.ending = fmt::format("{}\nmain task {}: {}", squadText(), profile_._task1Order + 1,
                              task ? task->data.des.english() : "none");
  return story_;
}

// The time is checked only between rounds, so a round once begun is finished and may run past
// `end`. `vain_` carries over between calls; `comeBackAfter` resets it.
void SensiblePlayer::playFor(double seconds, int vainTries) {
  for (const double end = story_.seconds + seconds; story_.seconds < end && vainTries > vain_;) {
    signIn();
    summon();
    wearBestGear();
    fieldBestHeroes();
    claimTasks();
    claimDailies();
    fightOthers();
    if (advance()) {
      vain_ = 0;
    } else if (!improve()) {
      // Counts only rounds in which neither the campaign moved nor the power rose.
      ++vain_;
      // Lets time pass even when nothing can be done; without it a stuck first session might never
      // reach its end.
      spend(kPatience);
    }
  }
}

void SensiblePlayer::comeBackAfter(double seconds) {
  // Moves the clock without `spend`, so the absence does not count as played time.
  client_.clock().advance(seconds);
  client_.send([](auto& request) { request.mutable_logincommand(); });
  spend(kPopup);
  vain_ = 0;
  buySavingBox();
  takeLoginGift();
  claimSideMissions();
  keepUp();
  // Comes last, so that it can use what the box, the gift and the missions have brought.
  improve();
}

// The campaign.

CampaignProgress SensiblePlayer::nextPlace() const {
  const UserLevel& level = session_.campaign.userLevel;
  return {level.unlockDaguan, level.unlockOrder + 1};
}

// Takes one step: the next event of the stage or, past the last one, the entry to the next stage.
bool SensiblePlayer::advance() {
  const CampaignProgress place = nextPlace();
  const ChainEvent* link = findChainEvent(data_, place.stage, place.order);
  if (!link) return enterStage(place.stage + 1);

  // After a defeat at this very place the event is played warily, which may lead to an easier foe.
  const bool won = playEvent(newEvent(data_, link->eventid, place.stage, place.order), lostAt_ == place);
  if (!won) {
    lostAt_ = place;
    note(Kind::Lost, fmt::format("loses with {} power", profile_._zhanli));
    return false;
  }
  // Written directly rather than by `note`, which would record `nextPlace()`, and the victory may
  // have moved that on already.
  story_.moments.push_back({Kind::Cleared, story_.seconds, day_, place});
  if (place.order == chainLength(data_, place.stage)) {
    story_.moments.push_back({Kind::StageDone, story_.seconds, day_, place,
                              fmt::format("STAGE {} DONE: {}", place.stage, squadText())});
    claimSideMissions();
  }
  return true;
}

bool SensiblePlayer::enterStage(int stage) {
  if (!data_.QX_DAGUAN.contains(stage) || profile_._merlevel < fightLevelNeeded(data_, stage)) return false;
  spend(2 * kTap);
  client_.send([&](auto& request) { request.mutable_levelstartcommand()->set_id(stage); });
  return true;
}

// Plays an event up to its report. False means lost or, where the event has a cost that cannot be
// paid, left without a report.
bool SensiblePlayer::playEvent(const EventRecord& event, bool wary) {
  EventVisit visit{event};
  spend(kTap);
  if (event.is(EventType::Dialogue)) {
    const auto& answers = event.info->question;
    const auto danger = [&](const EventAnswer& answer) { return data_.QX_EVENT.at(answer.eventid).eventlv; };
    // The wary player takes the answer that leads to the lowest event level; otherwise it is the
    // first answer.
    visit = visit.after(data_, wary ? std::ranges::min(answers, {}, danger) : answers.front());
    spend(kReading);
  }
  if (visit.opener || event.inBag() || event.is(EventType::Exchange)) spend(kReading);

  const auto& cost = visit.event.info->cost;
  if (cost && session_.getCount(cost->itemid) < cost->count) return false;
  // An event with a cost is settled by paying, so it counts as won without a battle.
  const Outcome fought = cost ? Outcome{true, 0} : fightEvent(visit.event);
  const bool won = fought.won;
  // The baseline for `greet` after the reply.
  bookRoster();
  client_.send([&](auto& request) {
    auto& result = *request.mutable_eventresultcommand();
    // The order is that of the event as first met, even if a dialogue led to another one; that one
    // goes into `finalid`.
    result.set_order(event.order);
    result.set_ret(won);
    result.set_turn(0);
    if (visit.opener) result.set_finalid(visit.event.eventid.str());
    // The ticket is paid in the same request as the result, and only for a skipped battle that was
    // won.
    if (fought.skipped && won) {
      auto& ticket = *request.mutable_usematerialcommand()->add_cost();
      ticket.set_itemid(kSkipTicket.str());
      ticket.set_count(1);
    }
  });
  spend(kPopup + greet());
  return won;
}

Outcome SensiblePlayer::fightEvent(const EventRecord& event) {
  const int level = campaignBattleLevel(data_, *event.info, event.daguan, event.order);
  return battle([&](FightBase& fight) { return fight.createEventEnemy(event.eventid, level); },
                skipsCampaignFights());
}

bool SensiblePlayer::skipsCampaignFights() const {
  return day_ > 1 && maySkipBattle(session_);
}

Outcome SensiblePlayer::battle(const std::function<bool(FightBase&)>& createEnemy, bool skip) {
  FightBase fight(data_, random_.next());
  create_playerUsingTeam(session_, fight);
  if (!createEnemy(fight)) throw DriveError("a battle has no foe");
  return watch(fight, skip);
}

Outcome SensiblePlayer::battle(const pb::Team& opponent) {
  FightBase fight(data_, random_.next());
  preparePvpBattle(session_, fight, opponent);
  return watch(fight);
}

// Runs the battle to its end, frame by frame, and spends each frame on the clock. The seconds in
// the result come from the ticks of the battle itself, not from the time spent watching.
Outcome SensiblePlayer::watch(FightBase& fight, bool skip) {
  fight.start();
  Spectator spectator;
  BattlePacer pacer(fight, spectator);
  if (skip) {
    spend(kTap);
    pacer.skip();
  }
  for (; !spectator.over; spend(kFrame)) pacer.myUpdate(kFrame, kBattleSpeed, true);
  spend(kVictoryPose);
  return {fight.won(), static_cast<int>(fight.cost_time / kTicksPerSecond), skip};
}

bool SensiblePlayer::emptyEventBook() {
  // Filled with records of its own in the handler, as the reply is not kept beyond it.
  std::vector<EventRecord> book;
  client_.send([](auto& request) { request.mutable_levelstartcommand(); },
               [&](const pb::ResponseCommand& reply) {
                 for (const pb::Event& event : reply.eventcommand().event()) {
                   book.push_back(newEvent(data_, EventId(event.eventid()), static_cast<int>(event.daguan()),
                                           static_cast<int>(event.order())));
                 }
               });
  if (!session_.unlocks.unlockTarget(unlock::kEventBag)) return false;
  for (const EventRecord& event : book) {
    if (playEvent(event, true)) continue;
    client_.send([&](auto& request) {
      request.mutable_eventresultcommand()->set_order(event.order);
      request.mutable_eventresultcommand()->set_ret(false);
    });
  }
  // True says that there were events, not that any was won; `improve` then trains once more.
  return !book.empty();
}

// Getting stronger.

bool SensiblePlayer::improve() {
  // Power is the measure of success: steps that leave it unchanged give false, and `playFor`
  // counts the round as vain.
  const int64_t before = profile_._zhanli;
  injectHormones();
  starUp();
  rankUp();
  learnClassSkills();
  // Levelling is tried by itself first: the book takes much longer.
  if (!train() && emptyEventBook()) train();
  return profile_._zhanli > before;
}

// Buys levels in batches, always for the lowest hero, so the squad grows evenly.
bool SensiblePlayer::train() {
  const int64_t before = profile_._zhanli;
  const std::vector<MyHero> members = squad();
  const MyHero* first = lowest(members);
  // Waits until the experience covers `kWorthwhile` times the next level of the lowest hero: were
  // that 5 and the level 200, it would start at 1000.
  if (!first || levelUpOffer(session_, *first).exp * kWorthwhile > profile_._exp) return false;
  int levels = 0;
  // `hero` points into `now`, which is replaced by a fresh squad after each level; the condition
  // then looks for the lowest again.
  for (std::vector<MyHero> now = members; const MyHero* hero = lowest(now); now = squad()) {
    if (!levelUp(*hero)) break;
    ++levels;
  }
  // At most one tap for each member: 7 levels for 4 heroes add 4 taps. The time for each level is
  // spent in `levelUp`.
  spend(kTap * std::min<double>(levels, members.size()));
  note(Kind::Trained, fmt::format("buys {} levels: power {} to {}", levels, before, profile_._zhanli));
  return true;
}

// The result points into `heroes` and is valid only as long as that vector. It is null if no hero
// can grow; of equal levels the first wins.
const MyHero* SensiblePlayer::lowest(const std::vector<MyHero>& heroes) const {
  const MyHero* found = nullptr;
  for (const MyHero& hero : heroes) {
    if (canGrow(hero) && (!found || hero.heroLv < found->heroLv)) found = &hero;
  }
  return found;
}

// Looks at the kind of offer and the chips but not at the experience, which `train` and `levelUp`
// compare themselves.
bool SensiblePlayer::canGrow(const MyHero& hero) const {
  const LevelUpOffer offer = levelUpOffer(session_, hero);
  return offer.mode == LevelUpOffer::Mode::LevelUp && offer.chipOwned >= offer.chipNeed;
}

bool SensiblePlayer::levelUp(const MyHero& hero) {
  if (!canGrow(hero) || levelUpOffer(session_, hero).exp > profile_._exp) return false;
  leveler_.levelup(hero, session_, [](auto) {});
  client_.flush();
  spend(kHeldLevel);
  return true;
}

void SensiblePlayer::injectHormones() {
  // Expired doses go first, as they would otherwise hide that a new set is due. A set is started
  // only when none is left, and then filled up completely.
  hormones_.expire();
  if (hormones_.doses() > 0) return;
  for (; hormones_.doses() < hormones_.total().total_count; spend(kQuickTap)) {
    hormones_.btnLootLevelResult(random_);
    client_.flush();
  }
}

void SensiblePlayer::buySavingBox() {
  const SavingBoxRow* next = data_.QX_SAVINGBOX.find(profile_._expSavingBox + 1);
  // Half of the gold is kept for the exchanges of the main line.
  if (!next || session_.getCount(next->exp.cost.itemid) < 2 * next->exp.cost.count) return;
  client_.send([](auto& request) { request.mutable_buysavingboxcommand()->set_type(kExperienceBox); });
  spend(3 * kTap);
}

// The record.

void SensiblePlayer::spend(double seconds) {
  client_.clock().advance(seconds);
  story_.seconds += seconds;
}

// The place recorded is the next one to play, not the last one cleared.
void SensiblePlayer::note(Kind kind, std::string text) {
  story_.moments.push_back({kind, story_.seconds, day_, nextPlace(), std::move(text)});
}

std::string SensiblePlayer::heroText(const MyHero& hero) const {
  return fmt::format("{} {}★", data_.QX_M_HERO.at(hero.heroId).name.english(), hero.star);
}

// Needs a class in use, whose level is given as the leader's; the squad's levels leave the
// protagonist out.
std::string SensiblePlayer::squadText() {
  std::vector<int> levels;
  for (const MyHero& hero : squad()) levels.push_back(hero.heroLv);
  return fmt::format("power {}, leader {}, heroes {}, {} tasks done", profile_._zhanli,
                     session_.myTalent.inUse()->level, fmt::join(levels, " "), profile_._task1Order);
}

}  // namespace dw::sensible

namespace dw {

Playthrough playSensibly(const GameData& data, const PlayPlan& plan) {
  constexpr int kEarlyAreas = 5;
  Playthrough story = sensible::SensiblePlayer(data, plan).play();
  // Collects the first and last stage of each early area: if stages 1 to 3 lie in area 1 and 4 to
  // 6 in area 2, the result starts with (1, 3), (4, 6). This needs areas that count up from 1
  // without gaps as the stages rise.
  for (int stage = 1;; ++stage) {
    const auto area = getAreaByDaguan(data, stage);
    if (!area || *area > kEarlyAreas) break;
    if (story.earlyAreas.size() < static_cast<std::size_t>(*area))
      story.earlyAreas.emplace_back(stage, stage);
    // Every further stage of the same area moves its end on.
    story.earlyAreas.back().second = stage;
  }
  return story;
}

}  // namespace dw
