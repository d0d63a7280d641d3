/*
 * Checks the rules for editing a line-up and how an edited one is posted and saved. Line-ups are
 * written as text: in 5,1|,0| the first entry is hero 5 with index 1, and the entry without an id
 * is the protagonist. The editor tests compare the members left after each step; the posting tests
 * compare the team in use before and after the server's reply.
 */
#include "session/rules/LineUpEditor.h"

#include "protocol/heroes.proto.h"
#include "tests/session/SessionTest.h"

namespace dw::test {
namespace {

using Pick = LineUpEditor::Pick;

TeamMember member(const char* text) {
  // The text must hold at least one member, because front on an empty list is undefined.
  return parseTeamInfo(text).front();
}

LineUpEditor editorOf(const char* team, int size) {
  return {{.team = parseTeamInfo(team)}, size};
}

TEST(LineUpEditor, APickKeepsTheRules) {
  // Holds three copies of hero 5, the most allowed. A fourth is refused, yet 5,9 may take the
  // place of 5,2 because the count stays at three.
  constexpr const char* kTeam = "5,1|,0|5,2|5,3|7,4|";
  // A replaced member who is not in the team, such as 6,6, is ignored and the pick is appended if
  // there is room. A full team, a hero already present or an attempt to replace the protagonist
  // makes the pick impossible and leaves the team as it was.
  const struct {
    int size;
    const char* hero;
    const char* replaced;
    Pick result;
    const char* team;
  } cases[] = {
      {6, "8,9", nullptr, Pick::Done, "5,1|,0|5,2|5,3|7,4|8,9|"},
      {5, "8,9", "5,2", Pick::Done, "5,1|,0|8,9|5,3|7,4|"},
      {5, "5,9", "5,2", Pick::Done, "5,1|,0|5,9|5,3|7,4|"},
      {6, "8,9", "6,6", Pick::Done, "5,1|,0|5,2|5,3|7,4|8,9|"},
      {6, "5,9", nullptr, Pick::TooManyCopies, kTeam},
      {6, "5,9", "7,4", Pick::TooManyCopies, kTeam},
      {5, "8,9", nullptr, Pick::Impossible, kTeam},
      {6, "7,4", nullptr, Pick::Impossible, kTeam},
      {6, "8,9", ",0", Pick::Impossible, kTeam},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(&c - cases);
    LineUpEditor editor = editorOf(kTeam, c.size);
    EXPECT_EQ(editor.pick(member(c.hero), c.replaced ? std::optional(member(c.replaced)) : std::nullopt),
              c.result);
    EXPECT_EQ(encodeTeamInfo(editor.members()), c.team);
  }
}

TEST(LineUpEditor, TheProtagonistAlwaysHasASlot) {
  // Five members are cut to three slots. The protagonist stands last but keeps a place, so 7,3 and
  // 8,4 are dropped instead.
  LineUpEditor editor = editorOf("5,1|6,2|7,3|8,4|,0|", 3);
  // A default member is the protagonist, whom remove refuses.
  EXPECT_FALSE(editor.remove({}));
  EXPECT_EQ(encodeTeamInfo(editor.members()), "5,1|6,2|,0|");
  editor.removeAll();
  EXPECT_EQ(encodeTeamInfo(editor.members()), ",0|");
}

TEST(LineUpEditor, AHeroesOnlyLineUpPacksItsHeroesAndMayEmpty) {
  // The protagonist's entry is taken out before the cut to three, so 7,3 still fits.
  LineUpEditor editor({.team = parseTeamInfo("5,1|,0|6,2|7,3|8,4|")}, 3, LineUpEditor::Leader::Never);
  EXPECT_EQ(encodeTeamInfo(editor.members()), "5,1|6,2|7,3|");
  EXPECT_EQ(editor.pick(member("9,9")), Pick::Impossible) << "full";
  EXPECT_TRUE(editor.remove(member("6,2")));
  editor.removeAll();
  EXPECT_TRUE(editor.members().empty());
  EXPECT_EQ(editor.pick(member("9,9")), Pick::Done);
  EXPECT_EQ(encodeTeamInfo(editor.members()), "9,9|");
}

TEST(LineUpEditor, MovesAMemberAndClosesTheGap) {
  LineUpEditor editor = editorOf("1,1|2,2|,0|4,4|", 6);
  // Slots count from 1. The first move gives 2,2|,0|1,1|4,4|; the second takes the protagonist
  // from slot 2 toward slot 6, and the gap closes so that they end in slot 4.
  EXPECT_TRUE(editor.move(1, 3));
  EXPECT_TRUE(editor.move(2, 6));
  // The protagonist is already last, so closing the gap would change nothing. The next call fails
  // because slot 5 is empty.
  EXPECT_FALSE(editor.move(4, 6));
  EXPECT_FALSE(editor.move(5, 1));
  EXPECT_EQ(encodeTeamInfo(editor.members()), "2,2|1,1|4,4|,0|");
}

TEST(LineUpEditor, AHeroWhoGoesTakesTheirEngineSkillsAlong) {
  UserTeam lineUp{.team = parseTeamInfo(",0|5,1|5,2|7,3|")};
  lineUp.skill[2] = parseComposeSkill("5,1,501|5,2,501|7,3,701|,0,|,0,_18003_Alpha");
  LineUpEditor editor(lineUp, 4);
  // Only the skill of 5,1 is cleared. The one of 5,2 stays, so a skill belongs to the id and index
  // together, and cleared entries keep their position in the list.
  editor.remove(member("5,1"));
  // The newcomer does not inherit the skill of 7,3; that entry is emptied too.
  editor.pick(member("8,4"), member("7,3"));
  EXPECT_EQ(editor.lineUp().skill[2], parseComposeSkill(",0,|5,2,501|,0,|,0,|,0,_18003_Alpha"));
}

class LineUpPost : public SessionTest {
 protected:
  LineUpPost() {
    session.myTeam.data = {{.id = 40, .team = {{}}}, {.id = 41, .team = {{}}}};
    // Counts from 1, so this selects the team with id 41, the one that edited replaces.
    session.myTeam.setUsingTeamByIndex(2);
  }

