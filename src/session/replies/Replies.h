#pragma once

#include "protocol/Pb.h"

namespace dw {

class Session;

/// Carries a reply into the models, then fires the session's signals. The first entry of protagonist
/// experience is taken out of the reply's reward on the way: it has a popup of its own.
/// Returns whether there was one.
bool applyReply(Session& session, pb::ResponseCommand& reply);

/// Before a reply to a login that the session did not begin with: such a reply lists the heroes, the
/// equipment and the stacks whole, and whatever it leaves out is gone.
void forgetListedWhole(Session& session);

/// The handlers of one domain each, in the order in which `applyReply` must run them.
namespace replies {
/// First: the others read the server's clock, the class in use and the number of the line-up in use.
void applyAccount(Session& session, const pb::ResponseCommand& reply);
void applyCampaign(Session& session, const pb::ResponseCommand& reply);
void applyRoster(Session& session, const pb::ResponseCommand& reply);
void applyInventory(Session& session, const pb::ResponseCommand& reply);
void applyShops(Session& session, const pb::ResponseCommand& reply);
void applySocial(Session& session, const pb::ResponseCommand& reply);
}  // namespace replies

}  // namespace dw
