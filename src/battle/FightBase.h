#pragma once

#include <array>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "battle/BattleObserver.h"
#include "battle/BattleStep.h"
#include "battle/CombatTeam.h"
#include "battle/FightRecord.h"
#include "battle/LineUp.h"

namespace dw {

/// Battle time counts in ticks, this many to a second at speed 1.
inline constexpr double kTicksPerSecond = 100;

struct BattleUser {
  std::string name{};
  /// The record of the battle is filed against this player.
  std::optional<int64_t> id{};
};

/// One battle at a time, pulled a step at a time:
///
///   fight.create_playerUsingTeam(lineUp, name, hormoneLevel);   // both sides, in either order
///   if (!fight.createEventEnemy(event, level)) return;
///   fight.start();
///   while (fight.fighting()) show(fight.getFinalDamage());
///   post(fight.saveFight());
///
/// The same seed, sides and inputs give the same record. Const members draw nothing and change nothing.
class FightBase {
 public:
  explicit FightBase(const GameData& data, uint64_t seed = 1);
  FightBase(const FightBase&) = delete;
  FightBase& operator=(const FightBase&) = delete;

  /// Building a side draws too, so seed first.
  void seed(uint64_t seed) { context_->random = Random(seed); }
  /// Null for none. Whoever sets one clears it before it is destroyed.
  void setObserver(BattleObserver* observer) { context_->observer = observer; }

 private:
  std::shared_ptr<BattleContext> context_;

 public:
  /// A builder replaces its side: keep no pointer into one across builds.
  CombatTeam player_team;
  CombatTeam enemy_team;
  CombatTeam& team(BattleSide side) { return side == BattleSide::Player ? player_team : enemy_team; }
  const CombatTeam& team(BattleSide side) const {
    return side == BattleSide::Player ? player_team : enemy_team;
  }

  /// The kind of the enemy side.
  std::optional<SideKind> _tag;
  /// Turns begun: 0 before the first step, `total_turn` + 1 when time has run out.
  int turn = 0;
  int total_turn = TURN;
  /// Steps come from a record. `loadRecord` and `replayCurFight` set it; the screen clears it when done.
  bool replayMode = false;
  /// The player's side is another player's line-up. Every build of that side clears it.
  bool teammateMode = false;
  /// The screen's clock in ticks, for results that report a time. The battle itself never reads it.
  double cost_time = 0;
  /// Whether the player's side uses skills, and ready team skills, without being asked.
  bool AUTO_SKILL = true;
  bool AUTO_TEAMSKILL = true;

  // Building the sides.

  void create_playerTeam(const LineUp& lineUp, const BattleUser& user);
  void create_enemyTeam(const LineUp& lineUp, const BattleUser& user);
  /// The player's own line-up. Unless it fights another player, the level of the third hormone adds damage.
  void create_playerUsingTeam(const LineUp& lineUp, std::string name, std::optional<int> hormoneLevel,
                              bool isPvp = false);

  // An id that the game data lacks is logged as an error and gives false; nothing is built then.
  [[nodiscard]] bool createEventEnemy(const EventId& event, int level = 1);
  [[nodiscard]] bool createPVPEnemy(const EventId& event, int pvpLevel);
  [[nodiscard]] bool createRaidEnemy(const EventId& event, int level = 1);
  [[nodiscard]] bool createRewardBoss(const EventId& event, int level, int hp_per = kFullHpShare);
  [[nodiscard]] bool createUnionBoss(const std::string& bossId, int hp_per = kFullHpShare);
  [[nodiscard]] bool createUnionEnemy(const std::string& trashId, int level = 1, int turns = TURN,
                                      int bars = 1);

  /// Queues a skill that the side gets at the next `loadSceneBuff`.
  void addSceneBuff(BattleSide side, SkillId skill, int level);
  void addPVPDefState();

  // Starting.

  /// `resetAll`, `loadSceneBuff` and `resetAll` again: once a battle, since properties build up with each.
  void start();
  void reset();
  void resetAll();
  void loadSceneBuff();

  // Playing.

  BattleStep getFinalDamage();
  /// Asks for the player's team skill of a slot, from 1; it is taken by the first turn in which it is ready.
  void useTeamSkill(int slot = 1);
  /// Plays every remaining step and sets `cost_time`. Returns how many there were.
  int playToEnd();

  bool fighting() const { return !playerIsWin() && !playerIsLose() && turn <= total_turn; }
  bool playerIsWin() const { return enemy_team.isDead(); }
  bool playerIsLose() const { return player_team.isDead(); }
  /// Running out of turns is a loss, and so is falling together.
  bool won() const { return playerIsWin() && !playerIsLose(); }
  int getTurn() const { return turn; }
  /// In turns; `cost_time` is in ticks.
  int getCostTime() const { return turn; }
  void setUseSkip(bool skipped) { useSkip_ = skipped; }
  bool getUseSkip() const { return useSkip_; }

  double get_playerHp() const { return player_team.getCurHp(); }
  double get_playerTotalHp() const { return player_team.getTotalHp(); }
  double get_enemyHp() const { return enemy_team.getCurHp(); }
  double get_enemyTotalHp() const { return enemy_team.getTotalHp(); }
  double get_enemyRealHp() const { return enemy_team.getRealHp(); }

