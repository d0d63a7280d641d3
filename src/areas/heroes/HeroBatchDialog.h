#pragma once

#include <optional>
#include <vector>

#include "areas/heroes/HeroList.h"
#include "kit/dialogs/Dialog.h"
#include "shell/EndlessView.h"

namespace dw {

/// Decomposes untouched heroes, or resets developed ones, several at once: the eligible heroes as a grid
/// with the hero list's filter and sort, chosen by taps or all at once, confirmed, and sent in one request.
class HeroBatchDialog : public DialogView {
 public:
  explicit HeroBatchDialog(Batch batch) : batch_(batch) {}

 private:
  void onCreate() override;
  /// Re-reads the listed heroes, filters and orders them, and empties the selection.
  void refresh();
  void fillCell(Node& cell, const HeroListEntry& entry);
  void toggle(const TeamMember& hero);
  void btnAllClick();
  void showSelection();
  void openFilter();
  void btnActionClick();
  void send();
  /// Drops the heroes that are gone or no longer of this batch, and the selection.
  void forgetLeavers();

  Batch batch_;
  ListFilter filter_;
  std::vector<TeamMember> listed_;
  std::vector<HeroListEntry> heros_;
  /// In the order chosen, which is the order sent.
  std::vector<TeamMember> selected_;
  std::optional<EndlessGridView> grid_;
};

}  // namespace dw
