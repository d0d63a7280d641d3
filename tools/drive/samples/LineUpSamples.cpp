/*
 * Registers samples of the line-up editor and its sheets, mostly by opening the editor through the
 * main scene and then tapping nodes by name. Each tap needs what the one before it brought up, so
 * the order within a sample matters. The sheet of another player and the union line-up are opened
 * by direct calls.
 */
#include "areas/teams/older/UnionBattleTeamScene.h"
#include "kit/players/UserDetailDialog.h"
#include "platform/Ui.h"
#include "shell/Host.h"
#include "tools/drive/Gallery.h"

namespace dw {
namespace {

/// Mounts an owned engine in the first cell, and puts the candidate in its first slot.
void mountEngine(Harness& game, std::string_view candidate) {
  game.app().mainScene()->btnHeroMainCallback(1);
  game.tap("Image_Engine1");
  game.tap("Engine18003");
  game.tap("Button_Remove");
  game.tap("Slot1");
  game.tap(candidate);
}

}  // namespace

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

GALLERY_SAMPLE(LineUpEngineSlots, Player::Veteran) {
  // Slot 1 is filled by the helper, so the tap on the second slot shows a filled slot beside it.
  mountEngine(game, "Candidate2");
  game.tap("Slot2");
  game.wait(1);
}

GALLERY_SAMPLE(LineUpSetName, Player::Veteran) {
  mountEngine(game, "Candidate2");
  game.tap("Layout_Engine/Text_Title");
  game.type("TextField", "Blitz");
}

GALLERY_SAMPLE(LineUpSheet, Player::Veteran) {
  mountEngine(game, "Candidate5");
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

GALLERY_SAMPLE(UnionLineUp, Player::Veteran) {
  auto& view = game.app().mainScene()->SCENE().add(game.app().createView<UnionBattleTeamScene>());
  // The callback holds a reference to the view, which the scene owns, so it is good only while the
  // view is mounted.
  view.setCallback([&view] { view.remove(); });
  game.settle();
}

}  // namespace dw
