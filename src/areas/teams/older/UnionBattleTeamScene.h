#pragma once

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "areas/teams/LineUpGrid.h"
#include "session/rules/LineUpEditor.h"
#include "shell/ViewBase.h"

namespace dw {

struct Touch;

/// The union's battle line-up, saved line-up 1000: heroes only, and one team skill of four slots in place of
/// the engines. Its edits stay in the view, which sends nothing; only the line-up's name is kept, on the
/// device. No screen opens it yet.
class UnionBattleTeamScene : public ViewBase {
 public:
  static constexpr int kLineUp = 1000;
  static constexpr size_t kSkillSlots = 4;

  /// Runs when "Button_Return" is pressed and after every hero's detail closes; it must remove the view.
  void setCallback(std::function<void()> callback) { callback_ = std::move(callback); }

 private:
  void onCreate() override;
  void onEnter() override;

  void createHeroBtns();
  void resetHeroBtns();
  void dragCell(int slot, const Touch& touch);

  void checkTeamSkill();
  void createTeamSkillBtn();

  void btnChangeHeroCallback();
  void btnRemoveCallback();
  void btnRemoveallCallback();
  void btnHeroDetailCallback();
  void InputPopup(bool teamName);
  void loadTeamName();

  std::optional<LineUpEditor> editor_;
  ComposeSkillSet teamSkill_;
  int curSelect_ = 1;
  std::string confirmedName_;
  std::string skillName_;
  std::function<void()> callback_;
  MemberDrag drag_;
  Node* panel_ = nullptr;
  Node* marker_ = nullptr;
  Image* dragImage_ = nullptr;
};

}  // namespace dw
