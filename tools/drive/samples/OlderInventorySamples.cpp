#include "areas/inventory/older/ClearSelectScene.h"
#include "areas/inventory/older/ContractScene.h"
#include "areas/inventory/older/HonourShopScene.h"
#include "areas/inventory/older/SuperequipScene.h"
#include "shell/Host.h"
#include "tools/drive/Gallery.h"

// Views that no screen opens, shown where an opener would put them.
namespace dw {
namespace {

template <class View>
void show(Harness& game) {
  game.app().mainScene()->SCENE().add(game.app().createView<View>());
  game.settle();
}

}  // namespace

GALLERY_SAMPLE(OlderHeroTraining, Player::Veteran) {
  show<ClearSelectScene>(game);
}

GALLERY_SAMPLE(OlderHeroTrainingDialog, Player::Veteran) {
  show<ClearSelectScene>(game);
  game.tap("ScrollView/ButtonHero");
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

GALLERY_SAMPLE(OlderCodexDetail, Player::New) {
  show<SuperequipScene>(game);
  game.tap("Button_Artefact");
}

}  // namespace dw
