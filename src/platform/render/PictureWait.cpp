#include "platform/render/PictureWait.h"

#include "platform/render/Canvas.h"
#include "platform/render/Device.h"
#include "platform/render/TextureCache.h"

namespace dw {
namespace {

/// A picture that never comes, such as one that cannot be drawn, holds the screen no longer than this.
constexpr auto kLongestHold = std::chrono::seconds(3);

}  // namespace

void PictureWait::draw(Canvas& canvas, const std::function<void()>& drawChildren) {
  if (state_ == State::Shown) return drawChildren();
  const auto now = std::chrono::steady_clock::now();
  if (state_ == State::Unknown) since_ = now;
  if (now - since_ < kLongestHold) {
    const TextureCache& textures = canvas.device().textures();
    const unsigned long before = textures.misses();
    // Fully transparent, every picture is still asked for at the size that it will have.
    const Color tint = canvas.state.tint;
    canvas.state.tint = tint.withAlpha(0);
    drawChildren();
    canvas.state.tint = tint;
    state_ = textures.misses() == before ? State::Shown : State::Holding;
    if (state_ == State::Holding) return;
  }
  state_ = State::Shown;
  drawChildren();
}

}  // namespace dw
