#pragma once

#include <functional>
#include <memory>
#include <string>

#include "platform/scene/Geometry.h"

namespace dw {

class AppBase;
class Node;

/// The hero hub, `HeroMainScene`: one screen with a tab bar of five pages. Each page is a kind of sub-screen
/// whose parent is the hub, so that opening a page opens the hub first, and opening another page closes this
/// one.
namespace hub {
inline constexpr const char* kHub = "HeroMainScene";
inline constexpr const char* kTeam = "BattleTeamScene";
inline constexpr const char* kLead = "TalentScene";
inline constexpr const char* kHero = "HeroListScene";
inline constexpr const char* kEquip = "EquipListScene";
inline constexpr const char* kPokedex = "PokedexScene";
}  // namespace hub

/// What a page may ask of the hub. The hub is the `parent` that the scene manager hands a page's kind.
class HeroHub {
 public:
  virtual ~HeroHub() = default;
  /// The node in the hub's layout that holds a page: "Team", "Lead", "Hero", "Equip" or "Pokedex".
  virtual Node& pageNode(const std::string& name) = 0;
  /// Shows the Team tab's red dot while the line-up in use has a free slot and a spare hero.
  virtual void updateRedtips() = 0;
  /// Marks the tab of a page that has just opened, however it was opened.
  virtual void pageShown(const std::string& kind) = 0;
};

/// The view of a page, made once inside its node on the page's first opening; afterwards only shown and
/// hidden, so that its state (a sort, a filter, a scroll position) lasts as long as the main screen.
class HubPage {
 public:
  virtual ~HubPage() = default;
  /// Runs each time the page is shown.
  virtual void enterPage() {}
  /// Runs each time the page is hidden, the hub's closing included.
  virtual void leavePage() {}
};

struct HubPageKind {
  /// One of the kinds in `hub`.
  std::string kind{};
  /// Its node in the hub's layout.
  std::string node{};
  /// Makes the page's view, which derives from `HubPage`, at the node's size.
  std::function<std::unique_ptr<Node>(AppBase&, Size)> create{};
  /// Whether closing the page refreshes the hub's red dot.
  bool updatesRedtips = false;
};

/// Makes the page known to the scene manager. A page that no area defines shows "Not open yet" on its tab.
void defineHubPage(AppBase& app, HubPageKind page);

}  // namespace dw
