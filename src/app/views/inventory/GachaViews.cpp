#include "app/views/inventory/GachaViews.h"

#include "app/views/inventory/GachaScene.h"

namespace dw {

void registerGachaViews(AppBase& app) {
  defineGachaScene(app);
}

}  // namespace dw
