/*
 * Checks the dialogs about other players: profiles, union members, the holder of a mine, calls for
 * help, and the colours and titles of names. Requests go through the harness network, which a test
 * can stall or intercept to place a reply at a chosen moment or to refuse it. A test usually opens
 * a dialog, lets the game settle, compares the buttons on offer and then the session after a tap.
 * The call counter of the fixture tells whether a dialog reported back, and how often.
 */
#include <gmock/gmock.h>

#include "common/Constants.h"
#include "kit/players/CallForHelp.h"
#include "kit/players/MineDialog.h"
#include "kit/players/UnionMemberDialog.h"
#include "kit/players/UserDetailDialog.h"
#include "kit/text/Titles.h"
#include "properties/GameData.h"
#include "protocol/envelope.proto.h"
#include "protocol/header.proto.h"
#include "protocol/pvp_map.proto.h"
#include "protocol/unions.proto.h"
#include "session/Session.h"
#include "session/models/FriendList.h"
#include "session/models/TitleHolders.h"
#include "shell/Host.h"
#include "shell/routes/HeroRoutes.h"
#include "tools/drive/Harness.h"
#include "tools/drive/Loopback.h"

namespace dw {
namespace {

class OtherPlayers : public testing::Test {
 protected:
  static constexpr int kStranger = 1, kFriend = 45;
  // The values serve as positions in the member list of the union, so their order has to match
  // that of the list.
  enum Member { kSelf, kDeputy, kElite, kPlain };

  void openProfile(int64_t id, UserDetailOptions options = {}) {
    queryUserInfo(game.app(), id, std::move(options));
    game.settle();
  }

  pb::Union fetchUnion() {
    pb::Union own;
    auto request = session.netcmd.reset();
    request->mutable_unioninfocommand();
    // The reply is written to a local variable through a reference, so the game must settle before
    // this method returns. Without a reply the union stays empty.
    session.netcmd.postRequest(std::move(request), session, {},
                               onReply([&](const auto& reply) { own = reply.unioninfocommand().union_(); }));
    game.settle();
    return own;
  }

  void openMember(Member member) {
    queryUnionMemberInfo(game.app(), fetchUnion(), member, [this] { ++calls; });
    game.settle();
  }

  /// Those of the buttons that act on a player which are on screen.
  std::string offered() {
    std::string names;
    for (const std::string name : {"Add", "Delete", "Play", "Sort", "Fire"}) {
      // The names are joined in the fixed order of the list above, not by their place on screen,
      // so a whole set of buttons can be compared as one string, such as AddPlayFire.
      if (game.has("Layout_Detail/Button_" + name)) names += name;
    }
    return names;
  }

