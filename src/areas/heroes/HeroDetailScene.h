#pragma once

#include <optional>

#include "areas/heroes/HeroSkills.h"
#include "kit/dialogs/Dialog.h"
#include "session/models/MyHero.h"
#include "session/rules/HeroLevels.h"

namespace dw {

/// One hero, whole screen: its model, level and shards, stars, attack figures, skills, weapon and lock. For
/// the player's own hero it levels (by tap or hold), ranks, stars and skills it up; another player's hero
/// and a collection entry are only shown.
class HeroDetailScene : public DialogView {
 public:
  /// The player's own hero, read anew from the roster at every fill.
  void setHeroInfoByHeroIdAndHeroIndex(const HeroId& heroId, int64_t heroIndex);
  /// Another player's hero, whose skill bonuses come from `OTHER_TEAM` at `slot` (from 1; 0 for none).
  void setHeroInfoByInfo(const MyHero& hero, int slot);
  /// A kind at its highest values; `showTitle` greets it.
  void setHeroInfoByPokedexId(const HeroId& heroId, bool showTitle);
  /// Fills the dialog again from the player's hero; nothing in the read-only modes.
  void refreshHeroInfo();
  /// Raises the player's hero by `levels` at once. No control of the dialog offers it.
  void levelupTo(int64_t levels);

 private:
  void onCreate() override;
  void setHeroInfo(const MyHero& hero);
  void hideControls();
  void showLevel(const MyHero& hero);
  void updateEquipShow(const MyHero& hero);
  void updateRarelevel(const MyHero& hero);
  void showLock(bool locked);

  void startHold();
  void stopHold();
  /// A hold repeats the tap that began it.
  void holdStep(bool repeat);
  void btnLevelupClick(bool repeat = false);
  void btnStarupClick();
  void btnSkillupClick();
  void btnAdvanceClick();
  void btnLockClick(bool locked);
  void newitemClicked();

  MyHero hero_;
  HeroId heroId_;
  /// The kind whose figure stands on the stage.
  HeroId figureOf_;
  std::optional<int64_t> heroIndex_;
  int heroPos_ = 0;
  bool other_ = false;
  bool isPokedex_ = false;
  bool holding_ = false;
  std::vector<LocalSkill> localSkills_;
  std::optional<HeroLeveler> leveler_;
};

}  // namespace dw
