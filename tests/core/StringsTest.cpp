#include "core/Strings.h"

#include <gmock/gmock.h>

#include "core/Files.h"
#include "core/Log.h"

namespace dw {

TEST(Strings, BothLanguagesTakeTheSameValues) {
  ASSERT_TRUE(hasString("network_error"));
  for (const auto& [key, texts] : stringStore().entries()) {
    EXPECT_EQ(placeholdersOf(texts[0]), placeholdersOf(texts[1])) << key;
    EXPECT_FALSE(texts[0].empty()) << key;
  }
}

TEST(Strings, EveryReadFollowsTheLanguage) {
  EXPECT_EQ(MY_STRING("dijiceng", 3), "第3层");
  stringStore().nextLanguage();
  EXPECT_EQ(MY_STRING("dijiceng", 3), "Floor 3");
  stringStore().nextLanguage();
  EXPECT_EQ(stringStore().getLanguage(), "ch");
}

TEST(Strings, AServersTextIsNeverTakenForAUserKey) {
  EXPECT_EQ(getString("confirm"), "confirm");
}

TEST(Strings, AMissingUserTextIsAnError) {
  const log::Capture console;
  EXPECT_EQ(MY_STRING("noSuchKey"), "noSuchKey");
  EXPECT_EQ(console.errors().size(), 1u);
}

TEST(Strings, ABadFileNamesItselfAndTheKey) {
  const TemporaryDir temp;
  const WritableDir dir(temp.path());
  dir.makeFolder("strings");
  dir.writeContent("strings/shop.json", R"({"buy": {"ch": "购买"}})");
  EXPECT_THAT(
      [&] { StringStore().load(SearchPaths({temp.path()})); },
      testing::ThrowsMessage<std::runtime_error>(testing::EndsWith(R"(shop.json: "buy" has no "en" text)")));
}

}  // namespace dw
