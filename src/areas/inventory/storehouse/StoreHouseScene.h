#pragma once

#include <optional>
#include <vector>

#include "areas/inventory/storehouse/StoreList.h"
#include "shell/EndlessView.h"
#include "shell/Host.h"
#include "shell/TabLayer.h"
#include "shell/ViewBase.h"

namespace dw {

/// The storehouse: the player's materials, shards and props by tab, sorted, with the detail of the one
/// selected and what can be done with it. Made once, and hidden between openings.
class StoreHouseScene : public ViewBase, public PagedScreen {
 public:
  /// Without a tab, the one last shown.
  void showPage(std::optional<int> tab) override;

  /// Lists a tab anew from the top.
  void BuildScrollviewAndUpdate(StoreTab tab);
  /// After an action's reply: lists the tab anew where the grid stands, and selects the acted-on entry,
  /// or the one before it, or the first.
  void refreshAfter(const ItemId& acted);

  const std::vector<StoreEntry>& entries() const { return item_; }
  const std::optional<ItemId>& chosen() const { return choose_; }

 private:
  void onCreate() override;
  void markTab(int tab);
  void BuildScrollview(StoreTab tab);
  void btnSortClick(int sortKind);
  void newBuildScrollview();
  void fillCell(Node& cell, const StoreEntry& entry);
  void btnCallBack(size_t index, bool tapped);
  void showDetailPane(const StoreEntry& entry);
  void chooseSort(int button);
  void btnDetailCallback();
  void btnUseCallback();
  void hideSort();

  std::optional<TabLayer> tabs_;
  StoreTab tab_ = StoreTab::All;
  int sortkind_ = static_cast<int>(StoreSort::ById);
  std::vector<StoreEntry> item_;
  std::optional<ItemId> choose_;
  std::optional<ItemId> beforeChoose_;
  std::optional<EndlessGridView> grid_;
  Node* frame_ = nullptr;
  Node* icon_ = nullptr;
};

/// Defines the sub-screen "StoreHouseScene" of the bottom bar's Storage tab.
void registerStorehouseViews(AppBase& app);

}  // namespace dw
