#include "app/views/inventory/InventoryViews.h"

#include "app/views/inventory/GachaViews.h"

namespace dw {

void registerInventoryViews(AppBase& app) {
  registerGachaViews(app);
}

}  // namespace dw
