#pragma once

#include <exception>

#include "core/Log.h"

namespace dw {

/// Runs one step that others follow: a node's part of a frame, or one of a lifetime's endings. A throw of any
/// kind is logged as an error and goes no further, so that one faulty handler costs only itself and not every
/// later one, the scene change or the freeing of removed nodes. Returns whether the step went through.
template <class Step>
bool contained(const char* what, const Step& step) {
  try {
    step();
    return true;
  } catch (const std::exception& failure) {
    log::error("{} failed: {}", what, failure.what());
  } catch (...) {
    log::error("{} failed with an exception of unknown type", what);
  }
  return false;
}

}  // namespace dw
