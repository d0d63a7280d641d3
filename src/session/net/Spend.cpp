#include "session/net/Spend.h"

#include <utility>

#include "core/Ids.h"
#include "properties/GameData.h"
#include "properties/items/ItemInfo.h"
#include "session/Session.h"

namespace dw {

std::optional<int64_t> figureOf(const Session& session, std::string_view figure) {
  const PlayerProfile& profile = session.myCommon;
  if (figure == "task1Order") return profile._task1Order;
  if (figure == "sevenLoginDays") return profile._sevenLoginDays.value_or(0);
  if (figure == "totalSignCount") return profile._totalSignCount;
  const ItemId item{std::string(figure)};
  if (item.empty() || itemKind(session.context.data, item) == ItemKind::None) return std::nullopt;
  return session.getCount(item);
}

bool reached(const Session& session, const SpendMark& mark) {
  const std::optional<int64_t> figure = figureOf(session, mark.figure);
  if (!figure) return false;
  return mark.falls ? *figure <= mark.bound : *figure >= mark.bound;
}

Spend Spend::giving(RewardList rewards, Applied applied) {
  return {
      .settle = [rewards = std::move(rewards), applied = std::move(applied)](
                    const Session& session, const pb::ResponseCommand& reply) -> std::optional<RewardList> {
        if (!applied(session, reply)) return std::nullopt;
        return rewards;
      }};
}

Spend Spend::giving(std::span<const ItemCount> items, Applied applied) {
  RewardList rewards;
  for (const ItemCount& item : items) rewards.loot.push_back({.itemid = item.itemid, .count = item.count});
  return giving(std::move(rewards), std::move(applied));
}

Spend Spend::marked(std::span<const ItemCount> items, SpendMark mark) {
  Spend spend = giving(
      items, [mark](const Session& session, const pb::ResponseCommand&) { return reached(session, mark); });
  spend.note = SpendNote{{items.begin(), items.end()}, std::move(mark)};
  return spend;
}

}  // namespace dw
