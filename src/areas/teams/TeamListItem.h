#pragma once

#include <functional>
#include <optional>

#include "properties/LineUpText.h"
#include "session/rules/HeroLevels.h"
#include "shell/ViewBase.h"

namespace dw {

class Button;
class HeroButton;

/// One row of the line-up list. It is rewritten in place, so a finger on its button keeps its grip.
class TeamListItem : public ViewBase {
 public:
  /// Each is told whom the row showed at that moment.
  struct Handlers {
    std::function<void(TeamMember)> iconTapped;
    std::function<void(TeamMember)> rowTapped;
    std::function<void(TeamMember)> levelUpPressed;
    std::function<void()> levelUpReleased;
    std::function<void()> addTapped;
  };

  explicit TeamListItem(Handlers handlers) : handlers_(std::move(handlers)) {}

  void showHero(const MyHero& hero);
  void showLeader();
  /// `benched` heroes could fill the slot.
  void showAdd(size_t benched);
  void showLocked();

  /// Lights or greys the level-up button by the experience that the player has now.
  void refreshAffordable();
  /// Celebrates a level that added `power`.
  void playEffect(int64_t power);

  const std::optional<TeamMember>& member() const { return member_; }
  /// Null in any row but a hero's.
  Button* levelUpButton() const;

 private:
  void onCreate() override;
  /// Shows that part of the layout alone.
  Node& showPart(std::string_view name, std::optional<TeamMember> member);
  void showOffer(Node& part);
  void showWeapon(int64_t infoId, int slotlevel);
  void setIcon(std::unique_ptr<Node> icon);

  Handlers handlers_;
  std::optional<TeamMember> member_;
  LevelUpOffer offer_;
  std::optional<bool> lit_;
  NodeRef<HeroButton> heroIcon_;
  TalentId shownTalent_;
  NodeRef<> weaponIcon_;
  int64_t shownWeapon_ = 0;
  NodeRef<> gainLabel_;
  int64_t powerGained_ = 0;
};

}  // namespace dw
