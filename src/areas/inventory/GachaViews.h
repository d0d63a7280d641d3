#pragma once

namespace dw {

class AppBase;

/// The summon screen, the equipment page of the hero hub, its decompose dialog and the comparison of a new
/// piece.
void registerGachaViews(AppBase& app);

}  // namespace dw
