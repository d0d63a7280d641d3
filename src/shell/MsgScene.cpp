#include "shell/MsgScene.h"

#include "platform/Ui.h"
#include "platform/scene/Director.h"
#include "platform/widgets/TextField.h"

namespace dw {
namespace {

constexpr double kSeconds = 1.275;
constexpr float kWidest = 560;
constexpr float kPadding = 22;
/// How far from the finger, or from the field being typed in, a message keeps.
constexpr float kClearance = 70;
constexpr Color kInk{18, 20, 31};
constexpr Color kWarm{255, 226, 150};

/// The band of the screen that the player is busy with: the field that has the focus, or else the finger.
std::optional<std::pair<float, float>> busyBand() {
  if (const TextField* field = director().focus()) {
    const Rect box = field->worldBox();
    return std::pair{box.y - kClearance, box.top() + kClearance};
  }
  if (const auto touch = director().lastTouch())
    return std::pair{touch->y - kClearance, touch->y + kClearance};
  return std::nullopt;
}

/// The height of the message's centre: above the middle, unless the player is busy there.
float placeFor(float height, float sceneHeight) {
  const float preferred = sceneHeight * .62f;
  const auto busy = busyBand();
  if (!busy) return preferred;
  const auto [low, high] = *busy;
  if (preferred + height / 2 < low || preferred - height / 2 > high) return preferred;
  const float above = high + height / 2, below = low - height / 2;
  return above + height / 2 <= sceneHeight - 140 ? above : below;
}

}  // namespace

void showMsg(std::string_view text) {
  if (text.empty()) return;

  Node& scene = director().nextScene();
  // The same words again start afresh, in place of lying over the ones still fading.
  for (Node* shown : scene.children()) {
    const auto* label = dynamic_cast<const Text*>(shown->directChild("Toast"));
    if (label && !shown->removed() && label->text() == text) shown->remove();
  }
  // A solid plate with light letters reads at a glance, whatever lies beneath.
  auto& plate = scene.add<Image>("ui/panel_dark.png").setAnchor(.5f, .5f);
  Text& label = plate.add<Text>(text, 30).setName("Toast").setColor(kWarm).setOutline(2.5f, kInk);
  if (label.width() > kWidest) label.setFontSize(26);
  if (label.width() > kWidest) label.setWrapWidth(kWidest).setAlign(Align::Center);
  const Size size{label.width() + 2 * kPadding + 16, label.height() + 2 * kPadding};
  plate.setSize(size.width, size.height).setZOrder(50);
  plate.setPosition(scene.width() / 2, placeFor(size.height, scene.height()));
  label.center();
  plate.run(act::sequence(
      act::spawn(act::moveBy(kSeconds, {0, 24}), act::easeIn(act::easeIn(act::fadeOut(kSeconds)))),
      act::removeSelf()));
}

}  // namespace dw
