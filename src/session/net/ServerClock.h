#pragma once

#include <cstdint>

#include "core/Clock.h"

namespace dw {

/// The device clock moved by the offset of the last reply: true epoch seconds as the server counts them.
class ServerClock final : public Clock {
 public:
  explicit ServerClock(const Clock& device) : device_(device) {}

  double now() const override { return device_.now() + static_cast<double>(diff_time_); }
  int64_t diff_time() const { return diff_time_; }

  /// A time that no calendar can show is ignored, so arithmetic on the server's time never overflows.
  void sync(int64_t serverTime) {
    constexpr int64_t kYear10000 = 253402300800;
    if (serverTime > 0 && serverTime < kYear10000) diff_time_ = serverTime - device_.seconds();
  }

 private:
  const Clock& device_;
  int64_t diff_time_ = 0;
};

}  // namespace dw
