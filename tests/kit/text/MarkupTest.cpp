/*
 * Checks how text with $ tags and @image@ marks is split into runs, and how the tags are dropped
 * for plain text.
 */
#include "kit/text/Markup.h"

#include <gmock/gmock.h>

namespace dw {
namespace {

constexpr Color kWhite = Color::white();
constexpr Color kRed = {255, 0, 0};

// The character after a sign is used up as its tag, known or not: in "$$x" the second sign opens a
// new tag and x is taken by it, which leaves three empty runs.
TEST(Markup, ATagColoursUpToTheNextSign) {
  const std::pair<const char*, std::vector<MarkupRun>> cases[] = {
      {"Deal $r120$w damage", {{"Deal ", kWhite}, {"120", kRed}, {" damage", kWhite}}},
      {"$ra$kb$", {{"", kWhite}, {"a", kRed}, {"b", kWhite}, {"", kWhite}}},
      {"$$x", {{"", kWhite}, {"", kWhite}, {"", kWhite}}},
      {"伤$害提高", {{"伤", kWhite}, {"提高", kWhite}}},
      {"a@icon3_120@b", {{"a@icon3_120@b", kWhite}}},
  };
  for (const auto& [text, runs] : cases) EXPECT_EQ(parseMarkup(text), runs) << text;
}

TEST(Markup, RulesHaveImagesAndTheirOwnPlainColour) {
  const Color plain = kRuleMarkup.plain;
  const std::vector<MarkupRun> runs = {
      {"a", plain}, {"b", kRed}, {.image = "state/icon3_120.png"}, {"c", plain}, {"d", plain}};
  EXPECT_EQ(parseMarkup("a$rb@icon3_120@c$wd", kRuleMarkup), runs);
}

// Here a sign followed by a space, by an unknown letter or by nothing stays in the text.
TEST(Markup, ThePlainFormKeepsASignThatIsNoTag) {
  EXPECT_EQ(plainText("Deal $r120$w damage, $ 5 $害$"), "Deal 120 damage, $ 5 $害$");
}

}  // namespace
}  // namespace dw
