#pragma once

// The sensible player, shared by its three files: SensiblePlayer.cpp plays the campaign and keeps the
// record, SensibleChores.cpp does what it does between battles, SensibleUpkeep.cpp spends what piles up.

#include <fmt/ranges.h>

#include <set>

#include "areas/battle/BattlePacer.h"
#include "areas/campaign/hormones/Hormones.h"
#include "areas/campaign/hub/RedDots.h"
#include "areas/campaign/idle/EventRecord.h"
#include "battle/FightBase.h"
#include "core/Calendar.h"
#include "core/Random.h"
#include "kit/gear/SlotRules.h"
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
#include "protocol/shops.proto.h"
#include "protocol/tasks.proto.h"
#include "session/models/ActivityProgress.h"
#include "session/models/CampaignState.h"
#include "session/models/HeroRoster.h"
#include "session/models/PlayerData.h"
#include "session/models/PvpState.h"
#include "session/models/RaidState.h"
#include "session/models/TalentModel.h"
#include "session/models/UnlockState.h"
#include "session/rules/Battles.h"
#include "session/rules/HeroLevels.h"
#include "session/rules/LineUpEditor.h"
#include "session/rules/LineUps.h"
#include "session/rules/Possessions.h"
#include "session/rules/Schedules.h"
#include "tools/drive/BareClient.h"
#include "tools/drive/DriveError.h"
#include "tools/drive/SensiblePlayer.h"

namespace dw::sensible {

using Kind = Moment::Kind;

// What things take on screen, in seconds.
constexpr double kFrame = 1.0 / 30;
constexpr double kTap = 1;
constexpr double kQuickTap = 0.25;
constexpr double kHeldLevel = 0.1;
constexpr double kReading = 5;
constexpr double kPopup = 2;
constexpr double kHeroReveal = 3;
constexpr double kRewardCell = 0.1;
constexpr double kVictoryPose = 1;
constexpr double kPatience = 30;

constexpr double kBattleSpeed = 2;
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
constexpr int kManyStonePulls = 55;
/// The summons' popup greets a kind of this quality on with its card.
constexpr int kGreetedQuality = 4;
const ItemId kStones{"1009"};
const ItemId kTickets{"28203"};
const ItemId kSkipTicket{"28002"};
/// The tours offer the free summons after these events of the first stage.
constexpr CampaignProgress kFreeHeroAfter{1, 1};
constexpr CampaignProgress kFreeWeaponAfter{1, 15};
constexpr int kStarUp = 2;
const ItemId kGold{"1001"};
/// Gold that the slots and the shops leave for stars, ranks and the main line's exchanges.
constexpr int64_t kGoldKept = 200000;
/// Holding the upgrade button raises a slot every tap, and a player looks away after so many.
constexpr int kHeldSlotTaps = 20;
/// What the shops have that the player uses: rank, slot and skill materials.
constexpr std::string_view kShopMaterials[] = {"28204", "28205", "24101", "24001", "24002", "24003"};
/// The points shops' heroes from this star on beat what the summons give.
constexpr int kShopHeroStar = 3;
constexpr int kRankUp = 3;
constexpr int kSkillUp = 4;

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
  /// A skipped win spends a ticket.
  bool skipped = false;
};

class SensiblePlayer {
 public:
  SensiblePlayer(const GameData& data, const PlayPlan& plan)
      : data_(data), plan_(plan), client_(data, plan.seed), random_(plan.seed) {}

  Playthrough play();

 private:
  void playFor(double seconds, int vainTries);
  void comeBackAfter(double seconds);

  // The campaign.

  CampaignProgress nextPlace() const;
  /// Takes the next step of the main line.
  bool advance();
  bool enterStage(int stage);
  /// Of a dialogue's answers it takes the first, or when `wary` the one with the weakest foe.
  bool playEvent(const EventRecord& event, bool wary);
  Outcome fightEvent(const EventRecord& event);
  /// With `skip` the fight goes straight to its result, as the skip button does.
  Outcome battle(const std::function<bool(FightBase&)>& createEnemy, bool skip = false);
  /// Another player's line-up, as the PvP screens field it.
  Outcome battle(const pb::Team& opponent);
  Outcome watch(FightBase& fight, bool skip = false);
  /// After the first sitting the campaign's fights are skipped while the tickets last.
  bool skipsCampaignFights() const;
  /// Plays every event of the book once, and gives up those that it does not win.
  bool emptyEventBook();

