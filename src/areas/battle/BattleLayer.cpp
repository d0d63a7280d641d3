/*
 * Draws each team as a centred grid of portrait tiles, sized to fit its area, once when the view
 * is created.
 */
#include "areas/battle/BattleLayer.h"

#include <algorithm>

#include "areas/battle/BattleActor.h"
#include "battle/FightBase.h"
#include "properties/units/Look.h"

namespace dw {

void BattleLayer::onCreate() {
  add<Layout>("BattleLayer.layout", size());
  showSide(child("Layout_Squad"), fight_.player_team, "item_color_3.png");
  showSide(child("Layout_Foes"), fight_.enemy_team, "item_color_6.png");
}

void BattleLayer::showSide(Node& area, const CombatTeam& team, std::string_view plate) {
  constexpr float kLargestCell = 150, kMargin = 10;
  const int count = team.count();
  const int columns = count > 9 ? 4 : count > 4 ? 3 : count > 1 ? 2 : 1;
  // Rounds up, so 5 heroes in 3 columns take 2 rows; an empty team still counts 1, which keeps the
  // division below valid.
  const int rows = std::max((count + columns - 1) / columns, 1);
  const float cell =
      std::min({kLargestCell, (area.width() - 2 * kMargin) / columns, (area.height() - 2 * kMargin) / rows});

  for (int i = 0; i < count; ++i) {
    const int row = i / columns;
    const int inRow = std::min(columns, count - row * columns);
    // In cells from the middle of the area, with a short last row centred: of 5 heroes, the fourth
    // stands at (-.5, -.5).
    const Vec2 place{i % columns - (inRow - 1) / 2.f, (rows - 1) / 2.f - row};
    Image& tile = area.add<Image>(plate).setPosition(area.size().center() + place * cell);
    tile.setScale(cell * .92f / tile.width());
    Image& portrait = tile.add<Image>(getCharImgPath(actorLook(data(), team._tag, team.heros[i])));
    portrait.setSize(77, 77).center().setFlippedX(team._tag == BattleSide::Enemy);
  }
}

}  // namespace dw
