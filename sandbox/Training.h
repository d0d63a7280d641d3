#pragma once

#include "sandbox/Context.h"

// Hero training, kept for each kind of hero that the player has met.
namespace dw::sandbox {

/// The client reads a book entry's level and count as the kind's training level and points, and its
/// `clear` as the three training slots; the stored entry keeps the best level for the missions.
pb::HeroInfo bookEntryAsSent(Context& context, const pb::HeroInfo& entry);

}  // namespace dw::sandbox
