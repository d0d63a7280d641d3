#pragma once

#include <chrono>
#include <cmath>
#include <cstdint>

namespace dw {

/// The wall clock, in true epoch seconds. Always passed in, so that tests own time.
class Clock {
 public:
  virtual ~Clock() = default;
  virtual double now() const = 0;
  int64_t seconds() const { return static_cast<int64_t>(std::floor(now())); }
};

class SystemClock final : public Clock {
 public:
  double now() const override {
    return std::chrono::duration<double>(std::chrono::system_clock::now().time_since_epoch()).count();
  }
};

class ManualClock final : public Clock {
 public:
  /// 2027-01-04 10:00:00 on the server's calendar, a Monday.
  static constexpr double kDefaultStart = 1799028000;

  explicit ManualClock(double start = kDefaultStart) : now_(start) {}
  double now() const override { return now_; }
  void set(double time) { now_ = time; }
  void advance(double seconds) { now_ += seconds; }

 private:
  double now_;
};

}  // namespace dw
