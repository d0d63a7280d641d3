/*
 * Puts the guest at a chosen point of progress, squad or events, then shows the strip, event book,
 * hormone and map screens from there. Edits to the server's record are followed by a relogin, so
 * the session starts from the changed record, while guide actions and taps act on the running app.
 */
#include "properties/world/Campaign.h"
#include "sandbox/Context.h"
#include "sandbox/Outfit.h"
#include "sandbox/Server.h"
#include "session/Session.h"
#include "shell/GuideRegistry.h"
#include "tools/drive/Gallery.h"

namespace dw {
namespace {

void goTo(Harness& game, int stage, int eventsCleared) {
  game.server().setProgress(Harness::kGuest, stage, eventsCleared);
  game.relogin();
}

void inject(Harness& game, int doses) {
  while (doses-- > 0) game.app().guide().perform("injectHormone");
  game.settle();
}

void openFullBook(Harness& game) {
  // The clock moves on by seven bag events before the book is tapped open.
  game.skip(7 * kSecondsPerBagEvent);
  game.settle();
  game.tap("Button_Book");
}

}  // namespace

GALLERY_SAMPLE(StripAlone, Player::New) {
  inject(game, 3);
  game.wait(6);
}

GALLERY_SET_UP(StripFullSquad) {
  game.server().edit(Harness::kGuest, [](sandbox::Context& context) { sandbox::outfit(context, 78); });
  game.relogin();
}

GALLERY_SAMPLE_AFTER_SET_UP(StripFullSquad, Player::New) {
  game.wait(6);
}

GALLERY_SAMPLE(EventBook, Player::Veteran) {
  openFullBook(game);
}

GALLERY_SET_UP(EventBookEmpty) {
  game.server().edit(Harness::kGuest, [](sandbox::Context& context) { context.player.clear_events(); });
  game.relogin();
}

GALLERY_SAMPLE_AFTER_SET_UP(EventBookEmpty, Player::New) {
  game.app().guide().perform("showguajiEvent");
}

GALLERY_SAMPLE(EventFromTheBook, Player::Veteran) {
  openFullBook(game);
  game.tap("Button_Go");
}

GALLERY_SET_UP(EventExchange) {
  goTo(game, 1, 2);
}

GALLERY_SAMPLE_AFTER_SET_UP(EventExchange, Player::New) {
  game.tap("Button_Battle");
}

GALLERY_SET_UP(EventDialogue) {
  // EventExchange taps the same button; only the number of events cleared, 7 here against 2 there,
  // sets the two samples apart.
  goTo(game, 1, 7);
}

GALLERY_SAMPLE_AFTER_SET_UP(EventDialogue, Player::New) {
  game.tap("Button_Battle");
}

GALLERY_SAMPLE(HormoneBox, Player::Veteran) {
  inject(game, 4);
  game.tap("Button_Jisu");
}

GALLERY_SAMPLE(HormoneInfo, Player::New) {
  game.tap("Button_Jisu");
  game.tap("Button_Info");
}

GALLERY_SET_UP(SelectMapScene) {
  goTo(game, 9, 0);
}

GALLERY_SAMPLE_AFTER_SET_UP(SelectMapScene, Player::New) {
  game.node("buttonlayer").child("Button_List").click();
}

}  // namespace dw
