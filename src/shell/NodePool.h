#pragma once

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "platform/layout/Layout.h"

namespace dw {

/// Keeps detached layouts, so that a list reuses its rows instead of loading them again. A reused row still
/// has its old handlers and texts: set them all.
class NodePool {
 public:
  /// The row of that file returned last, or a new one.
  std::unique_ptr<Layout> addItem(const std::string& layoutFile);
  void removeItem(Layout& row);
  void clearItems() { free_.clear(); }

 private:
  std::map<std::string, std::vector<std::unique_ptr<Layout>>> free_;
};

}  // namespace dw
