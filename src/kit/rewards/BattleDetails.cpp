/*
 * Fills a popup with a fight's description and rewards, and wires its buttons to the caller's
 * callbacks.
 */
#include "kit/rewards/BattleDetails.h"

#include "kit/dialogs/MsgBox.h"
#include "kit/icons/Icons.h"

namespace dw {

Dialog& showBattleDetailsScene(AppBase& app, BattleDetails details) {
  Dialog& box = showLayoutDialog(app, "BattleDetailsScene.layout");
  // An empty title keeps the heading that the layout brings.
  if (!details.title.empty()) box.child<Text>("Text_Title").setText(details.title);
  box.child<Text>("Text_Des").setText(details.description);
  for (const ItemCount& reward : details.rewards) {
    box.child("ListView_Item")
        .add(createTouchImageViewById(app, reward.itemid, reward.count, {.showName = true}));
  }

  Node& begin = box.child("Button_Begin").onClick(std::move(details.onBegin));
  // Copied, not moved like `onBegin`, because the next line still tests it.
  Node& giveUp = box.child("Button_Giveup").onClick(details.onGiveUp);
  if (!details.onGiveUp) keepOnlyButton(begin, giveUp);
  return box;
}

}  // namespace dw
