#pragma once

#include <cstdint>

namespace dw {
class Node;
}

namespace dw::route {

/// `callBigBrother`: the friends who can be asked for help. The list goes into `parent` and ends with it.
struct CallForHelp {
  static constexpr int kMineMail = 5;
  static constexpr int kEventMail = 9;

  Node* parent = nullptr;
  /// The mine, or the event's order.
  int64_t relatedId = 0;
  int mailType = kMineMail;
};

}  // namespace dw::route
