#include "app/views/shell/routes/MainScreenRoutes.h"
#include "properties/ItemCount.h"
#include "properties/world/TaskTables.h"
#include "sandbox/Context.h"
#include "sandbox/Mail.h"
#include "sandbox/Server.h"
#include "tools/drive/Gallery.h"

namespace dw {
namespace {

void sendMails(Harness& game) {
  static const std::vector<ItemCount> kReward{{ItemId("1002"), 200}, {ItemId("28002"), 20}};
  game.server().edit(Harness::kGuest, [](sandbox::Context& context) {
    using namespace sandbox;
    sendMail(context, {.content = "mailRankReward", .reward = kReward});
    sendMail(context,
             {.type = mail::kAttackReport, .content = "mailAttackReport", .relatedId = 1, .from = 12});
    sendMail(context, {.type = mail::kFriendRequest, .content = "sandboxFriendRequest", .from = 21});
    sendMail(context, {.type = mail::kMessage, .content = "sandboxBotGreeting", .from = 5});
    sendMail(context, {.type = mail::kEventHelp, .content = "callHelp", .relatedId = 3, .from = 8});
  });
}

}  // namespace

GALLERY_SAMPLE(Mails, Player::New) {
  sendMails(game);
  game.tap("layout_top/Button_menu");
  game.tap("Button_Mails");
  game.waitFor("Layout_Mails");
  game.settle();
}

GALLERY_SAMPLE(MailsFriends, Player::New) {
  sendMails(game);
  game.tap("layout_top/Button_menu");
  game.tap("Button_Mails");
  game.tap("Button_FriendMails");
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

GALLERY_SAMPLE(Activities, Player::New) {
  game.server().edit(Harness::kGuest,
                     [](sandbox::Context& context) { context.count(target::kBattlesToday, 45); });
  game.tap("Button_Activity");
  game.waitFor("Layout_Activity");
  game.settle();
}

}  // namespace dw
