#pragma once

#include "platform/scene/Sprite.h"

namespace dw {

/// Shows a share of its image, from the left. A nine-slice keeps its rounded end; any other image is cut.
class LoadingBar : public Fluent<LoadingBar, Image> {
 public:
  explicit LoadingBar(std::string_view image = {}, float percent = 100);

  float percent() const { return percent_; }
  /// Held to 0 to 100; what is not a number counts as 0.
  LoadingBar& setPercent(double percent);
  /// Fills from the right.
  LoadingBar& setReversed(bool reversed);
  /// A groove behind the fill, and how far the fill keeps from its edge.
  LoadingBar& setTrack(std::string_view image);
  LoadingBar& setTrackPadding(float padding);

 protected:
  void draw(Canvas& canvas) override;

 private:
  Frame track_;
  float percent_ = 100, padding_ = 0;
  bool reversed_ = false;
};

}  // namespace dw
