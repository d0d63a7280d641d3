/*
 * Drives the union screens against a sandbox server whose state the tests also read and change
 * directly. Such a change reaches the client when it next asks, so a test edits the server first
 * and opens the union afterwards. What opens depends on membership: the main screen for a member,
 * the list for a player without a union. Where a late, lost or refused reply matters, the loopback
 * network stalls, drops or refuses it, and the test compares what is shown with what the server
 * holds.
 */
#include <fmt/format.h>
#include <gmock/gmock.h>

#include <map>
#include <set>

#include "areas/social/UnionCreateScene.h"
#include "core/Strings.h"
#include "platform/Ui.h"
#include "platform/scene/Director.h"
#include "properties/world/UnionJobs.h"
#include "protocol/envelope.proto.h"
#include "sandbox/Server.h"
#include "sandbox/Society.h"
#include "session/Session.h"
#include "session/models/UnionList.h"
#include "shell/Host.h"
#include "tools/drive/Harness.h"
#include "tools/drive/Loopback.h"
#include "tools/drive/Screen.h"

namespace dw {
namespace {

class UnionScreens : public testing::Test {
 protected:
  void openUnion() {
    game.tap("layout_top/Button_menu");
    game.tap("Button_Union");
    game.settle();
  }

  Harness game{{.player = Player::Veteran, .language = "en"}};
  // Both lists are references that grow as requests go out, so a test can read their size again
  // after each step.
  const std::vector<pb::RequestCommand>& channelFetches =
      game.requestsWith(&pb::RequestCommand::has_messageboardlistcommand);
  const std::vector<pb::RequestCommand>& notices =
      game.requestsWith(&pb::RequestCommand::has_unionannouncecommand);
};

TEST_F(UnionScreens, AMemberWhoLeavesIsBackOnTheMainScreenAndLogoutLeavesNoUnionScreen) {
  openUnion();
  game.tap("Button_Manage");
  game.tap("Button_Union");  // the leader's second entry: the search
  game.waitFor("UnionSearchScene");
  // The search was opened from the main union screen, so logging out has to clear both.
  game.app().logout();
  game.wait(1);
  EXPECT_FALSE(game.has("UnionSearchScene"));
  EXPECT_FALSE(game.has("UnionMainScene"));

  game.relogin();
  // The same button searches for a leader and leaves for a member, so the job has to change before
  // the union is opened again.
  game.server().edit(Harness::kGuest,
                     [](sandbox::Context& context) { context.user.set_unionjob(job::kMember); });
  openUnion();
  game.tap("Button_Manage");
  game.tap("Button_Union");  // a member's second entry: leaving
  game.tap("Button_Yes");
  EXPECT_FALSE(game.has("UnionMainScene"));
  EXPECT_TRUE(game.has("Button_Battle"));
  EXPECT_EQ(game.session().myCommon._unionId, "");

  openUnion();
  EXPECT_TRUE(game.has("UnionListScene"));
  game.tap("Button_Back");
  EXPECT_FALSE(game.has("UnionListScene"));
}

// The list says that the player applied only where the server holds the application, whether or not the
// list waited for the reply.
TEST_F(UnionScreens, AnApplicationThatFailsLeavesTheUnionOpenToOne) {
  // The truth on the server: the ids of the unions that hold an application by this player.
  // Comparing it with appliedShown, which reads the client's own list, shows whether the two sides
  // agree.
  const auto appliedOnServer = [this] {
    std::set<std::string> applied;
    game.server().edit(Harness::kGuest, [&](sandbox::Context& context) {
      for (const auto& [id, shown] : sandbox::allUnions(context)) {
        if (std::ranges::count(shown.applications(), context.id, &sandbox::state::Application::user))
          applied.insert(id);
      }
    });
    return applied;
  };
  const auto appliedShown = [this] {
    std::set<std::string> applied;
    for (const pb::Union& shown : game.session().unions.data) {
      if (shown.isapply()) applied.insert(shown.id());
    }
    return applied;
  };
  // The veteran starts inside a union, and only a player without one gets the list.
  game.server().edit(Harness::kGuest, [](sandbox::Context& context) { sandbox::leaveUnion(context); });
  // Four passes: the request is refused or its reply is lost, each with the list left open or
  // closed before the reply. They share one server, so each pass first clears the applications and
  // logs in anew.
  for (const bool refused : {true, false}) {
    for (const bool closed : {false, true}) {
      SCOPED_TRACE(fmt::format("{}, {}", refused ? "refused" : "reply lost", closed ? "closed" : "open"));
      game.server().edit(Harness::kGuest, [](sandbox::Context& context) {
        for (auto& [id, shown] : sandbox::allUnions(context)) shown.clear_applications();
      });
      game.relogin();
      openUnion();
      game.waitFor("UnionListScene");
      const Node& first = *screen::findAll("UnionListScene/ListView/Button_Go").at(0);
      std::string unionId;
      // The button lies somewhere inside its row, and the row is named after the union. Climbing
      // the parents until a name is a known union id finds it without fixing the depth.
      for (const Node* node = &first; node && unionId.empty(); node = node->parent()) {
        if (game.session().unions.getUnionbyId(node->name())) unionId = node->name();
      }
      ASSERT_FALSE(unionId.empty());

      const auto isApply = Loopback::carrying("applyUnionCommand");
      // A refusal leaves the server without the application. A dropped reply comes after the
      // server has stored it, so the server then holds one application that the client was not
      // told about.
      refused ? game.network().refuse(isApply) : game.network().spoil(Loopback::Fault::Drop, isApply);
      closed ? game.tapBeforeReplies({"UnionListScene/ListView/Button_Go", "UnionListScene/Button_Back"})
             : game.tap("UnionListScene/ListView/Button_Go");

      EXPECT_EQ(appliedOnServer().size(), refused ? 0u : 1u);
      // A list that nobody shows is read again at the next opening.
      if (closed) {
        // With the list closed, the client may lag behind the server but must not claim an
        // application that the server lacks. The check needs sorted ranges, which the sets
        // provide.
        EXPECT_TRUE(std::ranges::includes(appliedOnServer(), appliedShown()));
      }
      if (!closed) {
        // An open list has to match the server exactly, even after a lost reply. The button to
        // apply stays only after a refusal, when the union is still open to an application.
        EXPECT_EQ(appliedShown(), appliedOnServer());
        EXPECT_EQ(game.has(unionId + "/Layout_MissionListItem/Button_Go"), refused);
        game.tap("UnionListScene/Button_Back");
      }
    }
  }
}

TEST_F(UnionScreens, ANoticeWithAFilteredWordIsRefusedAndTheEditorKeepsIt) {
  openUnion();
  game.tap("Button_Manage");
  game.tap("Button_Friend");
  game.type("TextField", "shit happens");
  game.tap("Button_Yes");
  EXPECT_TRUE(game.sees(MY_STRING("sensitiveWords")));
  // The word is caught before anything is sent, so no request shows up at all.
  EXPECT_EQ(notices.size(), 0u);
  game.tap("Button_Yes");  // the box's Ok, over the editor
  EXPECT_EQ(dynamic_cast<TextField&>(game.node("TextField")).text(), "shit happens");

  game.type("TextField", "Bosses at noon");
  game.tap("Button_Yes");
  EXPECT_EQ(notices.size(), 1u);
  EXPECT_EQ(game.text("Text_Unionannouncement"), "Notice: Bosses at noon");
}

TEST_F(UnionScreens, TheListSearchesOnEnterAndASearchWithoutAMatchKeepsTheRows) {
  game.server().edit(Harness::kGuest, [](sandbox::Context& context) { sandbox::leaveUnion(context); });
  openUnion();
  game.waitFor("UnionListScene");
  const auto rows = [this] {
    return dynamic_cast<ListView&>(game.node("UnionListScene/ListView")).itemCount();
  };
  const size_t all = rows();
  // With a single row, neither keeping all the rows nor narrowing them to one would prove
  // anything.
  ASSERT_GT(all, 1u);

  game.tap("Button_Search");
  game.type("TextField", "no such union");
  game.tap("Button_Yes");
  EXPECT_TRUE(game.sees(MY_STRING("uniontips")));
  EXPECT_FALSE(game.has("TextField"));
  EXPECT_EQ(rows(), all);

  game.tap("Button_Search");
  game.type("TextField", "ROOF");
  // Enter has to do what Button_Yes does. The upper case query also checks that case is ignored,
  // since it must find "Rooftop Crew".
  director().pressKey(Key::Enter);
  game.settle();
  EXPECT_FALSE(game.has("TextField"));
  EXPECT_EQ(rows(), 1u);
  EXPECT_EQ(game.text("UnionListScene/ListView/Text_Name"), "Rooftop Crew");
}

TEST_F(UnionScreens, APullPastTheNewestPostRefreshesTheChannelOnce) {
  openUnion();
  game.tap("Button_Channel");
  ASSERT_EQ(channelFetches.size(), 1u);
  const Vec2 middle = game.pointOf("ListView");
  // Opening the channel made the first fetch. A drag of 12 is too short to ask for another, while
  // one of 400 asks for exactly one more.
  game.drag(middle, middle + Vec2{0, 12});
  game.settle();
  EXPECT_EQ(channelFetches.size(), 1u);
  game.drag(middle, middle + Vec2{0, 400});
  game.settle();
  EXPECT_EQ(channelFetches.size(), 2u);
}

/// A channel action whose reply, held back, comes in once the player has gone to the hall.
class LateChannelReply : public UnionScreens {
 protected:
  void openChannel() {
    openUnion();
    game.tap("Button_Channel");
  }

