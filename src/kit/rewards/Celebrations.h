#pragma once

#include <optional>

#include "shell/ViewBase.h"

namespace dw {

struct MyHero;

// The caller places each of these; it plays, and then removes itself.

/// A mark that rises and fades.
std::unique_ptr<Node> createAddEXP(std::optional<int64_t> count = {});
std::unique_ptr<Node> createAddgold(std::optional<int64_t> count = {});
/// A flash over a panel that just improved; the caller gives it the panel's size.
std::unique_ptr<Image> createLevelupEffect();
/// The "level up" banner.
std::unique_ptr<Image> createLevelup1();

/// A dark panel that stops every touch, until its owner removes it.
std::unique_ptr<Panel> createMask();

/// Opens the summary of an advance: a title that slams in before a turning light, and the two icons with an
/// arrow between them. A tap removes it once a second has passed. Lines go into its "List_Lines".
Node& showAdvanceSummary(AppBase& app, std::string_view titleImage, std::unique_ptr<Node> before,
                         std::unique_ptr<Node> after);

struct GrowthValues {
  double spi = 0;
  double vit = 0;
  double str = 0;
  double inte = 0;
};

GrowthValues growthOf(const Session& session, const MyHero& hero);

/// The four growth values before and after, as lines of an advance summary.
void addGrowthLines(const Node& summary, const GrowthValues& before, const GrowthValues& after);

/// The summary of a star-up; nothing unless the hero now has more stars than `starBefore`.
void playStarupEffect(AppBase& app, int starBefore, const GrowthValues& before, const MyHero& hero);

}  // namespace dw
