#include "areas/inventory/Decompose.h"

#include "protocol/envelope.proto.h"
#include "protocol/items.proto.h"
#include "session/Session.h"
#include "session/models/PlayerData.h"

namespace dw {

void requestDecompose(Session& session, const std::vector<int64_t>& pieces, const Lifetime& owner,
                      ReplyCallback callback) {
  auto request = session.netcmd.reset();
  for (const int64_t infoId : pieces) request->mutable_fenjieequipcommand()->add_infoid(infoId);
  // The session owns the exchange, so that the store changes even when the screen that asked is gone.
  const auto answer = owner.guard([callback = std::move(callback)](const pb::ResponseCommand& reply) {
    if (callback) callback(reply);
  });
  session.netcmd.postRequest(std::move(request), session, {.need_loading = true},
                             onReply([&session, pieces, answer](const pb::ResponseCommand& reply) {
                               if (!reply.has_errorcommand()) {
                                 for (const int64_t infoId : pieces) session.myData.equipment.erase(infoId);
                               }
                               answer(reply);
                             }));
}

}  // namespace dw
