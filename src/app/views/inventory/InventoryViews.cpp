#include "app/views/inventory/InventoryViews.h"

#include "app/views/inventory/storehouse/StoreHouseScene.h"

namespace dw {

void registerInventoryViews(AppBase& app) {
  registerStorehouseViews(app);
}

}  // namespace dw
