/*
 * Tests the class page, the read-only popups that show a class, and the page where a class's
 * skills are learned and chosen. Most tests first change the player on the sandbox server, then
 * walk to the page by taps and read its texts. Browsing another class only changes what is shown;
 * the class in use changes with the use button. The skill tests share one static helper that sets
 * a class level and a skill level and opens that skill.
 */
#include <gtest/gtest.h>

#include "areas/heroes/TalentScene.h"
#include "properties/world/CampaignTables.h"
#include "sandbox/Roster.h"
#include "sandbox/Server.h"
#include "session/Session.h"
#include "session/models/TalentModel.h"
#include "shell/Host.h"
#include "shell/routes/HeroRoutes.h"
#include "tools/drive/Harness.h"

namespace dw {
namespace {

constexpr int kLeadTab = 2;

void openLead(Harness& game) {
  game.app().mainScene()->btnHeroMainCallback(kLeadTab);
  game.settle();
}

// The checkbox opens and closes the class list, so it is tapped only when the list is closed.
// Browsing twice in a row would otherwise hide the titles.
void browse(Harness& game, const char* id) {
  if (!game.has("Layout_changehero")) game.tap("Checkbox_ChargeHero");
  game.tap(fmt::format("ListView_Title/Title{}", id));
}

TEST(TalentScene, LeavingThePageBringsBackTheClassInUse) {
  Harness game({.player = Player::Veteran, .language = "en"});
  openLead(game);
  const std::string inUse = game.text("Text_PlayerName");
  browse(game, "1");
  // Makes sure that class "1" is not the one in use, or the return below would prove nothing.
  EXPECT_NE(game.text("Text_PlayerName"), inUse);

  // Leaving through another tab has to close the class list and drop the browsed class; coming
  // back must also find the checkbox cleared.
  game.tap("TeamSceneS/Tab/TabLayer/Button_3");
  EXPECT_FALSE(game.has("Layout_changehero"));
  game.tap("TeamSceneS/Tab/TabLayer/Button_2");
  EXPECT_EQ(game.text("Text_PlayerName"), inUse);
  EXPECT_FALSE(dynamic_cast<CheckBox&>(game.node("Checkbox_ChargeHero")).checked());
}

TEST(TalentScene, ALockedClassTellsWhereItUnlocksAndCannotBeUsed) {
  Harness game({.player = Player::New, .language = "en"});
  openLead(game);
  // "1" is a starting class, "5" is not.
  for (const auto& [id, where] : {std::pair("1", "Clear 5-20 to unlock"), {"5", "Clear 21-20 to unlock"}}) {
    // The second round browses with the list still open from the first.
    browse(game, id);
    EXPECT_EQ(game.text("Text_Lock"), where) << id;
    EXPECT_FALSE(game.node("Button_Buy").enabled()) << id;
    EXPECT_EQ(game.text("Text_level"), "LV1");
    EXPECT_FALSE(game.has("Layer_equip/equipIcon"));
  }
}

TEST(TalentScene, TheUseButtonSwitchesTheClassAndTheLevelAndAttackFollowTheClass) {
  Harness game({.player = Player::New, .language = "en"});
  game.edit([](sandbox::Context& context) {
    sandbox::unlockTalent(context, TalentId("1"));
    // Class "1" gets a low level and class "6" the highest, so that the texts tell which of the
    // two is shown. The page opens on "6", the class in use.
    sandbox::talentOf(context, "1").set_level(2);
    sandbox::talentOf(context, "6").set_level(60);
  });
  openLead(game);
  EXPECT_EQ(game.text("Text_level"), MY_STRING("max_level"));

  browse(game, "1");
  // 79.8 is cut to 79; rounding would give 80.
  EXPECT_EQ(game.text("Text_ad_value"), "79");                     // 76 × 1.05, without a weapon
  EXPECT_EQ(game.text("Layout_Info/Text_level_value"), "0/1350");  // what level 3 takes
  game.tap("Button_Buy");
  // The session is checked as well as the button, since the caption alone could change without the
  // switch.
  EXPECT_EQ(game.session().myTalent.getmytalent(), TalentId("1"));
  EXPECT_EQ(game.text("Button_Buy"), "In use");
  EXPECT_TRUE(game.has("ListView_Title/Title1/Image_Use"));
}

TEST(TalentScene, ThePopupsHideEveryControlThatSends) {
  Harness game({.player = Player::Veteran, .language = "en"});
  UserTalent other;
  other.level = 30;
  // The skills are listed out of order on purpose: row 2 must show level 4, the skill with order
  // 2, and not the second entry. No skill has order 3, so row 3 is empty.
  other.skill = {{.order = 2, .skillId = 2, .level = 4}, {.order = 1, .skillId = 1, .level = 7}};
  // The popup takes its data from this value and not from the session, and it names class "1"
  // although none is set here.
  showOtherTalent(game.app(), other);
  game.settle();
  EXPECT_EQ(game.text("Text_PlayerName"), game.data().QX_TALENT.at(TalentId("1")).name.str());
  EXPECT_EQ(game.text("Text_level"), "LV30");
  EXPECT_EQ(game.text("Layer_talent2/TalentBar/Layout_level/Text_level_value"), "Lv.4");
  EXPECT_TRUE(game.has("Layer_talent3/TalentBar/Text_Empty"));
  for (const char* control : {"Button_Change", "Checkbox_ChargeHero", "Layout_changehero"}) {
    EXPECT_FALSE(game.has(control)) << control;
  }
  game.tap("Button_Close");

  game.app().open(route::TalentPage{.talentId = TalentId("9")});
  game.settle();
  EXPECT_EQ(game.text("Text_PlayerName"), game.data().QX_TALENT.at(TalentId("9")).name.str());
  // Opened by class id alone, the page shows every row at level 1.
  for (int row = 1; row <= kTalentSkillRows; ++row) {
    EXPECT_EQ(game.text(fmt::format("Layer_talent{}/TalentBar/Layout_level/Text_level_value", row)), "Lv.1");
  }
  EXPECT_FALSE(game.has("Button_Change"));
}

// Opens the skill page on one chosen skill. The static form is public so that a test outside the
// fixture can pass a harness of its own.
class TalentSkills : public ::testing::Test {
 public:
  /// The class in use at a level, with one choice of a row learned to a level, and that choice shown.
  static void open(Harness& game, int classLevel, int row, int choice, int level) {
    game.edit([&](sandbox::Context& context) {
      pb::UserTalent& talent = sandbox::talentInUse(context);
      talent.set_level(classLevel);
      sandbox::setTalentSkill(context, talent, row, choice, level);
    });
    openLead(game);
    // The page's change button leads to the grid of skills, and the tap on one shows its details.
    // Rows and choices count from 1 in the node names.
    game.tap("Button_Change");
    game.tap(fmt::format("Image_Skill_{}_{}/tallentskillitem/Image_skill", row, choice));
  }

