#pragma once

#include <optional>
#include <vector>

#include "areas/inventory/EquipList.h"
#include "shell/EndlessView.h"
#include "shell/HubPage.h"
#include "shell/ViewBase.h"

namespace dw {

/// The hub's equipment page: weapons and armour on two pages, each filtered and sorted as the player chose,
/// with the room in the store and the way into scrapping. It changes nothing but the store's room.
class EquipListScene : public ViewBase, public HubPage {
 public:
  explicit EquipListScene(Size page) : page_(page) {}

  void enterPage() override { btnEquipCallback(); }
  void btnEquipCallback();
  void btnArmorCallback();

  EquipPage page() const { return type_; }
  /// Cell i shows the piece of entry i.
  const std::vector<int64_t>& listed() const { return equips_; }

 private:
  void onCreate() override;
  void build(EquipPage page);
  void fillCell(Node& cell, int64_t infoId);
  void btnSortCallback();
  void btnDetailCallback(int64_t infoId);
  void setNum();
  ListFilter& filterOf(EquipPage page) { return page == EquipPage::Weapons ? filterEquip_ : filterArmor_; }

  Size page_;
  EquipPage type_ = EquipPage::Weapons;
  bool built_ = false;
  std::vector<int64_t> equips_;
  ListFilter filterEquip_{};
  ListFilter filterArmor_{.secType = 10};
  std::optional<EndlessGridView> grid_;
};

}  // namespace dw
