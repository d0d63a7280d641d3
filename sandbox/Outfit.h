#pragma once

#include "sandbox/Context.h"

namespace dw::sandbox {

/// Makes a new player look like one who has played up to `stage`: a full line-up of fitting levels, stars,
/// ranks, skills and equipment, all within the rules, and its power.
void outfit(Context& context, int stage);

/// One of the collection book's heroes.
const HeroBase& randomHero(Context& context);

}  // namespace dw::sandbox
