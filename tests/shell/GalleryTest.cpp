#include "tools/drive/Gallery.h"

#include <gmock/gmock.h>

#include <set>

#include "core/Strings.h"
#include "platform/scene/Director.h"
#include "platform/text/Text.h"
#include "shell/NodeHelpers.h"

namespace dw {

class Gallery : public testing::TestWithParam<std::string_view> {};

TEST_P(Gallery, EveryViewOpensWithNothingMissingOrCutOff) {
  for (const auto& [name, sample] : gallerySamples()) {
    EXPECT_NO_THROW(showSample(sample, {.language = std::string(GetParam())}, std::nullopt)) << name;
  }
}

TEST_P(Gallery, EveryViewReadsAsWellAfterTheLanguageChanges) {
  const std::string language(GetParam());
  const std::string other(language == LOCALIZATION_LANGUAGES[0] ? LOCALIZATION_LANGUAGES[1]
                                                                : LOCALIZATION_LANGUAGES[0]);
  for (const auto& [name, sample] : gallerySamples()) {
    EXPECT_NO_THROW(showSample(sample, {.language = other}, std::nullopt, language)) << name;
  }
  stringStore().setLanguage(language);
}

INSTANTIATE_TEST_SUITE_P(, Gallery, testing::ValuesIn(LOCALIZATION_LANGUAGES),
                         [](const auto& info) { return std::string(info.param); });

TEST(LabelFaults, NameTheLabelsTooSmallToReadAndThoseCutByAccident) {
  Harness game({.player = Player::None});
  Node& root = director().scene().add<Node>();
  root.setName("Fixture");
  root.add<Text>("small", 16).setName("Small");
  root.add<Text>("shrunk", 24).setMaxWidth(20).setName("Shrunk");
  root.add<Node>().setScale(.5f).add<Text>("scaled", 24).setName("Scaled");
  root.add<Text>("just readable", kReadableFontSize).setName("Readable");
  root.add<Text>("cut...", 24).setName("CutByHand");
  limitStringWidth(root.add<Text>("", 24).setName("CutOnPurpose"), "a name far too long", 60);
  game.step();

  std::set<std::string> named;
  for (const std::string& fault : labelFaults()) {
    if (const auto at = fault.find("Fixture/"); at != std::string::npos)
      named.insert(fault.substr(at + 8, fault.find(':') - at - 8));
  }
  EXPECT_THAT(named, testing::ElementsAre("CutByHand", "Scaled", "Shrunk", "Small"));
}

}  // namespace dw
