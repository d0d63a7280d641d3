#pragma once

#include "kit/dialogs/Dialog.h"
#include "properties/LineUpText.h"

namespace dw {

struct MyHero;

/// Ranks one of the player's heroes up: its growth now and at the next rank, the level that rank needs and
/// its costs, a shortfall offered for diamonds. At the last rank it shows the values and offers nothing.
class AdvanceDialog : public DialogView {
 public:
  /// `changed` runs after every reply that brings the hero, before the dialog shows it.
  AdvanceDialog(TeamMember hero, std::function<void()> changed)
      : hero_(std::move(hero)), changed_(std::move(changed)) {}

 private:
  void onCreate() override;
  void refresh();
  void btnExchangeClick();
  void send();
  void showAdvanceUp(const MyHero& before);

  TeamMember hero_;
  std::function<void()> changed_;
};

}  // namespace dw
