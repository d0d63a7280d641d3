/*
 * Builds skeletons for figures and effects at one common scale, and tells from a figure's model or
 * skin name whether it counts as melee.
 */
#include "kit/stage/Figures.h"

#include <algorithm>
#include <array>

#include "common/Constants.h"
#include "core/Log.h"

namespace dw {

std::unique_ptr<Skeleton> loadSkeleton(const std::string& path, std::string_view skin) {
  // Effects are loaded through here too; only paths under char/ are logged.
  if (path.starts_with("char/")) log::debug("figure {} \"{}\"", path, skin);
  auto skeleton = std::make_unique<Skeleton>(path);
  skeleton->setSkin(skin).setScale(SKELETON_SCALE);
  return skeleton;
}

bool isMeleeFigure(std::string_view model, std::string_view skin) {
  constexpr std::array kModels = {"corpse",    "wushujia",     "shouqiang", "sibada",
                                  "swordsman", "xiaofangyuan", "titan"};
  constexpr std::array kSkins = {"gegejiang", "zan", "tiejiang"};
  // Either name is enough: a listed skin decides it whatever the model. Names must match in full.
  return std::ranges::count(kModels, model) > 0 || std::ranges::count(kSkins, skin) > 0;
}

}  // namespace dw
