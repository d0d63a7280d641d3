#pragma once

#include "kit/dialogs/Dialog.h"
#include "properties/LineUpText.h"

namespace dw {

/// Raises one of the player's heroes by a star: its growth and level cap now and after, and the two costs.
/// At the last star it shows the values that the hero has and offers nothing.
class StarUp : public DialogView {
 public:
  explicit StarUp(TeamMember hero) : hero_(std::move(hero)) {}

 private:
  void onCreate() override;
  /// Reads the hero as it is now.
  void createSameIdHeroBtns();
  void starupCallback();

  TeamMember hero_;
};

}  // namespace dw
