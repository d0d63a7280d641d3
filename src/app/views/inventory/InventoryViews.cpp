/*
 * Gathers the registration of the gacha, storehouse and shop views into one call for the app's
 * start.
 */
#include "app/views/inventory/InventoryViews.h"

#include "app/views/inventory/GachaViews.h"
#include "app/views/inventory/shop/ShopScene.h"
#include "app/views/inventory/storehouse/StoreHouseScene.h"

namespace dw {

void registerInventoryViews(AppBase& app) {
  registerGachaViews(app);
  registerStorehouseViews(app);
  registerShopViews(app);
}

}  // namespace dw
