#pragma once

#include <optional>

#include "shell/Host.h"
#include "shell/HubPage.h"
#include "shell/TabLayer.h"
#include "shell/ViewBase.h"

namespace dw {

/// The hero area: the line-up editor, the protagonist, the hero list, the equipment and the collection book,
/// as five pages under one tab bar. Made once, then only shown and hidden by the scene manager.
class HeroMainScene : public ViewBase, public PagedScreen, public HeroHub {
 public:
  /// Without a page, a hub that shows none opens the line-up.
  void showPage(std::optional<int> page) override;
  Node& pageNode(const std::string& name) override;
  void updateRedtips() override;
  void pageShown(const std::string& kind) override;

  void EnterBattleTeam();
  void btnTalentCallback();
  void EnterHeroList();
  /// The equipment page, without the unlock test of its tab.
  void EnterEquipStrengthen();

  Layout& layout() const { return *layout_; }

 private:
  void onCreate() override;
  void bindPage(const char* kind, const char* title, std::function<void()> open);
  /// Opens the page, or does nothing while it is the one shown.
  void enter(const char* kind);
  /// Opens the page afresh, closing it first when it is shown.
  void reopen(const char* kind);

  Layout* layout_ = nullptr;
  Node* root_ = nullptr;
  std::optional<TabLayer> tab_;
  Image* redtips_ = nullptr;
};

/// Defines the hub's kind of sub-screen.
void defineHeroMainScene(AppBase& app);

}  // namespace dw
