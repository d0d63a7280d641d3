#pragma once

#include "kit/players/PlayerCard.h"

namespace dw {

struct UserDetailOptions {
  /// Puts an attack button in place of the friend buttons; the dialog closes as it runs.
  Callback onFight{};
  /// With one, the dialog closes when the server confirms that the friend is removed, and then runs it.
  Callback onFriendRemoved{};
};

/// Another player's profile and line-up.
DialogView& showUserDetail(AppBase& app, const pb::Team& team, UserDetailOptions options = {});

/// Looks the player up first. The callbacks may outlive the caller, so `guard` them.
void queryUserInfo(AppBase& app, int64_t userId, UserDetailOptions options);
void showQueryUser(AppBase& app, int64_t userId);

}  // namespace dw