  /// The line-up in use after the reply to a post, once a player record has selected it anew.
  std::string outcomeOf(const std::string& reply) {
    answer(reply);
    // Loads the saved team over the one in use, so an edit that was shown but not saved disappears
    // here.
    session.myTeam.getUsingTeam("2");
    return encodeTeamInfo(session.myTeam.usingTeam);
  }

  const UserTeam edited{.id = 41, .team = parseTeamInfo("7,3|,0|")};
};

TEST_F(LineUpPost, IsInUseAtOnceAndSavedOnlyWhenAccepted) {
  postTeamInfo(session, edited, EngineSetsMode::Keep);
  // Holds before a reply has arrived: the edit is used first and confirmed later.
  EXPECT_EQ(session.myTeam.usingTeam, edited.team);
  const pb::RequestCommand request = sent();
  EXPECT_EQ(request.updateteamcommand().id(), 41);
  EXPECT_EQ(request.updateteamcommand().teaminfo(), "7,3|,0|");
  EXPECT_EQ(request.updateteamcommand().roleposition(), 2);
  EXPECT_EQ(request.updateteamcommand().teamengine_size(), 0);
  EXPECT_EQ(request.submitcomposeskillcommand().composeskill(), "2");
  // The refused edit was not saved, so the protagonist-only team of the fixture comes back.
  EXPECT_EQ(outcomeOf("errorCommand { code: 5 }"), ",0|");

  postTeamInfo(session, edited, EngineSetsMode::Send);
  EXPECT_EQ(sent().updateteamcommand().teamengine_size(), 3);
  // A reply without an error is enough to save the edit; it need not repeat the team.
  EXPECT_EQ(outcomeOf("userInfoCommand { }"), "7,3|,0|");
}

TEST_F(LineUpPost, YieldsToAListInItsReply) {
  // The reply brings its own version of team 41, which wins over the posted 7,3|,0| although the
  // post was not refused.
  postTeamInfo(session, edited, EngineSetsMode::Keep);
  EXPECT_EQ(
      outcomeOf(R"(userTeamListCommand { userTeam { id: 40 } userTeam { id: 41 teaminfo: ",0|9,9|" } })"),
      ",0|9,9|");
}

}  // namespace
}  // namespace dw::test
