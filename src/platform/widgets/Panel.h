#pragma once

#include "platform/scene/Sprite.h"

namespace dw {

/// A container with an optional solid background and an optional image stretched over it. It stops touches
/// only once it is touch-enabled.
class Panel : public Fluent<Panel, Image> {
 public:
  explicit Panel(Size size = {}, Color background = {0, 0, 0, 0});

  /// Its alpha is the background's own, and leaves the children alone.
  Color background() const { return background_; }
  Panel& setBackground(Color color);

 protected:
  void draw(Canvas& canvas) override;

 private:
  Color background_;
};

}  // namespace dw
