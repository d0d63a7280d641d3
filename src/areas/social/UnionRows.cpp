/*
 * Wraps rows for the union lists and centres head icons in them.
 */
#include "areas/social/UnionRows.h"

namespace dw {
namespace {

constexpr float kRowGap = 7;

}  // namespace

std::unique_ptr<Node> spacedRow(std::unique_ptr<Node> row, std::string name) {
  // Read first, because the move into the holder below leaves `row` null.
  const Size size = row->size();
  auto holder = std::make_unique<Node>();
  holder->setName(std::move(name)).setSize(size.width, size.height + kRowGap).add(std::move(row));
  return holder;
}

void addHead(AppBase& app, Node& row, const HeadInfo& head, std::function<void()> onClick) {
  Node& slot = row.child("Node_Head");
  // Half the slot's size is its middle.
  slot.add(getHeadIcon(app, head, std::move(onClick)))
      .setPosition(slot.size().width / 2, slot.size().height / 2);
}

}  // namespace dw
