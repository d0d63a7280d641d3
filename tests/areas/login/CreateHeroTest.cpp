/*
 * Drives the hero creation screen: its opening, the choice of class, the skill descriptions and
 * the check of the player's name. Each test enters the scene through enterCreation() and, on a
 * fresh device, has to wait for the Go button, which is missing until the opening ends. Results
 * are read from the screen, from the session and from the game data tables.
 */
#include <fmt/format.h>
#include <gmock/gmock.h>

#include "core/Strings.h"
#include "core/Utf8.h"
#include "kit/dialogs/Dialog.h"
#include "properties/GameData.h"
#include "properties/SensitiveWords.h"
#include "sandbox/Server.h"
#include "session/Session.h"
#include "session/models/TalentModel.h"
#include "tools/drive/Harness.h"
#include "tools/drive/Loopback.h"

namespace dw {
namespace {

void enterCreation(Harness& game) {
  game.tap("Button_tourists");
  game.tap("AnnouncementScene/Button_Close");
  game.tap("Button_Go");
  // Enters the scene directly instead of playing the first battle.
  game.app().enterScene("CreateHeroScene");
  game.settle();
}

TEST(CreateHero, TheOpeningPlaysOncePerDeviceAndTheClassesGoRound) {
  Harness game;
  enterCreation(game);
  EXPECT_FALSE(game.has("Button_Go"));
  game.waitFor("Button_Go");

  const auto shows = [&](const char* talent) {
    return game.text("Text_Des") == game.data().QX_TALENT.at(TalentId(talent)).des.str();
  };
  game.tap("Button_Left");
  EXPECT_TRUE(shows("3"));
  // Right undoes the Left before it, so talent 6 belongs to the class shown at the start and
  // talent 3 to its neighbour on the left.
  game.tap("Button_Right");
  EXPECT_TRUE(shows("6"));
  game.tap("Button_Return");
  EXPECT_TRUE(game.has("LoginScene"));

  // The device's data outlives the restart, so Go is there at once.
  game.restart();
  enterCreation(game);
  EXPECT_TRUE(game.has("Button_Go"));
}

TEST(CreateHero, EverySkillIsDescribedAtLevelTwenty) {
  Harness game{{.language = "en"}};
  enterCreation(game);
  game.waitFor("Button_Go");
  for (int row = 1; row <= 6; ++row) {
    SCOPED_TRACE(row);
    game.tap(fmt::format("Layer_talent{}", row));
    EXPECT_THAT(game.text("Header/Text_Name"), testing::EndsWith(" LV20"));
    // The description has to close before the next row can be tapped.
    Dialog::around(game.node("Header"))->close();
    game.settle();
  }
}

TEST(CreateHero, OnlyAGoodNameIsRegistered) {
  Harness game;
  game.server().addPlayer("Taken", sandbox::Preset::New);
  enterCreation(game);
  game.waitFor("Button_Go");
  game.tap("Button_Left");

  const auto submit = [&](std::string_view name) {
    game.type("TextField", name);
    game.tap("Button_Go");
    return game.has("MainFightScene");
  };
  EXPECT_FALSE(submit(""));
  // An empty name is turned down without a message, unlike the two refusals that follow.
  EXPECT_FALSE(game.has("Toast"));
  EXPECT_FALSE(submit(game.data().SENSITIVE_WORDS.front()));
  EXPECT_TRUE(game.sees(MY_STRING("sensitiveWords")));
  game.tap("Button_Yes");
  EXPECT_FALSE(submit("Taken"));
  EXPECT_TRUE(game.has("Toast"));

  EXPECT_TRUE(submit("一二三四五六七八九"));
  // Nine characters go in and the first eight are kept. Talent 3 below comes from the Left tap at
  // the start.
  EXPECT_EQ(game.session().myCommon._name, "一二三四五六七八");
  EXPECT_EQ(game.session().myTalent.getmytalent(), TalentId("3"));
}

// Tries each first name with each second name in both languages. The limit of 8 counts characters,
// not bytes, and an allowed name comes back from the word filter unchanged.
TEST(CreateHero, EveryRandomNameFitsAndIsAllowed) {
  for (const char* language : {"ch", "en"}) {
    Harness game({.language = language});
    for (const auto& first : game.data().QX_NAME1) {
      for (const auto& second : game.data().QX_NAME2) {
        const std::string name = first.name.str() + second.name.str();
        EXPECT_LE(utf8Length(name), 8u) << name;
        EXPECT_EQ(replaceSensitiveWords(game.data(), name), name);
      }
    }
  }
}

}  // namespace
}  // namespace dw
