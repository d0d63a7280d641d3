#pragma once

#include <string_view>
#include <vector>

namespace dw {

class Session;

/// One step of a tour. Its line and speaker are in the tour's QX_XINSHOU row, under the step's number; its
/// target and actions are names that screens publish in the `GuideRegistry`. A step with neither a line nor
/// a target ends the tour.
struct GuideStep {
  /// The target to spotlight. A tour whose first step finds none does not start.
  std::string_view mask{};
  /// What the player's tap performs, in place of the target, which never receives it.
  std::vector<std::string_view> callback{};
  /// While this does not hold, the step has no target.
  bool (*onlyWhile)(Session&) = nullptr;
  /// Taps are ignored for so many seconds.
  double duration = 0;
  /// What the hand points at inside the spotlight, when it shows: the part that the words are about. Without
  /// it, the hand points at the target's middle.
  std::string_view point{};
};

struct GuideEntry {
  /// Its row of QX_XINSHOU, which says when it plays.
  int idc = 0;
  std::vector<GuideStep> orderlist;
};

/// The one tour that starts without a target.
inline constexpr int kFirstBattleTour = 1;

/// Every tour that can be played. A row of QX_XINSHOU without an entry here never starts.
const std::vector<GuideEntry>& guideScript();

}  // namespace dw