 protected:
  void open(int classLevel, int row, int choice, int level) { open(game, classLevel, row, choice, level); }
  Harness game{{.player = Player::Veteran, .language = "en"}};
};

// The note and the button are separate. A level 2 skill in row 1 needs class level 4 for its next
// level, and an unlearned one in row 2 needs class level 10; both keep the button. It goes only at
// the highest level, and with nothing to wait for the note is empty.
TEST(TalentSkillDetail, SaysWhatTheNextLevelWaitsFor) {
  struct Case {
    int classLevel, row, level;
    /// The note's key, and the class level that it names; none for no note.
    std::string key;
    int needed;
    bool levelUp;
  };
  const Case cases[] = {{2, 1, 2, "needLevel", 4, true},
                        {60, 6, 5, "skillMaxLevel", 0, false},
                        {1, 2, 0, "needLevel", 10, true},
                        {12, 2, 1, "", 0, true}};
  for (const Case& test : cases) {
    // Each case gets a new game, so no level set for one case reaches the next.
    Harness game({.player = Player::Veteran, .language = "en"});
    TalentSkills::open(game, test.classLevel, test.row, 1, test.level);
    // No key gives an empty note, a number fills the key's text, and zero means that the text
    // takes no number.
    const std::string note = test.key.empty() ? ""
                             : test.needed    ? MY_STRING(test.key, test.needed)
                                              : MY_STRING(test.key);
    EXPECT_EQ(game.text("Text_SkillDes"), note) << test.row << " " << test.level;
    EXPECT_EQ(game.has("SkillInfo/TalentSkillBar/Button_Levelup"), test.levelUp)
        << test.row << " " << test.level;
  }
}

TEST_F(TalentSkills, AnUnlearnedSkillIsNotChosenAndAChosenOneShowsOnThePage) {
  // Level 0 stands for a skill not learned yet: it can be opened but not chosen, and its lock
  // stays.
  open(12, 2, 2, 0);
  game.tap("Button_Use");
  EXPECT_TRUE(game.sees(MY_STRING("levelupfirst")));
  EXPECT_TRUE(game.has("Image_Skill_2_2/tallentskillitem/skill_lock"));

  open(12, 2, 2, 1);
  game.tap("Button_Use");
  EXPECT_EQ(game.text("Button_Use"), "Chosen");
  EXPECT_TRUE(game.has("Image_Skill_2_2/tallentskillitem/skill_on"));
  game.tap("Button_Back");
  // The expected name is looked up by the class in use, row 2 and choice 2, so it follows the game
  // data.
  const SkillId chosen = game.data().QX_TALENT.at(game.session().myTalent.getmytalent()).skillOf(2, 2);
  EXPECT_EQ(game.text("Layer_talent2/TalentBar/Layout_level/Text_Name"),
            game.data().QX_M_SKILL.at(chosen).name.str());
}

TEST_F(TalentSkills, ALevelThatLandsAfterTheSkillUpClosedStillShows) {
  open(12, 1, 1, 2);
  game.tap("SkillInfo/Button_Levelup");
  // Both taps come before the server's answer, so the new level arrives when its dialog is already
  // gone. The grid and the detail bar behind it must both go from 2 to 3.
  game.tapBeforeReplies({"Button_levelup", "Msg_Skilllevelup/Button_Close"});
  EXPECT_EQ(game.text("Image_Skill_1_1/tallentskillitem/Text_level"), "Lv.3");
  EXPECT_EQ(game.text("SkillInfo/TalentSkillBar/Text_Level"), "Lv.3");
}

}  // namespace
}  // namespace dw
