#include "app/views/heroes/HeroListScene.h"
#include "app/views/kit/FilterDialog.h"
#include "app/views/shell/Host.h"
#include "platform/scene/Director.h"
#include "tools/drive/Gallery.h"

namespace dw {

GALLERY_SAMPLE(TeamScene, Player::Veteran) {
  game.tap("Row3/Text_Class");
}

GALLERY_SAMPLE(TeamSceneNewPlayer, Player::New) {
  game.tap("Row2/Image_Add_Bg");
  game.tap("Button_Return");
}

GALLERY_SAMPLE(TeamSceneLevelUp, Player::Veteran) {
  director().touchDown(game.pointOf("Row2/Button_Levelup"));
}

GALLERY_SAMPLE(HeroPicker, Player::Veteran) {
  game.app().open(route::HeroPicker{});
  game.wait(1);
}

GALLERY_SAMPLE(HeroPickerEmpty, Player::New) {
  game.app().open(route::HeroPicker{});
}

GALLERY_SAMPLE(HeroListPage, Player::Veteran) {
  game.app().mainScene()->SCENE().add(game.app().createView<HeroListScene>(screenSize()));
  game.wait(1);
}

GALLERY_SAMPLE(FilterDialog, Player::New) {
  btnSortCallback(game.app(), {.current = {.rareType = RareFilter::Purp}, .secTypeName = "newheroType"},
                  [](const ListFilter&) {});
}

}  // namespace dw
