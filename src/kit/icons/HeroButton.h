#pragma once

#include <optional>

#include "core/Ids.h"
#include "shell/ViewBase.h"

namespace dw {

struct HeroButtonOptions {
  /// Of one of the player's heroes, whose label then follows the setting `SORT_TAG`.
  std::optional<int64_t> heroIndex{};
  bool show_count = true;
  /// A label in place of that.
  std::optional<std::string> customString{};
};

/// A hero in a list, named "ButtonHero": 85 square, anchored at its middle.
class HeroButton : public Fluent<HeroButton, Button> {
 public:
  /// Null for a hero that no table has, or a `heroIndex` that the player lacks.
  static std::unique_ptr<HeroButton> create(AppBase& app, const HeroId& heroId,
                                            HeroButtonOptions options = {});

  /// Shows the hero as it is now.
  void update_hero();
  /// Each of these replaces the label or the stars, until the next `update_hero`.
  void showLabel(std::string_view text);
  void showPower(int64_t zhanli);
  void showStars(int star);

  Image& getHeroImg() const { return *image_hero_; }
  const HeroId& heroId() const { return heroId_; }
  std::optional<int64_t> heroIndex() const { return options_.heroIndex; }

 private:
  HeroButton(AppBase& app, HeroId heroId, HeroButtonOptions options);

  void setCaption(Node& caption);

  AppBase& app_;
  HeroId heroId_;
  HeroButtonOptions options_;
  Image* image_hero_;
  NodeRef<> caption_;
};

}  // namespace dw
