#include "tools/drive/SensiblePlayer.h"

#include <fmt/ranges.h>

#include <set>

#include "app/logic/battle/FightBase.h"
#include "app/logic/session/models/ActivityProgress.h"
#include "app/logic/session/models/CampaignState.h"
#include "app/logic/session/models/HeroRoster.h"
#include "app/logic/session/models/PlayerData.h"
#include "app/logic/session/models/PvpState.h"
#include "app/logic/session/models/RaidState.h"
#include "app/logic/session/models/TalentModel.h"
#include "app/logic/session/models/UnlockState.h"
#include "app/logic/session/rules/Battles.h"
#include "app/logic/session/rules/HeroLevels.h"
#include "app/logic/session/rules/LineUpEditor.h"
#include "app/logic/session/rules/LineUps.h"
#include "app/logic/session/rules/Possessions.h"
#include "app/logic/session/rules/Schedules.h"
#include "app/views/battle/BattlePacer.h"
#include "app/views/campaign/hormones/Hormones.h"
#include "app/views/campaign/hub/RedDots.h"
#include "app/views/campaign/idle/EventRecord.h"
#include "app/views/kit/gear/SlotRules.h"
#include "core/Calendar.h"
#include "core/Random.h"
#include "properties/GameData.h"
#include "properties/units/Growth.h"
#include "properties/units/HeroTables.h"
#include "properties/world/Summon.h"
#include "properties/world/Tasks.h"
#include "protocol/account.proto.h"
#include "protocol/activities.proto.h"
#include "protocol/campaign.proto.h"
#include "protocol/envelope.proto.h"
#include "protocol/heroes.proto.h"
#include "protocol/ladder.proto.h"
#include "protocol/pvp_map.proto.h"
#include "protocol/recharge.proto.h"
#include "protocol/records.proto.h"
#include "protocol/tasks.proto.h"
#include "tools/drive/BareClient.h"
#include "tools/drive/DriveError.h"

namespace dw {
namespace {

using Kind = Moment::Kind;

// What things take on screen, in seconds.
constexpr double kFrame = 1.0 / 30;
constexpr double kTap = 1;
constexpr double kQuickTap = 0.25;
constexpr double kHeldLevel = 0.1;
constexpr double kReading = 5;
constexpr double kPopup = 2;
constexpr double kHeroReveal = 3;
constexpr double kVictoryPose = 1;
constexpr double kPatience = 30;

constexpr double kBattleSpeed = 2;
constexpr double kTicksPerSecond = 100;
constexpr const char* kExperienceBox = "1000";
constexpr int kMainLine = 1;
constexpr int kSideLine = 2;
constexpr int kDaily = 3;
constexpr int kVisitsPerDay = 3;
constexpr double kLongestVisit = 30 * kSecondsPerMinute;
/// A visit ends after so many tries in a row that neither won nor left anything to improve.
constexpr int kVainTries = 3;
/// Fewer levels than this are not worth another try by themselves.
constexpr int kWorthwhile = 3;

// Summons, as the tours and the summon screen send them.
constexpr int kStonePulls = 5;
const ItemId kStones{"1009"};
const ItemId kTickets{"28203"};
/// The tours offer the free summons after these events of the first stage.
constexpr CampaignProgress kFreeHeroAfter{1, 1};
constexpr CampaignProgress kFreeWeaponAfter{1, 15};
constexpr int kStarUp = 2;
constexpr int kRankUp = 3;

/// Stands in for the battle screen, to learn when it would close.
struct Spectator : BattlePacer::Listener {
  bool playAttack(const PlayedAttack&) override { return false; }
  void showHpChange(BySide<double>) override {}
  void showNextTurn() override {}
  void showTeamSkill() override {}
  void showEnd() override {}
  void resultIsDue() override { over = true; }

  bool over = false;
};

struct Outcome {
  bool won;
  /// On the battle's own clock.
  int seconds;
};

class SensiblePlayer {
 public:
  SensiblePlayer(const GameData& data, const PlayPlan& plan)
      : data_(data), plan_(plan), client_(data, plan.seed), random_(plan.seed) {}

