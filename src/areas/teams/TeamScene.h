#pragma once

#include <optional>
#include <vector>

#include "session/rules/HeroLevels.h"
#include "session/rules/LineUpEditor.h"
#include "shell/ViewBase.h"

namespace dw {

class ListView;
class TeamListItem;

/// The line-up in use, as the main screen lists it: members, free slots, and the next slot to be earned.
/// Whatever lasts beyond a tap names its member, since a rebuild may give the row to another.
class TeamScene : public ViewBase {
 public:
  explicit TeamScene(Size area) : area_(area) {}

  /// Reads the line-up again and rewrites every row.
  void updateTeamInfo();

 private:
  void onCreate() override;
  void publishToGuide();

  /// Rewrites the rows from the members last read.
  void showRows();
  void checkUnlockTeam();
  TeamListItem& addRow();
  /// Rows count from 1. Both give null when there is no such row.
  TeamListItem* row(size_t number) const;
  TeamListItem* rowOf(const TeamMember& member) const;

  void startHold(const TeamMember& member);
  void stopHold();
  /// A hold repeats the tap that began it.
  void levelup(const TeamMember& member, bool repeat = false);
  void starup(const TeamMember& member);

  void btnGoCallback(const TeamMember& member);
  void LeaderbtnGoCallback();
  void ShowButtonGroup(const TeamMember& member);
  /// Without a member to replace, the pick joins after the last one.
  void btnChangeHeroCallback(const std::optional<TeamMember>& replaced = {});
  void postEdit();

  Size area_;
  ListView* listview_ = nullptr;
  std::vector<TeamListItem*> rows_;
  std::optional<LineUpEditor> editor_;
  std::optional<HeroLeveler> leveler_;
  NodeRef<> buttonGroup_;
};

}  // namespace dw
