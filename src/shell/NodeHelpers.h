#pragma once

#include <functional>
#include <string>
#include <string_view>

namespace dw {

class Node;
class Text;

/// Shows the text whole when it fits `width`, else its longest start that does with "..." after it.
void limitStringWidth(Text& label, std::string_view text, float width);
/// The same for a text that follows a change of language, as `Text::setTextBy`.
void limitStringWidth(Text& label, std::function<std::string()> words, float width);
/// The same for the width of `count` Chinese characters.
void limitString(Text& label, std::string_view text, int count);
/// Wraps the text at `width`, and where it needs more than `lines` lines cuts it as `limitStringWidth` does,
/// between words where that is enough.
void limitStringLines(Text& label, std::string_view text, float width, int lines);

/// Calls back with the time passed whenever that exceeds `seconds`. It takes the node's per-frame update.
void scheduleBySecond(Node& node, std::function<void(float)> callback, float seconds);

/// The light that sweeps over a leaderboard, for ever.
void CreateRankMove(float dx, float dy, Node& node);

enum class TalentButtonState { On, Off, Lock };
/// Sets the parts of the item's child "tallentskillitem".
void setTalentBtnState(TalentButtonState state, Node& item);

}  // namespace dw
