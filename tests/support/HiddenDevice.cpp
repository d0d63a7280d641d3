#include <gtest/gtest.h>

#include "platform/render/Device.h"

namespace {

/// Ends the shared hidden device once every test has run, so that no thread of its driver or of its picture
/// workers is still running when the leak check stops the program's threads at exit.
class CloseHiddenDevice : public testing::Environment {
  void TearDown() override { dw::Device::closeOffscreen(); }
};

[[maybe_unused]] testing::Environment* const registered =
    testing::AddGlobalTestEnvironment(new CloseHiddenDevice);

}  // namespace
