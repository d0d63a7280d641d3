#include <set>

#include "app/views/kit/Figures.h"
#include "platform/Ui.h"
#include "platform/scene/Director.h"
#include "properties/GameData.h"
#include "tools/drive/Gallery.h"

namespace dw {
namespace {

using Look = std::pair<std::string, std::string>;

/// A figure stopped at one moment of an animation.
class Still : public Skeleton {
 public:
  Still(const Look& look, std::string_view animation, float time) : Skeleton("char/" + look.first) {
    setSkin(look.second).play(0, animation);
    tick(time);
    setTicking(false);
  }
};

Node& blankPage() {
  return director().scene().add<Panel>().setStyle("screen").setZOrder(1000);
}

/// Cells fill the page row by row from the top; this is the bottom middle of one.
Vec2 cell(const Node& page, int index, int columns, int rows) {
  return {page.width() * (index % columns + .5) / columns,
          page.height() * (1 - (index / columns + 1.0) / rows)};
}

void showFigures(const GameData& data, int sheet) {
  constexpr int kColumns = 5, kRows = 8;
  Node& page = blankPage();
  std::set<std::string> seen;
  const auto addAll = [&](const auto& table) {
    for (const auto& row : table) {
      const int index = static_cast<int>(seen.size()) - sheet * kColumns * kRows;
      if (!seen.insert(getCharImgPath(row)).second || index < 0 || index >= kColumns * kRows) continue;
      const Vec2 feet = cell(page, index, kColumns, kRows) + Vec2{0, 8};
      page.add(loadFigure(row)).setScale(.44f).setPosition(feet + Vec2{-12, 0});
      auto& plate = page.add<Image>("item_color_3.png").setScale(.5f).setPosition(feet + Vec2{42, 128});
      plate.add(createCharImg(row)).center();
    }
  };
  addAll(data.QX_TALENT);
  addAll(data.QX_HERO);
  addAll(data.QX_ENEMY);
}

}  // namespace

GALLERY_SAMPLE(ArtFigures1, Player::None) {
  showFigures(game.data(), 0);
}

GALLERY_SAMPLE(ArtFigures2, Player::None) {
  showFigures(game.data(), 1);
}

GALLERY_SAMPLE(ArtFigures3, Player::None) {
  showFigures(game.data(), 2);
}

GALLERY_SAMPLE(ArtFigures4, Player::None) {
  showFigures(game.data(), 3);
}

GALLERY_SAMPLE(ArtMotions, Player::None) {
  constexpr int kFrames = 6;
  const std::vector<std::pair<Look, std::string>> strips = {{{"ak", ""}, "walk"},
                                                            {{"ak", ""}, "attack"},
                                                            {{"ak", ""}, "skill"},
                                                            {{"ak", ""}, "hurt"},
                                                            {{"ak", ""}, "down"},
                                                            {{"ak", ""}, "death"},
                                                            {{"swordsman", ""}, "attack"},
                                                            {{"corpse", "1"}, "walk"},
                                                            {{"corpse", "2"}, "attack"},
                                                            {{"titan", "frost"}, "skill"},
                                                            {{"bombard", ""}, "state4_show"}};
  Node& page = blankPage();
  int index = 0;
  for (const auto& [look, name] : strips) {
    const float duration = Skeleton("char/" + look.first).data().animation(name)->duration;
    for (int frame = 1; frame <= kFrames; ++frame) {
      page.add<Still>(look, name, duration * (frame - .2f) / kFrames)
          .setScale(.35f)
          .setPosition(cell(page, index++, kFrames, static_cast<int>(strips.size())) + Vec2{0, 8});
    }
  }
}

GALLERY_SAMPLE(ArtStyles, Player::None) {
  blankPage().add<Layout>("StyleSheet.layout");
}

}  // namespace dw
