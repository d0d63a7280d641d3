#pragma once

#include <fmt/ranges.h>

#include <algorithm>
#include <stdexcept>

#include "core/Log.h"

namespace dw {

/// A step that a player could not have taken, or an expectation that failed.
struct DriveError : std::runtime_error {
  using std::runtime_error::runtime_error;
};

/// Runs `steps` with the console silenced, and turns the errors that they log into a `DriveError`.
template <class Steps>
void failOnLoggedError(Steps steps) {
  const log::Capture console;
  std::vector<std::string> faults;
  try {
    steps();
  } catch (const std::exception& error) {
    faults.emplace_back(error.what());
  }
  faults.insert(faults.begin(), console.errors().begin(), console.errors().end());
  faults.erase(std::unique(faults.begin(), faults.end()), faults.end());
  if (!faults.empty()) throw DriveError(fmt::format("{}", fmt::join(faults, "\n  ")));
}

}  // namespace dw