  Harness game{{.player = Player::Veteran, .language = "en"}};
  Session& session = game.session();
  int calls = 0;
};

TEST_F(OtherPlayers, AStrangerBecomesAFriendAndIsRemovedAgain) {
  openProfile(kStranger, {.onFriendRemoved = [this] { ++calls; }});
  EXPECT_EQ(offered(), "Add");
  game.tap("Layout_Detail/Button_Add");
  EXPECT_EQ(offered(), "Delete");
  EXPECT_EQ(session.myFriend.data.size(), 5u);

  game.tap("Button_Delete");
  game.tap("Button_Yes");
  // The removal takes effect only after the confirmation; it then reports once, closes the profile
  // and brings the list from five friends back to four.
  EXPECT_EQ(calls, 1);
  EXPECT_FALSE(game.has("UserDetailDialog"));
  EXPECT_EQ(session.myFriend.data.size(), 4u);
}

TEST_F(OtherPlayers, ARemovalCountsAlsoWhenTheDialogHasClosed) {
  openProfile(kFriend, {.onFriendRemoved = [this] { ++calls; }});
  game.tap("Button_Delete");
  // The network is held so that the dialog can be removed while the request is still waiting. When
  // the reply arrives the friend must leave the session all the same, but the callback of the
  // closed dialog must not run.
  game.network().stalled = true;
  game.tapAtOnce(game.pointOf("Button_Yes"));
  dialogLayer(game.app()).removeAllChildren();
  game.network().stalled = false;
  game.settle();
  EXPECT_EQ(session.myFriend.data.size(), 3u);
  EXPECT_EQ(calls, 0);
}

TEST_F(OtherPlayers, TheOwnProfileOffersNothingAndAttackReplacesTheFriendButtons) {
  // No profile comes back for this id, so no dialog may open.
  openProfile(5000);
  EXPECT_FALSE(game.has("UserDetailDialog"));
  openProfile(session.myCommon._id);
  EXPECT_EQ(offered(), "");
  game.tap("Layout_Detail/Button_Close");

  // With onFight set, the button named Add starts the attack even for a friend, who would
  // otherwise be offered Delete. Tapping it also closes the dialog.
  openProfile(kFriend, {.onFight = [this] { ++calls; }});
  EXPECT_EQ(offered(), "Add");
  game.tap("Layout_Detail/Button_Add");
  EXPECT_EQ(calls, 1);
  EXPECT_FALSE(game.has("UserDetailDialog"));
}

TEST_F(OtherPlayers, TheLeaderKeepsItsPlaceAndAnUnknownHeroLeavesAGap) {
  pb::Team team;
  for (const char* id : {"1", "no such hero", "2", "3", "4"}) team.add_heroinfo()->set_heroid(id);
  team.mutable_usertalent();
  // The leader takes place 3 and the heroes fill the others in order: 1 goes to place 1, the
  // unknown one to 2, then 2, 3 and 4 to places 4, 5 and 6. Place 2 has no icon, but those after
  // it do not move up. The leader opens with an empty hero id, hence "3:".
  team.set_roleposition(3);
  std::vector<std::string> opened;
  game.app().routes().add<route::HeroDetail>(
      [&](const auto& page) { opened.push_back(fmt::format("{}:{}", page.position, page.hero.heroId)); });
  showUserDetail(game.app(), team);
  game.settle();

  for (const char* icon : {"Member1", "Member3", "Member4", "Member6"}) game.tap(icon);
  EXPECT_THAT(opened, testing::ElementsAre("1:1", "3:", "4:2", "6:4"));
  EXPECT_FALSE(game.has("Member2"));
  // Five places 97 apart make a row, so the sixth lies directly under the first.
  EXPECT_EQ(game.node("Member6").position(), game.node("Member1").position() - Vec2(0, 97));
  EXPECT_EQ(game.node("Member3").x(), game.node("Member1").x() + 2 * 97);
  auto& grid = game.node("Layout_Detail").child<ScrollView>("ScrollView");
  EXPECT_EQ(game.node("Member1").position(), Vec2(grid.width() / 2 - 250 + 65, grid.innerSize().height - 50));
  EXPECT_FLOAT_EQ(game.node("Member4").scale(), 30.f / 31);
  EXPECT_EQ(game.node("Member3").scale(), 1);
  EXPECT_TRUE(game.sees("unknown"));
  EXPECT_TRUE(session.OTHER_TEAM);
}

TEST_F(OtherPlayers, AMemberIsOfferedWhatTheJobsAllow) {
  struct Case {
    int ownJob;
    Member member;
    const char* buttons;
  };
  // Job 300 may change the role of the deputy and expel them, 200 may expel a plain member but not
  // an elite, and 100 may do neither. No buttons are offered for oneself.
  for (const Case c : {Case{300, kSelf, ""},
                       {300, kDeputy, "PlaySortFire"},
                       {200, kElite, "Play"},
                       {200, kPlain, "AddPlayFire"},
                       {100, kPlain, "AddPlay"}}) {
    const pb::Union own = fetchUnion();
    // The job is changed in the local session after the union was fetched, so it is the session's
    // value that decides which buttons appear.
    session.myCommon._unionJob = c.ownJob;
    queryUnionMemberInfo(game.app(), own, c.member, {});
    game.settle();
    EXPECT_EQ(offered(), c.buttons) << c.ownJob << " " << c.member;
    game.tap("Layout_Detail/Button_Close");
  }
}

TEST_F(OtherPlayers, TheLeaderPromotesAndHandsOver) {
  openMember(kPlain);
  game.tap("Layout_Detail/Button_Sort");
  game.tap("Button_sort3");
  EXPECT_EQ(game.text("Text_Sort"), "Role: Elite");

  game.tap("Layout_Detail/Button_Sort");
  game.tap("Button_sort1");
  // Handing over the lead waits for a confirmation, so until then the player is still the leader.
  // Afterwards Sort and Fire are gone, as the last check shows.
  EXPECT_EQ(session.myCommon._unionJob, 300);
  game.tap("Button_Yes");
  EXPECT_EQ(game.text("Text_Sort"), "Role: Leader");
  EXPECT_EQ(offered(), "AddPlay");
}

TEST_F(OtherPlayers, ARefusedFriendRequestKeepsItsButton) {
  game.network().intercept = [](const HttpRequest& http) -> std::optional<HttpResponse> {
    pb::RequestCommand request;
    // Every request except the one to add a friend returns nullopt and is answered as usual. The
    // refusal itself is a normal reply with status 200 that carries an error command, not a failed
    // connection.
    if (!request.ParseFromString(http.body) || !request.has_addfriendcommand()) return std::nullopt;
    pb::ResponseCommand refusal;
    refusal.mutable_head();
    refusal.mutable_errorcommand()->set_code(1001);
    refusal.mutable_errorcommand()->set_message("Your friend list is full.");
    return HttpResponse{200, refusal.SerializeAsString(), ""};
  };
  session.myCommon._unionJob = 100;
  openMember(kPlain);
  game.tap("Layout_Detail/Button_Add");
  EXPECT_TRUE(game.sees("Your friend list is full."));
  EXPECT_EQ(offered(), "AddPlay");

  game.network().intercept = nullptr;
  game.tap("Layout_Detail/Button_Add");
  // With the intercept lifted the same button works, and it goes only now that the request has
  // succeeded.
  EXPECT_EQ(offered(), "Play");
}

TEST_F(OtherPlayers, AnExpulsionClosesTheDialogAndReportsOnce) {
  openMember(kPlain);
  game.tap("Button_Fire");
  game.tap("Button_Yes");
  EXPECT_EQ(calls, 1);
  // The union is fetched again, so the five remaining members come from a reply and not from the
  // local copy.
  EXPECT_EQ(fetchUnion().members_size(), 5);
  EXPECT_FALSE(game.has("UnionMemberDialog"));
}

TEST_F(OtherPlayers, AMemberCanBeFought) {
  openMember(kPlain);
  game.tap("Button_Play");
  EXPECT_TRUE(game.app().mainScene()->inBattle());
}

TEST_F(OtherPlayers, AFriendWhoWasAskedCountsDown) {
  showMineInfo(game.app(), {}, {.mayCallHelp = true});
  game.settle();
  game.tap("Button_Help");
  game.tap("HelperRow/Button_Go");
  game.tap("CallForHelp/Button_Close");

  game.tap("Button_Help");
  const Node& row = game.node("CallForHelp").child("HelperRow");
  EXPECT_FALSE(row.child("Button_Go").enabled());
  // The wait lasts an hour. The last digit is left open because a few seconds may pass between
  // asking and reading.
  EXPECT_THAT(row.child<Text>("Text_CdTime").text(), testing::StartsWith("0:59:5"));
  // The time of day varies from run to run, so just the length of the text is compared with that
  // of a sample.
  EXPECT_EQ(row.child<Text>("Text_Time").text().size(), std::string_view("03-05 10:20:30").size());
  game.skip(3600);
  game.step();
  EXPECT_TRUE(row.child("Button_Go").enabled());
  EXPECT_EQ(row.child<Text>("Text_CdTime").text(), "");

  game.tap("HelperRow/Layout_Profile");
  EXPECT_TRUE(game.has("UserDetailDialog"));
  // Closing the mine also has to close the call for help that was opened from it.
  closeMineInfo(game.app());
  game.settle();
  EXPECT_FALSE(game.has("CallForHelp"));
}

TEST_F(OtherPlayers, ANewDefenderChangesOnlyTheHolderAndTheAttack) {
  pb::PVPMine first, second;
  // The second mine has no level, so the defender bonus that is still shown after the refresh must
  // stem from this one.
  first.set_level(4);
  *first.mutable_owner() = session.myFriend.data[0].user;
  *second.mutable_owner() = session.myFriend.data[1].user;
  const MineOptions refreshed{.onAttack = [this] { ++calls; }, .isRefresh = true};
  const auto refresh = [&] { showMineInfo(game.app(), second, refreshed); };
  // The first attack handler fails the test if it ever runs, which proves that the refresh put the
  // new one in its place.
  showMineInfo(game.app(), first, {.onAttack = [] { ADD_FAILURE(); }, .onRefresh = refresh});
  game.settle();

  game.tap("Button_Refresh");
  EXPECT_EQ(game.text("MineDialog/Text_Name"), second.owner().name());
  EXPECT_EQ(game.text("Text_Defencebuf"), "Defender HP +20%");
  EXPECT_TRUE(game.has("Button_Refresh"));
  game.tap("Button_Attack");
  EXPECT_EQ(calls, 1);

  closeMineInfo(game.app());
  // A refresh that comes after the dialog was closed must not open it again.
  refresh();
  game.settle();
  EXPECT_FALSE(game.has("MineDialog"));
}

TEST_F(OtherPlayers, TheRarestTitleColoursAName) {
  EXPECT_EQ(getTitleList(session, kStranger), std::vector{1});
  // User 7 holds titles 17 and 3 and gets grade 6, the higher of the two, while user 8 has only 17
  // and gets 2. User 9 with the unknown title 99 and user 10 with none both fall back to grade 1.
  session.titles._title = {{17, {7, 8}}, {3, {7}}, {99, {9}}};
  for (const auto& [user, grade] : {std::pair{7, 6}, {8, 2}, {9, 1}, {10, 1}}) {
    EXPECT_EQ(getTitleTextColor(session, user), RARE_COLOR(grade)) << user;
  }
  EXPECT_EQ(CreateNameTitle(game.data(), "Rook", game.data().QX_TITLE.at(17).itemid)->shownText(),
            "Veteran Badge  Rook");
  EXPECT_EQ(CreateNameTitle(game.data(), "Rook", ItemId("no such item"))->shownText(), "Rook");
}

}  // namespace
}  // namespace dw
