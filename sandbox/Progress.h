#pragma once

#include "properties/world/Campaign.h"
#include "sandbox/Context.h"

// How far a player has come in the campaign, and what follows from that.
namespace dw::sandbox {

CampaignProgress progressOf(const Context& context);
const StageRow& highestStage(const Context& context);
const StageRow& idleStage(const Context& context);
/// Whether the event that carries an unlock target (`unlock::`) is cleared.
bool hasUnlocked(const Context& context, int target);
/// The line-up places that are open, the protagonist's included.
int teamSize(const Context& context);

/// Moves the highest stage and its cleared events, and opens the classes that they carry.
void reach(Context& context, CampaignProgress progress);
/// Jumps there without loot, idles there, and holds the fight level that the stage needs.
void setProgress(Context& context, int stage, int eventsCleared);

/// The fight level follows the best power so far and never falls.
void setPower(Context& context, int64_t power);

}  // namespace dw::sandbox
