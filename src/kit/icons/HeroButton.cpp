/*
 * Shows a hero's face in a rarity frame, with a caption that is either a given text or a value
 * chosen by the player's sort setting. `create` checks the ids first, and the private constructor
 * relies on that when it reads the table. Captions of all kinds end in `setCaption`, which keeps
 * one at a time.
 */
#include "kit/icons/HeroButton.h"

#include <fmt/format.h>

#include "common/Settings.h"
#include "kit/icons/Icons.h"
#include "kit/stage/Figures.h"
#include "properties/GameData.h"
#include "session/Session.h"
#include "session/models/HeroRoster.h"

namespace dw {
namespace {

constexpr float kCaptionedScale = .86f, kCaptionLift = 6;

}  // namespace

std::unique_ptr<HeroButton> HeroButton::create(AppBase& app, const HeroId& heroId,
                                               HeroButtonOptions options) {
  if (!app.data().QX_M_HERO.contains(heroId)) return nullptr;
  if (options.heroIndex && !app.session().myHero.find(heroId, *options.heroIndex)) return nullptr;
  return std::unique_ptr<HeroButton>(new HeroButton(app, heroId, std::move(options)));
}

HeroButton::HeroButton(AppBase& app, HeroId heroId, HeroButtonOptions options)
    : app_(app), heroId_(std::move(heroId)), options_(std::move(options)) {
  const HeroBase& kind = app.data().QX_M_HERO.at(heroId_);
  setImage(rarityFrame(kind.quality)).setName("ButtonHero").setSize(kIconSize, kIconSize);
  image_hero_ = &add(createCharImg(kind)).center();
  // A caption takes the bottom of the frame; the face moves up out of its way.
  if (options_.show_count) image_hero_->setScale(kCaptionedScale).setY(image_hero_->y() + kCaptionLift);
  update_hero();
}

// A hidden caption comes first, then the custom text, then the player's hero. With neither a
// custom text nor a `heroIndex` there is no caption.
void HeroButton::update_hero() {
  if (!options_.show_count) return;
  if (options_.customString) return showLabel(*options_.customString);
  const HeroRoster& roster = app_.session().myHero;
  // The hero is looked up anew on each update instead of being kept as a pointer. If it is gone,
  // the earlier caption stays.
  const MyHero* hero = options_.heroIndex ? roster.find(heroId_, *options_.heroIndex) : nullptr;
  if (!hero) return;

  const std::string key = app_.settings().loadSetting(setting::SORT_TAG);
  if (key == "star") {
    showStars(hero->star);
  } else if (key == "zhanli" || key == "quality") {
    // Sorting by quality shows the power too.
    showPower(roster.get_zhanli(*hero));
  } else if (key == "position") {
    showLabel(std::to_string(app_.data().QX_M_HERO.at(heroId_).position));
  } else if (key == "rank") {
    // Rank 0 gives an empty label, not "+0".
    showLabel(hero->rank > 0 ? fmt::format("+{}", hero->rank) : "");
  } else if (key == "rare") {
    showLabel(std::to_string(hero->rare));
  } else {
    // Any other setting, an unset one included, shows the level.
    showLabel(fmt::format("Lv.{}", hero->heroLv));
  }
}

void HeroButton::showLabel(std::string_view text) {
  setCaption(addIconLabel(*this, text));
}

void HeroButton::showPower(int64_t zhanli) {
  setCaption(addPowerLabel(*this, zhanli));
}

void HeroButton::showStars(int star) {
  setCaption(add(createStarRow(star)).setPosition(kIconSize / 2, 6));
}

// The new caption is already a child of the button here, so the old one has to be removed or the
// two would overlap.
void HeroButton::setCaption(Node& caption) {
  caption_.remove();
  caption_ = caption;
}

}  // namespace dw
