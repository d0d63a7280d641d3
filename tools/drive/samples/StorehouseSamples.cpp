/*
 * Opens the storehouse and the dialogs reached from it. Samples about one item go through
 * pickInStorehouse, which chooses the tab, scrolls to the cell and taps it, and then they press
 * the buttons that follow. Two samples have a set-up step that gives the player the items first.
 */
#include "tools/drive/samples/Storehouse.h"

#include "tools/drive/Gallery.h"

namespace dw {

void pickInStorehouse(Harness& game, int tab, const char* item) {
  game.tap("Button_StoreHouse");
  game.tap("TabLayer/Button_" + std::to_string(tab));
  // The grid fills a cell a frame.
  game.wait(1);
  const std::string cell = std::string("StoreHouse/ScrollView/Item_") + item;
  // The cell's existence is the stop test, so a cell that is already there costs no drag. Each
  // drag covers 400 units along y and is followed by half a second, so 12 drags wait at most 6
  // seconds. The tap below is made even if the limit runs out.
  for (int drags = 0; drags < 12 && !game.has(cell); ++drags) {
    game.drag({320, 300}, {320, 700});
    game.wait(.5);
  }
  game.tap(cell);
}

GALLERY_SAMPLE(Storehouse, Player::Veteran) {
  game.tap("Button_StoreHouse");
  game.settle();
}

GALLERY_SAMPLE(StorehouseSort, Player::Veteran) {
  game.tap("Button_StoreHouse");
  game.tap("Button_Sort");
}

GALLERY_SAMPLE(StorehouseEmpty, Player::New) {
  game.tap("Button_StoreHouse");
  game.tap("TabLayer/Button_5");
}

GALLERY_SAMPLE(StorehouseDetail, Player::Veteran) {
  pickInStorehouse(game, 2, "24003");
  game.tap("Button_Detail");
}

GALLERY_SAMPLE(StorehouseSell, Player::Veteran) {
  pickInStorehouse(game, 2, "24003");
  game.tap("Button_Detail");
  game.tap("Button_Sell");
}

GALLERY_SAMPLE(StorehouseCompose, Player::Veteran) {
  game.tap("Button_StoreHouse");
  game.tap("TabLayer/Button_3");
  // No cell is picked before this tap, unlike in StorehouseUse.
  game.tap("Button_Use");
}

GALLERY_SAMPLE(StorehouseUse, Player::Veteran) {
  pickInStorehouse(game, 4, "31001");
  game.tap("Button_Use");
}

GALLERY_SAMPLE(StorehouseShardChoice, Player::Veteran) {
  pickInStorehouse(game, 4, "34091");
  game.tap("Button_Use");
  game.tap("Button_Yes");
  game.tap("Layout_Lottery/ScrollView/item");
}

GALLERY_SAMPLE(StorehouseRecipe, Player::Veteran) {
  pickInStorehouse(game, 4, "36002");
  game.tap("Button_Use");
}

GALLERY_SET_UP(StorehousePetRecipe) {
  game.give(ItemId("36601"), 1);
}

GALLERY_SAMPLE_AFTER_SET_UP(StorehousePetRecipe, Player::Veteran) {
  pickInStorehouse(game, 4, "36601");
  game.tap("Button_Use");
}

GALLERY_SET_UP(StorehouseSoulStone) {
  for (const auto& [shard, count] : {std::pair{"23201", 700}, {"23203", 150}, {"23207", 45}})
    game.give(ItemId(shard), count);
}

GALLERY_SAMPLE_AFTER_SET_UP(StorehouseSoulStone, Player::Veteran) {
  pickInStorehouse(game, 3, "23201");
  game.tap("Button_SoulStone");
  game.tap("Layout_Pay/ScrollView/Shard_23201");
  game.tap("Layout_Pay/Button_Max");
  // Comes after Button_Max, which was therefore pressed with 23201 as the latest shard tapped.
  game.tap("Layout_Pay/ScrollView/Shard_23203");
}

}  // namespace dw
