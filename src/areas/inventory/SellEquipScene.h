#pragma once

#include <optional>
#include <vector>

#include "areas/inventory/EquipList.h"
#include "kit/dialogs/Dialog.h"
#include "shell/EndlessView.h"

namespace dw {

/// Scrapping gear: any number of the pieces that nobody wears, broken down with one request.
class SellEquipScene : public DialogView {
 public:
  /// The equipment list's page chooses the types that the filter offers.
  explicit SellEquipScene(EquipPage page) : type_(page) {}

  /// By `infoId`.
  const std::vector<int64_t>& listed() const { return equips_; }
  /// In the order chosen.
  const std::vector<int64_t>& selected() const { return selectInfo_; }

 private:
  void onCreate() override;
  /// Lists anew, and keeps the choice of the pieces still listed when asked to.
  void resetListView(bool keepChoice = false);
  /// Chooses or lets go of one piece, and shows the count.
  void btnCallBack(int64_t infoId, size_t index);
  /// Marks a piece not yet chosen; the caller shows the count, once for a whole list.
  void choose(int64_t infoId, size_t index);
  void selectAll();
  void btnSellCallback();
  void openFilter();
  void showChosen();

  EquipPage type_;
  ListFilter filter_{};
  std::vector<int64_t> equips_;
  std::vector<int64_t> selectInfo_;
  std::vector<NodeRef<>> selectBg_;
  std::optional<EndlessGridView> grid_;
};

}  // namespace dw
