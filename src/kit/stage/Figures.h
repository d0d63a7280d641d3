#pragma once

#include "platform/scene/Sprite.h"
#include "platform/skeleton/Skeleton.h"
#include "properties/units/Look.h"

namespace dw {

/// A model ("char/ak") or an effect ("gm_animation/phy_Hit") at `SKELETON_SCALE`, playing nothing yet.
std::unique_ptr<Skeleton> loadSkeleton(const std::string& path, std::string_view skin = {});

/// Whether the figure has nothing to shoot with.
bool isMeleeFigure(std::string_view model, std::string_view skin);

/// The model of a hero, class or enemy row, in the row's skin.
template <class Row>
std::unique_ptr<Skeleton> loadFigure(const Row& row) {
  return loadSkeleton("char/" + row.skeleton_model, row.skeleton_skin);
}

/// The portrait of such a row, 85 by 85.
template <class Row>
std::unique_ptr<Image> createCharImg(const Row& row) {
  auto portrait = std::make_unique<Image>(getCharImgPath(row));
  portrait->setSize(85, 85);
  return portrait;
}

}  // namespace dw
