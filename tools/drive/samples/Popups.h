#pragma once

namespace dw {

class Harness;

/// Makes the player VIP 3, of whose packages only the first is claimed.
void becomeVip3(Harness& game);
/// Opens the VIP window on its packages, at VIP 3 with the package of level 2 yet to be claimed.
void openVipPackages(Harness& game);

}  // namespace dw
