#pragma once

namespace dw {

class AppBase;

/// Shows the run that is under way, with its enemies and its time; nothing when there is none.
void showRaidDetail(AppBase& app);

}  // namespace dw
