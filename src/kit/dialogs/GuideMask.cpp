/*
 * Draws a darkened scene with an optional hole that points the player at something. A sprite and a
 * target give the spot, which becomes a cutout in the dim and a rim around it. The mask panel lays
 * this under a text box and a portrait, each present only when asked for, and takes the touches
 * that the dim itself lets through.
 */
#include "kit/dialogs/GuideMask.h"

#include <cmath>

#include "kit/stage/Figures.h"
#include "platform/scene/Cutout.h"
#include "properties/GameData.h"
#include "session/Session.h"
#include "shell/ViewBase.h"

namespace dw {
namespace {

constexpr Color kDim{0, 0, 0, 200};
/// How far the rim's picture, and the hole that it is drawn around, reach beyond the spot.
constexpr float kRimMargin = 52, kHoleMargin = 16;
constexpr float kRimHalfWidth = 3;

Size wholeScene() {
  return {GAME_WIDTH(), GAME_HEIGHT()};
}

Rect grown(const Rect& rect, float margin) {
  return {rect.x - margin, rect.y - margin, rect.width + 2 * margin, rect.height + 2 * margin};
}

std::optional<Rect> spotOf(const MaskOptions& options) {
  if (!options.sprite || !options.target) return std::nullopt;
  const Node &sprite = *options.sprite, &target = *options.target;
  // The scaled size on screen: a sprite of 100 by 60 at scale 1.5 gives a spot of 150 by 90,
  // centred on the target. The target's position is read as scene coordinates, without conversion.
  const Size size{std::round(sprite.width() * sprite.scaleX()),
                  std::round(sprite.height() * sprite.scaleY())};
  return Rect{Vec2{std::round(target.x()), std::round(target.y())} - size.center(), size};
}

std::unique_ptr<Image> createPortrait(AppBase& app, const HeroId& id) {
  // An id without a row gives null, and the mask then simply has no portrait.
  const auto portraitOf = [](const auto* row) { return row ? createCharImg(*row) : nullptr; };
  if (!id.empty()) return portraitOf(app.data().QX_HERO.find(id));
  // A player's first hero is the protagonist, and that id is a class's.
  return portraitOf(app.data().QX_TALENT.find(TalentId(app.session().myCommon._firstGetHeroId.str())));
}

}  // namespace

std::unique_ptr<Node> createGuideDim(std::optional<Rect> spot) {
  auto dim = std::make_unique<Node>();
  dim->setSize(wholeScene());
  if (!spot) {
    dim->add<Panel>(dim->size(), kDim);
    return dim;
  }
  // At the edge of the screen the rim moves in, so that it shows all round.
  const Rect inside = spot->intersection(grown({{}, dim->size()}, -kHoleMargin - kRimHalfWidth));
  // Both grow from the same moved-in spot, which keeps them concentric. A spot at x 0 is cut to
  // begin at 19, so the hole begins at 3 and the rim picture at -33.
  const Rect hole = grown(inside, kHoleMargin), rim = grown(inside, kRimMargin);
  dim->add<Cutout>(hole).add<Panel>(dim->size(), kDim);
  dim->add<Image>("mask_guide.png").setName("Image_Rim").setSize(rim.size()).setPosition(rim.center());
  return dim;
}

std::unique_ptr<Panel> CreateMaskLayout(AppBase& app, const MaskOptions& options) {
  auto mask = std::make_unique<Panel>(wholeScene());
  mask->setName("MaskLayout").setTouchEnabled(true).add(createGuideDim(spotOf(options)));
  // The scene can differ in width from the screen, so text and portrait are placed from the
  // screen's left edge.
  const float left = (GAME_WIDTH() - screenSize().width) / 2;

  if (!options.text.empty()) {
    auto& box = mask->add<Image>("guide.png").setPosition(left + 320, 120);
    auto& label = mask->add<Text>(options.text, 24).setWrapWidth(500).setAlign(Align::Left);
    label.setOutline(2, {0, 0, 0, 255}).setTag(1).setPosition(box.position());
    // The label is wrapped first, since its height decides the box's: a text 100 high asks for
    // 160, and the picture's own height is the least.
    box.setSize(560, std::max(label.height() + 60, box.height()));
  }
  if (auto portrait = options.hero ? createPortrait(app, *options.hero) : nullptr)
    mask->add(std::move(portrait)).setTag(2).setPosition(left + 85, 220);
  return mask;
}

}  // namespace dw