  void expectTheHallKeepsItsMembers() {
    game.tap("Button_Hall");
    // The held reply is let go only after the hall has been chosen, so it arrives while the hall
    // fills the same ListView. Chat rows there would mean that the reply drew into the wrong tab.
    game.network().stalled = false;
    game.settle();
    EXPECT_TRUE(game.has("ListView/Self"));
    EXPECT_FALSE(game.has("ListView/Text_Chat"));
  }
};

TEST_F(LateChannelReply, AChatDrawsNothingIntoTheHall) {
  openChannel();
  game.tap("Button_Talk");
  game.type("TextField", "hello");
  // Stalled just before the tap that sends, so that the channel itself has already loaded.
  game.network().stalled = true;
  game.tap("Button_Yes");
  expectTheHallKeepsItsMembers();
}

TEST_F(LateChannelReply, ARefusalsRefreshDrawsNothingIntoTheHall) {
  openChannel();
  // The refusal's own reply comes; the refresh that follows it waits.
  game.network().intercept = [this](const HttpRequest& http) {
    pb::RequestCommand request;
    if (request.ParseFromString(http.body) && request.has_replyunioncommand()) game.network().stalled = true;
    // An empty result lets the request go on to the server; the hook only watches for the moment
    // to stall.
    return std::optional<HttpResponse>();
  };
  game.tap("Button_Delete");
  expectTheHallKeepsItsMembers();
}

TEST_F(UnionScreens, JoinRequestsAndSharedFightsAreFriendListRows) {
  openUnion();
  game.tap("Button_Channel");
  std::map<std::string, std::set<std::string>> files;
  for (Node* item : game.node("ListView").children()) {
    for (Node* row : item->children()) {
      // Items are grouped by the first five letters of their names, which is the full length of
      // both "Apply" and "Fight". Children that are no Layout have no file to compare.
      if (const auto* layout = dynamic_cast<Layout*>(row))
        files[item->name().substr(0, 5)].insert(layout->file());
    }
  }
  const std::set<std::string> friendRow{"FriendListItem.layout"};
  // Looking up a missing kind yields an empty set, which differs from friendRow, so the test also
  // fails if the channel shows no such item.
  EXPECT_EQ(files["Apply"], friendRow);
  EXPECT_EQ(files["Fight"], friendRow);
}

TEST_F(UnionScreens, TheSymbolGridStandsInRowsOfTenFromTheTopOfItsArea) {
  game.app().mainScene()->SCENE().add(game.app().createView<UnionCreateScene>([] {}));
  game.settle();
  // Columns and rows are both 52 apart. Symbol 10 ends the first row at 40 + 9 * 52 = 508, symbol
  // 11 starts the next one at 101 - 52 = 49, and 17 is the seventh there, at 40 + 6 * 52 = 352.
  for (const auto& [symbol, x, y] :
       {std::tuple{1, 40.f, 101.f}, {10, 508.f, 101.f}, {11, 40.f, 49.f}, {17, 352.f, 49.f}}) {
    EXPECT_EQ(game.node(fmt::format("Symbol{}", symbol)).position(), Vec2(x, y)) << symbol;
  }
}

TEST_F(UnionScreens, TheCardShowsTheUnionsOwnLevelAndExperience) {
  // Sets the values on the server, opens the union to fetch them, reads the card and goes back, so
  // that it can run again with other values.
  const auto shows = [&](int64_t level, int64_t exp) {
    game.server().edit(Harness::kGuest, [&](sandbox::Context& context) {
      sandbox::unionOf(context)->set_level(level);
      sandbox::unionOf(context)->set_exp(exp);
      sandbox::unionOf(context)->set_icon(2417);
    });
    openUnion();
    const std::string text = game.text("Text_UnionExp");
    const double bar = dynamic_cast<LoadingBar&>(game.node("Layout_UnionInfo/LoadingBar")).percent();
    EXPECT_EQ(dynamic_cast<Image&>(game.node("Layout_UnionInfo/Image_Background")).image(),
              "unioniconbg/1.png")
        << "the last background that creation offers";
    game.tap("Button_Back");
    return std::pair{text, bar};
  };
  const auto [text, bar] = shows(19, 5000);
  EXPECT_EQ(text, "5000/7200");
  EXPECT_NEAR(bar, 100.0 * 5000 / 7200, 0.01);
  // Level 20 has no next level to fill: the text says so and the bar is full, although the
  // experience is 0.
  EXPECT_EQ(shows(20, 0), std::pair(MY_STRING("max_level"), 100.0));
  EXPECT_EQ(game.session().myCommon.unionlevel, 20);
}

}  // namespace
}  // namespace dw
