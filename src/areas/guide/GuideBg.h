#pragma once

#include "shell/ViewBase.h"

namespace dw {

struct GuideLine;

/// The overlay of a tour. While it shows it takes every touch, and a tap anywhere leads on.
class GuideBg : public ViewBase {
 public:
  struct Sighting {
    /// Where the target is now; nothing while it is not shown.
    std::optional<Rect> box;
    /// Nothing moves it or what holds it.
    bool resting = false;
    /// Where the hand points; the middle of `box` without it.
    std::optional<Rect> point{};

    bool operator==(const Sighting&) const = default;
  };
  using Locate = std::function<Sighting()>;

  struct Step {
    const GuideLine* line = nullptr;
    /// Null for a step without a target.
    Locate target{};
    /// Seconds in which taps are ignored.
    double duration = 0;
  };

  /// Shows the line until a tap, then the spotlight until a tap, then hides and calls `done`. The spotlight
  /// waits until its target is shown and has stopped moving, so that a screen that is still opening is not
  /// missed; without a line, a target that does not come ends the tour, and `done` is not called. The step
  /// that was showing is dropped without its own.
  void play(Step step, std::function<void()> done);
  /// Counts the steps played, so that one that waited for the server knows whether another has come since.
  int plays() const { return plays_; }

  /// How long a spotlight waits for its target to come and to settle, after the seconds in which its step
  /// ignores taps.
  static constexpr double kPlacingSeconds = 1.5;

 private:
  void onCreate() override;
  void advance();
  /// Looks for the target each frame; the spotlight shows once it has rested in one place for a few.
  void awaitTarget(Locate target);
  void placeTarget();
  void createTextContent(const GuideLine& line);
  void createGuideMask(const Sighting& seen);

  Node* content_node_ = nullptr;
  /// The spotlight that waits behind the line.
  Locate targetToCome_;
  /// While the spotlight waits for its target.
  Locate placing_;
  Sighting lastSeen_;
  int steadyFrames_ = 0;
  double placingUntil_ = 0;
  double deafUntil_ = 0;
  bool lineShown_ = false;
  int plays_ = 0;
  std::function<void()> done_;
};

/// The scene's overlay, made on first use. It lies above dialogs and below toasts.
GuideBg& createGuideBg(AppBase& app);

}  // namespace dw
