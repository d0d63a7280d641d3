/*
 * Builds a node tree from a layout file and plays the file's timelines on it. The constructor
 * settles the size, then hands the parsed root to the builder. The parsed file stays with
 * LayoutFiles, and playTimeline looks it up again by name. A timeline becomes one pose function
 * for each valid tween, which an action drives from 0 to 1. `poses_` holds these functions while
 * it plays, so that stopTimeline can put the nodes back part-way.
 */
#include "platform/layout/Layout.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "core/Log.h"
#include "platform/actions/Actions.h"
#include "platform/layout/Attributes.h"
#include "platform/layout/LayoutBuilder.h"
#include "platform/scene/Director.h"

namespace dw {
namespace {

constexpr int kTimelineTag = -1;

// Shares are taken of the screen and offsets added: on a 1000 by 600 screen, a share of .5 and an
// offset of -20 in both directions give 480 by 280.
Size sizeInFile(const LayoutElement* root) {
  const Size screen{director().designSize().width, director().visibleSize().height};
  const std::string* text = root ? root->find("size") : nullptr;
  if (!text) return screen;
  try {
    const auto [share, offset] = AttributeValue(*text).lengths();
    return {share.x * screen.width + offset.x, share.y * screen.height + offset.y};
  } catch (const AttributeValue::Bad& bad) {
    root->fail(fmt::format("size=\"{}\" {}", *text, bad.what()));
    return screen;
  }
}

/// Poses a node between the tween's values, at 0, and those it has now, at 1.
std::function<void(float)> poseOf(const LayoutElement& tween, Node& node) {
  const auto read = [&](const char* name, auto as) {
    const std::string* text = tween.find(name);
    return text ? std::optional(std::invoke(as, AttributeValue(*text))) : std::nullopt;
  };
  // Values the tween leaves out stay untouched. For a node resting at (50, 20) with a fromOffset
  // of (0, 100), t = 0 gives (50, 120) and t = 1 gives (50, 20). The lambda outlives this call, so
  // it holds copies and a NodeRef.
  return [ref = NodeRef(node), offset = read("fromOffset", &AttributeValue::pair), position = node.position(),
          fromScale = read("fromScale", &AttributeValue::pair), scale = Vec2{node.scaleX(), node.scaleY()},
          fromOpacity = read("fromOpacity", &AttributeValue::number), opacity = node.opacity(),
          fromRotation = read("fromRotation", &AttributeValue::number), rotation = node.rotation()](float t) {
    if (!ref) return;
    if (offset) ref->setPosition(position + *offset * (1 - t));
    if (fromScale) ref->setScale(std::lerp(fromScale->x, scale.x, t), std::lerp(fromScale->y, scale.y, t));
    if (fromOpacity) ref->setOpacity(static_cast<int>(std::lround(std::lerp(*fromOpacity, opacity, t))));
    if (fromRotation) ref->setRotation(std::lerp(*fromRotation, rotation, t));
  };
}

Action motionOf(const LayoutElement& tween, std::function<void(float)> pose) {
  const auto seconds = [&](const char* name, float usual) {
    return tween.find(name) ? AttributeValue(*tween.find(name)).number() : usual;
  };
  Action motion = act::tween(seconds("time", .3f), std::move(pose));
  if (const std::string* ease = tween.find("ease")) {
    // In the order of the names given to choice below, whose index picks the function.
    constexpr Action (*kEases[])(Action) = {act::easeIn, act::easeOut, act::easeInOut, act::backIn,
                                            act::backOut};
    motion =
        kEases[AttributeValue(*ease).choice({"easeIn", "easeOut", "easeInOut", "backIn", "backOut"})](motion);
  }
  return act::sequence(act::delay(seconds("delay", 0)), motion);
}

}  // namespace

Layout::Layout(std::string_view file, std::optional<Size> size) : file_(file) {
  const LayoutElement* root = LayoutFiles::current().layout(file);
  setSize(size ? *size : sizeInFile(root));
  if (root) {
    buildElement(*this, *root);
  } else {
    log::error("missing layout \"{}\"", file);
  }
}

// An unknown timeline name still ends the one that is playing, and `done` is not called.
void Layout::playTimeline(std::string_view name, std::function<void()> done) {
  // Comes first because poseOf takes the nodes' present values as their resting ones; half-way
  // values would otherwise become the end of the new timeline.
  stopTimeline();
  const LayoutElement* root = LayoutFiles::current().layout(file_);
  if (!root) return;
  const auto timeline = std::ranges::find_if(root->children, [&](const LayoutElement& element) {
    return element.tag == "Timeline" && element.value("name") == name;
  });
  if (timeline == root->children.end()) return root->fail(fmt::format("has no timeline \"{}\"", name));

  std::vector<Action> motions;
  for (const LayoutElement& tween : timeline->children) {
    try {
      Node* node = find(tween.value("node"));
      if (!node) throw AttributeValue::Bad("names no node");
      const auto pose = poseOf(tween, *node);
      motions.push_back(motionOf(tween, pose));
      // Reached only when motionOf has not thrown, so a tween with a bad value leaves neither
      // motion nor pose and the others still play.
      poses_.push_back(pose);
    } catch (const AttributeValue::Bad& bad) {
      tween.fail(fmt::format("a value {}", bad.what()));
    }
  }
  // After the loop, so that two tweens of one node both read its resting values. A node whose
  // tween has a delay also waits in its starting pose.
  for (const auto& pose : poses_) pose(0);
  // `poses_` is emptied before `done` runs, so a `done` that starts another timeline finds nothing
  // to put back.
  run(act::sequence(act::spawn(std::move(motions)), act::call([this] { poses_.clear(); }),
                    act::call(std::move(done))),
      kTimelineTag);
}

void Layout::stopTimeline() {
  stopActions(kTimelineTag);
  for (const auto& pose : std::exchange(poses_, {})) pose(1);
}

void Layout::registerBehaviour(std::string name, std::function<void(Node&)> apply) {
  LayoutRegistry::current().behaviours[std::move(name)] = std::move(apply);
}

// The tag of a built-in element keeps its own class, because makeNode looks among those first.
void Layout::registerElement(std::string tag, std::function<std::unique_ptr<Node>()> make) {
  LayoutRegistry::current().elements[std::move(tag)] = std::move(make);
}

// Also true for a file that does not parse.
bool Layout::exists(std::string_view file) {
  return LayoutFiles::current().layout(file) != nullptr;
}

std::vector<std::string> Layout::all() {
  return LayoutFiles::current().names();
}

}  // namespace dw