  // Record and replay.

  const FightRecord& record() const { return record_; }
  /// Records a change of character, which a replay passes on to CHANGE_CHAR_ANIMATE.
  void saveCCAInfo(int side, int slot, HeroId hero);
  /// The record for the caller to post; nothing in a replay.
  std::optional<FightReport> saveFight() const;
  /// Builds the sides of a stored record and turns replay mode on; then `start` as usual. A replayed attack
  /// has a made-up `time` and `target`. A record that cannot be read gives false and changes nothing.
  [[nodiscard]] bool loadRecord(std::string_view fightInfo, std::string_view fightData);
  void replayCurFight();

 private:
  struct QueuedAction {
    BattleSide attacker{};
    double time = 0;
    bool isnormal = false;
  };
  /// A skill that the side holds, whose uses count, or one made for the occasion.
  struct ChainedSkill {
    SkillInstance* held = nullptr;
    SkillInstance made{};
  };
  struct Attacker {
    BattleSide side{};
    int slot = 0;
  };
  struct SceneBuff {
    BattleSide side{};
    SkillId id;
    int lv = 0;
  };
  struct Replay {
    std::vector<RecordEntry> entries{};
    size_t next = 0;
    int actionsInTurn = 0;
    int actionsPlayed = 0;
    /// Attacks aimed at each side so far, which take its slots in turn.
    int aimedAtPlayer = 0;
    int aimedAtEnemy = 0;
  };

  // FightBase.cpp
  void createLineUpSide(BattleSide side, const LineUp& lineUp, const BattleUser& user);
  bool createMonsterSide(const SideRecord& side);
  void linkSides();
  /// Built in its place among the entries: an action's skill id is copied once.
  template <class Event>
  void saveEntry(Event&& event) {
    RecordEntry& entry = record_.fightResult.emplace_back();
    entry.event.emplace<std::remove_cvref_t<Event>>(std::forward<Event>(event));
    entry.playerHp = player_team.cur_hp;
    entry.enemyHp = enemy_team.cur_hp;
    entry.enemyBars = enemy_team.hp_num;
  }

  // FightTurns.cpp
  void endTurn();
  void createAttackList();
  void queueNormalAttacks(CombatTeam& side);
  void queueSkillAction();
  void chooseTeamSkill(CombatTeam& side);
  /// In the order of time.
  void enqueue(const QueuedAction& action);
  void reachTick(double time);

  // FightActions.cpp
  BattleStep getDamageInfo();
  Attack perform(SkillInstance& skill, CombatTeam& side, double time, bool noPower = false);
  Attack playChain();
  std::optional<Attack> playMinion();
  BattleStep playTeamSkill(CombatTeam& side);
  void startTeamSkill(CombatTeam& side);
  void add_team_skill_buff(CombatTeam& side, const TeamSkillSlot& slot);
  BattleStep playQueuedAction(double skillRoll);
  std::optional<SkillInstance> normalAttack(CombatTeam& side);
  void check_liansuo(CombatTeam& side, int actingSlot);
  bool queueTriggeredSkill(CombatTeam& side, int actingSlot);

  // FightReplay.cpp
  void startReplay(FightRecord record);
  void rebuildSide(const SideRecord& side);
  BattleStep replayStep();
  Attack replayedAttack(const RecordEntry::Action& action);

  std::vector<SceneBuff> sceneBuffs_;
  int64_t enemyuserid_ = 0;
  /// The player's side has not been built since the last battle began.
  bool playerIsStale_ = false;
  bool useSkip_ = false;
  FightRecord record_;
  Replay replay_;

  /// What `reset` starts afresh.
  struct Course {
    // Vectors: the queues hold a few entries, and a deque allocates as it is made.
    std::vector<QueuedAction> att_list{};
    bool end_turn = false;
    BattleSide firstAttacker = BattleSide::Player;
    /// The sides whose minions may still act this turn.
    std::vector<BattleSide> minion{BattleSide::Player, BattleSide::Enemy};
    std::vector<ChainedSkill> exSkill{};
    BattleSide exAtter = BattleSide::Player;
    /// The last action has set off an action-triggered skill already, or there has been no action.
    bool actionskill = true;
    /// The last action was a normal attack.
    bool isnormal = false;
    /// Who made the last attack: a follow-up that it sets off is its hero's.
    std::optional<Attacker> lastDamage{};
    std::array<bool, kEnginesPerTeam> usingTeamSkill{};
    /// The members of a team skill are being played, and chains wait.
    bool teamSkillEffect = false;

    /// As a battle starts. The queues keep their storage, as every set-up restarts it four times; every other
    /// member takes its first value.
    void restart() {
      att_list.clear();
      minion.assign({BattleSide::Player, BattleSide::Enemy});
      exSkill.clear();
      *this =
          Course{.att_list = std::move(att_list), .minion = std::move(minion), .exSkill = std::move(exSkill)};
    }
  } course_;
};

}  // namespace dw
