/*
 * Keeps detached rows per layout file and hands out the one returned last before it loads another.
 */
#include "shell/NodePool.h"

namespace dw {

std::unique_ptr<Layout> NodePool::addItem(const std::string& layoutFile) {
  auto& rows = free_[layoutFile];
  if (rows.empty()) return std::make_unique<Layout>(layoutFile);
  auto row = std::move(rows.back());
  rows.pop_back();
  return row;
}

void NodePool::removeItem(Layout& row) {
  // A row without a parent is left alone, so returning it twice stores it once.
  if (row.parent()) free_[row.file()].emplace_back(static_cast<Layout*>(row.detach().release()));
}

}  // namespace dw
