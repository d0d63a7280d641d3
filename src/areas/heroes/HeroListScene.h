#pragma once

#include <optional>
#include <vector>

#include "areas/heroes/HeroList.h"
#include "kit/dialogs/Dialog.h"
#include "shell/EndlessView.h"
#include "shell/HubPage.h"
#include "shell/routes/HeroRoutes.h"

namespace dw {

/// The player's heroes as a grid: a dialog to pick one from, or a page on which a tap opens a hero.
class HeroListScene : public DialogView, public HubPage {
 public:
  explicit HeroListScene(route::HeroPicker picker) : picker_(std::move(picker)) {}
  explicit HeroListScene(Size page) : page_(page) {}

  /// Takes in the heroes gained since the last call; a page does so at each opening.
  void updateList();
  void enterPage() override { updateList(); }

 private:
  void onCreate() override;
  void setUpPicker();
  void setUpPage();

  /// Reads the listed heroes again, and filters and orders them.
  void btnSortClick();
  /// Does that when a listed hero has changed.
  void followRoster();
  void fillCell(Node& cell, const HeroListEntry& entry);
  void showCount();

  void openFilter();
  void applySort();
  void openDetail(const TeamMember& hero);
  void btnCallBackChange(const TeamMember& hero);

  std::optional<route::HeroPicker> picker_;
  Size page_;
  ListFilter filter_;
  std::vector<TeamMember> listed_;
  /// Cell i shows entry i.
  std::vector<HeroListEntry> heros_;
  std::optional<EndlessGridView> grid_;
};

}  // namespace dw
