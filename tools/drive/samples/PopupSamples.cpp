/*
 * Registers samples of popups opened from the main screen, such as raids, fight records, gifts,
 * head pictures and VIP. Player state is changed on the sandbox server and reaches the client
 * through a new login, so such changes come before any taps. Samples that need this do it in a
 * set-up of the same name.
 */
#include "tools/drive/samples/Popups.h"

#include "battle/FightBase.h"
#include "platform/scene/Director.h"
#include "properties/world/Campaign.h"
#include "protocol/heroes.proto.h"
#include "sandbox/Context.h"
#include "sandbox/Roster.h"
#include "sandbox/Server.h"
#include "session/Session.h"
#include "session/rules/Battles.h"
#include "shell/Host.h"
#include "shell/routes/BattleRoutes.h"
#include "shell/routes/MainScreenRoutes.h"
#include "tools/drive/Gallery.h"

namespace dw {
namespace {

// The edit touches only the server's copy of the user; without the new login the session would
// keep the old values.
void editUser(Harness& game, const std::function<void(pb::UserInfo&)>& change) {
  game.server().edit(Harness::kGuest, [&](sandbox::Context& context) { change(context.user); });
  game.relogin();
}

// Gives the items before the taps, then stops at the picker, from where RaidRun goes on to start.
void chooseRaidFloor(Harness& game) {
  game.give(ItemId("28001"), 25);
  game.tap("Button_Raid");
  game.tap("Layout_Raid/Button_go");
}

void openRecords(Harness& game) {
  pb::Team rival;
  game.server().edit(Harness::kGuest, [&](sandbox::Context& context) {
    // The context is at hand only inside the edit, so the rival's team is copied out for the PvP
    // fight below.
    sandbox::Context bot = context.other(3);
    rival = publicTeam(bot);
  });
  // Records one fight of each kind: event, raid, PvP and reward boss. All come before the records
  // are opened, so the list has them to show. The event lookup is dereferenced, so that event must
  // exist.
  game.recordFight(
      [&](FightBase& fight) { return fight.createEventEnemy(findChainEvent(game.data(), 1, 1)->eventid); });
  game.recordFight([](FightBase& fight) { return fight.createRaidEnemy(EventId("30001"), 12); });
  game.recordFight([&](FightBase& fight) { preparePvpBattle(game.session(), fight, rival); });
  game.recordFight([](FightBase& fight) { return fight.createRewardBoss(EventId("40001"), 13); });
  game.app().open(route::FightRecords{});
  game.waitFor("Button_Share");
  game.settle();
}

}  // namespace

void becomeVip3(Harness& game) {
  editUser(game, [](pb::UserInfo& user) {
    user.set_vip(3);
    user.set_vipexp(900);
    user.set_viplibao1(1);
  });
}

void openVipPackages(Harness& game) {
  becomeVip3(game);
  game.tap("Button_Vip");
  game.tap("Button_Package");
}

GALLERY_SAMPLE(RaidTab, Player::Veteran) {
  game.tap("Button_Raid");
}

GALLERY_SAMPLE(RaidTabLocked, Player::New) {
  game.tap("Button_Raid");
}

GALLERY_SAMPLE(RaidPicker, Player::Veteran) {
  chooseRaidFloor(game);
}

GALLERY_SAMPLE(RaidBountyPicker, Player::Veteran) {
  game.tap("Button_Raid");
  game.tap("Layout_RewardBattle2/Button_go");
}

GALLERY_SAMPLE(RaidRun, Player::Veteran) {
  // Answers the battle route by reporting a win at once, with no fight to go with it, so the run
  // moves on without a battle being played. It must be in place before the run starts.
  game.app().routes().add<route::Battle>(
      [](const route::Battle& battle) { battle.back({.won = true, .cost_time = 2700, .fight = nullptr}); });
  chooseRaidFloor(game);
  // The two names differ only in the case of one letter and are separate buttons, tapped in this
  // order.
  game.tap("Button_Start");
  game.tap("Button_start");
}

GALLERY_SAMPLE(SavingsBox, Player::Veteran) {
  game.tap("currency_1");
}

GALLERY_SAMPLE(FirstCharge, Player::New) {
  game.app().open(route::FirstCharge{});
}

GALLERY_SAMPLE(FightRecords, Player::Veteran) {
  openRecords(game);
}

GALLERY_SAMPLE(FightRecordsShare, Player::Veteran) {
  openRecords(game);
  game.tap("Button_Share");
}

GALLERY_SET_UP(SevenDayGift) {
  editUser(game, [](pb::UserInfo& user) { user.set_sevenlogindays(7); });
}

GALLERY_SAMPLE_AFTER_SET_UP(SevenDayGift, Player::New) {
  game.tap("Button_Sendhero");
  game.tap("Day8/Reward53006");
}

GALLERY_SAMPLE(HeadPicker, Player::New) {
  game.app().open(route::HeadPicker{});
}

GALLERY_SAMPLE(HeadPickerFrames, Player::New) {
  game.app().open(route::HeadPicker{2});
  game.settle();
  // Presses without letting go, so whatever shows during a press stays up. The settle before it
  // lets the nodes come to rest before the point is read.
  director().touchDown(game.pointOf("icon_s0"));
}

GALLERY_SET_UP(VipPerks) {
  becomeVip3(game);
}

GALLERY_SAMPLE_AFTER_SET_UP(VipPerks, Player::New) {
  game.tap("Button_Vip");
}

GALLERY_SET_UP(VipPack) {
  becomeVip3(game);
}

// Taps for itself instead of calling openVipPackages, which would edit the user and log in a
// second time.
GALLERY_SAMPLE_AFTER_SET_UP(VipPack, Player::New) {
  game.tap("Button_Vip");
  game.tap("Button_Package");
}

}  // namespace dw
