#pragma once

#include <deque>
#include <memory>
#include <string>
#include <vector>

#include "shell/ViewBase.h"

namespace dw {

/// Where the marquee is. It lasts the whole run, logouts included, so that each new main screen carries on
/// where the last one stopped, and no screen starts the tips a second time.
struct MarqueeRun {
  /// The server's lines that have yet to run, and how far the first one has come.
  std::deque<std::string> lines;
  float travelled = 0;

  struct Tip {
    size_t row = 0;
    /// Its left end in the band.
    float x = 0;
    bool handedOver = false;
  };
  /// The running tips, oldest first; they wait while a broadcast runs.
  std::vector<Tip> tips;
  /// The one view that runs it: a new main screen takes over while the old one is still up.
  const void* runner = nullptr;
};

/// Runs random tips from right to left, and the server's broadcasts in their place while there are any.
class Marquee : public ViewBase {
 public:
  /// The run is shared with the bands to come, and kept by each while it lives.
  Marquee(Size size, std::shared_ptr<MarqueeRun> run) : keep_(std::move(run)), run_(*keep_) { setSize(size); }

 private:
  void onCreate() override;
  void tick(float dt) override;
  void ShowGachaMessage(const std::vector<std::string>& lines);
  /// Clears the band for the first line of the queue, or else for the tips.
  void createGachaMessage();
  void createRunningTips();
  /// Puts up the labels of the tips that are running.
  void showTips();
  void moveTips(float dt);
  bool runs() const { return run_.runner == this; }

  std::shared_ptr<MarqueeRun> keep_;
  MarqueeRun& run_;
  NodeRef<> line_;
  std::vector<Text*> tipLabels_;
};

}  // namespace dw
