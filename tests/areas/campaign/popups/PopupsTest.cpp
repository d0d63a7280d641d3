/*
 * Opens the popups of the main screen with a sandbox server behind them and checks both what they
 * show and what ends up in the profile or on the server. Server state is prepared through edits,
 * then the dialogs are reached by tapping as a player would. Fights for the record list are played
 * and recorded first, and openRecords() then opens the list through its route.
 */
#include <gtest/gtest.h>

#include "battle/FightBase.h"
#include "platform/scene/Director.h"
#include "properties/world/Campaign.h"
#include "protocol/heroes.proto.h"
#include "sandbox/Roster.h"
#include "sandbox/state/fights.pb.h"
#include "session/rules/Battles.h"
#include "shell/routes/MainScreenRoutes.h"
#include "tests/areas/campaign/strip/StripFixture.h"

namespace dw {
namespace {

class Popups : public StripFixture {
 protected:
  const PlayerProfile& profile() { return game.session().myCommon; }

  /// The reward popup alone, with whatever follows it.
  void dismissRewardOver(std::string_view dialog) {
    Node& layer = game.app().mainScene()->DIALOG();
    // More than one child means that the reward has come up over the dialog. Every frame that does
    // not contain the named dialog is then removed, which leaves the dialog itself open.
    EXPECT_GT(layer.childCount(), 1u);
    for (Node* frame : layer.children()) {
      if (!frame->find(dialog)) frame->remove();
    }
  }

  void recordEasyWin() {
    // The enemy is taken from the first event of the first chain, which the tests below count on
    // beating.
    game.recordFight([&](FightBase& fight) {
      ASSERT_TRUE(fight.createEventEnemy(findChainEvent(game.data(), 1, 1)->eventid));
    });
  }

