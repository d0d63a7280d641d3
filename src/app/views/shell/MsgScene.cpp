/*
 * Shows a short message on a band that rises, fades and then removes itself, so callers keep
 * nothing.
 */
#include "app/views/shell/MsgScene.h"

#include "platform/Ui.h"
#include "platform/scene/Director.h"

namespace dw {

void showMsg(std::string_view text) {
  constexpr double kSeconds = 1.275;
  constexpr float kWidest = 590;
  constexpr Color kInk = {0, 0, 0};
  if (text.empty()) return;

  Node& scene = director().nextScene();
  // The band keeps the message readable over a busy screen.
  Panel& band = scene.add<Panel>(Size{}, kInk.withAlpha(170)).setAnchor(.5f, .5f);
  Text& label = band.add<Text>(text, 36).setName("Toast").setColor({255, 54, 0}).setOutline(2, kInk);
  if (label.width() > kWidest) label.setFontSize(30);
  // Measured again at the smaller font: a text 700 wide at 36 shrinks to about 583 and stays on
  // one line, while one of 800 still exceeds 590 and wraps.
  if (label.width() > kWidest) label.setWrapWidth(kWidest).setAlign(Align::Center);
  // Comes after the font and wrapping are settled, since both change the label's height.
  band.setSize(scene.width(), label.height() + 24).setPosition(scene.width() / 2, 600).setZOrder(50);
  label.center();
  band.run(act::sequence(
      act::spawn(act::moveBy(kSeconds, {0, 30}), act::easeIn(act::easeIn(act::fadeOut(kSeconds)))),
      act::removeSelf()));
}

}  // namespace dw
