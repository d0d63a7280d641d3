/*
 * Builds short-lived effects for gains and level-ups, and the summary shown after a hero advances.
 * The `create` functions return nodes that the caller adds to the scene; apart from the mask,
 * these remove themselves when their animation ends. For a star-up, the caller takes `growthOf`
 * before the change and passes it to `playStarupEffect`, which reads the new values itself and
 * shows both sides in the summary.
 */
#include "kit/rewards/Celebrations.h"

#include <fmt/format.h>

#include "kit/dialogs/Dialog.h"
#include "kit/icons/Icons.h"
#include "session/Session.h"
#include "session/models/HeroRoster.h"

namespace dw {
namespace {

// The mark is an icon, followed by the number if there is one. Its width covers both, so that the
// middle anchor centers the pair: digits 30 wide give 40 + 30 = 70.
std::unique_ptr<Node> createGainMark(std::string_view image, std::optional<int64_t> count) {
  constexpr float kSide = 40;
  auto mark = std::make_unique<Node>();
  mark->add<Image>(image).setKeepAspect(true).setSize(kSide, kSide).setAnchor(0, 0);
  float width = kSide;
  if (count) {
    Node& digits = mark->add<DigitText>("fonts/num_white.fnt", std::to_string(*count));
    width += digits.setAnchor(0, .5f).setPosition(kSide, kSide / 2).width();
  }
  mark->setName("GainMark").setSize(width, kSide).setAnchor(.5f, .5f).setScale(1.2f);
  // The two actions run side by side. The rise takes 1 second, and the wait and fade take .5 + .5,
  // so the mark is removed just as it stops.
  mark->run(act::moveBy(1, {0, 100})).run(act::sequence(act::delay(.5), act::fadeOut(.5), act::removeSelf()));
  return mark;
}

std::unique_ptr<Node> starredHero(AppBase& app, const HeroId& heroId, int star) {
  auto icon = createImageHero(app, heroId);
  icon->add(createStarRow(star, 26, 110)).setPosition(kIconSize / 2, 0);
  return icon;
}

}  // namespace

std::unique_ptr<Node> createAddEXP(std::optional<int64_t> count) {
  return createGainMark("icon_EXP_up.png", count);
}

std::unique_ptr<Node> createAddgold(std::optional<int64_t> count) {
  return createGainMark("icon_gold_up.png", count);
}

std::unique_ptr<Image> createLevelupEffect() {
  auto flash = std::make_unique<Image>("light1_levelup_quvex.png");
  flash->setCenterSlice({80, 80, 2, 2})
      .run(act::sequence(act::fadeIn(.1), act::fadeOut(.2), act::removeSelf()));
  return flash;
}

std::unique_ptr<Image> createLevelup1() {
  auto banner = std::make_unique<Sprite>("level_up_1.png");
  // Stretches from a tenth of its width to one and a half, then settles at its normal width after
  // .15 seconds.
  banner->setScale(.1f, 1).run(act::sequence(act::scaleTo(.1, 1.5f, 1), act::scaleTo(.05, 1)));
  // Rises for .2 seconds while the wait runs, fades from .3 on and is gone after .4.
  banner->run(act::moveBy(.2, {0, 50}))
      .run(act::sequence(act::delay(.3), act::fadeOut(.1), act::removeSelf()));
  return banner;
}

std::unique_ptr<Panel> createMask() {
  auto mask = std::make_unique<Panel>(screenSize(), Color::black().withAlpha(200));
  // With touch on, the panel takes the taps that would otherwise reach what lies beneath it. It
  // has no end of its own, so the caller must remove it.
  mask->setTouchEnabled(true);
  return mask;
}

Node& showAdvanceSummary(AppBase& app, std::string_view titleImage, std::unique_ptr<Node> before,
                         std::unique_ptr<Node> after) {
  Node& summary = dialogLayer(app).add<Layout>("AdvanceSummary.layout").setName("AdvanceSummary");
  // Touch is off for both icons, so a tap on one counts as a tap on the summary.
  summary.child("Before").add(std::move(before)).setTouchEnabled(false);
  summary.child("After").add(std::move(after)).setTouchEnabled(false);

  Node& light = summary.child("Image_Light");
  // Started from the title's sequence, so the light begins to grow, turn and pulse only when the
  // title has landed.
  const auto startLight = [&light] {
    light.run(act::scaleTo(1, 3)).run(act::repeatForever(act::rotateBy(3, 360)));
    light.run(act::repeatForever(act::sequence(act::fadeIn(1.5), act::fadeOut(1.5))));
  };
  // Begins invisible at three times its size, shrinks to .8 within .2 seconds and springs back to
  // 1.
  Node& title = summary.child("Title").add<Sprite>(titleImage).setOpacity(0).setScale(3);
  title.run(act::sequence(act::spawn(act::fadeIn(.2), act::scaleTo(.2, .8f)), act::call(startLight),
                          act::scaleTo(.05, 1)));

  // The tap that bought the advance must not dismiss it unseen.
  summary.setTouchEnabled(true).after(1, [&summary] {
    summary.onClick([&summary] { summary.remove(); }).child("Text_Continue").run(act::fadeIn(.3));
  });
  return summary;
}

// Reads the values for the hero as passed, so the "before" side has to be taken while the hero
// still has the old star.
GrowthValues growthOf(const Session& session, const MyHero& hero) {
  const auto get = [&](Attr attr) { return session.myHero.getAttr(hero, attr); };
  return {.spi = get(Attr::spi), .vit = get(Attr::vit), .str = get(Attr::str), .inte = get(Attr::inte)};
}

void addGrowthLines(const Node& summary, const GrowthValues& before, const GrowthValues& after) {
  // Pairs each text key with the field it shows; the order here is the order of the lines.
  const std::pair<const char*, double GrowthValues::*> lines[] = {{"spiGrow", &GrowthValues::spi},
                                                                  {"vitGrow", &GrowthValues::vit},
                                                                  {"strGrow", &GrowthValues::str},
                                                                  {"inteGrow", &GrowthValues::inte}};
  for (const auto& [key, value] : lines) {
    const Node& line = summary.child("List_Lines").add<Layout>("AdvanceLine.layout");
    line.child<Text>("Text_Before").setTextKey(key, before.*value);
    // Always two decimals, so 1.5 is shown as 1.50.
    line.child<Text>("Text_After").setText(fmt::format("{:.2f}", after.*value));
  }
}

void playStarupEffect(AppBase& app, int starBefore, const GrowthValues& before, const MyHero& hero) {
  // `hero` must already carry the new star. If it is not higher than `starBefore`, nothing is
  // shown.
  if (hero.star <= starBefore) return;
  const Node& summary = showAdvanceSummary(app, "starup.png", starredHero(app, hero.heroId, starBefore),
                                           starredHero(app, hero.heroId, hero.star));
  addGrowthLines(summary, before, growthOf(app.session(), hero));
}

}  // namespace dw
