#pragma once

namespace dw {

class Harness;

/// Opens the storehouse on a tab and taps the entry of that item, scrolling the grid to it.
void pickInStorehouse(Harness& game, int tab, const char* item);

}  // namespace dw