  Playthrough play() {
    client_.send([&](auto& request) {
      request.mutable_registercommand()->set_username("Sensible");
      request.mutable_registercommand()->set_heroid(plan_.talent.str());
    });
    playFor(plan_.minutes * kSecondsPerMinute, std::numeric_limits<int>::max());
    takeLoginGift();
    for (int visit = 0; visit < plan_.days * kVisitsPerDay; ++visit) {
      day_ = 2 + visit / kVisitsPerDay;
      comeBackAfter(kSecondsPerDay / kVisitsPerDay);
      playFor(kLongestVisit, kVainTries);
      if ((visit + 1) % kVisitsPerDay == 0) note(Kind::Away, "ends the day: " + squadText());
    }
    story_.tasksDone = profile_._task1Order;
    const Mission* task = mainTask();
    story_.ending = fmt::format("{}\nmain task {}: {}", squadText(), profile_._task1Order + 1,
                                task ? task->data.des.english() : "none");
    return story_;
  }

 private:
  void playFor(double seconds, int vainTries) {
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
        ++vain_;
        spend(kPatience);
      }
    }
  }

  void comeBackAfter(double seconds) {
    client_.clock().advance(seconds);
    client_.send([](auto& request) { request.mutable_logincommand(); });
    spend(kPopup);
    vain_ = 0;
    buySavingBox();
    takeLoginGift();
    claimSideMissions();
    improve();
  }

  // The campaign.

  CampaignProgress nextPlace() const {
    const UserLevel& level = session_.campaign.userLevel;
    return {level.unlockDaguan, level.unlockOrder + 1};
  }

  /// Takes the next step of the main line.
  bool advance() {
    const CampaignProgress place = nextPlace();
    const ChainEvent* link = findChainEvent(data_, place.stage, place.order);
    if (!link) return enterStage(place.stage + 1);

    const bool won = playEvent(newEvent(data_, link->eventid, place.stage, place.order), lostAt_ == place);
    if (!won) {
      lostAt_ = place;
      note(Kind::Lost, fmt::format("loses with {} power", profile_._zhanli));
      return false;
    }
    story_.moments.push_back({Kind::Cleared, story_.seconds, day_, place});
    if (place.order == chainLength(data_, place.stage)) {
      story_.moments.push_back({Kind::StageDone, story_.seconds, day_, place,
                                fmt::format("STAGE {} DONE: {}", place.stage, squadText())});
      claimSideMissions();
    }
    return true;
  }

  bool enterStage(int stage) {
    if (!data_.QX_DAGUAN.contains(stage) || profile_._merlevel < fightLevelNeeded(data_, stage)) return false;
    spend(2 * kTap);
    client_.send([&](auto& request) { request.mutable_levelstartcommand()->set_id(stage); });
    return true;
  }

  /// Of a dialogue's answers it takes the first, or when `wary` the one with the weakest foe.
  bool playEvent(const EventRecord& event, bool wary) {
    EventVisit visit{event};
    spend(kTap);
    if (event.is(EventType::Dialogue)) {
      const auto& answers = event.info->question;
      const auto danger = [&](const EventAnswer& answer) {
        return data_.QX_EVENT.at(answer.eventid).eventlv;
      };
      visit = visit.after(data_, wary ? std::ranges::min(answers, {}, danger) : answers.front());
      spend(kReading);
    }
    if (visit.opener || event.inBag() || event.is(EventType::Exchange)) spend(kReading);

    const auto& cost = visit.event.info->cost;
    if (cost && session_.getCount(cost->itemid) < cost->count) return false;
    const bool won = cost || fightEvent(visit.event);
    const size_t heroes = session_.myHero.data.size();
    client_.send([&](auto& request) {
      auto& result = *request.mutable_eventresultcommand();
      result.set_order(event.order);
      result.set_ret(won);
      result.set_turn(0);
      if (visit.opener) result.set_finalid(visit.event.eventid.str());
    });
    spend(kPopup + kHeroReveal * static_cast<double>(session_.myHero.data.size() - heroes));
    return won;
  }

