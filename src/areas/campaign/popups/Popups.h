#pragma once

namespace dw {

class AppBase;

/// The routes of the main screen's own dialogs.
void registerPopups(AppBase& app);

}  // namespace dw
