/*
 * Finds the nodes under a point and carries one press through them. down fills parties_ with the
 * hit nodes and their watching ancestors, move and up report to them, and up or cancel empties the
 * list. A watcher can claim the touch in dispatch and is then the only party left. Handlers may
 * change the list or destroy nodes, so loops use an index or a list that was taken out, and
 * references are tested before use.
 */
#include "platform/scene/TouchRouter.h"

#include <algorithm>
#include <utility>

#include "core/Contained.h"

namespace dw {

// Returns whether the touch was swallowed.
bool TouchRouter::collect(Node& node, Vec2 point, std::vector<Node*>& hits) {
  if (!node.visible_) return false;
  node.arrange();
  const Vec2 local = node.transform().inverse()(point);
  const bool inside = Rect{{}, node.size_}.contains(local);
  // Without clipping, a child that sticks out of its parent's box can still be hit.
  if (node.clipping_ && !inside) return false;

  node.sortChildren();
  // Goes from front to back: children with a z of zero or more, then the node itself, then, with
  // the same iterator, those with a negative z. The first node that swallows ends the whole walk.
  auto child = node.children_.rbegin();
  for (; child != node.children_.rend() && (*child)->z_ >= 0; ++child) {
    if (collect(**child, local, hits)) return true;
  }
  if (node.touchEnabled_ && inside) {
    hits.push_back(&node);
    if (node.swallows_) return true;
  }
  for (; child != node.children_.rend(); ++child) {
    if (collect(**child, local, hits)) return true;
  }
  return false;
}

std::vector<Node*> TouchRouter::hitTest(Node& root, Vec2 point) {
  std::vector<Node*> hits;
  collect(root, point, hits);
  return hits;
}

void TouchRouter::wheel(Node& root, Vec2 point, Vec2 notches) {
  for (Node* hit : hitTest(root, point)) {
    for (Node* node = hit; node; node = node->parent_) {
      if (node->enabled_ && node->handleWheel(notches)) return;
    }
  }
}

void TouchRouter::down(Node& root, Vec2 point) {
  cancel();
  touch_ = {Touch::Began, point, point, point};
  const auto hits = hitTest(root, point);
  for (Node* hit : hits) {
    for (Node* node = hit; node; node = node->parent_) {
      const bool known = std::ranges::any_of(parties_, [&](const Party& p) { return p.node.get() == node; });
      if (known || !node->enabled_ || (node != hit && !node->watchesTouches_)) continue;
      // A watching parent may be met first as its child's ancestor; looking it up in hits still
      // marks it as touched itself.
      parties_.push_back({node, std::ranges::count(hits, node) > 0});
    }
  }
  dispatch(Touch::Began);
}

void TouchRouter::move(Vec2 point) {
  if (point == touch_.position) return;
  touch_.previous = std::exchange(touch_.position, point);
  dispatch(Touch::Moved);
}

void TouchRouter::dispatch(Touch::Phase phase) {
  touch_.phase = phase;
  for (std::size_t i = 0; i < parties_.size(); ++i) {
    Node* node = parties_[i].node.get();
    bool intercepts = false;
    contained("a touch handler",
              [&] { intercepts = node && node->watchesTouches_ && node->interceptTouch(touch_); });
    if (intercepts) {
      // Claims are settled before delivery. On Began the dropped parties have not begun and hear
      // nothing; later they get Cancelled.
      keepOnly(i);
      break;
    }
  }
  // By index: a handler may cancel the touch.
  for (std::size_t i = 0; i < parties_.size(); ++i) {
    // Set before delivery, so that a handler that cancels during Began still hears Cancelled.
    parties_[i].begun = true;
    // The reference is copied because a cancel inside the handler destroys the party it came from.
    deliver(NodeRef(parties_[i].node), touch_, phase);
  }
}

void TouchRouter::keepOnly(std::size_t index) {
  auto others = std::exchange(parties_, {parties_[index]});
  // With hit cleared, up reports Ended wherever the touch is let go, and no click follows.
  parties_.front().hit = false;
  others.erase(others.begin() + static_cast<std::ptrdiff_t>(index));
  for (const Party& party : others) {
    if (party.begun) deliver(party.node, touch_, Touch::Cancelled);
  }
}

void TouchRouter::up(Vec2 point) {
  move(point);
  // Taken out first, so a handler that cancels or starts another press cannot disturb this loop.
  for (const Party& party : std::exchange(parties_, {})) {
    const auto& node = party.node;
    if (!node) continue;
    const bool inside = Rect{{}, node->size_}.contains(node->toLocal(point));
    deliver(node, touch_, inside || !party.hit ? Touch::Ended : Touch::Cancelled);
    // Handling Ended may have destroyed, hidden or disabled the node, so its state is read again
    // before the click.
    if (party.hit && inside && node && node->shown() && node->touchEnabled_) {
      contained("a click handler", [&] { node->click(); });
    }
  }
}

void TouchRouter::cancel() {
  for (const Party& party : std::exchange(parties_, {})) {
    if (party.begun) deliver(party.node, touch_, Touch::Cancelled);
  }
}

void TouchRouter::deliver(const NodeRef<>& node, Touch touch, Touch::Phase phase) {
  touch.phase = phase;
  // Each apart: a throwing watcher must not keep the node from hearing that the touch ended.
  if (node && node->watchesTouches_ && touch.finished())
    contained("a touch handler", [&] { node->interceptTouch(touch); });
  if (node) contained("a touch handler", [&] { node->handleTouch(touch); });
  if (node) contained("a touch handler", [&] { node->touch_(touch); });
}

}  // namespace dw
