#include "session/rules/NotedSpends.h"

#include <algorithm>
#include <charconv>
#include <utility>

#include "core/Ids.h"
#include "properties/GameData.h"
#include "properties/items/ItemInfo.h"
#include "properties/world/SummonTables.h"
#include "properties/world/TaskTables.h"
#include "properties/world/Tasks.h"
#include "session/Session.h"
#include "session/models/HeroRoster.h"
#include "session/models/PlayerData.h"
#include "session/rules/Gains.h"

namespace dw {
namespace {

constexpr std::string_view kDailyTask = "dailyTask";
constexpr std::string_view kSideLine = "sideLine";

/// The number that follows `prefix` in the figure's name, and nothing else.
std::optional<int> numberAfter(std::string_view figure, std::string_view prefix) {
  if (!figure.starts_with(prefix) || figure.size() == prefix.size()) return std::nullopt;
  const std::string_view digits = figure.substr(prefix.size());
  int number = 0;
  const auto [end, error] = std::from_chars(digits.data(), digits.data() + digits.size(), number);
  if (error != std::errc() || end != digits.data() + digits.size()) return std::nullopt;
  return number;
}

/// What the player held, as far as the ids tell: the heroes by their index, the pieces by theirs.
Holdings heldBefore(const Session& session, const HeldIds& held, std::span<const ItemCount> stacks) {
  Holdings before;
  for (const ItemCount& stack : stacks) before.stacks[stack.itemid] = stack.count;
  const auto noted = [&](int64_t id) { return std::ranges::find(held.ids, id) != held.ids.end(); };
  if (held.pieces) {
    before.pieces = held.ids;
  } else {
    for (const MyHero& hero : session.myHero.data) {
      if (noted(hero.heroIndex)) before.heroes.emplace_back(hero.heroId, hero.heroIndex);
    }
  }
  // Which kinds the book had is not kept: a hero given shows as one more of its kind.
  for (const auto& [hero, entry] : session.myData.userPokedeDataList) before.book.push_back(hero);
  return before;
}

/// The most heroes or pieces that one spend gives: the largest draw.
size_t mostDrawn(const GameData& data) {
  int most = 1;
  for (const auto* table : {&data.LOTTERY_SUMMON, &data.LOTTERY_SUMMON_EQUIP}) {
    for (const DrawPriceRow& row : *table) most = std::max(most, row.count);
  }
  return static_cast<size_t>(most);
}

/// The most of one stack that one spend gives: the largest draw, each of the most that a summon gives of it.
int64_t mostOfStack(const GameData& data, const ItemId& item) {
  int64_t most = 0;
  for (const RarityPoolRow& pool : data.SUMMON_BOX_1000) {
    for (const WeightedItem& reward : pool.rewards)
      if (reward.itemid == item) most = std::max(most, reward.count);
  }
  for (const LotteryRow& row : data.QX_LOTTERY_1001)
    if (row.itemid == item) most = std::max(most, row.count);
  return most * static_cast<int64_t>(mostDrawn(data));
}

}  // namespace

std::optional<int64_t> figureOf(const Session& session, std::string_view figure) {
  const PlayerProfile& profile = session.myCommon;
  if (figure == "task1Order") return profile._task1Order;
  if (figure == "sevenLoginDays") return profile._sevenLoginDays.value_or(0);
  if (figure == "totalSignCount") return profile._totalSignCount;
  if (figure == "lotteryCoinCount") return profile._lotteryCoinCount;
  const GameData& data = session.context.data;
  if (const auto target = numberAfter(figure, kDailyTask)) {
    // Only a day's task that the game has.
    if (std::ranges::find(data.QX_TASK3, *target, &DailyTaskRow::targetid) == data.QX_TASK3.end())
      return std::nullopt;
    const UserTask* record = lastRecord(profile._usertask3, *target);
    return record ? record->status : 0;
  }
  if (const auto line = numberAfter(figure, kSideLine)) {
    if (!data.missionLoader.getTask2(std::to_string(*line), 1)) return std::nullopt;
    return sideLinePosition(static_cast<uint32_t>(profile._task2Record), *line);
  }
  const ItemId item{std::string(figure)};
  if (item.empty() || itemKind(data, item) == ItemKind::None) return std::nullopt;
  return session.getCount(item);
}

bool reached(const Session& session, const SpendMark& mark) {
  const std::optional<int64_t> figure = figureOf(session, mark.figure);
  if (!figure) return false;
  return mark.falls ? *figure <= mark.bound : *figure >= mark.bound;
}

Spend markedSpend(std::span<const ItemCount> items, SpendMark mark) {
  return notedSpend({.rewards = {items.begin(), items.end()}, .mark = std::move(mark)});
}

Spend notedSpend(SpendNote note) {
  Spend spend{
      .settle = [note](const Session& session, const pb::ResponseCommand&) -> std::optional<RewardList> {
        if (note.mark && !reached(session, *note.mark)) return std::nullopt;
        RewardList gave;
        for (const ItemCount& item : note.rewards)
          gave.loot.push_back({.itemid = item.itemid, .count = item.count});
        if (note.held) {
          Gained what{
              .stacks = !note.stacks.empty(), .heroes = !note.held->pieces, .pieces = note.held->pieces};
          for (const ItemCount& stack : note.stacks) what.only.push_back(stack.itemid);
          const GameData& data = session.context.data;
          RewardList fresh = gainedSince(session, heldBefore(session, *note.held, note.stacks), what);
          // More than any spend gives: the ids or the counts are not what the player held.
          if (fresh.loot.size() > mostDrawn(data)) return std::nullopt;
          for (const RewardInfo& loot : fresh.loot) {
            const bool stack = std::ranges::find(what.only, loot.itemid) != what.only.end();
            if (stack && loot.count > mostOfStack(data, loot.itemid)) return std::nullopt;
          }
          gave.loot.insert(gave.loot.end(), fresh.loot.begin(), fresh.loot.end());
        }
        return gave;
      },
      .ask = questionNamed(note.ask),
      .chest = note.chest};
  spend.note = std::move(note);
  return spend;
}

}  // namespace dw
