#pragma once

namespace dw {

class Harness;

/// The break-down page of heroes, with the first hero chosen.
void chooseHeroToSell(Harness& game);
/// The reset page of heroes, with a trained hero of the bench chosen.
void chooseHeroToReset(Harness& game);
/// The break-down page of gear, with every spare piece chosen.
void chooseGearToBreak(Harness& game);

}  // namespace dw
