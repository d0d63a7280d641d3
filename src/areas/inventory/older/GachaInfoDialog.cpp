/*
 * Filters and orders a pool's rows, then lays them out as a grid of touchable icons, with a badge
 * on those whose `up` is 1. showGacha copies the caller's span into a vector that the dialog owns;
 * onCreate passes it through shownPoolRows and puts row i at grid place i.
 */
#include "areas/inventory/older/GachaInfoDialog.h"

#include <algorithm>

#include "kit/icons/IconGrid.h"
#include "kit/icons/Icons.h"
#include "platform/Ui.h"
#include "properties/GameData.h"
#include "properties/items/ItemInfo.h"

namespace dw {
namespace {

constexpr int kColumns = 5;
constexpr Vec2 kPitch{104, 103};
constexpr Vec2 kBadgePlace{10, 40};
constexpr float kBadgeScale = .4f;

}  // namespace

std::vector<LotteryRow> shownPoolRows(const GameData& data, std::span<const LotteryRow> pool) {
  std::vector<std::pair<int, LotteryRow>> shown;
  for (const LotteryRow& row : pool) {
    // The rarity is looked up once per row and kept beside it, so the sort needs no lookup in its
    // comparisons.
    if (row.lootshow == 1) shown.emplace_back(getInfoByItem(data, row.itemid).rare, row);
  }
  // Rarity falls while order rises: rare 3 order 9, rare 5 order 2, rare 5 order 1 come out as
  // 5/1, 5/2, 3/9. Rows equal in both stay as the pool had them.
  std::ranges::stable_sort(shown, [](const auto& a, const auto& b) {
    return a.first != b.first ? a.first > b.first : a.second.order < b.second.order;
  });
  std::vector<LotteryRow> rows;
  for (auto& [rare, row] : shown) rows.push_back(std::move(row));
  return rows;
}

void GachaInfoDialog::onCreate() {
  loadLayout("MsgBox_GachaInfo.layout");
  ScrollView& list = child<ScrollView>("ScrollView");
  const std::vector<LotteryRow> rows = shownPoolRows(data(), lotteryList_);
  const std::vector<Vec2> places = iconGridPlaces(list, rows.size(), kColumns, kPitch);
  for (size_t i = 0; i < rows.size(); ++i) {
    Node& icon = list.add(createTouchImageViewById(app(), rows[i].itemid, rows[i].count))
                     .setName("Item_" + rows[i].itemid.str())
                     .setPosition(places[i]);
    if (rows[i].up == 1)
      icon.add<Image>("icon_gailv.png").setName("Image_Up").setScale(kBadgeScale).setPosition(kBadgePlace);
  }
}

GachaInfoDialog& showGacha(AppBase& app, std::span<const LotteryRow> lotteryList) {
  return openDialog<GachaInfoDialog>(app, std::vector<LotteryRow>(lotteryList.begin(), lotteryList.end()));
}

}  // namespace dw
