/*
 * Plays sprite-sheet animations described by a JSON table. ALL_EFFECT loads the table once,
 * Create_Effect_Node looks a name up in it, and create_gm_animate_effect also puts the result on a
 * layer. The node builds every frame up front as a hidden child, then turns elapsed time into a
 * frame index, shows that frame, plays its sound and removes itself at the end.
 */
#include "areas/battle/effects/FrameEffects.h"

#include <cmath>
#include <nlohmann/json.hpp>

#include "core/Log.h"
#include "platform/render/Assets.h"
#include "platform/scene/Sprite.h"
#include "shell/AppBase.h"
#include "shell/Sound.h"

namespace dw {

// Fields that the JSON leaves out of a cel or frame keep the struct's defaults, but an effect must
// have both total_cnt and frame_info or the conversion throws.
NLOHMANN_DEFINE_TYPE_NON_INTRUSIVE_WITH_DEFAULT(EffectCel, image_name, image_cel, x, y, rotate, scale, opacy,
                                                blend)
NLOHMANN_DEFINE_TYPE_NON_INTRUSIVE_WITH_DEFAULT(EffectFrame, cels, se)
NLOHMANN_DEFINE_TYPE_NON_INTRUSIVE(FrameEffect, total_cnt, frame_info)

namespace {

constexpr const char* kTableFile = "gm_animation/effects.json";
constexpr double FRAME_SPEED = 1.0 / 24;
constexpr int PIC_WIDTH = 192;

// One bad entry costs the whole table: the error is logged, the table stays empty, and every later
// lookup fails as an unknown name.
FrameEffectTable readTable() {
  try {
    return nlohmann::json::parse(Assets::current().paths().read(kTableFile).value_or(""))
        .get<FrameEffectTable>();
  } catch (const nlohmann::json::exception& error) {
    log::error("{}: {}", kTableFile, error.what());
    return {};
  }
}

void addCels(Node& parent, const std::vector<EffectCel>& cels) {
  for (const EffectCel& cel : cels) {
    const Frame sheet = loadImage(cel.image_name);
    if (!sheet) return;
    // A sheet 960 wide has 5 cells a row, so cel 7 is column 2, row 1, cut out at (384, 192). The
    // minimum of 1 keeps a narrow sheet from causing a division by zero below.
    const int perRow = std::max<int>(1, std::lround(sheet.size().width / PIC_WIDTH));
    const int column = cel.image_cel % perRow, row = cel.image_cel / perRow;
    // The table's y points down and the node's up, hence the changed sign.
    parent.add<Image>()
        .setFrame(sheet.part({column * PIC_WIDTH, row * PIC_WIDTH, PIC_WIDTH, PIC_WIDTH}))
        .setBlend(cel.blend == 1 ? Blend::Additive : Blend::Normal)
        .setPosition(cel.x, -cel.y)
        .setRotation(cel.rotate)
        .setScale(cel.scale / 100)
        .setOpacity(cel.opacy);
  }
}

/// Builds all its frames at the start; playing only changes which one is visible.
class FrameEffectNode : public Node {
 public:
  FrameEffectNode(Sound& sound, const FrameEffect& effect) : sound_(sound), effect_(effect) {
    for (const EffectFrame& frame : effect.frame_info) {
      frames_.push_back(&add().hide());
      addCels(*frames_.back(), frame.cels);
    }
    setScale(0.5f);
    setTicking(true);
    // Shows the first frame, and plays its sound, without waiting for a tick.
    showFrame(0);
  }

 private:
  void tick(float dt) override {
    elapsed_ += dt;
    // Counted from the total time, so a slow tick skips frames along with their sounds: 0.1
    // seconds after the start the index is already 2.
    const int index = static_cast<int>(elapsed_ / FRAME_SPEED);
    if (index >= effect_.total_cnt) return remove();
    showFrame(index);
  }

  void showFrame(int index) {
    // total_cnt may exceed the number of frames; the node then stays blank until its time is up.
    Node* frame = index < std::ssize(frames_) ? frames_[index] : nullptr;
    // Several ticks can fall on one frame, and its sound must play once.
    if (frame == shown_) return;
    if (shown_) shown_->hide();
    shown_ = frame;
    if (!frame) return;
    frame->show();
    if (const std::string& se = effect_.frame_info[index].se; !se.empty()) sound_.playSound(se);
  }

  Sound& sound_;
  const FrameEffect& effect_;
  std::vector<Node*> frames_;
  Node* shown_ = nullptr;
  double elapsed_ = 0;
};

}  // namespace

const FrameEffectTable& ALL_EFFECT() {
  // Playing nodes hold references into this table, so it must not be reloaded or changed.
  static const FrameEffectTable table = readTable();
  return table;
}

std::unique_ptr<Node> Create_Effect_Node(AppBase& app, std::string_view name) {
  const auto found = ALL_EFFECT().find(name);
  if (found == ALL_EFFECT().end()) {
    log::error("missing gm effect: {}", name);
    return nullptr;
  }
  return std::make_unique<FrameEffectNode>(app.sound(), found->second);
}

void create_gm_animate_effect(AppBase& app, Node& layer, Vec2 position, std::string_view name) {
  if (auto node = Create_Effect_Node(app, name)) layer.add(std::move(node)).setPosition(position);
}

}  // namespace dw
