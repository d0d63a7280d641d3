#pragma once

#include <exception>

#include "core/Log.h"

namespace dw {

/// Runs one node's part of a frame. A throw is logged as an error and goes no further, so that one faulty
/// handler costs its own node and not every later one, the scene change or the freeing of removed nodes.
template <class Step>
void contained(const char* what, const Step& step) {
  try {
    step();
  } catch (const std::exception& failure) {
    log::error("{} failed: {}", what, failure.what());
  }
}

}  // namespace dw
