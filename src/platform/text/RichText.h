#pragma once

#include "platform/text/Text.h"

namespace dw {

/// Coloured runs, images and nodes that flow and wrap together. Runs take the label's font size, colour and
/// outline unless they bring their own.
class RichText : public FluentLabel<RichText> {
 public:
  /// A width of 0 does not wrap.
  explicit RichText(float wrapWidth = 0, float fontSize = 24);

  RichText& addText(std::string_view text, std::optional<Color> color = {},
                    std::optional<float> fontSize = {});
  /// Scaled to `height`, when that is given.
  RichText& addImage(std::string_view image, float height = 0);
  /// The node becomes a child and takes the room of its box.
  RichText& addNode(std::unique_ptr<Node> node);
  RichText& clear();
  /// Clears the label and lets `fill` add its runs, now and again whenever `relabel` makes the texts again,
  /// until `clear` or another `fillBy`. What it reaches must outlive the label.
  RichText& fillBy(std::function<void(RichText&)> fill);
  std::optional<std::string> shownText() const override;

 protected:
  void fill(TextBlock& block) const override;
  void laidOut(const TextBlock& block) override;

 private:
  struct Element {
    std::string text;
    std::optional<Color> color;
    std::optional<float> fontSize;
    NodeRef<> node;
    Vec2 nodeScale;
    Size nodeSize;
  };

  friend void relabel(Node& root);

  std::vector<Element> elements_;
  std::function<void(RichText&)> runs_;
};

}  // namespace dw
