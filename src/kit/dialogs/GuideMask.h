#pragma once

#include <optional>

#include "core/Ids.h"
#include "platform/widgets/Panel.h"

namespace dw {

class AppBase;

/// Darkens the whole scene, except for a gold-rimmed hole a little larger than `spot`. It takes no touches.
std::unique_ptr<Node> createGuideDim(std::optional<Rect> spot = {});

struct MaskOptions {
  std::string text{};
  /// Together they make the hole: the sprite gives its size, the target its place.
  const Node* sprite = nullptr;
  const Node* target = nullptr;
  /// Whose portrait shows; the empty id is the first hero that the player got.
  std::optional<HeroId> hero{};
};

/// A hint outside the tours, which takes every touch. The caller adds it to the scene and gives it a click
/// that removes it.
std::unique_ptr<Panel> CreateMaskLayout(AppBase& app, const MaskOptions& options);

}  // namespace dw
