/*
 * Checks the line-up editor from its plain rules up to the whole page. The first tests call the
 * drop and figure functions directly; the others tap and drag on the Team page, in its engine
 * dialogs and in the union's line-up, and the last walks the guided tour. Most compare three
 * things: what the page shows, what the session holds and which line-up posts went out. A restart
 * in between shows that a change was really kept and not just drawn.
 */
#include <gtest/gtest.h>

#include "areas/teams/LineUpGrid.h"
#include "areas/teams/TeamDetailScene.h"
#include "areas/teams/older/UnionBattleTeamScene.h"
#include "core/Format.h"
#include "core/Strings.h"
#include "kit/text/Markup.h"
#include "platform/Ui.h"
#include "properties/GameData.h"
#include "protocol/envelope.proto.h"
#include "protocol/header.proto.h"
#include "protocol/heroes.proto.h"
#include "session/Session.h"
#include "session/models/PlayerData.h"
#include "session/models/PlayerProfile.h"
#include "session/models/TeamModel.h"
#include "session/models/UnlockState.h"
#include "shell/GuideRegistry.h"
#include "shell/Host.h"
#include "shell/routes/GuideRoutes.h"
#include "tools/drive/Harness.h"
#include "tools/drive/Loopback.h"
#include "tools/drive/Screen.h"

namespace dw {
namespace {

// The centre of cell 1 and the distance between cells. A row holds five, and rows run downwards:
// cell 6 is centred at 57, 355 - 103 = 252.
constexpr GridGeometry kGrid{{57, 355}, {103, 103}};

// The target is the place the member holds afterwards. Member 1 dropped between 3 and 4 ends at 3,
// because 2 and 3 move up when it is taken out; member 5 dropped between 1 and 2 ends at 2 and
// pushes the others back. No target means that nothing moves.
TEST(LineUpGrid, ADropLandsBeforeOrAfterTheCellByItsHalf) {
  const struct {
    Vec2 point;
    int source, count;
    std::optional<int> target;
  } cases[] = {
      {{57 + 2.5f * 103, 355}, 1, 5, 3},     // between the centres of 3 and 4
      {{57 + .5f * 103, 355}, 5, 5, 2},      // between 1 and 2
      {{57 + 4 * 103 + 20, 355}, 2, 5, 5},   // right of the last centre of the row
      {{57 + 4 * 103 + 20, 355}, 2, 12, 5},  // ... which is the start of the next row
      {{57 + 10, 355}, 1, 5, std::nullopt},  // its own cell
      {{57, 355 - 3 * 103}, 1, 5, 5},        // an empty cell: the last place
      {{4, 355}, 2, 5, std::nullopt},        // left of the grid
      {{57, 410}, 2, 5, std::nullopt},       // above it
      {{57 + 90, 355 - 103}, 12, 12, 7},     // the left half of a cell of the second row
  };
  for (const auto& [point, source, count, target] : cases)
    EXPECT_EQ(dropSlot(kGrid, point, source, count), target)
        << point.x << "," << point.y << " from " << source;
}

TEST(SquadSheet, FiguresShowTheirEffectsCapsAndSigns) {
  // The store is shared with the other tests of the process, so the language is copied here and
  // put back at the end.
  const std::string language(stringStore().getLanguage());
  stringStore().setLanguage("en");
  // Armor shows its effect as a reduction, with a minus even at 0. Total HP is cut and not
  // rounded, so 10563.7 gives 10563. A capped figure shows the cap: 90 becomes 85.00% with a mark,
  // while 84.5 stays as it is. Below zero the colour is red, and a zero bonus has a colour of its
  // own.
  const struct {
    const char* key;
    double value;
    const char* text;
    Color colour;
  } cases[] = {
      {"arm", 0, "0 (-0.0%)", {52, 255, 47}},
      {"arm", 500, "500 (-50.0%)", {52, 255, 47}},
      {"mr", 1500, "1500 (-75.0%)", {52, 255, 47}},
      {"totalHp", 10563.7, "10563", {52, 255, 47}},
      {"jianshang_per", 90, "85.00% (max)", {52, 255, 47}},
      {"jianshang_per", 84.5, "84.50%", {52, 255, 47}},
      {"fireup", -3, "-3.00%", {255, 0, 0}},
      {"dotup", 0, "0.00%", {239, 228, 200}},
  };
  for (const auto& [key, value, text, colour] : cases) {
    const SheetFigure figure = sheetFigure(key, value);
    EXPECT_EQ(figure.value, text) << key << " " << value;
    EXPECT_EQ(figure.colour, colour) << key << " " << value;
  }
  EXPECT_EQ(sheetFigure("arm", 1).label, "Armor");
  // Reached even when a figure is wrong, since EXPECT does not leave the test. An ASSERT above
  // would skip it and leave English set for the tests that follow.
  stringStore().setLanguage(language);
}

/// The veteran on the Team page, with every line-up post written down.
class TeamPage : public testing::Test {
 protected:
  TeamPage() {
    // Refuses one line-up post when a test has set refuseNext, and lets all else through. It is
    // installed in the constructor's body, when refuseNext already has its value.
    game.network().intercept = [this](const HttpRequest& http) -> std::optional<HttpResponse> {
      pb::RequestCommand request;
      if (!refuseNext || !request.ParseFromString(http.body) || !request.has_updateteamcommand())
        return std::nullopt;
      refuseNext = false;
      pb::ResponseCommand refusal;
      refusal.mutable_errorcommand()->set_code(1001);
      refusal.mutable_errorcommand()->set_message("no");
      // The refusal travels as an error inside a normal reply with status 200, so the client meets
      // it as the server's answer and not as a broken connection.
      return HttpResponse{.status = 200, .body = refusal.SerializeAsString()};
    };
    game.app().mainScene()->btnHeroMainCallback(1);
    game.settle();
  }

