#pragma once

namespace dw {

class AppBase;

/// Makes this area's scenes, sub-screens and routes known to the application.
void registerGuideViews(AppBase& app);

}  // namespace dw
