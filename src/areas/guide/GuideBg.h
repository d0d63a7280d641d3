#pragma once

#include "shell/ViewBase.h"

namespace dw {

struct GuideLine;

/// The overlay of a tour. While it shows it takes every touch, and a tap anywhere leads on.
class GuideBg : public ViewBase {
 public:
  /// At least one of line and spot.
  struct Step {
    const GuideLine* line = nullptr;
    std::optional<Rect> spot;
    /// Seconds in which taps are ignored.
    double duration = 0;
  };

  /// Shows the line until a tap, then the spotlight until a tap, then hides and calls `done`. The step that
  /// was showing is dropped without its own.
  void play(Step step, std::function<void()> done);

 private:
  void onCreate() override;
  void advance();
  void createTextContent(const GuideLine& line);
  void createGuideMask(const Rect& spot);

  Node* content_node_ = nullptr;
  /// The spotlight that waits behind the line.
  std::optional<Rect> spotToCome_;
  double deafUntil_ = 0;
  std::function<void()> done_;
};

/// The scene's overlay, made on first use. It lies above dialogs and below toasts.
GuideBg& createGuideBg(AppBase& app);

}  // namespace dw
