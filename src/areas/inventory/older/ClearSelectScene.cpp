/*
 * Shows a button for each trainable hero of the collection book and opens the training dialog on a
 * tap. onCreate builds the grid from what the session already holds, and onEnter asks the server
 * for the book. The dialog's "more" action closes this page first, then runs the summon callback.
 */
#include "areas/inventory/older/ClearSelectScene.h"

#include <algorithm>

#include "areas/inventory/older/HeroTrainingDialog.h"
#include "kit/icons/HeroButton.h"
#include "kit/icons/IconGrid.h"
#include "properties/GameData.h"
#include "protocol/envelope.proto.h"
#include "session/Session.h"
#include "session/models/PlayerData.h"
#include "shell/Sound.h"

namespace dw {
namespace {

constexpr int kColumns = 5;
constexpr float kPitch = 108;

}  // namespace

std::vector<HeroId> trainingHeroes(const Session& session) {
  const GameData& data = session.context.data;
  std::vector<HeroId> heroes;
  for (const auto& [id, entry] : session.myData.userPokedeDataList) {
    // Heroes missing from the table are left out here, so the lookups with `at` in the sort below
    // cannot fail.
    const HeroBase* kind = data.QX_M_HERO.find(id);
    if (kind && kind->handbook == 1) heroes.push_back(id);
  }
  std::ranges::sort(heroes, [&](const HeroId& a, const HeroId& b) {
    const int left = data.QX_M_HERO.at(a).quality;
    const int right = data.QX_M_HERO.at(b).quality;
    // The id breaks ties, which gives the same order on every run whatever the order of the
    // collection.
    return left != right ? left > right : a < b;
  });
  return heroes;
}

void ClearSelectScene::onCreate() {
  setSize(loadLayout("PokedexScene.layout").size());
  child<Text>("Text_title").setTextKey("TITLE_HERO_STRENGTHEN");
  child("Text_Complete").hide();
  child("Button_Return").onClick([this] {
    app().sound().playSoundClick();
    close();
  });
  createHeroBtns();
}

void ClearSelectScene::onEnter() {
  auto request = netcmd().reset();
  request->mutable_userpokedecommand();
  // Posted without a reply handler, so the grid stays as onCreate built it.
  netcmd().postRequest(std::move(request), {.kind = PostKind::Question});
}

void ClearSelectScene::close() {
  close_ ? close_() : remove();
}

void ClearSelectScene::createHeroBtns() {
  ScrollView& grid = child<ScrollView>("ScrollView");
  // Clears the old buttons first, so a second call would not double them.
  grid.content().removeAllChildren();
  const std::vector<HeroId> heroes = trainingHeroes(session());
  const std::vector<Vec2> places = iconGridPlaces(grid, heroes.size(), kColumns, kPitch);
  for (size_t k = 0; k < heroes.size(); ++k) {
    auto made = HeroButton::create(app(), heroes[k], {.show_count = false});
    // A hero for whom no button can be made leaves a gap, because the places were worked out for
    // the full list.
    if (!made) continue;
    HeroButton& button = grid.add(std::move(made));
    button.setPosition(places[k]);
    Text& label = button.add<Text>(trainingLevelLabel(0)).setName("Text_Level");
    label.setFontSize(21).setOutline(2).setAnchor(.5f, 0).setPosition(button.width() / 2, 0);
    // The dialog gets a pointer to this label, which belongs to the button; it must not be used
    // once the grid has been cleared.
    button.onClick([this, hero = heroes[k], &label] {
      app().sound().playSoundClick();
      openDialog<HeroTrainingDialog>(app(),
                                     TrainingOptions{.hero = hero, .label = &label, .more = guard([this] {
                                                                                      close();
                                                                                      if (summon_) summon_();
                                                                                    })});
    });
  }
}

}  // namespace dw
