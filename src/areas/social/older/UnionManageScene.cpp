/*
 * Loads the layout and passes a tap on Back to onBack_, if set.
 */
#include "areas/social/older/UnionManageScene.h"

namespace dw {

void UnionManageScene::onCreate() {
  loadLayout("UnionManageScene.layout");
  setName("UnionManageScene");
  child("Layout_UnionManage/Button_Back").onClick([this] {
    if (onBack_) onBack_();
  });
}

}  // namespace dw
