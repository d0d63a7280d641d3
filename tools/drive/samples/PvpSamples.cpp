#include "app/views/shell/SceneManager.h"
#include "tools/drive/Gallery.h"

namespace dw {
namespace {

void openFields(Harness& game) {
  game.tap("Button_PVP");
  game.tap("Layout_Zhengzhan/Button_go");
  game.waitFor("Button_Map1");
}

void openField(Harness& game, int position) {
  openFields(game);
  game.tap(fmt::format("Button_Map{}", position));
  game.waitFor("Mine_101");
}

}  // namespace

GALLERY_SAMPLE(PvpHub, Player::Veteran) {
  game.tap("Button_PVP");
}

GALLERY_SAMPLE(PvpHubLocked, Player::New) {
  game.tap("Button_PVP");
}

GALLERY_SAMPLE(PvpFields, Player::Veteran) {
  openFields(game);
}

GALLERY_SAMPLE(PvpFieldsReset, Player::Veteran) {
  openFields(game);
  game.tap("Button_Reset");
}

GALLERY_SAMPLE(PvpFieldMap1, Player::Veteran) {
  openField(game, 1);
}

GALLERY_SAMPLE(PvpMine, Player::Veteran) {
  openField(game, 1);
  game.tap("Mine_101");
}

GALLERY_SAMPLE(PvpMonster, Player::Veteran) {
  openField(game, 1);
  game.tap("Monster_1");
}

GALLERY_SAMPLE(PvpRobList, Player::Veteran) {
  openField(game, 1);
  game.tap("Button_Exchange");
  game.waitFor("Button_Challenge");
}

GALLERY_SAMPLE(PvpLadder, Player::Veteran) {
  game.tap("Button_PVP");
  game.tap("Layout_Tianti/Button_go");
  game.waitFor("Rank_1");
}

GALLERY_SAMPLE(PvpLadderRules, Player::Veteran) {
  game.tap("Button_PVP");
  game.tap("Layout_Tianti/Button_go");
  game.tap("Button_Info");
}

GALLERY_SAMPLE(PvpLadderBuy, Player::Veteran) {
  game.tap("Button_PVP");
  game.tap("Layout_Tianti/Button_go");
  game.tap("Button_Add");
}

GALLERY_SAMPLE(PvpArena, Player::Veteran) {
  game.tap("Button_PVP");
  game.tap("Layout_Jinjichang/Button_go");
  game.waitFor("Rival_1");
}

GALLERY_SAMPLE(PvpArenaRanking, Player::Veteran) {
  game.tap("Button_PVP");
  game.tap("Layout_Jinjichang/Button_go");
  game.tap("Button_Rank");
  game.waitFor("Text_Title");
}

GALLERY_SAMPLE(Rankings, Player::Veteran) {
  game.tap("Button_menu");
  game.tap("Button_Rank");
  game.waitFor("Place_1");
}

GALLERY_SAMPLE(RankingsUnions, Player::Veteran) {
  game.tap("Button_menu");
  game.tap("Button_Rank");
  game.tap("Button_Help");
  game.waitFor("Place_1");
}

GALLERY_SAMPLE(RaidList, Player::Veteran) {
  game.app().sceneManager().popup("PVPRaidScene");
  game.settle();
}

GALLERY_SAMPLE(RaidListOpen, Player::Veteran) {
  game.give(ItemId("28001"), 5);
  game.app().sceneManager().popup("PVPRaidScene");
  game.settle();
  game.tap("Raid_1/Button_Challenge");
  game.tap("Button_Sort");
}

GALLERY_SAMPLE(RaidListLadder, Player::Veteran) {
  game.give(ItemId("28001"), 5);
  game.app().sceneManager().popup("PVPRaidScene");
  game.settle();
  game.tap("Raid_1/Button_Challenge");
  game.tap("Button_Begin");
  game.waitFor("Enemy_1");
}

}  // namespace dw
