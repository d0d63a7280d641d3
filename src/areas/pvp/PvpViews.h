#pragma once

namespace dw {

class AppBase;

/// Makes this area's sub-screens, dialogs and routes known to the application.
void registerPvpViews(AppBase& app);

}  // namespace dw
