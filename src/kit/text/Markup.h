#pragma once

#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "core/Color.h"

// The markup of the game's texts: "$" and a letter colour what follows, up to the next "$". Each view has its
// own palette for the letters; a letter that it lacks gives white.
namespace dw {

class RichText;

struct TagColor {
  char letter;
  Color color;
};

/// The palette of skill descriptions: w r g b y p o.
inline constexpr TagColor kSkillTags[] = {{'w', Color::white()}, {'r', {255, 0, 0}},   {'g', {52, 255, 47}},
                                          {'b', {0, 192, 255}},  {'y', {255, 255, 0}}, {'p', {255, 0, 255}},
                                          {'o', {255, 126, 0}}};
/// Rule texts: the same, on a paler white.
inline constexpr TagColor kRuleTags[] = {{'w', {239, 228, 200}}, {'r', {255, 0, 0}},   {'g', {52, 255, 47}},
                                         {'b', {0, 192, 255}},   {'y', {255, 255, 0}}, {'p', {255, 0, 255}},
                                         {'o', {255, 126, 0}}};

struct MarkupStyle {
  /// The colour of the text before the first tag.
  Color plain = Color::white();
  std::span<const TagColor> palette = kSkillTags;
  /// Whether "@icon3_120@" stands for that picture of state/.
  bool images = false;
};

inline constexpr MarkupStyle kSkillMarkup{};
inline constexpr MarkupStyle kRuleMarkup{.plain = {239, 228, 200}, .palette = kRuleTags, .images = true};

/// A coloured text, or a picture.
struct MarkupRun {
  std::string text{};
  Color color{};
  std::string image{};

  bool operator==(const MarkupRun&) const = default;
};

std::vector<MarkupRun> parseMarkup(std::string_view text, const MarkupStyle& style = kSkillMarkup);

/// The colour runs of a text without pictures that starts in `start`: the text before the first "$", then one
/// run for each "$", coloured by the letter after it, which is not shown. Runs may be empty.
std::vector<MarkupRun> readTags(std::string_view text, Color start, std::span<const TagColor> palette);

/// Appends a tagged text to the label. Its formulas must be filled already: see `skillDescription`.
void addRichText(RichText& label, std::string_view text, const MarkupStyle& style = kSkillMarkup);

/// The text without its tags, for a label of one colour.
std::string plainText(std::string_view text);

}  // namespace dw
