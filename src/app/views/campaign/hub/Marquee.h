#pragma once

#include <deque>
#include <string>
#include <vector>

#include "packages/mvc/ViewBase.h"

namespace dw {

/// The server's lines that have yet to run. It outlives a logout, so the next main screen carries on.
struct BroadcastQueue {
  std::deque<std::string> lines;
  /// How far the first one has come.
  float travelled = 0;
};

/// Runs random tips from right to left, and the server's broadcasts in their place while there are any.
class Marquee : public ViewBase {
 public:
  Marquee(Size size, BroadcastQueue& queue) : queue_(queue) { setSize(size); }

 private:
  void onCreate() override;
  void tick(float dt) override;
  void ShowGachaMessage(const std::vector<std::string>& lines);
  /// Clears the band for the first line of the queue, or else for the tips.
  void createGachaMessage();
  void createRunningTips(float x);

  BroadcastQueue& queue_;
  NodeRef<> line_;
};

}  // namespace dw