  // Getting stronger.

  /// False when the next try is no more promising than the last.
  bool improve();
  /// Spends the experience on the lowest members, unless it is too little to matter.
  bool train();
  const MyHero* lowest(const std::vector<MyHero>& heroes) const;
  bool canGrow(const MyHero& hero) const;
  bool levelUp(const MyHero& hero);
  void injectHormones();
  void buySavingBox();

  // Summons, gear and stars.

  /// Notes the first time that the player uses a feature.
  void firstUse(const char* feature);
  void signIn();
  /// The day's gift of the seven-day login, on leaving and on coming back: its stones are a few minutes of
  /// summons. Of a gift to choose, the first.
  void takeLoginGift();
  bool hasHeroRoom(int count) const;
  bool hasGearRoom();
  /// Notes the kinds held and seen, before a reward that may bring heroes.
  void bookRoster();
  /// The reward popup greets each rare kind new to the collection with its card.
  double greet();
  /// The summons' popup shows the whole draw, a cell at a time, and then its cards.
  void draw(int64_t type, int count, double seconds);
  /// The free draws when the tours offer them, then whatever the stones and tickets buy.
  void summon();
  /// Puts the strongest free piece into each slot of the class and the squad where it beats what is there.
  void wearBestGear();
  /// Raises a star of every member who is at the cap of their stars and has what it takes.
  void starUp();
  /// Raises the rank of every member who has the level and every cost in full.
  void rankUp();
  /// A star or a rank, as the hero's dialogs ask for them.
  void grow(const MyHero& hero, int type, const char* feature);
  /// In each row of the class's skills, raises the best learned choice as far as the class's level and the
  /// points allow, and chooses it.
  void learnClassSkills();
  bool owns(std::span<const ItemCount> costs) const;

  // What piles up.

  /// On coming back and between stages, with the side missions.
  void keepUp();
  /// Whether so much gold can go and leave `kGoldKept`.
  bool spare(int64_t gold) const;
  static int64_t goldIn(std::span<const ItemCount> costs);
  /// Opens the pouches and boxes of star material.
  void openPouches();
  /// Takes apart the untouched copies of a kind outside the line-up, for star material, shards and room.
  void decomposeSpares();
  /// Raises the lowest slot of the class and the squad while the materials last and the gold is spare.
  void raiseSlots();
  /// Raises the cheapest skill step of the squad while the material lasts and the gold is spare.
  void raiseSkills();
  bool wanted(const pb::Commodity& offer) const;
  /// Opens a shop's page, and buys every offer that is `wanted`, as its screen does.
  template <auto Open, auto Page, auto Buy>
  void visitShop();
  /// The common shop for materials, the honour and PvP shops for heroes of more stars and materials.
  void shop();

  // PvP.

  /// The ladder, and the fields once an hour, since the monsters come back only three times a day.
  void fightOthers();
  /// Spends the day's tries on the highest rank above its own that a holder no stronger than the squad keeps.
  void climbLadder();
  /// Opens the fields that it may, and fights their monsters until it loses one.
  void huntOnFields();

  // The squad.

  /// Its heroes, without the leader.
  std::vector<MyHero> squad();
  /// Fills the free places, and lets a hero with more stars or of a rarer kind replace the least one.
  void fieldBestHeroes();

  // The main tasks.

  const Mission* mainTask() const { return data_.missionLoader.getTask1(profile_._task1Order + 1); }
  bool isDone(const Mission& task) const;
  void claimTasks();
  /// Claims the daily tasks that are done, as the mission list shows them after a fresh look.
  void claimDailies();
  /// Looked at between stages and on coming back, not between fights.
  void claimSideMissions();
  void claimAchievements();
  /// False when only the campaign's progress can help.
  bool workOn(const Mission& task);
  bool clearRaid();
  bool claimBounty();
  bool levelUpBest();

  // The record.

  void spend(double seconds);
  void note(Kind kind, std::string text);
  std::string heroText(const MyHero& hero) const;
  std::string squadText();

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
  /// The kinds that the collection has seen.
  std::set<HeroId> booked_;
};

}  // namespace dw::sensible
