/*
 * Opens a dialog that tells how long the player was away and lists each loot entry as a named icon
 * with its count, then returns the dialog to the caller.
 */
#include "kit/rewards/OfflineReward.h"

#include "core/TextHelpers.h"
#include "kit/icons/IconGrid.h"
#include "kit/icons/Icons.h"

namespace dw {

Dialog& showOfflineReward(AppBase& app, const RewardList& reward) {
  Dialog& box = showLayoutDialog(app, "MsgBox_Offline.layout");
  // Passed as a function, so that the prefix and the time are both built again for another
  // language.
  box.child<Text>("Text_Time").setTextBy(inEveryLanguage([&] {
    return MY_STRING("offline") + convertTime(reward.extra);
  }));
  box.child("Button_Ok").onClick(box.closeThen());

  std::vector<std::unique_ptr<Node>> icons;
  for (const RewardInfo& loot : reward.loot) {
    icons.push_back(createTouchImageViewById(app, loot.itemid, loot.count, {.showName = true}));
  }
  fillIconGrid(box.child<ScrollView>("ScrollView"), box.child("Layout_Offline"), std::move(icons),
               {.captionHeight = 26, .centred = true});
  return box;
}

}  // namespace dw
