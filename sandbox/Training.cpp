/*
 * Overlays the player's training progress on a copy of a book entry, leaving the stored entry as
 * it was.
 */
#include "sandbox/Training.h"

#include "sandbox/state/training.pb.h"

namespace dw::sandbox {

pb::HeroInfo bookEntryAsSent(Context& context, const pb::HeroInfo& entry) {
  pb::HeroInfo sent = entry;
  const auto& heroes = context.state<state::HeroTraining>().heroes();
  const auto found = heroes.find(entry.heroid());
  // A kind without training takes a default record, which replaces the stored level too.
  const state::HeroTraining::Hero training =
      found == heroes.end() ? state::HeroTraining::Hero() : found->second;
  sent.set_level(training.level());
  sent.set_count(training.points());
  *sent.mutable_clear() = training.slots();
  return sent;
}

}  // namespace dw::sandbox
