#pragma once

#include <chrono>
#include <functional>

namespace dw {

class Canvas;

/// Keeps a screen out of sight until its pictures are drawable, so that its first frame shows whole rather
/// than without the images that the workers are still rasterising. A screen calls `draw` from its
/// `drawChildren`, and holds its clocks while `holding`. A frame that is never drawn holds nothing.
class PictureWait {
 public:
  /// Draws what `drawChildren` draws, or, while a picture of it is missing, has them made and shows nothing.
  void draw(Canvas& canvas, const std::function<void()>& drawChildren);
  bool holding() const { return state_ == State::Holding; }

 private:
  enum class State { Unknown, Holding, Shown };

  State state_ = State::Unknown;
  std::chrono::steady_clock::time_point since_;
};

}  // namespace dw
