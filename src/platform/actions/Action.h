#pragma once

#include <functional>

namespace dw {

class Node;

/// A change of a node over time, made by the factories of `dw::act`. It is a value: running a copy starts
/// afresh, so one action can serve many nodes.
struct Action {
  struct Step {
    Node& node;
    double time;          ///< Since the action began; an ease may take it outside the duration.
    bool last;            ///< The action must now reach its end.
    const bool& stopped;  ///< Turns true when a callback stops the action that is running.
  };

  double duration = 0;
  std::function<void(const Step&)> seek;
};

}  // namespace dw
