#pragma once

#include <cstddef>
#include <string>
#include <string_view>

namespace dw {
struct GameData;
}

// What players type for others to read. Every handler that keeps such a text passes it through here first.
namespace dw::sandbox {

struct TextRule {
  /// Characters, as the client's field counts them. A filtered word that the client has starred counts as
  /// the shortest word it can stand for, so that whatever the field let through passes.
  size_t maxLength;
  /// A name is trimmed, must show something, and holds nothing that does not show.
  bool isName = false;
  enum class Words {
    /// Refused with "sensitiveWords", as the client refuses such a name.
    Refuse,
    /// Starred, as the client stars a message before it sends it.
    Star,
    /// Left alone: the client does not look.
    Ignore,
  } words = Words::Refuse;
};

inline constexpr TextRule kPlayerName{.maxLength = 24, .isName = true};
/// What a guest signs in with, which the client makes of the device.
inline constexpr TextRule kGuestId{.maxLength = 128, .isName = true, .words = TextRule::Words::Ignore};
inline constexpr TextRule kAccountName{.maxLength = 32, .isName = true, .words = TextRule::Words::Ignore};
inline constexpr TextRule kUnionName{.maxLength = 12, .isName = true};
inline constexpr TextRule kUnionNotice{.maxLength = 50};
inline constexpr TextRule kSkillSetName{.maxLength = 8};
inline constexpr TextRule kPost{.maxLength = 150, .words = TextRule::Words::Star};
inline constexpr TextRule kChat{.maxLength = 50, .words = TextRule::Words::Star};
inline constexpr TextRule kLetter{.maxLength = 99, .words = TextRule::Words::Star};

struct CheckedText {
  /// The text as it is to be kept.
  std::string text;
  /// Empty when the text may be kept, else the key of res/strings that says why not.
  std::string_view refusal;
};

/// Refused: text that is not UTF-8; control, format, private and unassigned characters (escapes, bells,
/// direction overrides, zero-width marks); in a name, any character that shows nothing, and a name of
/// nothing else; a text longer than the rule allows; a text that the board would read as a shared battle.
CheckedText checkText(const GameData& data, std::string_view text, const TextRule& rule);
/// The same for a name of a rule that ignores the filtered words, where no game data is at hand.
CheckedText checkText(std::string_view name, const TextRule& rule);

/// The text as it is to be kept; a refusal of the request when it may not be.
std::string requireText(const GameData& data, std::string_view text, const TextRule& rule);

/// Whether a battle that the client recorded may be kept: each of its two texts at most 256 KB, and readable.
/// A long battle of twenty against twenty writes some tens of kilobytes.
bool isReadableFight(const GameData& data, std::string_view info, std::string_view steps);

/// What two names are compared by: the same for names that differ only by case, by the form of a letter
/// (full-width, ligatures, composed accents), or by characters that show nothing.
std::string nameKey(std::string_view name);

}  // namespace dw::sandbox
