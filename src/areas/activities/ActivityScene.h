#pragma once

#include <functional>
#include <optional>
#include <vector>

#include "kit/dialogs/Dialog.h"
#include "properties/world/Tasks.h"
#include "session/models/ActivityProgress.h"

namespace dw {

class ListView;

/// The timed activities: a menu of those that have not ended, and the levels of the one chosen.
class ActivityScene : public DialogView {
 public:
  /// The list that an activity belongs to, as its claim request names it.
  enum class ListType { Opening1 = 1, Opening2 = 2, Daily = 3 };

  struct Record {
    const ActivityRow* row = nullptr;
    ListType type = ListType::Opening1;
    ActivityWindow window{};
    ActivityProgress progress{};
    int completeLevel = 0;
  };

  /// Whether the level's reward is taken, and whether it can be now.
  bool hasGetReward(const Record& record, const GoalLevel& level) const;
  bool claimable(const Record& record, const GoalLevel& level) const;

 private:
  void onCreate() override;
  void onEnter() override;
  /// `then` runs once the list has come.
  void requestList(std::function<void()> then = {});
  /// Builds the menu anew and shows the entry `select` (counted from 1).
  void BuildList(const std::optional<KaifuServerData>& progress, int select);
  void createActivity(size_t index);
  void focus(size_t index);
  bool hasRedDot(const Record& record) const;
  bool shown(const Record& record, const GoalLevel& level) const;
  void claim(const Record& record, int order);
  void myUpdate();

  ListView* menu_ = nullptr;
  ListView* levels_ = nullptr;
  std::vector<Record> records_;
  std::vector<Node*> entries_;
  /// Counted from 1; 0 before the first.
  int menuIndex_ = 0;
};

}  // namespace dw
