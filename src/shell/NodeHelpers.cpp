/*
 * Helpers that cut label texts to a width or a number of lines, and that time, move or switch
 * nodes. The width variants all end in the limitStringWidth that takes a function, which measures
 * at the label's own font size; limitStringLines instead sets each trial text on the label and
 * counts its lines.
 */
#include "shell/NodeHelpers.h"

#include <utility>

#include "core/Strings.h"
#include "core/Utf8.h"
#include "platform/Ui.h"

namespace dw {

void limitStringWidth(Text& label, std::string_view text, float width) {
  limitStringWidth(
      label, [text = std::string(text)] { return text; }, width);
}

void limitStringWidth(Text& label, std::function<std::string()> words, float width) {
  // Cut again at each change of language, and at the font size of the moment.
  label.setTextBy([&label, words = std::move(words), width] {
    const std::string text = words();
    const auto widthOf = [&](std::string_view piece) { return measureText(piece, label.fontSize()).width; };
    std::string best = utf8Repair(text);
    const bool cut = widthOf(best) > width;
    if (cut) {
      best.clear();
      // Tries ever longer starts and keeps the last one narrower than width; if even "..." is too
      // wide, the text is empty.
      for (size_t kept = 0, length = utf8Length(text); kept < length; ++kept) {
        std::string candidate = utf8Substring(text, 0, kept) + "...";
        if (widthOf(candidate) >= width) break;
        best = std::move(candidate);
      }
    }
    label.setCutOnPurpose(cut);
    return best;
  });
}

void limitString(Text& label, std::string_view text, int count) {
  std::string widest;
  for (int i = 0; i < count; ++i) widest += MY_STRING("chineseWord");
  // The width is measured once, here, so a later change of font size does not alter it.
  limitStringWidth(label, text, measureText(widest, label.fontSize()).width);
}

void limitStringLines(Text& label, std::string_view text, float width, int lines) {
  label.setWrapWidth(width).setText(utf8Repair(text)).setCutOnPurpose(false);
  const size_t length = utf8Length(text);
  const auto cut = [&](size_t kept) {
    label.setText(utf8Substring(text, 0, kept) + "...").setCutOnPurpose(true);
    return label.lineCount() <= lines;
  };
  // Between words where that is enough, else inside the first.
  for (size_t kept = length; label.lineCount() > lines && kept > 1;) {
    if (utf8Substring(text, --kept, 1) == " " && cut(kept)) return;
  }
  // Starts again from the full length and drops one character at a time, down to "..." alone. It
  // does not run when the text already fits.
  for (size_t kept = length; label.lineCount() > lines && kept > 0;) cut(--kept);
}

void scheduleBySecond(Node& node, std::function<void(float)> callback, float seconds) {
  // The sum is behind a pointer because a lambda that is not mutable cannot change its own
  // captures. It restarts from 0 and drops no time unreported: with seconds at 1 and frames of .4,
  // the third frame calls back with 1.2.
  node.setUpdate([callback = std::move(callback), seconds, sum = std::make_shared<float>()](float dt) {
    if ((*sum += dt) > seconds) callback(std::exchange(*sum, 0));
  });
}

void CreateRankMove(float dx, float dy, Node& node) {
  node.run(act::repeatForever(
      act::sequence(act::moveBy(.5, {dx, dy}), act::delay(1), act::moveBy(0, {-dx, dy}), act::delay(1))));
}

void setTalentBtnState(TalentButtonState state, Node& item) {
  const bool on = state == TalentButtonState::On;
  const bool locked = state == TalentButtonState::Lock;
  // On shows the lit parts, Off shows image_off with the level, and Lock shows image_off with both
  // lock parts and hides the level.
  const std::pair<const char*, bool> parts[] = {
      {"skill_type", true},   {"Image_skill", true},     {"skill_on", on},
      {"light_open", on},     {"image_off", !on},        {"skill_lock", locked},
      {"image_lock", locked}, {"light_unlock", !locked}, {"Text_level", !locked},
  };
  const Node& skill = item.child("tallentskillitem");
  for (const auto& [name, visible] : parts) skill.child(name).setVisible(visible);
}

}  // namespace dw
