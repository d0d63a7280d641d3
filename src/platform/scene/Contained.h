#pragma once

#include <exception>

#include "core/Log.h"

namespace dw {

/// Runs one node's part of a frame. A throw is logged as an error and goes no further, so that one faulty
/// handler costs its own node and not every later one, the scene changes or the freeing of removed nodes.
/// Whether the step ran to its end.
template <class Step>
bool contained(const char* what, const Step& step) {
  try {
    step();
    return true;
  } catch (const std::exception& failure) {
    log::error("{} failed: {}", what, failure.what());
    return false;
  }
}

}  // namespace dw
