#pragma once

#include "platform/scene/Director.h"

namespace dw {

/// Z-orders on the scene itself, where toasts have 50 and the loading layer 99.
enum class OverlayLevel { AccountScreen = 20, VersionGate = 40, NativeSdk = 100 };

/// Puts a node over everything that the game's own screens show. It goes with the scene.
template <class T>
T& addOverlay(std::unique_ptr<T> node, OverlayLevel level) {
  node->center().setZOrder(static_cast<int>(level));
  return director().nextScene().add(std::move(node));
}

}  // namespace dw
