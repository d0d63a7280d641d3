/*
 * Ending a lifetime moves its endings out first, because resetting the flag would destroy their
 * list with it.
 */
#include "core/Lifetime.h"

#include "core/Contained.h"

namespace dw {

void Lifetime::endLifetime() {
  ended_ = true;
  std::vector<Ending> endings;
  if (flag_) endings = std::exchange(flag_->endings, {});
  flag_.reset();
  for (const Ending& ending : endings) {
    if (ending.listener.alive()) contained("an ending of a lifetime", ending.end);
  }
}

}  // namespace dw
