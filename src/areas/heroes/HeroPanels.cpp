/*
 * Fills the nodes that several hero dialogs have in common: figure, rarity plate, growth rows and
 * stars. The functions keep no state and find their nodes by name under the one they are given, so
 * a layout that uses them must have those names. They can be called again on the same nodes to
 * show another hero.
 */
#include "areas/heroes/HeroPanels.h"

#include <fmt/format.h>

#include "common/Constants.h"
#include "kit/icons/Icons.h"
#include "kit/rewards/Celebrations.h"
#include "kit/stage/Figures.h"
#include "platform/Ui.h"
#include "properties/GameData.h"
#include "properties/items/ItemInfo.h"
#include "session/Session.h"

namespace dw {
namespace {

constexpr int kStars = 9;

}  // namespace

std::string nameWithRank(std::string_view name, int rank) {
  return rank > 0 ? fmt::format("{}+{}", name, rank) : std::string(name);
}

// Clears the holder first, so that a second call replaces the figure. The given scale multiplies
// the one the figure was loaded with: 1.8 on a figure loaded at 0.5 gives 0.9.
void showFigure(Node& holder, const HeroBase& kind, float scale) {
  holder.removeAllChildren();
  Skeleton& figure = holder.add(loadFigure(kind));
  figure.setScale(scale * figure.scale()).setPosition(holder.width() / 2, 0);
  figure.play(0, "idle", Playback::Loop);
}

void showRarity(const Node& root, int quality) {
  root.child("newhero_name_bg").setColor(RARE_COLOR(quality));
  Node& plate = root.child("Image_rare").setColor(RARE_COLOR(quality));
  // Without the stop, each further call would add another endless rotation to the same plate.
  plate.stopAllActions();
  plate.run(act::repeatForever(act::rotateBy(3, 360)));
  root.child<Image>("Image_rare_glow").setImage(fmt::format("rare_glowimage_{}.png", quality));
}

void showGrowthRows(const Node& root, const GrowthValues& now, const GrowthValues* next) {
  // The order decides the row: the first entry fills "Layout_att1", the last "Layout_att4".
  const std::pair<const char*, double GrowthValues::*> rows[] = {{"spiGrow", &GrowthValues::spi},
                                                                 {"vitGrow", &GrowthValues::vit},
                                                                 {"strGrow", &GrowthValues::str},
                                                                 {"inteGrow", &GrowthValues::inte}};
  for (int number = 1; const auto& [key, value] : rows) {
    const Node& row = root.child(fmt::format("Layout_att{}", number++));
    row.child<Text>("Text_att").setTextKey(key, now.*value);
    row.child("power_uparrow").setVisible(next);
    row.child<Text>("Text_Next").setVisible(next).setText(next ? fmt::format("{:.2f}", (*next).*value) : "");
  }
}

void showStarRow(Node& row, int star, float gap) {
  if (!row.find("star_1")) {
    // Centres the nine stars: a width of 500 and a gap of 50 put the first at 50 and the last at
    // 450.
    const float left = (row.width() - gap * (kStars - 1)) / 2;
    for (int number = 1; number <= kStars; ++number) {
      row.add<Image>("star_2.png")
          .setName(fmt::format("star_{}", number))
          .setPosition(left + gap * static_cast<float>(number - 1), row.height() / 2);
    }
  }
  for (int number = 1; number <= kStars; ++number)
    row.child<Image>(fmt::format("star_{}", number)).setImage(number <= star ? "star_1.png" : "star_2.png");
}

}  // namespace dw
