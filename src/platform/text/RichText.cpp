/*
 * Keeps an ordered list of elements, each a run of text or a child node, and lays the label out
 * again when the list changes. `refresh` calls `fill`, which hands the elements to the block, and
 * then `laidOut`, which moves the nodes into the room left for them. Both walk `elements_` in the
 * same order, and that alone pairs a node with its box.
 */
#include "platform/text/RichText.h"

#include <utility>

#include "platform/scene/Sprite.h"
#include "platform/text/TextBlock.h"

namespace dw {

RichText::RichText(float wrapWidth, float fontSize) {
  style_.fontSize = fontSize;
  setWrapWidth(wrapWidth);
}

RichText& RichText::addText(std::string_view text, std::optional<Color> color,
                            std::optional<float> fontSize) {
  elements_.push_back({std::string(text), color, fontSize, {}, {}, {}});
  refresh();
  return *this;
}

RichText& RichText::addImage(std::string_view image, float height) {
  auto node = std::make_unique<Image>(image);
  if (height > 0 && node->height() > 0) node->setSize(node->width() * height / node->height(), height);
  return addNode(std::move(node));
}

RichText& RichText::addNode(std::unique_ptr<Node> node) {
  Node& added = add(std::move(node));
  // Scale and size are noted as they are now, before any fitting. `laidOut` multiplies this first
  // scale by the fit, so repeated layouts do not shrink the node further each time.
  elements_.push_back({{}, {}, {}, added, {added.scaleX(), added.scaleY()}, added.box().size()});
  refresh();
  return *this;
}

RichText& RichText::clear() {
  runs_ = {};
  for (const Element& element : std::exchange(elements_, {})) element.node.remove();
  refresh();
  return *this;
}

RichText& RichText::fillBy(std::function<void(RichText&)> fill) {
  clear();
  if (fill) fill(*this);
  runs_ = std::move(fill);  // after the fill, whose own `clear` would drop it
  return *this;
}

std::optional<std::string> RichText::shownText() const {
  std::string text;
  for (const Element& element : elements_) text += element.text;
  return text;
}

void RichText::fill(TextBlock& block) const {
  for (const Element& element : elements_) {
    if (element.node) block.addBox(element.nodeSize);
    TextStyle style = style_;
    style.color = element.color.value_or(style.color);
    style.fontSize = element.fontSize.value_or(style.fontSize);
    block.addText(element.text, style);
  }
}

void RichText::laidOut(const TextBlock& block) {
  const auto boxes = block.boxes();
  auto box = boxes.begin();
  for (const Element& element : elements_) {
    Node* node = element.node.get();
    if (!node) continue;
    node->setScale(element.nodeScale.x * block.fit(), element.nodeScale.y * block.fit());
    // Moves the node by the gap between where its box is and where it belongs, whatever its
    // anchor. The scale has to be set first, as the box is measured with it.
    node->setPosition(node->position() + (box++)->origin() - node->box().origin());
  }
}

}  // namespace dw
