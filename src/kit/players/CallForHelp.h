#pragma once

#include "session/net/NetCmd.h"
#include "shell/routes/SocialRoutes.h"

namespace dw {

class AppBase;
class Lifetime;
class Session;

/// Fetches the friend list and shows it over `call.parent`. The list runs its countdowns by itself.
void callBigBrother(AppBase& app, const route::CallForHelp& call);

void sendBrotherMail(Session& session, int64_t friendId, int64_t relatedId,
                     int mailType = route::CallForHelp::kMineMail, RequestOptions options = {});

}  // namespace dw
