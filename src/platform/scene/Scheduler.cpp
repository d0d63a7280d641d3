/*
 * Keeps a flat list of nodes to step, in which every listed node knows its own index, so adding
 * and removing need no search. Removal only blanks the entry; advance closes the gaps once its
 * loop is over.
 */
#include "platform/scene/Scheduler.h"

#include "core/Contained.h"
#include "platform/scene/Node.h"

namespace dw {

void Scheduler::add(Node& node) {
  if (node.schedulerSlot_ >= 0) return;
  node.schedulerSlot_ = static_cast<int>(nodes_.size());
  nodes_.push_back(&node);
}

void Scheduler::remove(Node& node) {
  if (node.schedulerSlot_ < 0) return;
  nodes_[static_cast<std::size_t>(node.schedulerSlot_)] = nullptr;
  node.schedulerSlot_ = -1;
}

void Scheduler::advance(float dt) {
  // By index, since an add during a step may reallocate the vector.
  for (std::size_t i = 0, count = nodes_.size(); i < count; ++i) {
    Node* node = nodes_[i];
    if (!node) continue;
    // A node whose step threw stays scheduled: its next frame may go well.
    bool busy = true;
    contained("a node's frame", [&] { busy = node->advance(dt); });
    if (!busy) remove(*node);
  }
  std::erase(nodes_, nullptr);
  // Slots must equal positions again: in [A, null, C], C moves from 2 to 1.
  int slot = 0;
  for (Node* node : nodes_) node->schedulerSlot_ = slot++;
}

}  // namespace dw
