/*
 * Drives the union screens for a player inside or outside a union. Samples inside it start from
 * openUnion or openTab; for the list and the create dialog, a set-up step first takes the veteran
 * out, and the same Union button then leads to the list. Boss samples move the clock before they
 * open the tab.
 */
#include "areas/social/older/UnionManageScene.h"
#include "core/Calendar.h"
#include "sandbox/Server.h"
#include "sandbox/Society.h"
#include "shell/Host.h"
#include "shell/routes/MainScreenRoutes.h"
#include "tools/drive/Gallery.h"

namespace dw {
namespace {

void openUnion(Harness& game) {
  game.tap("layout_top/Button_menu");
  game.tap("Button_Union");
  game.settle();
}

/// The veteran, out of the union.
void leave(Harness& game) {
  // Called from set-up steps, so the player has already left when openList taps Union.
  game.server().edit(Harness::kGuest, [](sandbox::Context& context) { sandbox::leaveUnion(context); });
}

/// Out of the union, Union opens the list.
void openList(Harness& game) {
  openUnion(game);
  // This wait relies on leave having run, since a member who taps Union does not get the list.
  game.waitFor("UnionListScene");
}

void openTab(Harness& game, const char* tab) {
  openUnion(game);
  game.tap(tab);
  game.settle();
}

/// At half past twelve on the server's calendar, when the bosses of the hour and of power are open.
void atLunch(Harness& game) {
  // Only the hour and minute are replaced, so the target falls on the same server day. At 10:00
  // the skip is two and a half hours, or 9000 seconds.
  DateTime date = serverDate(static_cast<int64_t>(game.clock().now()));
  date.hour = 12;
  date.minute = 30;
  game.skip(static_cast<double>(serverTime(date)) - game.clock().now());
}

}  // namespace

GALLERY_SET_UP(UnionList) {
  leave(game);
}

GALLERY_SAMPLE_AFTER_SET_UP(UnionList, Player::Veteran) {
  openList(game);
}

GALLERY_SET_UP(UnionListSearch) {
  leave(game);
}

GALLERY_SAMPLE_AFTER_SET_UP(UnionListSearch, Player::Veteran) {
  openList(game);
  game.tap("Button_Search");
  game.type("TextField", "Night");
}

GALLERY_SET_UP(UnionCreate) {
  leave(game);
}

GALLERY_SAMPLE_AFTER_SET_UP(UnionCreate, Player::Veteran) {
  openList(game);
  game.tap("Button_Create");
}

GALLERY_SET_UP(UnionCreateLastEmblem) {
  leave(game);
}

GALLERY_SAMPLE_AFTER_SET_UP(UnionCreateLastEmblem, Player::Veteran) {
  openList(game);
  game.tap("Button_Create");
  game.type("TextField", "Owls");
  game.tap("Background24");
  game.tap("Symbol17");
}

GALLERY_SAMPLE(UnionHome, Player::Veteran) {
  openUnion(game);
}

GALLERY_SET_UP(UnionHomeLastEmblem) {
  // The result of unionOf is used directly, so the guest must still be in a union here, unlike in
  // the set-ups that call leave.
  game.server().edit(Harness::kGuest,
                     [](sandbox::Context& context) { sandbox::unionOf(context)->set_icon(2417); });
}

GALLERY_SAMPLE_AFTER_SET_UP(UnionHomeLastEmblem, Player::Veteran) {
  openUnion(game);
}

GALLERY_SAMPLE(UnionManageMenu, Player::Veteran) {
  openUnion(game);
  game.tap("Button_Manage");
}

GALLERY_SAMPLE(UnionNotice, Player::Veteran) {
  openUnion(game);
  game.tap("Button_Manage");
  game.tap("Button_Friend");
}

GALLERY_SAMPLE(UnionRules, Player::Veteran) {
  openUnion(game);
  game.tap("Button_Info");
}

GALLERY_SAMPLE(UnionSearch, Player::Veteran) {
  openUnion(game);
  game.tap("Button_Manage");
  // The same button name opens the union in openUnion; tapped after Button_Manage, it leads to
  // UnionSearchScene.
  game.tap("Button_Union");
  game.waitFor("UnionSearchScene");
  game.settle();
}

GALLERY_SAMPLE(UnionChannel, Player::Veteran) {
  game.skip(7 * kSecondsPerHour);
  openTab(game, "Button_Channel");
}

GALLERY_SAMPLE(UnionChat, Player::Veteran) {
  openTab(game, "Button_Channel");
  game.tap("Button_Talk");
}

GALLERY_SAMPLE(UnionInvites, Player::Veteran) {
  openTab(game, "Button_Invite");
}

GALLERY_SAMPLE(UnionBosses, Player::Veteran) {
  // The clock has to move first, so that the tab is opened at an hour when the bosses are open.
  atLunch(game);
  openTab(game, "Button_Boss");
}

GALLERY_SAMPLE(UnionBossDetail, Player::Veteran) {
  atLunch(game);
  openTab(game, "Button_Boss");
  game.tap("Boss200001/Button_Challenge");
}

GALLERY_SAMPLE(UnionBossRanking, Player::Veteran) {
  atLunch(game);
  openTab(game, "Button_Boss");
  game.tap("Boss200001/Button_Rank");
}

GALLERY_SAMPLE(UnionBossRewards, Player::Veteran) {
  atLunch(game);
  openTab(game, "Button_Boss");
  game.tap("Boss200001/Button_Rank");
  // The rewards are reached from the ranking, so Button_Rank has to be tapped before this.
  game.tap("Button_Reward");
}

GALLERY_SAMPLE(UnionManage, Player::Veteran) {
  // The scene is built with an empty callback and added straight to the main scene, with no taps
  // through the menu. If there is no main scene, nothing is created.
  if (Host* host = game.app().mainScene()) host->SCENE().add(game.app().createView<UnionManageScene>([] {}));
}

}  // namespace dw
