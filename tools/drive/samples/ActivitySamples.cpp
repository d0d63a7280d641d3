/*
 * Brings up the mail, mission, sign-in and activity screens by tapping through the interface as a
 * player would, and lets each one settle at the end. Where a screen needs something to show, a
 * set-up first edits the guest's record in the sandbox server, and the sample of the same name
 * then only navigates. The mail set-ups share two helpers, and one value, the id of a mail, passes
 * from a set-up to its sample through a file-level variable.
 */
#include "properties/ItemCount.h"
#include "properties/world/TaskTables.h"
#include "sandbox/Context.h"
#include "sandbox/Mail.h"
#include "sandbox/Server.h"
#include "sandbox/Society.h"
#include "sandbox/rules/Fields.h"
#include "shell/routes/MainScreenRoutes.h"
#include "tools/drive/Gallery.h"

namespace dw {
namespace {

void sendMails(Harness& game) {
  // Static, so that the lambda below can use it without capturing anything.
  static const std::vector<ItemCount> kReward{{ItemId("1002"), 200}, {ItemId("28002"), 20}};
  game.server().edit(Harness::kGuest, [](sandbox::Context& context) {
    using namespace sandbox;
    // The first mail leaves out type and sender and so keeps the defaults of both; the others name
    // a type and the number of the player they come from.
    sendMail(context, {.content = "mailRankReward", .reward = kReward});
    sendMail(context,
             {.type = mail::kAttackReport, .content = "mailAttackReport", .relatedId = 1, .from = 12});
    sendMail(context, {.type = mail::kFriendRequest, .content = "sandboxFriendRequest", .from = 21});
    sendMail(context, {.type = mail::kMessage, .content = "sandboxBotGreeting", .from = 5});
    sendMail(context, {.type = mail::kEventHelp, .content = "callHelp", .relatedId = 3, .from = 8});
  });
}

/// A bot friend calls for help on a mine that it has lost; returns the mail's id.
int64_t callForHelpOnAMine(Harness& game) {
  int64_t id = 0;
  game.server().edit(Harness::kGuest, [&id](sandbox::Context& context) {
    using namespace sandbox;
    // Player 9 is both the new friend and the sender, and the mine is looked up in that player's
    // own context, so the mail's relatedId fits its sender.
    Context mate = context.other(9);
    befriend(context, mate);
    id = sendMail(context, {.type = mail::kMineHelp,
                            .content = "sandboxBotMineHelp",
                            .relatedId = mineToCallHelpFor(mate).value(),
                            .from = mate.id});
  });
  return id;
}

/// The call for help of the set-up, for its sample to answer.
int64_t helpCall = 0;

}  // namespace

GALLERY_SET_UP(Mails) {
  sendMails(game);
}

GALLERY_SAMPLE_AFTER_SET_UP(Mails, Player::New) {
  game.tap("layout_top/Button_menu");
  game.tap("Button_Mails");
  game.waitFor("Layout_Mails");
  game.settle();
}

GALLERY_SET_UP(MailsFriends) {
  sendMails(game);
  callForHelpOnAMine(game);
}

GALLERY_SAMPLE_AFTER_SET_UP(MailsFriends, Player::New) {
  game.tap("layout_top/Button_menu");
  game.tap("Button_Mails");
  game.tap("Button_FriendMails");
  game.settle();
}

GALLERY_SET_UP(MailsMineOccupier) {
  // The id is known only once the mail has been sent, so it is kept here for the sample; until
  // this set-up runs, helpCall is 0 and names no mail of this call.
  helpCall = callForHelpOnAMine(game);
}

GALLERY_SAMPLE_AFTER_SET_UP(MailsMineOccupier, Player::New) {
  game.tap("layout_top/Button_menu");
  game.tap("Button_Mails");
  game.tap("Button_FriendMails");
  // List entries are named after the mail's id, so an id of 7 gives
  // Mail7/Layout_MailListItem/Button_Message.
  game.tap(fmt::format("Mail{}/Layout_MailListItem/Button_Message", helpCall));
  game.settle();
}

GALLERY_SAMPLE(Missions, Player::Veteran) {
  game.tap("Button_Mission");
  game.waitFor("Layout_Mission");
  game.settle();
}

GALLERY_SAMPLE(MissionsDaily, Player::Veteran) {
  game.tap("Button_Mission");
  game.tap("Button_Daily");
  game.settle();
}

GALLERY_SAMPLE(MissionsAchievements, Player::Veteran) {
  game.tap("Button_Mission");
  game.tap("Button_Achieve");
  game.settle();
}

GALLERY_SAMPLE(SignIn, Player::New) {
  game.tap("Button_Sign");
  game.waitFor("Layout_Sign");
  game.settle();
}

GALLERY_SAMPLE(SignInMilestones, Player::New) {
  game.tap("Button_Sign");
  game.tap("Button_SignTotal");
  game.settle();
}

GALLERY_SET_UP(Activities) {
  // Raises the guest's count for kBattlesToday by way of the sandbox, before the activity page is
  // opened.
  game.server().edit(Harness::kGuest,
                     [](sandbox::Context& context) { context.count(target::kBattlesToday, 45); });
}

GALLERY_SAMPLE_AFTER_SET_UP(Activities, Player::New) {
  game.tap("Button_Activity");
  game.waitFor("Layout_Activity");
  game.settle();
}

}  // namespace dw
