#pragma once

namespace dw {

class AppBase;

/// The mines of other players that may be robbed, with the robbing tries left.
void showRobList(AppBase& app);

}  // namespace dw
