#pragma once

#include <array>
#include <optional>
#include <string>
#include <vector>

#include "areas/teams/LineUpGrid.h"
#include "session/rules/LineUpEditor.h"
#include "shell/HubPage.h"
#include "shell/ViewBase.h"

namespace dw {

class EngineDialog;
struct Touch;

/// The hub's Team page: the line-up in use on a grid, its three engines, and the five saved line-ups to
/// switch between. Every edit but remove-all is sent at once; a switch waits for its reply, and edits
/// wait with it, so that none is sent for the line-up being left.
class BattleTeamScene : public ViewBase, public HubPage {
 public:
  static constexpr int kTeams = 5;

  explicit BattleTeamScene(Size page) : page_(page) {}

  void enterPage() override { enter(); }
  /// Sends the line-up, unless a switch is on its way with it.
  void leavePage() override;

  /// Reads the line-up in use again and shows it.
  void enter();

  /// For the engine dialog, which edits the sets in place and posts through the page.
  LineUpEditor& editor() { return *editor_; }
  /// Not while a switch of line-up is on its way.
  bool editable() const;
  void postTeamInfo();
  /// Shows the engine cells anew, and gives an empty cell's set neither skills nor name.
  void setEngine(bool nopost = false);

 private:
  void onCreate() override;
  void publishToGuide();

  void createHeroBtns();
  void resetHeroBtns();
  void addCell(int slot);
  void addLockedCell(int slot);
  void btnCallBack(int slot, bool filled);
  void dragCell(int slot, const Touch& touch);

  void btnChangeHeroCallback();
  void btnRemoveCallback();
  void btnRemoveallCallback();
  void btnHeroDetailCallback();
  void btnTeamDetailCallback();
  void RemoveChangeHero();

  void selectTeam(int number);
  void createDropDownList();
  /// Without a value it toggles.
  void resetDownList(std::optional<bool> visible = {});
  void setDownList(const std::string& name);
  void showCurrentName();
  void InputPopup();

  void createTeamEngine();
  void EngineCallback(int cell);

  Size page_;
  std::optional<LineUpEditor> editor_;
  int curSelect_ = 1;

  std::array<std::string, kTeams> names_;
  std::string currentName_;
  MemberDrag drag_;

  Node* panel_ = nullptr;
  Node* frame_ = nullptr;
  Image* dragImage_ = nullptr;
  std::vector<Node*> cells_;
  NodeRef<EngineDialog> engineDialog_;
};

}  // namespace dw
