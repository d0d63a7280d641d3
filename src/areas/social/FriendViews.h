#pragma once

namespace dw {

class AppBase;

/// The friend list and the public message board.
void registerFriendViews(AppBase& app);

}  // namespace dw
