/*
 * Shows the player's heroes as a grid, either as a page where a tap opens the hero, or as a picker
 * where a tap reports it and closes. updateList gathers ids into listed_, and btnSortClick makes
 * the filtered, ordered entries in heros_ and builds the grid from them. Filter changes, closed
 * dialogs and roster events come back to btnSortClick, which drops lost heroes but adds no new
 * ones; that takes another updateList. Cells are filled from heros_ by index, so the two have to
 * change together.
 */
#include "areas/heroes/HeroListScene.h"

#include "common/Constants.h"
#include "common/Settings.h"
#include "core/Strings.h"
#include "kit/dialogs/CostBoxes.h"
#include "kit/dialogs/FilterDialog.h"
#include "kit/icons/HeroButton.h"
#include "platform/Ui.h"
#include "session/Session.h"
#include "session/models/HeroRoster.h"
#include "session/net/Requests.h"
#include "shell/GuideRegistry.h"

namespace dw {
namespace {

constexpr size_t kColumns = 5;
constexpr float kGap = 20;
/// An icon with the name below it.
// The name has a line of its own below the card.
constexpr Size kCell{85, 116};

}  // namespace

void HeroListScene::onCreate() {
  picker_ ? setUpPicker() : setUpPage();
  // Needs the layout loaded above for its ScrollView, and has to exist before updateList, which
  // builds it.
  grid_.emplace(child<ScrollView>("ScrollView"), kColumns, kGap);
  grid_->setItemUpdate([this](Node& cell, size_t index) { fillCell(cell, heros_[index]); });
  setUpdate([this](float) { grid_->myUpdate(); });

  child("Button_Sort").onClick([this] { openFilter(); });
  child("Button_Add").onClick([this] { offerBagRoom(app(), Capacity::Heroes); });
  session().events.userInfoChanged.connect(*this, [this] { showCount(); });
  // A reply may land after the hero's own screen has closed, as the last of a quick run of level-ups does.
  session().events.zhanliUpdated.connect(*this, [this](int64_t) { followRoster(); });
  updateList();
}

void HeroListScene::setUpPicker() {
  loadLayout("HeroListScene.layout").setName("MainScreenScene");
  child("Button_Return").onClick(closeThen());
  onClose(picker_->onClose);

  // The cell is looked up when the guide asks. An empty list has no first cell, and a closing
  // picker takes no more picks, so both give nothing.
  app().guide().publishTarget("heroList.first", *this, [this]() -> Node* {
    return heros_.empty() || closing() ? nullptr : child("ScrollView").children().front();
  });
  app().guide().publishAction("heroList.pickFirst", *this, [this] {
    if (!heros_.empty()) btnCallBackChange(heros_.front().member());
  });
}

void HeroListScene::setUpPage() {
  loadLayout("HeroListLayer.layout").setSize(page_);
  setSize(page_);
  // Both dialogs caption the icons by a sort of their own.
  const Callback resort = guard([this] { applySort(); });
  child("Button_Break").onClick([this, resort] { app().open(route::SellHeroes{resort}); });
  child("Button_Reset").onClick([this, resort] { app().open(route::ResetHeroes{resort}); });
}

void HeroListScene::updateList() {
  listed_.clear();
  for (const MyHero& hero : session().myHero.data) {
    const TeamMember member{hero.heroId, hero.heroIndex};
    // Only a picker leaves heroes out, and only if its caller gave a test; the page lists the
    // whole roster.
    const bool leftOut = picker_ && picker_->checkInTeam && picker_->checkInTeam(member);
    if (!leftOut) listed_.push_back(member);
  }
  btnSortClick();
}

void HeroListScene::btnSortClick() {
  const std::vector<HeroListEntry> owned = stillOwned(session(), listed_);
  heros_ = filterAndSort(owned, filter_);
  // heros_ has to be set by now, since fillCell reads it by index.
  grid_->build(kCell, heros_.size());
  child("Layout_Empty").setVisible(heros_.empty());
  // The unfiltered list chooses the message: 30 heroes of which none passes give heroListNoMatch,
  // and no heroes at all give heroListEmpty.
  child<Text>("Text_Empty").setTextKey(owned.empty() ? "heroListEmpty" : "heroListNoMatch");
  showCount();
}

void HeroListScene::followRoster() {
  // Rebuilds only on a visible difference in entries or order. A level going from 10 to 11 changes
  // an entry and rebuilds; an event that changes nothing listed leaves the grid alone.
  if (filterAndSort(stillOwned(session(), listed_), filter_) != heros_) btnSortClick();
}

void HeroListScene::fillCell(Node& cell, const HeroListEntry& entry) {
  auto made = HeroButton::create(app(), entry.heroId, {.heroIndex = entry.heroIndex});
  if (!made) return;
  HeroButton& icon = cell.add(std::move(made));
  // An icon 85 high is centred at 116 - 42.5 = 73.5, which leaves 31 below it for the name. The
  // click keeps a copy of the ids, because the entry belongs to heros_ and goes with the next
  // sort.
  icon.setPosition(kCell.width / 2, kCell.height - icon.height() / 2).onClick([this, hero = entry.member()] {
    picker_ ? btnCallBackChange(hero) : openDetail(hero);
  });
  if (entry.isLock) icon.add<Image>("lock.png").setName("Image_Lock").setStyle("hero_cell_lock");
  cell.add<Text>(session().myHero.get_name({.heroId = entry.heroId}))
      .setStyle("hero_cell_name")
      .setColor(RARE_COLOR(entry.quality));
}

void HeroListScene::showCount() {
  const int limit = session().myCommon._heroLimit;
  child<Text>("Text_Num").setTextKey("heroLimit", session().myHero.data.size(), limit);
  // At the highest limit there is no more room to buy, so the button goes.
  child("Button_Add").setVisible(limit < HERO_MAX);
}

void HeroListScene::openFilter() {
  btnSortCallback(app(), {.current = filter_, .secTypeName = "newheroType"},
                  guard([this](const ListFilter& chosen) {
                    filter_ = chosen;
                    applySort();
                  }));
}

void HeroListScene::applySort() {
  // Written before the rebuild, so that the new icons are captioned by the chosen key. With no
  // sort chosen this is "quality", matching the default order.
  app().settings().set(setting::SORT_TAG, sortTagOf(filter_.sortType.value_or(SortKey::Rare)));
  btnSortClick();
}

void HeroListScene::openDetail(const TeamMember& hero) {
  // The hero may have left the roster since the grid was built; the tap then does nothing.
  if (const MyHero* record = session().myHero.find(hero.heroId, hero.infoId))
    app().open(route::HeroDetail{.hero = *record, .onClose = guard([this] { btnSortClick(); })});
}

void HeroListScene::btnCallBackChange(const TeamMember& hero) {
  // A second tap while the picker closes would otherwise report another hero.
  if (closing()) return;
  if (picker_->onPick) picker_->onPick(hero);
  close();
}

}  // namespace dw
