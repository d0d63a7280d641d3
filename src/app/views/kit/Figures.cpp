/*
 * Builds a figure from a skeleton path, gives it the skin and the common SKELETON_SCALE, and hands
 * ownership to the caller.
 */
#include "app/views/kit/Figures.h"

#include "app/common/Constants.h"
#include "core/Log.h"

namespace dw {

std::unique_ptr<Skeleton> loadSkeleton(const std::string& path, std::string_view skin) {
  if (path.starts_with("char/")) log::info("figure {} \"{}\"", path, skin);
  auto skeleton = std::make_unique<Skeleton>(path);
  skeleton->setSkin(skin).setScale(SKELETON_SCALE);
  return skeleton;
}

}  // namespace dw
