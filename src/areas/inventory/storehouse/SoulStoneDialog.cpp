/*
 * Lets the player gather shards of several kinds until they make up one soul stone, then sends the
 * exchange. `owned_` is filled once when the box opens; `taken_` holds what is given of each kind,
 * and `total_` is kept equal to its sum. The buttons go through `move`, which changes both
 * together and then calls `show` to rewrite the texts and the bar from them.
 */
#include "areas/inventory/storehouse/SoulStoneDialog.h"

#include <fmt/format.h>

#include "areas/inventory/storehouse/StoreActions.h"
#include "areas/inventory/storehouse/StoreHouseScene.h"
#include "common/Constants.h"
#include "kit/icons/IconGrid.h"
#include "kit/icons/Icons.h"
#include "kit/rewards/Rewards.h"
#include "platform/Ui.h"
#include "properties/GameData.h"
#include "properties/items/ItemInfo.h"
#include "properties/items/SoulStone.h"
#include "protocol/envelope.proto.h"
#include "protocol/items.proto.h"
#include "session/Session.h"
#include "session/models/ItemBag.h"
#include "shell/MsgScene.h"
#include "shell/Sound.h"

namespace dw {
namespace {

constexpr int kColumns = 5;
constexpr Vec2 kPitch{98, 110};

}  // namespace

void SoulStoneDialog::onCreate() {
  loadLayout("MsgBox_SoulStone.layout");
  const ItemInfo stone = getInfoByItem(data(), kSoulStone);
  child("Node_Icon").add(createTouchImageViewById(app(), kSoulStone));
  child<Text>("Text_Name").setText(stone.name).setColor(RARE_COLOR(stone.rare));

  // Kinds that the exchange does not take, or of which none is left, get no icon; `move` and
  // `show` rely on each listed kind being in `owned_`.
  for (const auto& [id, count] : session().myItem.data) {
    if (count > 0 && takenForSoulStone(data(), id)) owned_[id] = count;
  }
  ScrollView& grid = child<ScrollView>("ScrollView");
  const std::vector<Vec2> places = iconGridPlaces(grid, owned_.size(), kColumns, kPitch);
  Node& frame = grid.add<Image>("hero_kuang2a_quvex.png").setName("Image_Choose").setZOrder(1);
  frame.hide();
  size_t i = 0;
  for (const auto& [id, count] : owned_) {
    const Vec2 place = places[i++];
    Node& icon = grid.add(createImageViewById(app(), id)).setName("Shard_" + id.str()).setPosition(place);
    // "(chosen/owned)" takes the icon's whole width, to keep a readable size.
    labels_[id] = &addIconLabel(icon, "").setMaxWidth(kIconSize);
    icon.onClick([this, id, place, &frame] {
      app().sound().playSoundClick();
      chosen_ = id;
      frame.setPosition(place).show();
      show();
    });
  }
  child("Text_Empty").setVisible(owned_.empty());

  child("Button_Add").onClick([this] { move(1); });
  child("Button_Minus").onClick([this] { move(-1); });
  child("Button_Max").onClick([this] { move(0, true); });
  child("Button_Confirm").onClick([this] { btnConfirm(); });
  child("Button_Cancel").onClick([this] {
    app().sound().playSoundClick();
    close();
  });
  // Has to follow the loop, which creates the labels empty: `show` looks up a label for each owned
  // kind.
  show();
}

void SoulStoneDialog::move(int64_t change, bool most) {
  app().sound().playSoundClick();
  // With no kind chosen, plus and max ask for one, while minus does nothing more than sound.
  if (!chosen_) {
    if (change > 0 || most) showMsg(MY_STRING("choosechip"));
    return;
  }
  // The first move of a kind enters it here at 0. With 900 of 1000 gathered, 100 of them from this
  // kind, and 500 owned, the cap below is min(500, 100 + 1000 - 900) = 200.
  int64_t& taken = taken_[*chosen_];
  // The kind may give what it has, up to what the exchange still lacks.
  const QuantityRule rule{.owned = std::min(owned_.at(*chosen_), taken + kShardsForSoulStone - total_)};
  const int64_t now = most         ? rule.max().quantity
                      : change > 0 ? rule.add(taken).quantity
                                   : rule.minus(taken).quantity;
  // The difference is added before `taken` is overwritten, as it needs the old amount: from 100 to
  // 200, a total of 900 becomes 1000.
  total_ += now - taken;
  taken = now;
  show();
}

void SoulStoneDialog::show() {
  // The label counts what is left, not what is given: 120 taken of 500 reads "(380/500)".
  for (const auto& [id, owned] : owned_) {
    const auto taken = taken_.find(id);
    labels_.at(id)->setText(
        fmt::format("({}/{})", owned - (taken == taken_.end() ? 0 : taken->second), owned));
  }
  child<Text>("Text").setText(std::to_string(chosen_ && taken_.contains(*chosen_) ? taken_.at(*chosen_) : 0));
  child<Text>("Text_Count").setText(fmt::format("{}/{}", total_, kShardsForSoulStone));
  child<LoadingBar>("LoadingBar").setPercent(100.0 * static_cast<double>(total_) / kShardsForSoulStone);
}

void SoulStoneDialog::btnConfirm() {
  // Until the reply, so that the shards are not spent twice.
  if (netcmd().inFlight(*this)) return;
  app().sound().playSoundClick();
  // The cap in `move` keeps the total from going over, so a mismatch here means too few shards.
  if (total_ != kShardsForSoulStone) return showMsg(MY_STRING("chipnotenough"));
  auto request = netcmd().reset();
  auto& compose = *request->mutable_materialcomposecommand();
  compose.set_itemid(kSoulStone.str());
  // A kind that was raised and then lowered again stays in the map at 0 and is left out of the
  // cost.
  for (const auto& [id, count] : taken_) {
    if (count == 0) continue;
    auto& cost = *compose.add_cost();
    cost.set_itemid(id.str());
    cost.set_count(count);
  }
  keepOnOutsideTap();
  // The storehouse owns the reply, so that it is listed anew even if this box is gone.
  const Lifetime& owner = store_ ? static_cast<const Lifetime&>(*store_.get()) : *this;
  netcmd().postRequest(std::move(request), owner, {.need_loading = true, .gate = this},
                       onReply([&app = app(), store = store_,
                                self = NodeRef<SoulStoneDialog>(this)](const pb::ResponseCommand& reply) {
                         showReward(app, reply);
                         if (store) store->refreshAfter(kSoulStone);
                         if (self) self->close();
                       }));
}

}  // namespace dw
