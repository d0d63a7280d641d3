/*
 * Registers samples of older inventory views by creating each one and adding it to the main scene,
 * then tapping to the state wanted. Stock that a sample needs is given before its view is created.
 */
#include "areas/inventory/older/ClearSelectScene.h"
#include "areas/inventory/older/ContractScene.h"
#include "areas/inventory/older/HonourShopScene.h"
#include "areas/inventory/older/SuperequipScene.h"
#include "properties/GameData.h"
#include "shell/Host.h"
#include "tools/drive/Gallery.h"

// Views that no screen opens, shown where an opener would put them.
namespace dw {
namespace {

// Settles before returning, so callers can tap nodes of the new view at once.
template <class View>
void show(Harness& game) {
  game.app().mainScene()->SCENE().add(game.app().createView<View>());
  game.settle();
}

/// The training dialog hides its page buttons and the favourite-food button; a sample shows them.
void openTraining(Harness& game) {
  show<ClearSelectScene>(game);
  game.tap("ScrollView/ButtonHero");
  // It is the button's parent that gets shown here, while the favourite-food image is shown
  // itself. Both lookups are dereferenced, so the names must exist in the layout.
  game.node("Layout_Powerup").find("Button_Powerup")->parent()->show();
  game.node("Layout_Powerup").find("Image_Info")->show();
}

}  // namespace

GALLERY_SAMPLE(OlderHeroTraining, Player::Veteran) {
  show<ClearSelectScene>(game);
}

GALLERY_SAMPLE(OlderHeroTrainingDialog, Player::Veteran) {
  show<ClearSelectScene>(game);
  game.tap("ScrollView/ButtonHero");
}

GALLERY_SAMPLE(OlderHeroTrainingFood, Player::Veteran) {
  // Three of each food are given first, so the view is opened with all of them in stock.
  for (const FoodRow& food : game.data().ZUB_CLEARFOOD) game.give(food.id, 3);
  openTraining(game);
  game.tap("Button_Food");
  game.tap("Layout_Food/Image_Food");
}

GALLERY_SAMPLE(OlderHeroTrainingFavourites, Player::Veteran) {
  openTraining(game);
  game.tap("Image_Info");
}

GALLERY_SAMPLE(OlderHeroTrainingResults, Player::Veteran) {
  // The stock comes before the view, as the taps below go on to the training buttons and their
  // results.
  game.give(ItemId("1001"), 1'000'000);
  openTraining(game);
  game.tap("Button_Powerup");
  game.tap("FileNode_1/Layout_PowerupListItem");
  game.tap("Button_Gold1");
  // The index picks one among list items that share a name.
  game.tap("ListView/Layout_PowerupListItem[2]");
}

GALLERY_SAMPLE(OlderSoulContract, Player::Veteran) {
  show<ContractScene>(game);
}

GALLERY_SAMPLE(OlderSoulContractPicker, Player::Veteran) {
  show<ContractScene>(game);
  game.tap("Image_Hero");
}

GALLERY_SAMPLE(OlderSoulContractChosen, Player::Veteran) {
  show<ContractScene>(game);
  game.tap("Image_Hero");
  game.tap("ScrollView/ButtonHero");
}

GALLERY_SAMPLE(OlderHonourShop, Player::Veteran) {
  show<HonourShopScene>(game);
}

GALLERY_SAMPLE(OlderCodex, Player::New) {
  show<SuperequipScene>(game);
}

// Unlike the training and contract samples, the codex ones run as a new player.
GALLERY_SAMPLE(OlderCodexDetail, Player::New) {
  show<SuperequipScene>(game);
  game.tap("Button_Artefact");
}

}  // namespace dw