  void openRecords() {
    game.app().open(route::FightRecords{});
    game.settle();
  }
};

TEST_F(Popups, TheGoldBoxGrowsForDiamondsAndARefusalChangesNothing) {
  // Tops the diamonds up to exactly 100, the price of one level.
  game.give(ItemId("1002"), 100 - profile()._jewel);
  game.tap("currency_1");
  EXPECT_EQ(game.text("Text_Title"), "Gold Jar (Lv.1)");
  // The hours are 60000 gold divided by the gold earned in a second and by 3600. At 2 gold a
  // second that would be 8.3 hours.
  EXPECT_TRUE(game.sees(fmt::format("{:.1f} hours", 60000. / game.data().QX_DAGUAN.at(1).gold / 3600)));
  // The first tap spends all the diamonds and reaches level 2. The second is refused, so the same
  // title and the same zero must still stand.
  for (int tap = 0; tap < 2; ++tap) {
    game.tap("Button_Confirm");
    EXPECT_EQ(game.text("Text_Title"), "Gold Jar (Lv.2)");
    EXPECT_EQ(profile()._jewel, 0);
  }
}

TEST_F(Popups, TheExperienceBoxOffersMissingGoldAndEndsAtItsTopLevel) {
  game.edit([](sandbox::Context& context) {
    // One level below the top, with plenty of diamonds. The first confirmation leaves the level at
    // 19, and only the second raises it to 20.
    context.user.set_expsavingbox(19);
    context.user.set_jewel(1'000'000);
  });
  game.tap("currency_2");
  game.tap("Button_Confirm");
  EXPECT_EQ(profile()._expSavingBox, 19);
  game.tap("Button_Confirm");
  EXPECT_EQ(game.text("Text_Title"), "EXP Jar (Lv.20)");
  EXPECT_FALSE(game.has("Button_Confirm"));
  EXPECT_TRUE(game.sees(MY_STRING("bank_max_level")));
}

TEST_F(Popups, RecordsShowTheirOutcomeLeaveOutBadOnesAndReplay) {
  recordEasyWin();
  pb::Team rival;
  game.server().edit(Harness::kGuest, [&](sandbox::Context& context) {
    sandbox::Context bot = context.other(1);
    rival = publicTeam(bot);
    // The text breaks off in the middle, so this record cannot be read. It lies between two good
    // ones, and the list must show two rows out of three.
    context.state<sandbox::state::Fights>().add_records()->set_fightinfo("{\"player\":");
  });
  game.recordFight([&](FightBase& fight) { preparePvpBattle(game.session(), fight, rival); });
  openRecords();

  const std::vector<Node*> rows = screen::findAll("Layout_MissionListItem");
  ASSERT_EQ(rows.size(), 2u);
  // The newest record comes first: the lost battle against the rival, then the campaign win.
  EXPECT_EQ(rows[0]->child<Text>("Text_Result").text(), "Defeat");
  EXPECT_EQ(rows[1]->child<Text>("Text_Result").text(), "Victory");
  EXPECT_EQ(rows[1]->child<Text>("Text_Info_Enemy").text(), "Campaign");

  game.tap(rows[1]->child("Button_Go").worldBox().center());
  EXPECT_TRUE(game.app().mainScene()->inBattle());
  game.waitFor("Button_Share", 70);
  game.tap("Image_headicon_Enemy/HeadIcon");
  // Tapping the enemy's portrait opens a second dialog over the first.
  EXPECT_EQ(game.app().mainScene()->DIALOG().childCount(), 2u);
}

TEST_F(Popups, OnlyAUnionMemberCanShareARecord) {
  // Opens the records, tries to share with the union and returns how many posts on the server have
  // this player as their author.
  const auto share = [&] {
    openRecords();
    game.tap("Button_Share");
    game.tap("Button_Union");
    int posts = 0;
    game.server().edit(Harness::kGuest, [&](sandbox::Context& context) {
      posts = static_cast<int>(std::ranges::count(context.shared<sandbox::state::SharedFights>().posts(),
                                                  context.id, &sandbox::state::SharedFights::Post::author));
    });
    return posts;
  };
  recordEasyWin();
  // Without a union nothing is posted and the menu stays open with a hint. With one, the post
  // arrives and the menu closes.
  EXPECT_EQ(share(), 0);
  EXPECT_TRUE(game.sees(MY_STRING("joinunion")));
  EXPECT_TRUE(game.has("Button_Union"));

  game.edit([](sandbox::Context& context) { context.user.set_unionid("7"); });
  EXPECT_EQ(share(), 1);
  EXPECT_FALSE(game.has("Button_Union"));
}

TEST_F(Popups, TheShareMenuOpensBelowATouchHighOnTheScreen) {
  recordEasyWin();
  openRecords();
  const Vec2 touch = game.pointOf("Button_Share");
  // Guards the premise: only a touch high enough has room for the menu below it. A touch at 500
  // puts the menu's lower edge at 200.
  ASSERT_GT(touch.y, 400);
  game.tap(touch);
  const Rect menu = game.node("Layout_ShareRecord").worldBox();
  EXPECT_FLOAT_EQ(menu.x, 60);
  EXPECT_FLOAT_EQ(menu.y, touch.y - 300);
}

TEST_F(Popups, OneLoginGiftADayAndARefusedClaimIsNotTicked) {
  game.tap("Button_Sendhero");
  pb::ResponseCommand refusal;
  refusal.mutable_errorcommand()->set_code(1001);
  // Makes the server's answer an error, so that the claim fails; the tick must not appear just
  // because the button was tapped.
  answerWith(refusal);
  game.tap("Day1/Button_Go");
  EXPECT_FALSE(game.has("Image_Tick"));

  // From here the server answers by itself again, and the same claim goes through.
  answer.reset();
  game.tap("Day1/Button_Go");
  EXPECT_TRUE(game.has("Day1/Image_Tick"));
  EXPECT_EQ(game.session().getCount(ItemId("28002")), 30);

  game.relogin();
  game.tap("Button_Sendhero");
  EXPECT_FALSE(game.has("Button_Go"));
  // Starts again a full day later, 86400 seconds. Dialogs that are open by then are cleared away,
  // so that the tap reaches the button.
  game.restart(86400);
  game.app().mainScene()->DIALOG().removeAllChildren();
  game.tap("Button_Sendhero");
  EXPECT_TRUE(game.has("Day2/Button_Go"));
}

TEST_F(Popups, TheLastLoginGiftIsAChoice) {
  game.edit([](sandbox::Context& context) { context.user.set_sevenlogindays(7); });
  game.tap("Button_Sendhero");
  // Nothing is chosen yet, so this tap brings only the request to choose.
  game.tap("Button_Go");
  EXPECT_TRUE(game.sees(MY_STRING("chooseone")));

  // The later choice replaces the earlier one: the single hero received has the id 6, from the
  // second tap.
  game.tap("Day8/Reward53068");
  game.tap("Day8/Reward53006");
  game.tap("Button_Go");
  EXPECT_EQ(profile()._sevenLoginDays, 8);
  game.server().edit(Harness::kGuest, [](sandbox::Context& context) {
    ASSERT_EQ(context.player.heroes_size(), 1);
    EXPECT_EQ(context.player.heroes().begin()->second.heroid(), "6");
  });
}

TEST_F(Popups, ThePortraitPickerSendsTheChoiceOfItsLastPage) {
  // Opens the picker, makes the taps, closes it and returns the portrait and the frame that the
  // profile then holds.
  const auto pick = [&](std::initializer_list<const char*> taps) {
    game.tap("HeadIcon");
    for (const char* path : taps) game.tap(path);
    game.tap("Button_Close");
    return profile()._icon.str() + " " + profile()._frame.str();
  };
  // A portrait chosen before turning to the frames is dropped, as closing sends only the choice of
  // the page that is open. Without the turn it is kept.
  EXPECT_EQ(pick({"50017", "Button_Kuang"}), "61001 65001");
  EXPECT_EQ(pick({"50017"}), "61002 65001");
  // The player does not have this frame yet, so the old one stays. Once item 65002 is given, the
  // same taps put it on.
  EXPECT_EQ(pick({"Button_Kuang", "icon_bs1"}), "61002 65001");
  game.give(ItemId("65002"), 1);
  EXPECT_EQ(pick({"Button_Kuang", "icon_bs1"}), "61002 65002");
}

TEST_F(Popups, AFrameTellsHowItIsWonWhilePressed) {
  game.app().open(route::HeadPicker{2});
  game.settle();
  const Vec2 frame = game.pointOf("icon_bs1");
  // Down and up are sent separately, so that the text can be checked while the finger is still on
  // the frame.
  director().touchDown(frame);
  EXPECT_TRUE(game.sees("arena season 1"));
  director().touchUp(frame);
  EXPECT_FALSE(game.sees("arena season 1"));
}

TEST_F(Popups, VipPacksAreClaimedOnceForEachLevelReached) {
  game.edit([](sandbox::Context& context) {
    context.user.set_vip(3);
    context.user.set_vipexp(700);
    // Packs 1 and 3 are claimed and pack 2 is open. The dialog starts at level 3, so one step
    // right meets level 4, which is not reached, and two steps left meet level 2.
    context.user.set_viplibao1(0b101);
  });
  game.tap("Button_Vip");
  game.tap("Button_Package");
  EXPECT_TRUE(game.has("Text_Claimed"));
  game.tap("Button_Right");
  EXPECT_FALSE(game.node("Button_Get1").enabled());
  game.tap("Button_Left");
  game.tap("Button_Left");
  EXPECT_TRUE(game.has("Button_Package/RedTips"));

  game.tap("Button_Get1");
  dismissRewardOver("Layout_Vip");
  // Claiming pack 2 sets the middle bit, which turns 0b101 into 0b111.
  EXPECT_EQ(profile()._vipLibao1, 0b111);
  EXPECT_TRUE(game.has("Text_Claimed"));
  EXPECT_FALSE(game.has("Button_Package/RedTips"));
  EXPECT_EQ(game.text("Text_currentVip"), "VIP 3");
}

TEST_F(Popups, VipLevelsAboveNineShowFromNineOn) {
  // At level 0 the pages end at 9, while at level 9 they already run on to 15. At 15 there is no
  // next level to name.
  for (const auto& [vip, last] : {std::pair{0, "VIP 9"}, {9, "VIP 15"}, {15, "VIP 15"}}) {
    game.edit([vip = vip](sandbox::Context& context) { context.user.set_vip(vip); });
    game.tap("Button_Vip");
    EXPECT_EQ(game.has("Button_Left"), vip > 1);
    EXPECT_EQ(game.sees("ladder tries"), vip > 1);
    EXPECT_EQ(game.has("Text_targetVip"), vip < 15);
    while (game.has("Button_Right")) game.tap("Button_Right");
    EXPECT_EQ(game.text("Sprite_2ndtitle"), last);
  }
}

}  // namespace
}  // namespace dw
