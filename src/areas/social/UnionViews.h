#pragma once

namespace dw {

class AppBase;

/// The union's screens: list, search, founding and home.
void registerUnionViews(AppBase& app);

}  // namespace dw