  // Returns a copy, so a line-up taken before an edit stays as it was for the comparison.
  std::vector<TeamMember> inUse() { return game.session().myTeam.usingTeam; }
  // Cells count from 1 and usingTeam from 0: cell 2 shows usingTeam[1].
  Vec2 cell(int slot) { return game.pointOf(fmt::format("TeamPanel/Cell{}", slot)); }

  Harness game{{.player = Player::Veteran, .language = "en"}};
  const std::vector<pb::RequestCommand>& posts =
      game.requestsWith(&pb::RequestCommand::has_updateteamcommand);
  bool refuseNext = false;
};

TEST_F(TeamPage, ADragReordersWithOnePostAndATapWithoutMovingSendsNothing) {
  const std::vector<TeamMember> before = inUse();
  ASSERT_GE(before.size(), 6u);
  // The 20 to the right puts the drop in the right half of cell 5, behind its member. So the
  // second member becomes the fifth, and the third moves up to second place.
  game.drag(cell(2), cell(5) + Vec2{20, 0});
  ASSERT_EQ(posts.size(), 1u);
  EXPECT_EQ(inUse()[4], before[1]);
  EXPECT_EQ(inUse()[1], before[2]);
  EXPECT_EQ(game.node("Image_Select").position(), kGrid.centre(5));

  // The last drag ended far from here; a plain tap must not drop there.
  game.tap(cell(1));
  game.tap("TeamPanel/Cell3");
  EXPECT_EQ(posts.size(), 1u);
  game.restart();
  EXPECT_EQ(game.session().myTeam.usingTeam[4], before[1]);
}

TEST_F(TeamPage, ARefusedSwitchStaysAndAnEditDuringASwitchSendsNothing) {
  const std::vector<TeamMember> before = inUse();
  // Only the next post is refused, so the second attempt further down meets a normal answer.
  refuseNext = true;
  game.tap("BattleTeamLayerS/Button_Team");
  game.tap("Button_team2");
  EXPECT_EQ(game.session().myTeam.usingTeamIndex, 1);
  EXPECT_EQ(game.text("Text_Sort"), MY_STRING("team") + "1");
  EXPECT_EQ(inUse(), before);

  const size_t sent = posts.size();
  game.network().stalled = true;
  game.tap("BattleTeamLayerS/Button_Team");
  game.tap("Button_team2");
  // The switch is still waiting for its reply, so neither the removal nor the drag may change or
  // send a line-up. The count is read after the reply is in, which also catches a post that was
  // merely put off.
  game.tap("TeamPanel/Cell2");
  game.tap("Button_Remove");
  game.drag(cell(2), cell(4) + Vec2{20, 0});
  game.network().stalled = false;
  game.settle();
  EXPECT_EQ(posts.size(), sent + 1) << "only the switch went out";
  EXPECT_EQ(game.session().myTeam.usingTeamIndex, 2);
  EXPECT_EQ(game.text("Text_Sort"), MY_STRING("team") + "2");
  // The second team holds one default member, so nothing of the first team or of the two edits has
  // come over.
  EXPECT_EQ(inUse(), std::vector<TeamMember>{TeamMember{}});
}

TEST_F(TeamPage, RemovePickRenameAndTheLockedCell) {
  game.tap("TeamPanel/Cell1");
  game.tap("Button_Remove");
  // The first cell holds the leader, who cannot be removed; the page shows a tip instead.
  EXPECT_TRUE(game.sees(MY_STRING("removetips")));
  const size_t members = inUse().size();
  game.tap("TeamPanel/Cell2");
  game.tap("Button_Remove");
  EXPECT_EQ(inUse().size(), members - 1);
  // The first free cell after the removal: of six members five are left, so cell 6 is empty, and
  // tapping it offers the heroes to fill it.
  game.tap(fmt::format("TeamPanel/Cell{}", members));
  game.tap("Layout_HeroList/ButtonHero");
  EXPECT_EQ(inUse().size(), members);

  game.tap("Image_Inputbg");
  game.type("TextField", "Alpha");
  game.tap("Button_Yes");
  EXPECT_EQ(game.text("Text_TeamName"), "Alpha");
  game.tap("BattleTeamLayerS/Button_Team");
  EXPECT_EQ(game.text("Text_team1"), "Alpha");
  game.tap("Layout_Team");

  // Its captions, above, on and below the padlock, read as one line.
  std::vector<std::string> caption;
  for (const Node* line : game.node("Image_Locked").children()) caption.push_back(screen::textOf(*line));
  EXPECT_THAT(caption, testing::ElementsAre("Clear", "12-1", " to unlock"));
  game.tap("Image_Locked");
  EXPECT_TRUE(game.sees("Clear 12-1 to unlock"));
}

/// Every child of the list's content lies within it, so that scrolling reaches each.
void expectAllReachable(ScrollView& list) {
  // An empty list would pass the loop without checking anything. The ASSERT leaves only this
  // function, and the calling test goes on.
  ASSERT_FALSE(list.children().empty());
  for (const Node* child : list.children()) {
    if (!child->visible()) continue;
    const Rect box = child->box();
    EXPECT_GE(box.y, 0) << child->name();
    // Y counts from the bottom of the content, so the first check guards the lower end and this
    // one the upper, with one unit to spare.
    EXPECT_LE(box.y + box.height, list.innerSize().height + 1) << child->name();
  }
}

TEST_F(TeamPage, TheEngineTourMountsTheFirstOwnedEngineAndOffersItsSlots) {
  game.tap("NavigationBottumLayerS/Button_Team");
  const GuideRegistry& guide = game.app().guide();
  guide.perform("lineUp.openEditor");
  game.settle();
  // Each step of the tour needs its target on the screen, so the target is checked before the step
  // that uses it.
  ASSERT_NE(guide.target("lineUp.engine1"), nullptr);
  guide.perform("lineUp.openEngine1");
  game.settle();
  ASSERT_NE(guide.target("engine.first"), nullptr);
  expectAllReachable(dynamic_cast<ScrollView&>(game.node("Layout_ChooseEngine/ScrollView")));
  guide.perform("engine.pickFirst");
  // Despite its name, this step mounts the picked engine: the slots are there after it.
  // Button_Remove does the same when tapped by hand.
  guide.perform("engine.remove");
  game.settle();
  ASSERT_NE(guide.target("engine.slots"), nullptr);
  guide.perform("engine.firstSlot");
  game.settle();
  EXPECT_TRUE(game.has("Candidate1"));
  expectAllReachable(dynamic_cast<ScrollView&>(game.node("Layout_ChooseSkill/ScrollView")));
  game.tap("Candidate1");  // sends the engine with its first skill
  EXPECT_EQ(game.session().myTeam.usingSkill[0].icon, game.session().myData.getEngine().own.front()->id);
}

TEST_F(TeamPage, AnEngineStandsInOneCellAndASixSlotEngineOffersFive) {
  game.tap("Image_Engine1");
  game.tap("Engine18003");
  game.tap("Button_Remove");
  game.tap("Layout_Engine/Button_Close");
  game.tap("Image_Engine2");
  // The engine already stands in the first cell, so mounting it in the second has to leave the
  // chooser open and the cell empty.
  game.tap("Engine18003");
  game.tap("Button_Remove");
  EXPECT_TRUE(game.has("Layout_ChooseEngine/ScrollView")) << "still choosing";
  EXPECT_FALSE(game.session().myTeam.usingSkill[1].hasEngine());
  game.tap("Layout_Engine/Button_Close");

  game.tap("Image_Engine2");
  game.tap("Engine18021");
  game.tap("Button_Remove");
  EXPECT_FALSE(game.has("Slot1")) << "an engine that the book lacks is shown, and not mounted";
  game.tap("Layout_Engine/Button_Close");

  game.give(ItemId("18021"), 1);
  game.tap("Image_Engine2");
  game.tap("Engine18021");
  game.tap("Button_Remove");
  // Five slots are offered although the engine has six.
  EXPECT_TRUE(game.has("Slot5"));
  EXPECT_FALSE(game.has("Slot6"));
  game.tap("Slot1");
  game.tap("Candidate1");
  game.tap("Layout_Engine/Button_Close");
  game.restart();
  const EngineSets& kept = game.session().myTeam.usingSkill;
  EXPECT_EQ(kept[0].icon, EngineId("18003"));
  EXPECT_EQ(kept[1].icon, EngineId("18021"));
  EXPECT_TRUE(kept[1].entries[0].hasSkill());
}

// Finds the row by its English label, so the game must run in English. The result is -1 when no
// row matches or its value is no number, so a result above 0 also shows that the row was found.
int64_t shownTotalHp(Harness& game) {
  // The row's icon, label and value.
  for (const Node* row : game.node("TeamDetailScene/ListView").children()) {
    const auto& parts = row->children();
    if (parts.size() == 3 && parts[1]->shownText() == "Total HP")
      return parseInteger(parts[2]->shownText().value_or("")).value_or(-1);
  }
  return -1;
}

// Builds its own harness, because the fixture's player is a veteran who has the engines already.
// The new player has three cells and nobody left to pick, so the picker opens with its empty note.
TEST(TeamPageOfANewPlayer, TheEnginesWaitForTheirEvent) {
  Harness game{{.player = Player::New, .language = "en"}};
  game.app().mainScene()->btnHeroMainCallback(1);
  game.settle();
  EXPECT_FALSE(game.has("Image_Engine1"));
  EXPECT_EQ(game.text("Text_LockTips"), "Clear 4-20 to unlock");
  EXPECT_TRUE(game.has("TeamPanel/Cell3"));
  EXPECT_FALSE(game.has("TeamPanel/Cell4"));
  game.tap("TeamPanel/Cell2");
  EXPECT_TRUE(game.sees(MY_STRING("heroListEmpty"))) << "a free cell opens the picker at once";
}

TEST_F(TeamPage, TheSheetShowsTheEditorsMembersBeforeTheyAreSent) {
  game.tap("Button_TeamDetails");
  const int64_t whole = shownTotalHp(game);
  EXPECT_GT(whole, 0);
  game.tap("TeamDetailScene/Button_Close");
  game.tap("Button_Removeall");
  game.tap("Button_TeamDetails");
  // The sheet is worked out from the members in the editor: it falls as soon as they are removed,
  // although no post has gone out.
  EXPECT_LT(shownTotalHp(game), whole) << "the leader alone";
  EXPECT_TRUE(posts.empty());

  game.tap("Button_BaseInfo");
  EXPECT_TRUE(game.has("Layout_Announcement/ListView"));
  // Compares only the first six bytes of the description's first line, after its markup has been
  // taken out.
  EXPECT_TRUE(
      game.sees(plainText(split(game.data().QX_DESBASE.at("1").des.str(), '\n').front()).substr(0, 6)));
}

TEST_F(TeamPage, TheUnionLineUpHoldsHeroesOnlyAndSendsNothing) {
  // The dialog lies over the Team page, which has a TeamPanel with cells of the same names. The
  // paths below therefore start at Layout_BattleTeam, so that they reach the dialog's cells.
  auto& view = game.app().mainScene()->DIALOG().add(game.app().createView<UnionBattleTeamScene>());
  game.settle();
  const std::vector<TeamMember> before = inUse();
  EXPECT_TRUE(game.has("Layout_BattleTeam/TeamPanel/Cell1/Text_Label"));
  game.drag(game.pointOf("Layout_BattleTeam/TeamPanel/Cell1"),
            game.pointOf("Layout_BattleTeam/TeamPanel/Cell3") + Vec2{30, 0});
  game.tap("Layout_BattleTeam/Button_Removeall");
  EXPECT_FALSE(game.has("Layout_BattleTeam/TeamPanel/Cell1/Text_Label")) << "not even the leader stays";

  game.tap("Layout_BattleTeam/Image_Inputbg");
  game.type("TextField", "Raiders");
  game.tap("Button_Yes");
  EXPECT_EQ(game.text("Layout_BattleTeam/Text_TeamName"), "Raiders");
  // This name is kept in the local key-value store, under the player's id and the number 1000, and
  // is not posted to the server.
  EXPECT_EQ(loadTeamName(game.app().keyValueStore(), game.session().myCommon._id, 1000), "Raiders");
  EXPECT_TRUE(posts.empty());
  EXPECT_EQ(inUse(), before) << "the line-up in use is untouched";
  view.remove();
}

TEST(EngineTour, LeadsFromTheBottomBarToTheFirstSlotsSkills) {
  Harness game({.player = Player::Veteran, .language = "en"});
  game.app().open(route::Tour{4, 20});
  game.waitFor("GuideBg");
  int steps = 0;
  // Each tap takes the tour one step further until its background is gone. The limit of ten ends
  // the loop if the tour gets stuck, and the count of nine then fails.
  for (; game.has("GuideBg") && steps < 10; ++steps) game.tap("GuideBg");
  EXPECT_EQ(steps, 9) << "four lines, and five targets";
  EXPECT_TRUE(game.has("Layout_ChooseSkill/ScrollView/Candidate1"));
  EXPECT_EQ(game.text("Layout_Detail/Text_Name"), game.session().myData.getEngine().own.front()->name.str());
}

}  // namespace
}  // namespace dw
