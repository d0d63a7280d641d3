#pragma once

namespace dw {

class AppBase;

/// Makes this area's dialogs and routes known to the application.
void registerActivityViews(AppBase& app);

}  // namespace dw
