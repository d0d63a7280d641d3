#pragma once

#include <array>
#include <optional>
#include <vector>

#include "kit/dialogs/Dialog.h"
#include "session/models/UserTalent.h"
#include "shell/HubPage.h"

namespace dw {

class EquipIcon;

/// The protagonist's classes: the hub's Lead page, on which the player switches the class in use, equips it
/// and opens its skills; or a read-only popup of another player's class or of a class in the book.
class TalentScene : public DialogView, public HubPage {
 public:
  enum class Mode { Own, Other, Book };

  /// The Lead page, at the size of its node.
  explicit TalentScene(Size page) : page_(page) {}
  /// A popup, to be filled by `setOtherInfo` or `setPokedex`.
  TalentScene() = default;

  /// Shows the class in use.
  void setmyTalent();
  /// Another player's class; an empty id is class "1".
  void setOtherInfo(const UserTalent& other);
  /// A class as the tables define it.
  void setPokedex(const TalentId& id);

  void refreshAll();
  /// Shows the class: its figures, its six rows and its ten slots.
  void resetAll(const TalentId& id);
  void BuildTalent();
  void BuildEquip();
  void BuildTitleScrollView();
  /// Without a value, turns the change panel over. Closing it shows the class in use again.
  void switchChangehero(std::optional<bool> visible = {});

  void enterPage() override { setmyTalent(); }
  void leavePage() override;

  Mode mode() const { return mode_; }
  /// The class shown.
  const TalentId& job() const { return job_; }
  /// Its level, within the table.
  int myjoblevel() const { return myjoblevel_; }

 private:
  void onCreate() override;
  void btnUseCallback();
  void btnSlotCallback(int slot, const UserTalentEquip* entry);
  void fillTitle(Node& cell, const TalentBase& kind);
  /// The row's choice as this mode sees it; nothing when none is chosen.
  std::optional<std::pair<SkillId, int>> chosenSkill(int row) const;
  const UserTalentEquip* entryOf(int slot) const;
  const UserTalent* ownRecord() const;
  bool readOnly() const { return mode_ != Mode::Own; }

  std::optional<Size> page_;
  Mode mode_ = Mode::Own;
  TalentId job_{};
  /// Another player's class.
  UserTalent other_{};
  int myjoblevel_ = 1;
  double base_ad_ = 0;
  double base_ap_ = 0;
  float changeTextY_ = 0;
  std::array<EquipIcon*, 10> icons_{};
};

/// Opens another player's protagonist, as the player card names it.
Node& showOtherTalent(AppBase& app, const UserTalent& other, Callback onClose = {});

}  // namespace dw
