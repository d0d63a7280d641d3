#include "tools/drive/Gallery.h"

#include <gtest/gtest.h>

#include "core/Strings.h"

namespace dw {

class Gallery : public testing::TestWithParam<std::string_view> {};

TEST_P(Gallery, EveryViewOpensWithNothingMissingOrCutOff) {
  for (const auto& [name, sample] : gallerySamples()) {
    EXPECT_NO_THROW(showSample(sample, {.language = std::string(GetParam())}, std::nullopt)) << name;
  }
}

INSTANTIATE_TEST_SUITE_P(, Gallery, testing::ValuesIn(LOCALIZATION_LANGUAGES),
                         [](const auto& info) { return std::string(info.param); });

}  // namespace dw
