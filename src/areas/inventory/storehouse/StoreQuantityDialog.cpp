/*
 * Lets the player pick how many of a stack to sell, use or combine, then hands the number to the
 * caller's yes callback. The buttons ask the QuantityRule for the next quantity, apply stores it,
 * and showQuantity redraws both numbers from quantity_.
 */
#include "areas/inventory/storehouse/StoreQuantityDialog.h"

#include "common/Constants.h"
#include "kit/dialogs/CostBoxes.h"
#include "kit/icons/Icons.h"
#include "properties/GameData.h"
#include "session/Session.h"
#include "session/models/ItemBag.h"
#include "session/net/Requests.h"
#include "shell/Sound.h"

namespace dw {

void StoreQuantityDialog::onCreate() {
  loadLayout("MsgBox_StoreHouse.layout");
  const StoreEntry& entry = options_.entry;
  // A stack that a read took away is no longer there to sell, use or combine.
  session().events.playerRead.connect(*this, [this] {
    // Asks the session, since options_.entry still holds the count from when the dialog opened.
    if (session().getCount(options_.entry.id) == 0) close();
  });
  const ItemInfo info = getInfoByItem(data(), entry.id);
  child("Node_Icon").add(createImageViewById(app(), entry.id));
  child<Text>("Text_Name").setText(info.name).setColor(RARE_COLOR(info.rare));
  child<Text>("Text_Have").setTextBy(inEveryLanguage([&] {
    return MY_STRING("count") + std::to_string(entry.count);
  }));

  const StoreAction action = options_.action;
  if (action != StoreAction::Sell)
    child<Text>("Text_title").setTextKey(action == StoreAction::Use ? "use" : "compose");
  if (action == StoreAction::Sell) {
    for (const char* node : {"Text_Price", "Image_Icon", "Text_Get"}) child(node).show();
  } else if (action == StoreAction::Compose) {
    const ChipBase& shard = data().QX_M_CHIP.at(entry.id);
    const std::string aim = shard.aim.empty() ? "" : getInfoByItem(data(), shard.aim).name;
    child<Text>("Text_Compose")
        .setTextBy(inEveryLanguage([&] { return MY_STRING("storeGets") + aim; }))
        .show();
    child("Text_Price").show();
  }

  // Starts at one whole step. With 7 shards owned and a step of 10 nothing can be combined, so the
  // quantity is 0 and Yes is disabled.
  quantity_ = options_.rule.step;
  if (action == StoreAction::Compose && options_.rule.owned < options_.rule.step) {
    quantity_ = 0;
    child<Button>("Button_Yes").setEnabled(false);
    child("Text_btn").setGrey(true);
  }
  showQuantity();

  // Wraps a rule call as a click handler. The rule is asked at each click, so it works from the
  // current quantity_.
  const auto step = [this](auto change) {
    return [this, change] {
      app().sound().playSoundClick();
      apply(change());
    };
  };
  child("Button_Add").onClick(step([this] { return options_.rule.add(quantity_); }));
  child("Button_Minus").onClick(step([this] { return options_.rule.minus(quantity_); }));
  child("Button_Max").onClick(step([this] { return options_.rule.max(); }));
  child("Button_Yes").onClick([this] {
    app().sound().playSoundClick();
    if (options_.yes(quantity_)) close();
  });
}

void StoreQuantityDialog::apply(QuantityRule::Change change) {
  quantity_ = change.quantity;
  // The quantity is redrawn before the notice of a full hero room opens.
  showQuantity();
  if (change.full) ShowHeroLimit(app(), Capacity::Heroes);
}

void StoreQuantityDialog::showQuantity() {
  child<Text>("Text").setText(std::to_string(quantity_));
  // Selling 3 at a price of 20 shows x60. Combining 30 with a step of 10 shows x3, the number of
  // whole steps. The lower bound of 1 avoids a division by zero.
  const int64_t shown = options_.action == StoreAction::Sell
                            ? quantity_ * options_.price
                            : quantity_ / std::max<int64_t>(1, options_.rule.step);
  child<Text>("Text_Price").setText("x" + std::to_string(shown));
}

}  // namespace dw
