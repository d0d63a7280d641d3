#pragma once

#include "areas/guide/GuideScript.h"

namespace dw {

class AppBase;
struct GameData;

/// The tour that QX_XINSHOU binds to event `order` of stage `index`, or null.
const GuideEntry* MY_QX_XINSHOU(const GameData& data, int index, int order);

/// Starts that tour, if there is one and it applies now, and clears the screen for it. The server hears of
/// it whether it applies or not.
void SHOW_GUIDE(AppBase& app, int index, int order);

/// Plays the tour on from that step, counted from 1, in place of any other. False when nothing shows.
/// The entry must outlive the tour.
bool SHOW_GUIDE_CONTENT(AppBase& app, const GuideEntry& entry, int step);

}  // namespace dw
