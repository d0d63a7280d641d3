/*
 * Checks that pictures with words follow the chosen language. Each test sets the language in the
 * shared string store, looks a picture or an effect up and judges by the path of the file that was
 * found. Chinese copies lie in a "ch" folder, and the other files serve as the default. Because
 * the store outlives a test, the language found at the start is put back at the end.
 */
#include <gtest/gtest.h>

#include "core/Strings.h"
#include "platform/render/Assets.h"
#include "platform/scene/Director.h"
#include "platform/skeleton/SkeletonData.h"

namespace dw {
namespace {

/// Every picture with words in it, and a set of scenery whose shops have signs.
constexpr const char* kLettered[] = {"ui/victory.png",  "ui/defeat.png",
                                     "level_up_1.png",  "advance_up.png",
                                     "starup.png",      "open_HI.png",
                                     "ui/new.png",      "damage_rating_1.png",
                                     "heal_rating.png", "stun.png",
                                     "miss.png",        "immunity.png",
                                     "layer1_back.png", "mapbg/map2_guanka_quvex.png"};

class LetteringTest : public ::testing::TestWithParam<const char*> {
 protected:
  // The language must be set before the lookup, which picks the file by it. It stays set until
  // TearDown. A picture without a texture gives an empty path.
  std::string fileIn(std::string_view language) {
    stringStore().setLanguage(language);
    const Frame& frame = Assets::current().image(GetParam());
    return frame.texture ? frame.texture->path : "";
  }

  void TearDown() override { stringStore().setLanguage(spoken_); }

  // Taken when the test is built, before its body changes the language.
  const std::string spoken_{stringStore().getLanguage()};
  Director director_{{.resources = SearchPaths::shipped(), .headless = true}};
};

TEST_P(LetteringTest, EachLanguageShowsItsOwnWords) {
  const std::string chinese = fileIn("ch"), english = fileIn("en");
  EXPECT_NE(chinese.find("/images/ch/"), std::string::npos) << chinese;
  EXPECT_EQ(english.find("/images/ch/"), std::string::npos) << english;
  // An empty path would pass the line above, since nothing can be found in it.
  EXPECT_FALSE(english.empty());
}

INSTANTIATE_TEST_SUITE_P(Pictures, LetteringTest, ::testing::ValuesIn(kLettered));

TEST(LetteringWithoutWords, APictureWithoutACopyIsTheSameInEveryLanguage) {
  Director director{{.resources = SearchPaths::shipped(), .headless = true}};
  const std::string spoken(stringStore().getLanguage());
  stringStore().setLanguage("ch");
  const Frame& frame = Assets::current().image("star_1.png");
  // Put back before the assertion, which would leave the test on a failure and skip this.
  stringStore().setLanguage(spoken);
  ASSERT_TRUE(frame.texture);
  EXPECT_EQ(frame.texture->path.find("/images/ch/"), std::string::npos);
}

TEST(LetteringInEffects, TheDefeatSpellsItsWordInThePlayersLanguage) {
  Director director{{.resources = SearchPaths::shipped(), .headless = true}};
  const std::string spoken(stringStore().getLanguage());
  std::string files[2];
  // `i` counts along with the languages, so files[0] is the Chinese file and files[1] the English
  // one.
  for (int i = 0; const char* language : {"ch", "en"}) {
    stringStore().setLanguage(language);
    files[i++] = SkeletonData::load("skeleton_fx/lose", ".skel.bytes")->path;
  }
  stringStore().setLanguage(spoken);
  // Here the language folder comes first in the path, before the effect's own folder.
  EXPECT_EQ(files[0], "ch/skeleton_fx/lose.skel.bytes");
  EXPECT_EQ(files[1], "skeleton_fx/lose.skel.bytes");
}

}  // namespace
}  // namespace dw
