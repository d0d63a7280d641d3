/*
 * Gathers the registrations of the inventory's screens behind one call: summons and equipment,
 * storehouse, then shop.
 */
#include "areas/inventory/InventoryViews.h"

#include "areas/inventory/GachaViews.h"
#include "areas/inventory/shop/ShopScene.h"
#include "areas/inventory/storehouse/StoreHouseScene.h"

namespace dw {

void registerInventoryViews(AppBase& app) {
  registerGachaViews(app);
  registerStorehouseViews(app);
  registerShopViews(app);
}

}  // namespace dw
