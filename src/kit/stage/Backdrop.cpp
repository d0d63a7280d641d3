#include "kit/stage/Backdrop.h"

#include <algorithm>
#include <cmath>

#include "core/Strings.h"

namespace dw {
namespace {

/// Hides the seam between two tiles.
constexpr float kOverlap = 2;

}  // namespace

Backdrop::Backdrop(Size size)
    : back_(&add().setName("PVE_Animation_Bg_Back")),
      stage_(&add().setName("PVE_Animation_Role")),
      front_(&add().setName("PVE_Animation_Bg_Front")) {
  setSize(size);
  // The signs along the road are written in the player's language.
  stringStore().languageChanged.connect(*this, [this] {
    if (!set_.empty()) build();
  });
}

Backdrop& Backdrop::setScenery(const std::string& set) {
  if (set == set_) return *this;
  set_ = set;
  animation_time_ = 0;
  build();
  return *this;
}

void Backdrop::scroll(float seconds) {
  animation_time_ += seconds;
  for (const Row& row : rows_) {
    row.tiles->setX(static_cast<float>(-std::fmod(animation_time_ * row.speed, row.step)));
  }
}

void Backdrop::handleResize() {
  stage_->setSize(size());
  if (!set_.empty()) build();
}

void Backdrop::build() {
  rows_.clear();
  back_->removeAllChildren();
  front_->removeAllChildren();
  // Cropped rather than squeezed, so that the sun stays round and the horizon meets the ground.
  back_->setSize(size()).setClipping(true);
  Image& sky = back_->add<Image>(set_ + "_sky.png").setAnchor(0, 0);
  sky.setSize(width(), std::max(height(), sky.height()));
  addRow(*back_, "earth", 20);
  addRow(*back_, "back", 20);
  addRow(*front_, "front", 30);
  scroll(0);
}

void Backdrop::addRow(Node& layer, const char* name, float speed) {
  const std::string image = set_ + "_" + name + ".png";
  Node& tiles = layer.add();
  const float step = tiles.add<Image>(image).setAnchor(0, 0).width() - kOverlap;
  if (step <= 0) return;
  for (float x = step; x < width() + step; x += step) tiles.add<Image>(image).setAnchor(0, 0).setX(x);
  rows_.push_back({&tiles, step, speed});
}

}  // namespace dw
