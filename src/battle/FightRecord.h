#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "battle/BattleSide.h"
#include "core/Ids.h"

namespace dw {

struct GameData;

/// How a side was built: the builder, and those of the members below that it takes.
struct SideRecord {
  /// A hero, or the protagonist by its class.
  using Member = std::variant<HeroId, TalentId>;

  SideKind kind = SideKind::PlayerTeam;

  // A line-up.
  std::vector<Member> heroes{};
  double hp = 0;
  double cur_hp = 0;
  std::string userName{};

  // Monsters.
  std::string id{};  ///< of the event, the union boss or the region monster
  int level = 1;
  int hp_per = kFullHpShare;
  int turns = TURN;
  int bars = 1;

  bool isLineUp() const { return kind == SideKind::PlayerTeam || kind == SideKind::EnemyTeam; }
};

/// A side is absent when it was built in a way that this version does not know.
struct TeamRecordInfo {
  std::optional<SideRecord> player{};
  std::optional<SideRecord> enemy{};
};

/// One step of a battle, and the hit points after it.
struct RecordEntry {
  struct NextTurn {};
  struct CreateAtt {};
  struct TeamSkillStart {
    BattleSide side{};
    std::vector<int> slots{};
    std::string name{};
  };
  struct TeamSkillEnd {};
  struct Action {
    BattleSide side{};
    SkillId skill{};
    int slot = 0;
    double damage = 0;
    bool stun = false;
    bool rating = false;
    bool isHeal = false;
    bool no_hurt = false;
    int duochong = 1;
  };
  /// It is written without hit points.
  struct CharacterChange {
    int side = 0;
    int slot = 0;
    HeroId heroId{};
  };
  struct UnknownEvent {
    std::string text;
  };
  using Event =
      std::variant<NextTurn, CreateAtt, TeamSkillStart, TeamSkillEnd, Action, CharacterChange, UnknownEvent>;

  Event event{};
  double playerHp = 0;
  double enemyHp = 0;  ///< in its current bar
  int enemyBars = 1;
};

struct FightRecord {
  TeamRecordInfo teamRecordInfo{};
  std::vector<RecordEntry> fightResult{};

  /// Whether the last entry shows the player standing and the enemy down.
  bool isVictory() const;
};

/// What is posted as the `info` of `fightInfoCommand`.
struct FightReport {
  /// The other player, if there was one.
  std::optional<int64_t> id{};
  std::string fightInfo{};
  std::string fightData{};
};

std::string writeFightInfo(const TeamRecordInfo& sides);
std::string writeFightData(const std::vector<RecordEntry>& entries);

/// Reads the two texts of a stored record, which any player may have posted. Unless all of it is sound and
/// its monsters exist, this logs a warning and gives nothing.
std::optional<FightRecord> readFightRecord(const GameData& data, std::string_view fightInfo,
                                           std::string_view fightData);

/// The user's or the monsters' name; nothing when the game data lacks what the builder needs.
std::optional<std::string> recordedSideName(const GameData& data, const SideRecord& side);

}  // namespace dw
