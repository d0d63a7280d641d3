#pragma once

#include <optional>

#include "areas/heroes/SkillUp.h"
#include "kit/dialogs/Dialog.h"

namespace dw {

class Session;
class TalentScene;

/// One skill row of a class, as the skill-up dialog raises it: place k is the row's choice k.
class TalentSkillOwner : public SkillUpOwner {
 public:
  TalentSkillOwner(Session& session, TalentId talentId, int row)
      : session_(session), talentId_(std::move(talentId)), row_(row) {}

  std::vector<std::optional<SkillUpEntry>> skillInfos() const override;
  int ownerLevel() const override;
  int highestLevel(int place) const override;
  int levelCap(int place) const override;
  int levelFor(int place, int skillLevel) const override;
  const SkillStep* step(int place, int skillLevel) const override;
  void btnSkillupClick(int place, const Lifetime& owner, std::function<void()> done) override;

 private:
  Session& session_;
  TalentId talentId_;
  int row_;
};

/// The six skill rows of the class that the Lead page shows: a skill is chosen for its row, levelled in the
/// skill-up dialog, and every skill of the class is reset for gold, which hands back what the levels cost.
class TalentSkillDialog : public DialogView {
 public:
  TalentSkillDialog(TalentId job, int joblevel) : job_(std::move(job)), joblevel_(joblevel) {}

  /// Shows the skill of a row's choice in the detail panel; without one, the choice shown last.
  void buildSkillinfo(std::optional<std::pair<int, int>> choice = {});
  /// Redraws every cell, and feeds the skill-up dialog again while it is open.
  void refresh();

 private:
  void onCreate() override;
  void makeCell(Node& content, int row, int choice, Vec2 at);
  void select(int row, int choice);
  void btnUseCallback(int row, int choice);
  void btnLevelupCallback(int row, int choice);
  void btnResetCallback();
  int learned(int row, int choice) const;

  TalentId job_;
  int joblevel_;
  std::optional<std::pair<int, int>> shown_;
  Image* light_ = nullptr;
  NodeRef<SkillUp> skillUp_;
};

/// Opens the skills of the class that the page shows; closing them redraws the page's rows.
TalentSkillDialog& openTalentSkills(AppBase& app, TalentScene& scene);

}  // namespace dw
