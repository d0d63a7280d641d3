/*
 * Starts, places and chains the keyframe effects of a battle. create_animate_effect only queues;
 * update first retires finished effects and queues their successors, then starts the queued ones
 * whose startTime has come. A successor can therefore begin in the same update that ended its
 * predecessor. Entries are kept as bare pointers and actors as node references that may have gone
 * empty, which is checked before use.
 */
#include "areas/battle/effects/KeyframeEffects.h"

#include <cmath>
#include <numbers>

#include "platform/actions/Actions.h"
#include "shell/AppBase.h"
#include "shell/Sound.h"
#include "shell/ViewBase.h"

namespace dw {
namespace {

constexpr int kEnemySide = 2;
constexpr Vec2 kPlayerSidePoint = {128, 88};
constexpr Vec2 kPointOnModel = {32, 32};
constexpr float kFlightLength = 1000;

Vec2 targetPoint(const KeyframeEntry& entry, int side) {
  Vec2 point = kPlayerSidePoint + entry.offset_p;
  // Mirrors the point after the offset is added, so the offset is mirrored too: with an offset of
  // 250 the point lies 378 from the left edge, or 378 from the right for the enemy.
  if (side == kEnemySide) point.x = screenSize().width - point.x;
  return point;
}

// A To move ends at the target. Any other uses the target for its direction alone and flies
// kFlightLength along it, past the target if that is nearer.
void launch(Node& node, const KeyframeEntry::Move& move, Vec2 from, Vec2 to) {
  // From the target point itself this is 0: straight to the right.
  const float heading = std::atan2(to.y - from.y, to.x - from.x);
  node.setPosition(from).setRotation(-heading * 180 / std::numbers::pi_v<float>);
  node.run(move.name == KeyframeEntry::Move::Kind::To
               ? act::moveTo(move.time, to)
               : act::moveBy(move.time, Vec2{std::cos(heading), std::sin(heading)} * kFlightLength));
}

}  // namespace

void KeyframeEffects::create_animate_effect(EffectActor effect_to, EffectActor effect_from,
                                            const KeyframeEntry& common_info) {
  keyframe_create_list_.push_back({std::move(effect_to), std::move(effect_from), &common_info});
}

void KeyframeEffects::update(double tick) {
  // Walks backwards, so that erasing an entry does not shift those still to be visited.
  for (auto i = std::ssize(keyframe_node_map_); i-- > 0;) {
    const LiveEffect& live = keyframe_node_map_[i];
    if (live.node && !live.node->finished()) continue;
    // An effect whose node vanished by other means has no successor. This call adds to the waiting
    // list, not to the list that live points into, so the reference stays valid.
    if (live.node) start_next(live.info);
    live.node.remove();
    keyframe_node_map_.erase(keyframe_node_map_.begin() + i);
  }
  // From the end, so that what a detonation queues on the way waits for the next frame.
  for (auto i = std::ssize(keyframe_create_list_); i-- > 0;) {
    if (keyframe_create_list_[i].common_info->startTime > tick) continue;
    // Taken out of the list before the node is made, because a detonation in createKeyframeNode
    // may append to that same list and move its elements.
    const EffectInfo info = std::move(keyframe_create_list_[i]);
    keyframe_create_list_.erase(keyframe_create_list_.begin() + i);
    if (KeyframeEffect* node = createKeyframeNode(info)) keyframe_node_map_.push_back({info, node});
  }
}

void KeyframeEffects::clear() {
  for (const LiveEffect& live : keyframe_node_map_) live.node.remove();
  keyframe_node_map_.clear();
  keyframe_create_list_.clear();
}

KeyframeEffect* KeyframeEffects::createKeyframeNode(const EffectInfo& info) {
  const KeyframeEntry& entry = *info.common_info;
  // Comes before the checks below, so the standing one goes off even when the newcomer cannot be
  // placed.
  if (entry.key == "KEYFRAME_SKILL1002") detonateStanding(info);
  Node* parent = (entry.add_to_scene ? layer_ : info.effect_to.node).get();
  // An effect on a model needs the target's node, and a moving one also the node it sets out from.
  if (entry.name.empty() || !parent || (entry.move_effect && !info.effect_from.node)) return nullptr;

  if (!entry.se.empty()) app_.sound().playSound(entry.se);
  auto& node = parent->add<KeyframeEffect>("keyframe/" + std::string(entry.name));
  const Vec2 target = targetPoint(entry, info.effect_to.side);
  if (!entry.add_to_scene) {
    // Relative to the model, so nothing is mirrored here.
    node.setPosition(kPointOnModel + entry.offset_p);
  } else if (entry.move_effect) {
    launch(node, *entry.move_effect, info.effect_from.node->position() + entry.offset_p, target);
  } else {
    node.setPosition(target);
  }
  return &node;
}

void KeyframeEffects::start_next(const EffectInfo& info) {
  if (const KeyframeEntry* next = findKeyframeEffect(info.common_info->next_effect)) {
    create_animate_effect(info.effect_to, info.effect_from, *next);
  }
}

// There is room for one singularity: a new one sets off any that still stands.
void KeyframeEffects::detonateStanding(const EffectInfo& newcomer) {
  for (auto i = std::ssize(keyframe_node_map_); i-- > 0;) {
    if (keyframe_node_map_[i].info.common_info->key != "KEYFRAME_STATE2302_STAND") continue;
    // Uses the newcomer's actors, so the explosion appears on the side the newcomer is aimed at.
    create_animate_effect(newcomer.effect_to, newcomer.effect_from,
                          *findKeyframeEffect("KEYFRAME_STATE2302_BOOM"));
    // Removed here and not left to finish, since update would then queue the explosion a second
    // time as its successor.
    keyframe_node_map_[i].node.remove();
    keyframe_node_map_.erase(keyframe_node_map_.begin() + i);
  }
}

}  // namespace dw
