#pragma once

namespace dw {

class AppBase;

/// Makes the Lead and Pokedex pages of the hub and the popups of a class known to the application.
void registerTalentViews(AppBase& app);

}  // namespace dw
