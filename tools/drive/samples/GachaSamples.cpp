/*
 * Shows the summon screen with its tabs, the dialogs around it, and the screens that compare, list
 * and break gear. The samples reach most of these by tapping from the navigation bar, and give
 * items first where a screen depends on them. Two comparisons are opened by route, with a piece
 * read back from the session after it was given.
 */
#include "areas/inventory/older/GachaInfoDialog.h"
#include "properties/GameData.h"
#include "session/Session.h"
#include "session/models/PlayerData.h"
#include "shell/routes/KitRoutes.h"
#include "tools/drive/Gallery.h"
#include "tools/drive/samples/Sales.h"

namespace dw {
namespace {

constexpr const char* kSummonTab = "NavigationBottumLayerS/Button_Shop";

GALLERY_SAMPLE(GachaScene, Player::Veteran) {
  game.tap(kSummonTab);
}

GALLERY_SAMPLE(GachaSceneGear, Player::Veteran) {
  game.tap(kSummonTab);
  game.tap("Layout_Gacha/TabLayer/Button_2");
}

GALLERY_SAMPLE(GachaSceneGold, Player::Veteran) {
  game.tap(kSummonTab);
  game.tap("Layout_Gacha/TabLayer/Button_3");
}

GALLERY_SAMPLE(GachaLevelScene, Player::Veteran) {
  game.tap(kSummonTab);
  game.tap("Layout_Stone/Button_Info");
}

/// No control opens it: the gold chest's pool, over its page.
GALLERY_SAMPLE(GachaInfo, Player::Veteran) {
  game.tap(kSummonTab);
  game.tap("Layout_Gacha/TabLayer/Button_3");
  // A reference, so the range handed over points into the game's own table and not into a local
  // copy.
  const auto& pool = game.data().QX_LOTTERY_1001;
  showGacha(game.app(), {pool.begin(), pool.size()});
}

GALLERY_SAMPLE(GachaReveal55, Player::Veteran) {
  // The items have to be there before the draw button is tapped.
  game.give(ItemId("1009"), 10);
  game.tap(kSummonTab);
  game.tap("Layout_Stone/Button_Gacha_2");
  // The draw opens its own layer, so the sample first waits for that and then lets the reveal run
  // on.
  game.waitFor("Layout_Lottery", 30);
  game.wait(8);
}

/// A dagger, which every member may use, beside what the first of them wears.
GALLERY_SAMPLE(EquipCompared, Player::Veteran) {
  game.give(ItemId("10001"), 1);
  // Equipment is ordered by key, so the last entry is the piece just given as long as new pieces
  // get the highest key.
  const UserEquipment& dagger = game.session().myData.equipment.rbegin()->second;
  game.app().open(route::EquipCompared{
      .equip = {.itemid = dagger.equipId, .count = 1, .infoId = dagger.infoId, .type = dagger.type}});
}

// A new player's leader has no helmet yet.
GALLERY_SAMPLE(EquipComparedEmptySlot, Player::New) {
  game.give(ItemId("15001"), 1);
  const UserEquipment& helmet = game.session().myData.equipment.rbegin()->second;
  game.app().open(route::EquipCompared{
      .equip = {.itemid = helmet.equipId, .count = 1, .infoId = helmet.infoId, .type = helmet.type}});
}

GALLERY_SAMPLE(EquipListScene, Player::Veteran) {
  game.tap("NavigationBottumLayerS/Button_Team");
  game.tap("TeamSceneS/Tab/TabLayer/Button_4");
}

GALLERY_SAMPLE(SellEquipScene, Player::Veteran) {
  chooseGearToBreak(game);
}

}  // namespace

// Outside the unnamed namespace, so that other samples can use it too. It goes to the gear tab,
// enters the breaking screen and selects everything, and leaves the selection unconfirmed for the
// caller.
void chooseGearToBreak(Harness& game) {
  game.tap("NavigationBottumLayerS/Button_Team");
  game.tap("TeamSceneS/Tab/TabLayer/Button_4");
  game.tap("EquipStrengthenLayerS/Button_Break");
  game.tap("Layout_SellHero/Button_All");
}

}  // namespace dw
