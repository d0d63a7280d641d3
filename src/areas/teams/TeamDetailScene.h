#pragma once

#include <vector>

#include "kit/dialogs/Dialog.h"
#include "properties/LineUpText.h"
#include "session/models/MyHero.h"

namespace dw {

class CombatTeam;
class ListView;

/// A figure as the sheet writes it: the label of its key, its value in the key's format, and its colour.
struct SheetFigure {
  std::string label;
  std::string value;
  Color colour;
};
/// For "totalHp", or an attribute's key. Armour and magic resistance add their effect, v / (v + 500); damage
/// reduction shows at most 85.
SheetFigure sheetFigure(std::string_view key, double value);

/// What a whole line-up amounts to in battle: its core figures, its base attributes, the skills in its
/// engines, and the skills that a battle picks for an action with the chance of each. It reads them all
/// off the line-up's combat team, as of the moment it opens.
class TeamDetailScene : public DialogView {
 public:
  /// The heroes in slot order with the protagonist among them, and the sets of engines 1 to 3.
  TeamDetailScene(std::vector<MyHero> heroes, std::vector<ComposeSkillSet> engines)
      : heroes_(std::move(heroes)), engines_(std::move(engines)) {}

  /// The player's own members, as heroes; one who is gone is left out.
  static std::vector<MyHero> setTeamInfo(const Session& session, std::span<const TeamMember> members);

 private:
  void onCreate() override;

  void addHeader(const std::string& text, std::function<void()> info = {}, std::string_view name = {});
  void addGap(float height);
  void addCoreRows(const CombatTeam& team);
  void addBaseRows(const CombatTeam& team);
  void addEngineSections(const CombatTeam& team);
  int addSkillList(const CombatTeam& team);
  Node& addSkillBar(const SkillId& skillId, int level, int upgrade, const std::string& rate = {});

  void btnInfoCallback();
  void btnbaseInfoCallback();

  std::vector<MyHero> heroes_;
  std::vector<ComposeSkillSet> engines_;
  ListView* list_ = nullptr;
};

}  // namespace dw
