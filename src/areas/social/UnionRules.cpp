/*
 * Turns union data into what the screens show: counts from flat texts, the order of members,
 * shared battles, and a boss's state and times. No function keeps state between calls, and
 * bossView is handed the server's time. readFlatRecord stores values as text, and countOf makes
 * them numbers when they are used. poolLeft and takenShare both reckon in parts of 10000.
 */
#include "areas/social/UnionRules.h"

#include <fmt/format.h>

#include <algorithm>

#include "battle/FightRecord.h"
#include "core/Calendar.h"
#include "core/Format.h"
#include "core/Strings.h"
#include "protocol/records.proto.h"

namespace dw::unions {
namespace {

char lower(char c) {
  return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c;
}

}  // namespace

// Drops quotes and spaces, then splits at commas and at the first colon of each piece: {"3": "2",
// "7": 1} gives 3 to 2 and 7 to 1. Values therefore must not hold commas or braces. Text without a
// pair of braces changes nothing.
void readFlatRecord(std::string_view text, FlatRecord& record) {
  const size_t open = text.find('{');
  if (open == std::string_view::npos) return;
  const size_t close = text.find('}', open);
  if (close == std::string_view::npos) return;
  std::string body;
  for (const char c : text.substr(open + 1, close - open - 1)) {
    if (c != '"' && c != ' ') body += c;
  }
  // The last piece has no comma, so `comma` becomes the body's size and the next start lies past
  // it, which ends the loop. An empty body yields one piece without a colon, which is skipped.
  for (size_t start = 0; start <= body.size();) {
    const size_t comma = std::min(body.find(',', start), body.size());
    const std::string_view piece = std::string_view(body).substr(start, comma - start);
    if (const size_t colon = piece.find(':'); colon != std::string_view::npos)
      record[std::string(piece.substr(0, colon))] = std::string(piece.substr(colon + 1));
    start = comma + 1;
  }
}

int64_t countOf(const FlatRecord& record, const std::string& key) {
  const auto found = record.find(key);
  return found == record.end() ? 0 : parseInteger(found->second).value_or(0);
}

std::string withoutYear(std::string_view date) {
  constexpr size_t kYear = 5;
  // A text of five characters or fewer comes back whole.
  return std::string(date.size() > kYear ? date.substr(kYear) : date);
}

bool checkStringContain(std::string_view name, std::string_view part) {
  if (part.empty()) return true;
  if (part.size() > name.size()) return false;
  for (size_t at = 0; at + part.size() <= name.size(); ++at) {
    if (std::ranges::equal(name.substr(at, part.size()), part, {}, lower, lower)) return true;
  }
  return false;
}

// Compares job first and zhanli second, both downwards: job 3 with 10 stands before job 2 with
// 900. Full ties keep the order they came in.
void sortMembers(std::vector<pb::UserInfo>& members) {
  std::ranges::stable_sort(members, std::greater(), [](const pb::UserInfo& member) {
    return std::pair{member.unionjob(), member.zhanli()};
  });
}

// In "a|b|c|d" the record is b and c; the first part and whatever follows the third bar are
// ignored. The trial read at the end counts only for whether it succeeds.
std::optional<SharedFight> sharedFightOf(const GameData& data, std::string_view content) {
  const size_t first = content.find('|');
  if (first == std::string_view::npos) return std::nullopt;
  const size_t second = content.find('|', first + 1);
  if (second == std::string_view::npos) return std::nullopt;
  const size_t third = std::min(content.find('|', second + 1), content.size());
  SharedFight fight{std::string(content.substr(first + 1, second - first - 1)),
                    std::string(content.substr(second + 1, third - second - 1))};
  if (fight.fightInfo.empty() || fight.fightData.empty() ||
      !readFightRecord(data, fight.fightInfo, fight.fightData))
    return std::nullopt;
  return fight;
}

// `percent` is the part already lost: 2533 leaves 7467, shown as "74.67%"; 2550 leaves "74.5%",
// and 9995 leaves "0.05%", where the padding keeps the zero.
PoolLeft poolLeft(std::optional<int64_t> percent) {
  if (!percent) return {kFullHpShare, "100%"};
  const int64_t left = kFullHpShare - std::clamp<int64_t>(*percent, 0, kFullHpShare);
  const int64_t whole = left / 100, fraction = left % 100;
  if (fraction == 0) return {left, fmt::format("{}%", whole)};
  if (fraction % 10 == 0) return {left, fmt::format("{}.{}%", whole, fraction / 10)};
  return {left, fmt::format("{}.{:02}%", whole, fraction)};
}

int64_t takenShare(int64_t shareBefore, int64_t shareLeft) {
  return std::max<int64_t>(0, shareBefore - shareLeft);
}

// Beaten is tested before the closing time, so a beaten boss does not turn to Closed later.
// Without a record the state stays NotOpen.
BossView bossView(const GuildBossRow& boss, const pb::UnionBossRecord* record, int64_t ownFights,
                  int64_t progress, int64_t serverNow) {
  BossView view;
  if (boss.type == BossOpening::DailyHour) {
    // With a targetcount of 20, 18:00 gives 20:00 today, and 20:00 sharp already gives tomorrow.
    const int64_t today = serverMidnight(serverNow) + boss.targetcount * kSecondsPerHour;
    view.opensAt = serverNow < today ? today : today + kSecondsPerDay;
  }
  if (!record) return view;
  if (record->percent() >= kFullHpShare) {
    view.state = BossState::Beaten;
    // Counted from the start and not from the win: begun at 10:00 with a refreshtime of 24, it is
    // due at 10:00 the next day.
    const int64_t again =
        convertTimeStringToTimestamp(record->starttime()) + boss.refreshtime * kSecondsPerHour;
    if (boss.type != BossOpening::DailyHour && progress >= boss.targetcount && again > serverNow)
      view.opensAt = again;
    return view;
  }
  // The server's calendar ends the day of a boss of the union's power, whatever the device's zone.
  const int64_t closes = boss.type == BossOpening::UnionPower
                             ? serverMidnight(serverNow) + kSecondsPerDay
                             : convertTimeStringToTimestamp(record->endtime());
  // At the closing second itself the boss still counts as open.
  if (closes - serverNow < 0) {
    view.state = BossState::Closed;
    return view;
  }
  view.state = BossState::Open;
  view.closesAt = closes;
  view.fightsLeft = std::max<int64_t>(0, boss.count - ownFights);
  return view;
}

// With rank1 of 1, 2, 3 and 10, index 2 names place 3 alone and index 3 runs from 4 to 10. `index`
// must lie within `tiers`.
std::string tierText(const std::vector<GuildBossTier>& tiers, size_t index) {
  constexpr size_t kSinglePlaces = 3;
  if (index < kSinglePlaces || index == 0)
    return MY_STRING("di") + std::to_string(tiers[index].rank1) + MY_STRING("ming");
  return MY_STRING("di") + std::to_string(tiers[index - 1].rank1 + 1) + "～" +
         std::to_string(tiers[index].rank1) + MY_STRING("ming");
}

}  // namespace dw::unions
