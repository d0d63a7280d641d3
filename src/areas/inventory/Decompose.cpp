/*
 * Scraps equipment and works out what it yielded. scrapSpend records the holdings at the moment it
 * is called, so it has to be made before the pieces are gone; its settle function later compares
 * the session with that record. requestDecompose removes the pieces once a reply without an error
 * arrives, which is the change settle looks for.
 */
#include "areas/inventory/Decompose.h"

#include <algorithm>

#include "protocol/envelope.proto.h"
#include "protocol/items.proto.h"
#include "session/Session.h"
#include "session/models/PlayerData.h"
#include "session/rules/Gains.h"

namespace dw {

Spend scrapSpend(const Session& session, const std::vector<int64_t>& pieces, std::string title) {
  return {.settle = [pieces, title = std::move(title), held = holdingsOf(session)](
                        const Session& now, const pb::ResponseCommand&) -> std::optional<RewardList> {
    // A single piece still in the store means there is no result to give.
    if (std::ranges::any_of(pieces, [&](int64_t piece) { return now.myData.equipment.contains(piece); }))
      return std::nullopt;
    // It gives no experience, which the squad earns meanwhile.
    RewardList gained =
        gainedSince(now, held, {.heroes = false, .pieces = false, .except = {ItemId("1000")}});
    gained.title = title;
    return gained;
  }};
}

void requestDecompose(Session& session, const std::vector<int64_t>& pieces, const Lifetime& owner,
                      ReplyCallback callback, Spend spend) {
  auto request = session.netcmd.reset();
  for (const int64_t infoId : pieces) request->mutable_fenjieequipcommand()->add_infoid(infoId);
  // The session owns the exchange, so that the store changes even when the screen that asked is gone.
  const auto answer = owner.guard([callback = std::move(callback)](const pb::ResponseCommand& reply) {
    if (callback) callback(reply);
  });
  session.netcmd.postRequest(std::move(request), session, {.need_loading = true, .spend = std::move(spend)},
                             onReply([&session, pieces, answer](const pb::ResponseCommand& reply) {
                               // The pieces are erased before the callback runs, so it sees the
                               // store without them. After an error they stay, and the callback
                               // still receives the reply.
                               if (!reply.has_errorcommand()) {
                                 for (const int64_t infoId : pieces) session.myData.equipment.erase(infoId);
                               }
                               answer(reply);
                             }));
}

}  // namespace dw
