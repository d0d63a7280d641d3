#include "common/Settings.h"

#include <gmock/gmock.h>

#include "core/Files.h"

namespace dw {

using testing::HasSubstr;

class SettingsTest : public testing::Test {
 protected:
  TemporaryDir temp;
  WritableDir dir{temp.path()};
};

TEST_F(SettingsTest, KeepsStoredAndUnknownValuesAndMendsWrongOnes) {
  dir.writeContent("local_config", R"({"AUTO_SKILL":false,"SOUND_CONTROL":"loud","future":[1,2]})");
  Settings settings(dir);
  EXPECT_FALSE(settings.loadSetting(setting::AUTO_SKILL));
  EXPECT_TRUE(settings.loadSetting(setting::SOUND_CONTROL));
  settings.saveSetting();
  EXPECT_THAT(*dir.readContent("local_config"), HasSubstr(R"("future":[1,2])"));
}

TEST_F(SettingsTest, ADamagedFileGivesTheDefaults) {
  for (const char* content : {"", "{\"AUTO_SKILL\":fal", "[false]"}) {
    dir.writeContent("local_config", content);
    EXPECT_TRUE(Settings(dir).loadSetting(setting::AUTO_SKILL)) << content;
  }
}

TEST_F(SettingsTest, AValueSetInMemoryIsStoredWithTheNextSave) {
  Settings settings(dir);
  settings.set(setting::GAME_SPEED, 0.5);
  EXPECT_EQ(Settings(dir).loadSetting(setting::GAME_SPEED), 1);
  settings.saveSetting(setting::MUSIC_CONTROL, false);
  EXPECT_EQ(Settings(dir).loadSetting(setting::GAME_SPEED), 0.5);
  EXPECT_FALSE(Settings(dir).loadSetting(setting::MUSIC_CONTROL));
}

}  // namespace dw
