/*
 * Turns the name kept in a note back into its question, and builds spends whose fixed rewards
 * depend on a check.
 */
#include "session/net/Spend.h"

#include <utility>

namespace dw {

std::function<void(pb::RequestCommand&)> questionNamed(std::string_view name) {
  if (name == "tasks") return [](pb::RequestCommand& ask) { ask.mutable_usertaskcommand(); };
  return {};
}

Spend Spend::giving(RewardList rewards, Applied applied) {
  return {
      .settle = [rewards = std::move(rewards), applied = std::move(applied)](
                    const Session& session, const pb::ResponseCommand& reply) -> std::optional<RewardList> {
        // `applied` must not be empty, since calling it would throw. The rewards are returned as a
        // copy, so settling again gives them again.
        if (!applied(session, reply)) return std::nullopt;
        return rewards;
      }};
}

Spend Spend::giving(std::span<const ItemCount> items, Applied applied) {
  RewardList rewards;
  for (const ItemCount& item : items) rewards.loot.push_back({.itemid = item.itemid, .count = item.count});
  return giving(std::move(rewards), std::move(applied));
}

}  // namespace dw
