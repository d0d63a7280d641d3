#include "shell/LoadScene.h"

#include "platform/Ui.h"
#include "platform/scene/Director.h"

namespace dw {
namespace {

constexpr const char* kName = "Loading";

Node& createLoading(Node& scene) {
  Panel& layer = scene.add<Panel>(scene.size(), Color{0, 0, 0, 200});
  layer.setName(kName).setZOrder(99).setTouchEnabled(true).hide();
  layer.add<Sprite>("l1.png").center().run(act::repeatForever(act::rotateBy(2, 360)));
  return layer;
}

}  // namespace

std::function<void()> asyncProcess() {
  Node& scene = director().nextScene();
  Node* existing = scene.directChild(kName);
  Node& layer = existing ? *existing : createLoading(scene);
  // The timer of a wait that has ended would flash the layer in the middle of this one.
  if (!layer.visible()) layer.stopAllActions();
  layer.show().setOpacity(0).run(act::sequence(act::delay(.5), act::fadeIn(0)));
  return layer.guard([&layer] { layer.hide(); });
}

}  // namespace dw
