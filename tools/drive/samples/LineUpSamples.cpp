#include "app/views/kit/players/UserDetailDialog.h"
#include "app/views/shell/Host.h"
#include "app/views/teams/UnionBattleTeamScene.h"
#include "platform/Ui.h"
#include "tools/drive/Gallery.h"

namespace dw {

GALLERY_SAMPLE(LineUpEditor, Player::Veteran) {
  game.app().mainScene()->btnHeroMainCallback(1);
  game.wait(1);
}

GALLERY_SAMPLE(LineUpEditorNewPlayer, Player::New) {
  game.app().mainScene()->btnHeroMainCallback(1);
  game.tap("Button_Team");
}

GALLERY_SAMPLE(LineUpEngineList, Player::Veteran) {
  game.app().mainScene()->btnHeroMainCallback(1);
  game.tap("Image_Engine1");
  game.wait(1);
}

}  // namespace dw

namespace dw {

GALLERY_SAMPLE(LineUpEngineSlots, Player::Veteran) {
  game.app().mainScene()->btnHeroMainCallback(1);
  game.tap("Image_Engine1");
  game.tap("Engine18003");
  game.tap("Button_Remove");
  game.tap("Slot1");
  game.tap("Candidate2");
  game.tap("Slot2");
  game.wait(1);
}

}  // namespace dw

namespace dw {

GALLERY_SAMPLE(LineUpSheet, Player::Veteran) {
  game.app().mainScene()->btnHeroMainCallback(1);
  game.tap("Image_Engine1");
  game.tap("Engine18003");
  game.tap("Button_Remove");
  game.tap("Slot1");
  game.tap("Candidate5");
  game.tap("Layout_Engine/Button_Close");
  game.tap("Button_TeamDetails");
  game.node("TeamDetailScene").child<ListView>("ListView").jumpToBottom();
  game.wait(1);
}

GALLERY_SAMPLE(LineUpSheetOfAnother, Player::Veteran) {
  showQueryUser(game.app(), 1);
  game.settle();
  game.tap("Button_TeamInfo");
  game.wait(1);
}

}  // namespace dw

namespace dw {

GALLERY_SAMPLE(UnionLineUp, Player::Veteran) {
  auto& view = game.app().mainScene()->SCENE().add(game.app().createView<UnionBattleTeamScene>());
  view.setCallback([&view] { view.remove(); });
  game.settle();
}

}  // namespace dw
