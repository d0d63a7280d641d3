/*
 * Offers the advance of a piece to its next variant and celebrates it once the server agrees. The
 * box shows the cost and the result; its button sends the request, and a successful reply closes
 * the box, shows the old and new variants side by side and updates the main scene.
 */
#include "kit/gear/EquipAdvance.h"

#include "common/Constants.h"
#include "kit/dialogs/CostBoxes.h"
#include "kit/icons/Icons.h"
#include "kit/rewards/Celebrations.h"
#include "properties/GameData.h"
#include "properties/items/Equipment.h"
#include "properties/items/ItemInfo.h"
#include "session/Session.h"
#include "session/net/Requests.h"
#include "shell/Host.h"

namespace dw {
namespace {

std::unique_ptr<Node> namedVariant(AppBase& app, const ItemId& equipId, int order) {
  const ItemInfo info = getInfoByItem(app.data(), equipId, order);
  auto icon = createImageViewById(app, equipId, {.order = order});
  icon->add<Text>(info.name).setStyle("variant_name").setColor(RARE_COLOR(info.rare));
  return icon;
}

}  // namespace

bool showEquipLevelup(AppBase& app, const EquipmentRecord& piece, Callback onClose) {
  const EquipUpStep* step = nextEquipStep(app.data(), piece.equipId, piece.order);
  // The callback is dropped here without a call, so a caller that relies on it must look at the
  // result.
  if (!step) return false;

  Dialog& box = showLayoutDialog(app, "MsgBox_PayandGet.layout", std::move(onClose));
  showCosts(app, box, step->cover);
  const ItemInfo result = getInfoByItem(app.data(), piece.equipId, step->order);
  box.child("ListView_Reward").add(createTouchImageViewById(app, piece.equipId, {}, {.order = step->order}));
  box.child<Text>("Text_Result").setText(result.name).setColor(RARE_COLOR(result.rare));

  // Kind and order are copied because the reply comes after this function has returned, when
  // `piece` may have changed or gone. The order is the one before the advance: a piece of order 2
  // is shown going from 2 to 3.
  const auto advanced = [&app, &box, kind = piece.equipId, order = piece.order] {
    box.close();
    showEquipUpEffect(app, kind, order, order + 1);
    if (Host* host = app.mainScene()) host->updateHero();
  };
  box.child("Button_Confirm").onClick([&app, &box, infoId = piece.infoId, advanced] {
    // The id is enough to name the piece to the server.
    requestEquipup(app.session(), infoId, box, onSuccess(advanced));
  });
  return true;
}

void showEquipUpEffect(AppBase& app, const ItemId& equipId, int oriOrder, int nowOrder) {
  showAdvanceSummary(app, "advance_up.png", namedVariant(app, equipId, oriOrder),
                     namedVariant(app, equipId, nowOrder));
}

}  // namespace dw
