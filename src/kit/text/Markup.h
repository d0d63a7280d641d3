#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "core/Color.h"

// The markup of the game's texts: "$" and a letter (w r g b y p o) colour what follows, up to the next "$".
namespace dw {

class RichText;

struct MarkupStyle {
  /// The colour of "$w" and of the text before the first tag.
  Color plain = Color::white();
  /// Whether "@icon3_120@" stands for that picture of state/.
  bool images = false;
};

inline constexpr MarkupStyle kSkillMarkup{};
inline constexpr MarkupStyle kRuleMarkup{.plain = {239, 228, 200}, .images = true};

/// A coloured text, or a picture.
struct MarkupRun {
  std::string text{};
  Color color{};
  std::string image{};

  bool operator==(const MarkupRun&) const = default;
};

std::vector<MarkupRun> parseMarkup(std::string_view text, const MarkupStyle& style = kSkillMarkup);

/// Appends a tagged text to the label. Its formulas must be filled already: see `skillDescription`.
void addRichText(RichText& label, std::string_view text, const MarkupStyle& style = kSkillMarkup);

/// The text without its tags, for a label of one colour.
std::string plainText(std::string_view text);

}  // namespace dw
