#pragma once

namespace dw {

class AppBase;

/// Keeps on the device the spends in doubt of the player in session, and the results that wait for a read
/// (without the login's head), so that a restart before the read forgets none of them.
void noteSpendsInDoubt(AppBase& app);

/// Once the player has logged in: what the spends that an earlier run left in doubt gave, as the login shows
/// it, over whatever screen is up, and the results that it left waiting go, where they still apply. Then they
/// are forgotten.
void settleNotedSpends(AppBase& app);

}  // namespace dw
