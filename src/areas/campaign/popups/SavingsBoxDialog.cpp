/*
 * Shows what a savings box holds, how many hours of income fill it and what the next level costs.
 * fill works all of this out from the player record and the tables, so it can run again at any
 * time: at creation, after a successful upgrade and when playerRead fires.
 */
#include "areas/campaign/popups/SavingsBoxDialog.h"

#include "core/Calendar.h"
#include "core/TextHelpers.h"
#include "kit/dialogs/CostBoxes.h"
#include "kit/icons/Icons.h"
#include "properties/GameData.h"
#include "properties/items/ItemInfo.h"
#include "session/Session.h"
#include "session/models/CampaignState.h"

namespace dw {
namespace {

// A stage without a row falls back to the first row. The result is at least 1, because fill
// divides by it.
int64_t incomePerSecond(const GameData& data, const Session& session, SavingBox box) {
  const StageRow* stage = data.QX_DAGUAN.find(session.campaign.userLevel.unlockDaguan);
  if (!stage) stage = &data.QX_DAGUAN.front();
  return std::max<int64_t>(1, box == SavingBox::Gold ? stage->gold : stage->exp);
}

}  // namespace

void SavingsBoxDialog::onCreate() {
  loadLayout("MsgBox_Piggybank.layout");
  child<Image>("Image_Currency").setImage(getInfoByItem(data(), currency_).imgName);
  fill();
  // An upgrade whose reply was lost is known only from this.
  session().events.playerRead.connect(*this, [this] { fill(); });
}

void SavingsBoxDialog::fill() {
  const bool gold = box_ == SavingBox::Gold;
  const auto& boxes = data().QX_SAVINGBOX;
  const auto boxAt = [&](int level) { return gold ? boxes.at(level).gold : boxes.at(level).exp; };
  const PlayerProfile& profile = session().myCommon;
  // A level outside the table is pulled into it, so a recorded 0 shows as level 1. The rows must
  // be numbered from 1 without gaps for boxAt to find them.
  const int level = std::clamp(gold ? profile._goldSavingBox : profile._expSavingBox, 1, boxes.count());
  const bool full = level == boxes.count();

  const TextKey name{"bank_" + currency_.str()};
  const int64_t holds = boxAt(level).count;
  // The factor 1.0 makes this a floating-point division. A box of 36000 at 5 per second takes
  // 36000 / 5 / 3600 = 2 hours.
  const double hours = 1.0 * holds / incomePerSecond(data(), session(), box_) / kSecondsPerHour;
  child<Text>("Text_Title").setTextBy([name, level] { return fmt::format("{} (Lv.{})", name.str(), level); });
  child<Text>("Text_Des").setTextKey("bank_des", name, Verbatim{formatNum(holds)}, hours);

  // The top level has no next row to read, so its own price fills the slot while the button is
  // hidden.
  const ItemCount price = boxAt(full ? level : level + 1).cost;
  Node& slot = child("ListView_Item");
  slot.removeAllChildren();
  slot.add(createTouchImageViewById(app(), price.itemid, price.count)).center();
  child("Image_textconfirm").setVisible(full);
  child("Button_Confirm").setVisible(!full).onClick([this, price] {
    showLack(app(), price.count, price.itemid, guard([this] {
               requestBySavingBox(session(), box_, *this, {.gate = this}, onSuccess([this] { fill(); }));
             }));
  });
}

void PiggyPopup(AppBase& app, const ItemId& currency) {
  // A currency other than these two opens nothing.
  if (currency == "1000") openDialog<SavingsBoxDialog>(app, SavingBox::Exp, currency);
  if (currency == "1001") openDialog<SavingsBoxDialog>(app, SavingBox::Gold, currency);
}

}  // namespace dw