  bool fightEvent(const EventRecord& event) {
    const int level = campaignBattleLevel(data_, *event.info, event.daguan, event.order);
    return battle([&](FightBase& fight) { return fight.createEventEnemy(event.eventid, level); }).won;
  }

  Outcome battle(const std::function<bool(FightBase&)>& createEnemy) {
    FightBase fight(data_, random_.next());
    create_playerUsingTeam(session_, fight);
    if (!createEnemy(fight)) throw DriveError("a battle has no foe");
    return watch(fight);
  }

  /// Another player's line-up, as the PvP screens field it.
  Outcome battle(const pb::Team& opponent) {
    FightBase fight(data_, random_.next());
    preparePvpBattle(session_, fight, opponent);
    return watch(fight);
  }

  Outcome watch(FightBase& fight) {
    fight.start();
    Spectator spectator;
    for (BattlePacer pacer(fight, spectator); !spectator.over; spend(kFrame)) {
      pacer.myUpdate(kFrame, kBattleSpeed, true);
    }
    spend(kVictoryPose);
    return {fight.won(), static_cast<int>(fight.cost_time / kTicksPerSecond)};
  }

  /// Plays every event of the book once, and gives up those that it does not win.
  bool emptyEventBook() {
    std::vector<EventRecord> book;
    client_.send(
        [](auto& request) { request.mutable_levelstartcommand(); },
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
    return !book.empty();
  }

  // Getting stronger.

  /// False when the next try is no more promising than the last.
  bool improve() {
    const int64_t before = profile_._zhanli;
    injectHormones();
    starUp();
    rankUp();
    learnClassSkills();
    // Levelling is tried by itself first: the book takes much longer.
    if (!train() && emptyEventBook()) train();
    return profile_._zhanli > before;
  }

  /// Spends the experience on the lowest members, unless it is too little to matter.
  bool train() {
    const int64_t before = profile_._zhanli;
    const std::vector<MyHero> members = squad();
    const MyHero* first = lowest(members);
    if (!first || levelUpOffer(session_, *first).exp * kWorthwhile > profile_._exp) return false;
    int levels = 0;
    for (std::vector<MyHero> now = members; const MyHero* hero = lowest(now); now = squad()) {
      if (!levelUp(*hero)) break;
      ++levels;
    }
    spend(kTap * std::min<double>(levels, members.size()));
    note(Kind::Trained, fmt::format("buys {} levels: power {} to {}", levels, before, profile_._zhanli));
    return true;
  }

  const MyHero* lowest(const std::vector<MyHero>& heroes) const {
    const MyHero* found = nullptr;
    for (const MyHero& hero : heroes) {
      if (canGrow(hero) && (!found || hero.heroLv < found->heroLv)) found = &hero;
    }
    return found;
  }

  bool canGrow(const MyHero& hero) const {
    const LevelUpOffer offer = levelUpOffer(session_, hero);
    return offer.mode == LevelUpOffer::Mode::LevelUp && offer.chipOwned >= offer.chipNeed;
  }

  bool levelUp(const MyHero& hero) {
    if (!canGrow(hero) || levelUpOffer(session_, hero).exp > profile_._exp) return false;
    leveler_.levelup(hero, session_, [](auto) {});
    client_.flush();
    spend(kHeldLevel);
    return true;
  }

  void injectHormones() {
    hormones_.expire();
    if (hormones_.doses() > 0) return;
    for (; hormones_.doses() < hormones_.total().total_count; spend(kQuickTap)) {
      hormones_.btnLootLevelResult(random_);
      client_.flush();
    }
  }

  void buySavingBox() {
    const SavingBoxRow* next = data_.QX_SAVINGBOX.find(profile_._expSavingBox + 1);
    // Half of the gold is kept for the exchanges of the main line.
    if (!next || session_.getCount(next->exp.cost.itemid) < 2 * next->exp.cost.count) return;
    client_.send([](auto& request) { request.mutable_buysavingboxcommand()->set_type(kExperienceBox); });
    spend(3 * kTap);
  }

  // Summons, gear and stars.

  /// Notes the first time that the player uses a feature.
  void firstUse(const char* feature) {
    if (used_.insert(feature).second) note(Kind::FirstUse, fmt::format("first {}", feature));
  }

  void signIn() {
    if (!updateSignRedtips(session_).canSign) return;
    client_.send([](auto& request) { request.mutable_signcommand(); });
    spend(2 * kTap + kPopup);
    firstUse("sign-in");
  }

  /// The day's gift of the seven-day login, on leaving and on coming back: its stones are a few minutes of
  /// summons. Of a gift to choose, the first.
  void takeLoginGift() {
    const SignRewardRow* gift = data_.QX_TASKSEVEN.find(profile_._sevenLoginDays.value_or(0) + 1);
    if (!offersSevenDayGift(session_) || !gift || profile_._sevenSignStatus != 0) return;
    client_.send([&](auto& request) {
      request.mutable_sevenloginsigncommand()->set_chooseid(gift->choose ? gift->reward.front().itemid.str()
                                                                         : "");
    });
    spend((gift->choose ? 3 : 2) * kTap + kPopup);
    firstUse("login gift");
  }

  bool hasHeroRoom(int count) const {
    return profile_._heroLimit <= 0 || std::ssize(session_.myHero.data) + count <= profile_._heroLimit;
  }

  bool hasGearRoom() {
    return profile_._equipLimit <= 0 || session_.myData.getEquipmentCount() < profile_._equipLimit;
  }

  void draw(int64_t type, int count, double seconds) {
    const size_t heroes = session_.myHero.data.size();
    client_.send([&](auto& request) {
      request.mutable_lotterycommand()->set_type(type);
      request.mutable_lotterycommand()->set_count(count);
    });
    spend(seconds + kHeroReveal * static_cast<double>(session_.myHero.data.size() - heroes));
  }

  /// The free draws when the tours offer them, then whatever the stones and tickets buy.
  void summon() {
    const CampaignProgress place = nextPlace();
    if (!freeHero_ && kFreeHeroAfter < place && hasHeroRoom(1)) {
      freeHero_ = true;
      draw(lottery::kFreeHero, 1, 4 * kTap + kPopup);
      firstUse("summon");
    }
    if (!freeWeapon_ && kFreeWeaponAfter < place && hasGearRoom()) {
      freeWeapon_ = true;
      draw(lottery::kFreeWeapon, 1, 4 * kTap + kPopup);
      firstUse("gear summon");
    }
    while (hasHeroRoom(kStonePulls) &&
           session_.getCount(kStones) >= stoneDrawPrice(data_, kStonePulls).count) {
      draw(lottery::kStones, kStonePulls, kTap + kPopup);
      firstUse("stone summon");
    }
    while (hasGearRoom() && session_.getCount(kTickets) >= equipmentDrawPrice(data_, 1).count) {
      draw(lottery::kGear, 1, kTap + kPopup);
      firstUse("gear summon");
    }
  }

  /// Puts the strongest free piece into each slot of the class and the squad where it beats what is there.
  void wearBestGear() {
    std::vector<GearSlot> slots;
    if (const UserTalent* talent = session_.myTalent.inUse()) {
      for (const UserTalentEquip& held : talent->equip)
        slots.emplace_back(TalentSlot{talent->id, held.position});
    }
    for (const MyHero& hero : squad()) slots.emplace_back(HeroSlot{hero.heroId, hero.heroIndex});
    const int64_t newest = session_.myData.equipment.empty() ? 0 : session_.myData.equipment.rbegin()->first;
    for (const GearSlot& slot : slots) {
      const SlotState state = stateOf(session_, slot);
      const UserEquipment* worn = session_.myData.findEquipment(state.infoId);
      const UserEquipment* best = nullptr;
      for (const UserEquipment* piece : piecesFor(session_, state, {.secType = state.equipType})) {
        if (slotHolding(*piece) || !whyNotWearable(session_, slot, *piece).empty()) continue;
        if (!best || piece->zhanli() > best->zhanli()) best = piece;
      }
      if (!best || (worn && worn->zhanli() >= best->zhanli())) continue;
      // A piece that dropped since the last look is offered by the comparison, a tap away.
      const bool offered = best->infoId > lastPieceSeen_;
      requestWear(session_, slot, best->infoId);
      client_.flush();
      spend(offered ? kTap : 4 * kTap);
      firstUse(state.equipType > 0 ? "armour" : "weapon");
    }
    lastPieceSeen_ = newest;
  }

  /// Raises a star of every member who is at the cap of their stars and has what it takes.
  void starUp() {
    for (const MyHero& hero : squad()) {
      if (levelUpOffer(session_, hero).mode != LevelUpOffer::Mode::StarUp) continue;
      const StarStep* step = starStep(data_, data_.QX_M_HERO.at(hero.heroId), hero.star + 1);
      if (step && owns(step->cost)) grow(hero, kStarUp, "star-up");
    }
  }

  /// Raises the rank of every member who has the level and every cost in full.
  void rankUp() {
    for (const MyHero& hero : squad()) {
      if (canAdvance(session_, hero).can) grow(hero, kRankUp, "rank-up");
    }
  }

  /// A star or a rank, as the hero's dialogs ask for them.
  void grow(const MyHero& hero, int type, const char* feature) {
    client_.send([&](auto& request) {
      auto& command = *request.mutable_herolevelupcommand();
      command.set_leveluptype(type);
      command.set_heroid(hero.heroId.str());
      command.set_infoid(hero.heroIndex);
    });
    spend(4 * kTap + kPopup);
    firstUse(feature);
  }

  /// In each row of the class's skills, raises the best learned choice as far as the class's level and the
  /// points allow, and chooses it.
  void learnClassSkills() {
    const UserTalent* inUse = session_.myTalent.inUse();
    if (!inUse || inUse->lock) return;
    // A reply may replace the class's record, so it is looked up after each.
    const TalentId id = inUse->id;
    const TalentBase& kind = data_.QX_TALENT.at(id);
    const auto learned = [&](int row, int choice) {
      return kind.skillOf(row, choice).empty() ? -1
                                               : session_.myTalent.learnedLevel(id, row, choice).value_or(-1);
    };
    const auto send = [&](auto mutableCommand, int row, int choice, double seconds) {
      client_.send([&](auto& request) {
        auto& command = *(request.*mutableCommand)();
        command.set_id(id.str());
        command.set_order(row);
        command.set_skillid(choice);
      });
      spend(seconds);
      firstUse("class skill");
    };
    for (int row = 1; row <= kTalentSkillRows; ++row) {
      const int choice = learned(row, 2) > learned(row, 1) ? 2 : 1;
      if (learned(row, choice) < 0) continue;
      for (int level = learned(row, choice) + 1;
           level <= talentSkillCap(data_, session_.myTalent.find(id)->level, row);
           level = learned(row, choice) + 1) {
        const SkillStep* step = talentSkillStep(data_, row, level);
        if (!step || !owns(step->cost)) break;
        send(&pb::RequestCommand::mutable_talentskilllevelupcommand, row, choice, kTap);
      }
      const auto& chosen = session_.myTalent.find(id)->skill;
      if (learned(row, choice) <= 0 || std::ranges::any_of(chosen, [&](const UserTalentOrder& order) {
            return order.order == row && order.skillId == choice;
          })) {
        continue;
      }
      send(&pb::RequestCommand::mutable_talentchangeskillcommand, row, choice, 2 * kTap);
    }
  }

  bool owns(std::span<const ItemCount> costs) const {
    return std::ranges::all_of(costs, [&](const ItemCount& cost) {
      return cost.itemid.empty() || session_.getCount(cost.itemid) >= cost.count;
    });
  }

  // PvP.

  /// The ladder, and the fields once an hour, since the monsters come back only three times a day.
  void fightOthers() {
    climbLadder();
    if (!session_.unlocks.getUnlockMode(unlock::kPvpFields)) return;
    if (fieldsSeen_ && client_.clock().now() < *fieldsSeen_ + kSecondsPerHour) return;
    fieldsSeen_ = client_.clock().now();
    huntOnFields();
  }

  /// Spends the day's tries on the highest rank above its own that a holder no stronger than the squad keeps.
  void climbLadder() {
    if (!session_.unlocks.getUnlockMode(unlock::kLadder)) return;
    for (int tries = profile_._ladderModeLeftTimes; tries > 0; --tries) {
      std::optional<pb::UserRank> target;
      client_.send([](auto& request) { request.mutable_getuserladderranklistcommand(); },
                   [&](const pb::ResponseCommand& reply) {
                     const auto& ranks = reply.getuserladderranklistcommand().userrank();
                     const auto own = std::ranges::find(
                         ranks, profile_._id, [](const pb::UserRank& row) { return row.user().id(); });
                     for (const pb::UserRank& row : ranks) {
                       if (own != ranks.end() && row.rank() >= own->rank()) break;
                       if (row.user().id() != profile_._id && row.user().zhanli() <= profile_._zhanli) {
                         target = row;
                         break;
                       }
                     }
                   });
      if (!target) return;
      spend(3 * kTap);
      pb::Team team;
      client_.send(
          [&](auto& request) {
            request.mutable_ladderuserinfocommand()->set_rank(target->rank());
            request.mutable_readyattackladdercommand();
          },
          [&](const pb::ResponseCommand& reply) { team = reply.ladderuserinfocommand().userrank().team(); });
      const Outcome outcome = battle(team);
      client_.send([&](auto& request) {
        auto& attack = *request.mutable_attackladdermodecommand();
        attack.set_rank(target->rank());
        attack.set_ret(outcome.won);
        attack.set_teamid(session_.myTeam.usingTeamId);
        attack.set_attackuserid(team.user().id());
      });
      spend(kTap + kPopup);
      firstUse("ladder");
    }
  }

  /// Opens the fields that it may, and fights their monsters until it loses one.
  void huntOnFields() {
    client_.send([](auto& request) { request.mutable_pvpmaplistcommand(); });
    for (int position = 1; position <= session_.pvp._pvpData.field_size(); ++position) {
      const pb::PVPMap field = session_.pvp._pvpData.field(position - 1);
      if (!field.opened() && session_.unlocks.getUnlockPVP(position)) {
        client_.send([&](auto& request) {
          request.mutable_unlockpvpmapcommand()->set_fieldid(field.fieldid());
          request.mutable_unlockpvpmapcommand()->set_zhanli(profile_._zhanli);
        });
        spend(2 * kTap);
      }
    }
    // Each reply replaces the map.
    const pb::ResponsePVPMapListCommand map = session_.pvp._pvpData;
    for (const pb::PVPMap& field : map.field()) {
      if (!field.opened()) continue;
      for (const pb::PVPEvent& monster : field.event()) {
        spend(3 * kTap);
        const Outcome outcome = battle([&](FightBase& fight) {
          return fight.createPVPEnemy(EventId(monster.eventid()), static_cast<int>(monster.level()));
        });
        client_.send([&](auto& request) {
          request.mutable_attackpvpmonstercommand()->set_positionid(monster.positionid());
          request.mutable_attackpvpmonstercommand()->set_ret(outcome.won);
        });
        spend(kTap + kPopup);
        firstUse("field");
        if (!outcome.won) return;
      }
    }
  }

  // The squad.

  /// Its heroes, without the leader.
  std::vector<MyHero> squad() {
    std::vector<MyHero> heroes = heroesOf(session_, getUsingTeam(session_));
    std::erase_if(heroes, std::mem_fn(&MyHero::isProtagonist));
    return heroes;
  }

  /// Fills the free places, and lets a hero with more stars or of a rarer kind replace the least one.
  void fieldBestHeroes() {
    const auto promise = [&](const MyHero& hero) {
      return std::pair(hero.star, data_.QX_M_HERO.at(hero.heroId).quality);
    };
    const auto memberOf = [](const MyHero& hero) { return TeamMember{hero.heroId, hero.heroIndex}; };
    std::vector<MyHero> roster = session_.myHero.data;
    std::ranges::stable_sort(roster, std::greater{}, promise);
    for (const MyHero& hero : roster) {
      LineUpEditor editor = LineUpEditor::inUse(session_);
      if (editor.checkInTeam(memberOf(hero))) continue;
      std::optional<MyHero> leaving;
      if (std::ssize(editor.members()) == editor.size()) {
        leaving = std::ranges::min(squad(), {}, promise);
        if (promise(*leaving) >= promise(hero)) return;
      }
      editor.pick(memberOf(hero), leaving ? std::optional(memberOf(*leaving)) : std::nullopt);
      postTeamInfo(session_, editor.lineUp(), EngineSetsMode::Keep);
      client_.flush();
      spend(3 * kTap);
      note(Kind::Joined, leaving
                             ? fmt::format("{} replaces {}", heroText(hero), heroText(*leaving))
                             : fmt::format("{} joins: {} members", heroText(hero), editor.members().size()));
    }
  }

  // The main tasks.

  const Mission* mainTask() const { return data_.missionLoader.getTask1(profile_._task1Order + 1); }

  bool isDone(const Mission& task) const {
    const auto record = std::ranges::find(profile_._usertask1, task.targetid, &UserTask::targetid);
    return record != profile_._usertask1.end() && record->process >= task.data.targetcount;
  }

  void claimTasks() {
    while (const Mission* task = mainTask()) {
      while (!isDone(*task)) {
        if (!workOn(*task)) return;
      }
      client_.send([](auto& request) { request.mutable_gettaskrewardcommand()->set_type(kMainLine); });
      spend(kTap + kPopup);
    }
  }

  /// Claims the daily tasks that are done, as the mission list shows them after a fresh look.
  void claimDailies() {
    client_.send([](auto& request) { request.mutable_usertaskcommand(); });
    for (const DailyTaskRow& row : data_.QX_TASK3) {
      const UserTask* record = lastRecord(profile_._usertask3, row.targetid);
      if (!record || record->status == 1 || record->process < row.targetcount) continue;
      client_.send([&](auto& request) {
        request.mutable_gettaskrewardcommand()->set_type(kDaily);
        request.mutable_gettaskrewardcommand()->set_order(row.order);
      });
      spend(kTap + kPopup);
      firstUse("daily mission");
    }
  }

  /// Looked at between stages and on coming back, not between fights.
  void claimSideMissions() {
    client_.send([](auto& request) { request.mutable_usertaskcommand(); });
    for (int line = 1; line <= std::ssize(data_.QX_TASK2); ++line) {
      const std::string key = std::to_string(line);
      const auto reached = [&] {
        const int claimed = sideLinePosition(static_cast<uint32_t>(profile_._task2Record), line);
        const Mission* task = data_.missionLoader.getTask2(key, claimed + 1);
        return task && listsHero(firstRecord(profile_._usertask2, task->targetid), task->data.targetcount);
      };
      while (reached()) {
        client_.send([&](auto& request) {
          request.mutable_gettaskrewardcommand()->set_type(kSideLine);
          request.mutable_gettaskrewardcommand()->set_heroid(key);
        });
        spend(kTap + kPopup);
        firstUse("side mission");
      }
    }
    claimAchievements();
  }

  void claimAchievements() {
    std::map<std::string, UserAchieve> achieved;
    const auto look = [&](const pb::ResponseCommand& reply) { achieved = userAchieveList(reply); };
    client_.send([](auto& request) { request.mutable_achievelistcommand(); }, look);
    for (const AchievementRow& row : data_.QX_TASKCHENGJIU) {
      while (achieved.contains(row.id) &&
             levelReached(row.order, achieved[row.id].completeCount) > achieved[row.id].completeId) {
        client_.send([&](auto& request) { request.mutable_achieverewardcommand()->set_id(row.id); }, look);
        spend(kTap + kPopup);
        firstUse("achievement");
      }
    }
  }

  /// False when only the campaign's progress can help.
  bool workOn(const Mission& task) {
    switch (task.targetid) {
      case target::kMainHeroLevel: return levelUpBest();
      case target::kMainRaidClears: return clearRaid();
      case target::kMainBounties: return claimBounty();
      default: return false;
    }
  }

  bool clearRaid() {
    const RaidRow& raid = data_.RAID.front();
    const RaidLayer& floor = raid.raid_layer.front();
    const auto& run = session_.raids.openRaid;
    if (!session_.unlocks.unlockTarget(raid.targetid)) return false;
    if (!run && session_.getCount(raid.cost.itemid) < raid.cost.count) return false;
    spend(4 * kTap);
    client_.send([&](auto& request) {
      request.mutable_openraidcommand()->set_id(raid.id);
      request.mutable_openraidcommand()->set_level(floor.layer);
    });
    while (run) {
      const Outcome outcome = battle([&](FightBase& fight) {
        return fight.createRaidEnemy(run->event[run->index].eventid, floor.level);
      });
      client_.send([&](auto& request) {
        auto& result = *request.mutable_startraidcommand();
        result.set_id(raid.id);
        result.set_index(run->index);
        result.set_ret(outcome.won);
        result.set_time(outcome.seconds);
      });
      spend(kTap + kPopup);
      if (!outcome.won) return false;
    }
    return true;
  }

  bool claimBounty() {
    const RewardTaskRow& row = data_.REWARD_TASK.front();
    const RaidLayer& floor = row.reward_task_layer.front();
    const pb::UserRewardTask bounty = session_.raids.rewardTask.at(row.id);
    if (!session_.unlocks.unlockTarget(row.targetid) || bounty.leftcount() == 0) return false;
    spend(3 * kTap + kPopup);
    const auto boss = [&](FightBase& fight) {
      return fight.createRewardBoss(row.event.front().eventid, floor.level);
    };
    if (!battle(boss).won) return false;
    client_.send([&](auto& request) {
      auto& result = *request.mutable_submitrewardtaskscorecommand();
      result.set_index(bounty.index());
      result.set_level(floor.layer);
      result.set_ret(true);
    });
    return true;
  }

  bool levelUpBest() {
    std::vector<MyHero> heroes = squad();
    std::erase_if(heroes, [&](const MyHero& hero) { return !canGrow(hero); });
    return !heroes.empty() && levelUp(std::ranges::max(heroes, {}, &MyHero::heroLv));
  }

  // The record.

  void spend(double seconds) {
    client_.clock().advance(seconds);
    story_.seconds += seconds;
  }

  void note(Kind kind, std::string text) {
    story_.moments.push_back({kind, story_.seconds, day_, nextPlace(), std::move(text)});
  }

  std::string heroText(const MyHero& hero) const {
    return fmt::format("{} {}★", data_.QX_M_HERO.at(hero.heroId).name.english(), hero.star);
  }

  std::string squadText() {
    std::vector<int> levels;
    for (const MyHero& hero : squad()) levels.push_back(hero.heroLv);
    return fmt::format("power {}, leader {}, heroes {}, {} tasks done", profile_._zhanli,
                       session_.myTalent.inUse()->level, fmt::join(levels, " "), profile_._task1Order);
  }

  const GameData& data_;
  const PlayPlan plan_;
  BareClient client_;
  Session& session_ = client_.session();
  const PlayerProfile& profile_ = session_.myCommon;
  HeroLeveler leveler_{session_};
  Hormones hormones_{session_};
  Random random_;

  Playthrough story_;
  int day_ = 1;
  int vain_ = 0;
  std::optional<CampaignProgress> lostAt_;
  std::set<std::string, std::less<>> used_;
  bool freeHero_ = false;
  bool freeWeapon_ = false;
  std::optional<double> fieldsSeen_;
  int64_t lastPieceSeen_ = 0;
};

}  // namespace

Playthrough playSensibly(const GameData& data, const PlayPlan& plan) {
  constexpr int kEarlyAreas = 5;
  Playthrough story = SensiblePlayer(data, plan).play();
  for (int stage = 1;; ++stage) {
    const auto area = getAreaByDaguan(data, stage);
    if (!area || *area > kEarlyAreas) break;
    if (story.earlyAreas.size() < static_cast<std::size_t>(*area))
      story.earlyAreas.emplace_back(stage, stage);
    story.earlyAreas.back().second = stage;
  }
  return story;
}

}  // namespace dw
