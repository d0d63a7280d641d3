#pragma once

#include <optional>

#include "areas/teams/EngineSkills.h"
#include "kit/dialogs/Dialog.h"

namespace dw {

class BattleTeamScene;
struct EngineRow;

/// One engine cell of the line-up: which engine it holds, and which skills its slots fire. In engine mode
/// the player chooses an engine from the list; in slot mode, the skills of its slots. Each change is sent
/// through the page at once, and so is the set's name when the dialog closes.
class EngineDialog : public DialogView {
 public:
  EngineDialog(BattleTeamScene& page, int cell) : page_(page), cell_(cell) {}

 private:
  void onCreate() override;
  void publishToGuide();
  ComposeSkillSet& set();
  const EngineRow* engine() const;

  void showDetail(const EngineRow* engine);
  void buildEngine(const EngineRow* chosen = nullptr);
  void chooseEngine(const EngineRow& engine, Node& cell);
  void btnRemove_callback();
  /// Whether another cell of the line-up holds that engine.
  bool heldElsewhere(const EngineId& id) const;

  void buildSkill();
  void chooseSlot(size_t slot);
  void listCandidates(size_t slot);
  void place(size_t slot, const ComposeSkillSet::Entry& entry);
  std::unique_ptr<Node> skillCell(const ComposeSkillSet::Entry& entry, int level, Size size);
  void refreshCost();

  void showTitle();
  void renameSet();

  BattleTeamScene& page_;
  int cell_;
  bool slotMode_ = false;
  const EngineRow* chosen_ = nullptr;
  std::optional<size_t> chosenSlot_;
  NodeRef<> highlight_;
  NodeRef<> firstOwned_;
  float candidateHeight_ = 0;
};

}  // namespace dw
