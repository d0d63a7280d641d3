/*
 * Settles draws in doubt by comparing what the player owns now with what was owned at sending.
 */
#include "session/models/FreeDraws.h"

namespace dw {

void FreeDraws::read(size_t heroes, size_t pieces) {
  // The order must match `index`: heroes at 0, gear at 1.
  const size_t held[] = {heroes, pieces};
  for (size_t kind = 0; kind < draws_.size(); ++kind) {
    Draw& draw = draws_[kind];
    if (!draw.inDoubt) continue;
    draw.inDoubt = false;
    if (held[kind] > draw.heldWhenSent) draw.offered = false;
  }
}

}  // namespace dw
