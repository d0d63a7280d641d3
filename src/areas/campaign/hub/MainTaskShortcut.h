#pragma once

#include "shell/ViewBase.h"

namespace dw {

struct Mission;

/// Shows the next main-line task. A tap claims its reward, or leads to where it can be done.
class MainTaskShortcut : public ViewBase {
 public:
  /// A tap names its gate: while the list is on the way, another tap through it sends nothing.
  void requestMission(std::function<void()> callback = {}, const Lifetime* gate = nullptr);
  void updateMission();
  /// Asks for the tasks again when the server knows of a finished one that is not shown.
  void updateNotices();

 private:
  void onCreate() override;
  /// Null before the first list has come, and after the last task.
  const Mission* task() const;
  int64_t progress(const Mission& task) const;
  bool claimable() const;
  void btnMissionMainCallback();
  void claim();

  bool listed_ = false;
  int64_t lastcheckmain_ = 0;
};

}  // namespace dw
