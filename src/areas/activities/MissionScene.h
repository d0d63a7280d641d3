#pragma once

#include <map>
#include <optional>
#include <string>

#include "kit/dialogs/Dialog.h"
#include "session/models/ActivityProgress.h"

namespace dw {

struct AchievementRow;
struct ItemCount;
class ListView;

/// The missions: the main line and the side lines, the daily tasks, and the achievements.
class MissionScene : public DialogView {
 public:
  enum class Tab { Mission, Daily, Achieve };

 private:
  void onCreate() override;
  void onEnter() override;
  void choose(Tab tab);
  /// Draws the tab, or asks for its list.
  void showTab(Tab tab);
  void markTabs(Tab tab);
  void BuildMission();
  void BuildDaily();
  void createContent();
  Node& addRow();
  void showRewards(Node& row, std::span<const ItemCount> rewards, size_t most = 5);
  /// No bar divides by a target of 0.
  void showProgress(Node& row, int64_t reached, int64_t target);
  void goTo(Node& row, int skip);
  void showGoToLabel(Node& row);
  void showClaimed(Node& row);
  void claimTask(int type, int64_t order, const std::string& heroid);
  void claimAchievement(const std::string& id);
  void onAchievements(const pb::ResponseCommand& reply);

  ListView* list_ = nullptr;
  std::optional<Tab> tab_;
  /// What the achievement lists of this window have said, by achievement id.
  std::map<std::string, UserAchieve> achieved_;
};

}  // namespace dw
