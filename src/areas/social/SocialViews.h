#pragma once

namespace dw {

class AppBase;

/// Makes this area's screens and routes known to the application.
void registerSocialViews(AppBase& app);

}  // namespace dw
