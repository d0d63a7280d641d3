#pragma once

#include "battle/LineUp.h"
#include "protocol/records.proto.h"
#include "sandbox/Context.h"

namespace dw::sandbox {

/// Makes a new player look like one who has played up to `stage`: a full line-up of fitting levels, stars,
/// ranks, skills and equipment, all within the rules, and its power.
void outfit(Context& context, int stage);

/// Enough of a line-up for its power and its battles: no slot upgrades, no engines.
LineUp lineUpOf(const pb::Team& team);

/// One of the collection book's heroes.
const HeroBase& randomHero(Context& context);

}  // namespace dw::sandbox
