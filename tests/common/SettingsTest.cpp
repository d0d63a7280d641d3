/*
 * Checks how settings travel between memory and the JSON file local_config. Constructing a
 * Settings reads the file and mends it where needed; after that, memory and file differ only until
 * the next save. The tests therefore write raw content, construct a Settings, and then read either
 * the file itself or a second Settings built on the same folder, which shows what was really
 * stored.
 */
#include "common/Settings.h"

#include <gmock/gmock.h>
#include <nlohmann/json.hpp>

#include <filesystem>

#include "core/Files.h"

namespace dw {

using testing::HasSubstr;

class SettingsTest : public testing::Test {
 protected:
  TemporaryDir temp;
  // Has to stay below temp: members are initialised in the order of declaration, and this one
  // takes temp's path.
  WritableDir dir{temp.path()};
};

TEST_F(SettingsTest, KeepsStoredValuesAndMendsWrongOnes) {
  // "loud" is no boolean, so SOUND_CONTROL falls back to its default, true, while its neighbours
  // keep what was stored.
  dir.writeContent("local_config", R"({"AUTO_SKILL":false,"SOUND_CONTROL":"loud","iscreatehero":true})");
  Settings settings(dir);
  EXPECT_FALSE(settings.loadSetting(setting::AUTO_SKILL));
  EXPECT_TRUE(settings.loadSetting(setting::SOUND_CONTROL));
  EXPECT_TRUE(settings.loadSetting(setting::iscreatehero));
}

// Whatever a key of no setting holds is dropped, even nested past what the stack can write.
TEST_F(SettingsTest, KeysOfNoSettingAndNotesNestedTooDeepAreDropped) {
  const auto nested = [](int depth) { return std::string(depth, '[') + std::string(depth, ']'); };
  const std::string cases[] = {
      R"({"future":[1,2],"MUSIC_CONTROL":false})",
      R"({"future":)" + nested(100'000) + R"(,"MUSIC_CONTROL":false})",
      R"({"spendsInDoubt":{"spends":)" + nested(100'000) + R"(},"MUSIC_CONTROL":false})",
  };
  for (const std::string& content : cases) {
    SCOPED_TRACE(content.substr(0, 40));
    dir.writeContent("local_config", content);
    Settings settings(dir);
    EXPECT_FALSE(settings.loadSetting(setting::MUSIC_CONTROL));
    EXPECT_EQ(settings.loadSetting(setting::spendsInDoubt), std::nullopt);
    // With exceptions switched off, broken JSON gives a discarded value, which the is_object()
    // check then reports.
    const auto file = nlohmann::json::parse(*dir.readContent("local_config"), nullptr, false);
    ASSERT_TRUE(file.is_object());
    // The fallback is the opposite of the expected value, here and in the next check, so a missing
    // key fails as well.
    EXPECT_EQ(file.value("MUSIC_CONTROL", true), false);
    EXPECT_EQ(file.value("AUTO_SKILL", false), true) << "written whole";
    EXPECT_FALSE(file.contains("future") || file.contains("spendsInDoubt"));
  }
  Settings settings(dir);
  // The same limit holds when saving: 100,000 levels are refused, 8 are accepted.
  EXPECT_FALSE(settings.saveSetting(setting::spendsInDoubt, "{\"spends\":" + nested(100'000) + "}"));
  EXPECT_TRUE(settings.saveSetting(setting::spendsInDoubt, "{\"spends\":" + nested(8) + "}"));
}

// And the file is written whole at once: a save of its own would otherwise be all that mends it.
TEST_F(SettingsTest, ADamagedFileOrValueGivesTheDefaultsAndIsWrittenAgain) {
  const struct {
    // What the file holds before loading; kept names the key, if there is one, whose stored false
    // must survive the mending.
    const char* content;
    const char* kept;
  } cases[] = {
      {"", nullptr},
      {"{\"AUTO_SKILL\":fal", nullptr},
      {"[false]", nullptr},
      {R"({"AUTO_SKILL":"no","MUSIC_CONTROL":false})", "MUSIC_CONTROL"},
      {R"({"GAME_SPEED":"fast","MUSIC_CONTROL":false})", "MUSIC_CONTROL"},
      // As an earlier version kept it, with the login's session in it.
      {R"({"resultInDoubt":"1 10001 0 0 0 0 5e55i0n","MUSIC_CONTROL":false})", "MUSIC_CONTROL"},
  };
  for (const auto& [content, kept] : cases) {
    SCOPED_TRACE(content);
    dir.writeContent("local_config", content);
    Settings settings(dir);
    EXPECT_TRUE(settings.loadSetting(setting::AUTO_SKILL));
    const auto file = nlohmann::json::parse(*dir.readContent("local_config"), nullptr, false);
    ASSERT_TRUE(file.is_object());
    EXPECT_EQ(file.at("AUTO_SKILL"), true);
    // A wrong GAME_SPEED is taken out without its default being written, whereas AUTO_SKILL comes
    // back as true.
    EXPECT_FALSE(file.contains("GAME_SPEED") || file.contains("resultInDoubt"));
    if (kept) {
      EXPECT_EQ(file.at(kept), false);
    }
  }
}

TEST_F(SettingsTest, TheFileIsForItsOwnerOnly) {
  dir.writeContent("local_config", "{}");
  Settings(dir).saveSetting(setting::MUSIC_CONTROL, false);
  // Masking with perms::all leaves the access bits, which must be exactly read and write for the
  // owner.
  EXPECT_EQ(std::filesystem::status(temp.path() / "local_config").permissions() & std::filesystem::perms::all,
            std::filesystem::perms::owner_read | std::filesystem::perms::owner_write);
}

// An object is kept as the object itself, beside the rest; it is saved only when that changes the file.
TEST_F(SettingsTest, AnObjectIsKeptWholeAndRemovedAgain) {
  Settings settings(dir);
  EXPECT_FALSE(settings.saveSetting(setting::resultInDoubt, "[1]"));
  EXPECT_FALSE(settings.saveSetting(setting::resultInDoubt, "{\"a\":"));
  // Neither an array nor a broken object is accepted, and the refusals do not even create the
  // file.
  EXPECT_FALSE(dir.readContent("local_config"));
  ASSERT_TRUE(settings.saveSetting(setting::resultInDoubt, R"({"a": [1, {"b": "c"}]})"));
  // The text is stored in compact form, so the blanks passed in above are gone and a later load
  // returns it without them.
  EXPECT_THAT(*dir.readContent("local_config"), HasSubstr(R"("resultInDoubt":{"a":[1,{"b":"c"}]})"));
  EXPECT_EQ(Settings(dir).loadSetting(setting::resultInDoubt), R"({"a":[1,{"b":"c"}]})");

  settings.saveSetting(setting::resultInDoubt, std::nullopt);
  EXPECT_EQ(Settings(dir).loadSetting(setting::resultInDoubt), std::nullopt);
  dir.writeContent("local_config", "{}");
  settings.saveSetting(setting::resultInDoubt, std::nullopt);
  // A real save would have written the other settings too, so the bare "{}" shows that the file
  // was not touched.
  EXPECT_EQ(*dir.readContent("local_config"), "{}") << "nothing was there to remove";
}

TEST_F(SettingsTest, AValueSetInMemoryIsStoredWithTheNextSave) {
  Settings settings(dir);
  settings.set(setting::GAME_SPEED, 0.5);
  // A second Settings sees only the file, where GAME_SPEED is still at its default of 1. Saving
  // MUSIC_CONTROL then carries the 0.5 along.
  EXPECT_EQ(Settings(dir).loadSetting(setting::GAME_SPEED), 1);
  settings.saveSetting(setting::MUSIC_CONTROL, false);
  EXPECT_EQ(Settings(dir).loadSetting(setting::GAME_SPEED), 0.5);
  EXPECT_FALSE(Settings(dir).loadSetting(setting::MUSIC_CONTROL));
}

}  // namespace dw
