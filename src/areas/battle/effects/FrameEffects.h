#pragma once

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "platform/scene/Node.h"

namespace dw {

class AppBase;

/// One cell of a sheet, as one frame shows it.
struct EffectCel {
  std::string image_name;
  /// From 0, row by row.
  int image_cel = 0;
  /// From the effect's centre; y points down.
  float x = 0, y = 0;
  float rotate = 0;
  /// Percent.
  float scale = 100;
  int opacy = 255;
  /// 1 is additive.
  int blend = 0;
};

struct EffectFrame {
  std::vector<EffectCel> cels;
  std::string se;
};

struct FrameEffect {
  int total_cnt = 0;
  std::vector<EffectFrame> frame_info;
};

using FrameEffectTable = std::map<std::string, FrameEffect, std::less<>>;

/// What gm_animation/effects.json holds, read at the first call.
const FrameEffectTable& ALL_EFFECT();

/// A node at scale 0.5 that plays at 24 frames a second, whatever the battle's speed, and then removes
/// itself. An unknown name logs an error and gives null.
std::unique_ptr<Node> Create_Effect_Node(AppBase& app, std::string_view name);

/// Plays that effect on the battle layer at the target's position.
void create_gm_animate_effect(AppBase& app, Node& layer, Vec2 position, std::string_view name);

}  // namespace dw
