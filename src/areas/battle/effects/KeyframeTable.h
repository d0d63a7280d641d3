#pragma once

#include <optional>
#include <span>
#include <string_view>

#include "platform/scene/Geometry.h"

namespace dw {

/// When and where one keyframe effect plays, and what follows it.
struct KeyframeEntry {
  struct Move {
    /// `By` flies through the target point and off the screen; `To` stops on it.
    enum class Kind { By, To } name;
    double time;
  };
  /// What the effect stands for. Whatever it says, a node ends with its animation.
  struct Removal {
    enum class Type { Auto, Time, Buff } type = Type::Auto;
    int buff_id = 0;
    int time = 0;
  };

  std::string_view key;
  /// The file, without "keyframe/" and ".keyframe".
  std::string_view name;
  /// The tick of the turn from which it may start.
  int startTime = -1;
  /// On the battle layer, at the target's side; otherwise on the target's model.
  bool add_to_scene = true;
  std::optional<Move> move_effect;
  Removal remove_fun;
  std::string_view next_effect;
  std::string_view se;
  Vec2 offset_p;
};

extern const std::span<const KeyframeEntry> KEYFRAME_EFFECT;

/// Null when no entry has that key.
const KeyframeEntry* findKeyframeEffect(std::string_view key);

}  // namespace dw
