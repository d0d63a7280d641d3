#pragma once

#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "battle/BattleSide.h"
#include "properties/world/UnionTables.h"
#include "protocol/Pb.h"

namespace com::kelro::vondu::protoc {
class UserInfo;
class UnionBossRecord;
}  // namespace com::kelro::vondu::protoc

// What the union screens work out without a node.
namespace dw::unions {

/// Counts by boss id, as a union's flat records hold them.
using FlatRecord = std::map<std::string, std::string>;

/// Lays `text`, one flat JSON object, over `record`: its keys replace, the others stay.
void readFlatRecord(std::string_view text, FlatRecord& record);
/// A count of a flat record; 0 when it has none or it is no number.
int64_t countOf(const FlatRecord& record, const std::string& key);

/// "01-04 10:00:00" of a date text: a member's last visit, without the year.
std::string withoutYear(std::string_view date);

/// Whether `name` holds `part` as plain text, the letters A to Z in either case.
bool checkStringContain(std::string_view name, std::string_view part);

/// The leader first, then by job and by power.
void sortMembers(std::vector<pb::UserInfo>& members);

/// A channel post that shares a battle: the record's two texts.
struct SharedFight {
  std::string fightInfo;
  std::string fightData;
};
/// Only for a post of three parts or more whose second and third are a record that the engine can read.
std::optional<SharedFight> sharedFightOf(const GameData& data, std::string_view content);

/// What is left of a boss's pool, out of 10000, and its text: "75%", "74.67%".
struct PoolLeft {
  int64_t share = 10000;
  std::string text;
};
PoolLeft poolLeft(std::optional<int64_t> percent);
/// The share of the pool that a battle took, in whole 1/10000 and never below 0.
int64_t takenShare(int64_t shareBefore, int64_t shareLeft);

enum class BossState { NotOpen, Open, Closed, Beaten };

/// How a boss row shows, and the times of its countdowns.
struct BossView {
  BossState state = BossState::NotOpen;
  int64_t fightsLeft = 0;
  /// When an open boss closes.
  std::optional<int64_t> closesAt;
  /// When a boss of the daily hour next opens, and when a beaten one opens again, if it will.
  std::optional<int64_t> opensAt;
};
/// `progress` is the union's kills, spending or best power towards the boss's condition.
BossView bossView(const GuildBossRow& boss, const pb::UnionBossRecord* record, int64_t ownFights,
                  int64_t progress, int64_t serverNow);

/// "No. 1", "No. 4～10": the places of a rank reward tier.
std::string tierText(const std::vector<GuildBossTier>& tiers, size_t index);

}  // namespace dw::unions
