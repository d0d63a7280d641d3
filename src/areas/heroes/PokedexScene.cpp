/*
 * Shows four lists of collectable kinds as one scrolling grid, with nodes just for the cells near
 * the window. A change of tab or filter ends in buildList(), which reads the game tables and the
 * player's book into data_, refreshes the completion text, sizes the content and creates the first
 * cells. From then on recycle() runs at each update and swaps cells as the range of visible
 * indices moves. data_, contentHeight_, btns_ and window_ all describe the same list, so they have
 * to change together. Each page keeps its own filter and its own stored percentage, both indexed
 * by Page.
 */
#include "areas/heroes/PokedexScene.h"

#include <fmt/format.h>

#include <algorithm>
#include <cmath>

#include "common/Constants.h"
#include "kit/dialogs/FilterDialog.h"
#include "kit/icons/HeroButton.h"
#include "kit/icons/IconGrid.h"
#include "kit/icons/Icons.h"
#include "platform/Ui.h"
#include "properties/GameData.h"
#include "protocol/envelope.proto.h"
#include "protocol/heroes.proto.h"
#include "session/Session.h"
#include "session/models/PlayerData.h"
#include "shell/PageTabs.h"
#include "shell/Sound.h"
#include "shell/routes/HeroRoutes.h"
#include "shell/routes/KitRoutes.h"

namespace dw {
namespace {

constexpr size_t kColumns = 5;
// Five rows of five, the floor that liveCells() applies for a small window.
constexpr size_t kLiveCells = 25;
constexpr float kPitch = 104;
/// The gap above a row's cells, within its pitch.
constexpr float kRowSlack = 8;
constexpr float kLeft = 40;
// The armour filter means every type by 10, where the hero and weapon filters use 0.
constexpr int kAllArmour = 10;
constexpr Color kNotCollected{98, 98, 98};
constexpr int kEngineNotCollectedOpacity = 128;
constexpr float kStarSize = 17;

// Both arrays are indexed by Page, so their order has to stay Hero, Equip, Armor, Engine.
constexpr const char* kPageButtons[] = {"Button_Hero", "Button_Equip", "Button_Armor", "Button_Engine"};
constexpr const char* kPageTexts[] = {"Text_Hero", "Text_Equip", "Text_Armor", "Text_Engine"};

// Rounds up, so a part-filled row counts whole: 26 entries give 6 rows, 0 give none.
size_t rowsOf(size_t count) {
  return (count + kColumns - 1) / kColumns;
}

/// Highest rarity first, then by id as text.
void sortEntries(auto& entries) {
  // Ids compare as strings, so at equal rarity "10" comes before "9".
  std::ranges::sort(
      entries, [](const auto& a, const auto& b) { return a.rare != b.rare ? a.rare > b.rare : a.id < b.id; });
}

}  // namespace

std::string completionText(int collected, int total) {
  if (total <= 0) return "0.0";
  // The order of the arithmetic shapes the result. For 43 of 50, 43 / 500 times 10000 lands just
  // under 860, floor makes it 859 and the text reads "85.9"; another order of the same factors
  // could give 86.0.
  const double share = std::floor(static_cast<double>(collected) / (total * 10.0) * 10000) / 10;
  return fmt::format("{:.1f}", share);
}

BookWindow bookWindow(size_t count, float scrolledFromTop, size_t live) {
  // A row stays while a sliver of its cells may still show above the window.
  const auto topRow = static_cast<size_t>(std::max(0.f, std::floor((scrolledFromTop - kRowSlack) / kPitch)));
  // Near the end the window stops at the last `live` entries instead of running past the list.
  // With 60 entries and 25 live, a scroll of 112 gives row 1 and the range 5 to 30, and no scroll
  // moves `first` beyond 35. A list shorter than `live` starts at 0 and ends at its count.
  const size_t last = count > live ? count - live : 0;
  const size_t first = std::min(topRow * kColumns, last);
  return {first, std::min(count, first + live)};
}

void PokedexScene::onCreate() {
  loadLayout("PokedexLayerS.layout").setSize(page_);
  setSize(page_);
  for (size_t page = 0; page < std::size(kPageButtons); ++page) {
    child(kPageButtons[page]).onClick([this, page] { showPage(static_cast<Page>(page)); });
  }
  child("Button_Sort").onClick([this] { openFilter(); });
  scroll_ = &child<ScrollView>("ScrollView");
  setUpdate([this](float) { recycle(); });
  child<Text>("Text_Complete").setTextKey("pokedexComplete", Verbatim{"0%"});

  // The filters must be set before showPage() below, because building the list reads them. Armour
  // then gets its own value for all types.
  for (ListFilter& filter : filters_) filter = {.sortType = std::nullopt};
  filters_[static_cast<size_t>(Page::Armor)].secType = kAllArmour;
  showPage(Page::Hero);
}

void PokedexScene::enterPage() {
  auto request = netcmd().reset();
  request->mutable_userpokedecommand();
  netcmd().postRequest(std::move(request), {.kind = PostKind::Question});
}

// The tabs are marked again just when the page changes, but the list is rebuilt on each call, so a
// tap on the current tab picks up a book that arrived since. built_ lets the first call through,
// as type_ already starts at Hero.
void PokedexScene::showPage(Page page) {
  if (!built_ || page != type_) {
    built_ = true;
    type_ = page;
    for (size_t other = 0; other < std::size(kPageButtons); ++other) {
      const bool current = other == static_cast<size_t>(page);
      markTab(child(kPageButtons[other]), current, &child(kPageTexts[other]));
    }
  }
  buildList();
}

bool PokedexScene::unfiltered() const {
  const ListFilter& current = filters_[static_cast<size_t>(type_)];
  const int allTypes = type_ == Page::Armor ? kAllArmour : 0;
  // The engine page ignores the type, since openFilter() does not store one for it.
  return current.rareType == RareFilter::All && (type_ == Page::Engine || current.secType == allTypes);
}

std::vector<PokedexScene::Entry> PokedexScene::listed() const {
  const PlayerData& books = session().myData;
  const ListFilter& current = filters_[static_cast<size_t>(type_)];
  std::vector<Entry> list;
  switch (type_) {
    case Page::Hero:
      for (const HeroBase& hero : data().QX_M_HERO) {
        if (hero.handbook != 1 || !current.passesRarity(hero.quality)) continue;
        // The filter counts hero positions from 1 because 0 stands for all: a choice of 1 lists
        // position 0.
        if (current.secType != 0 && hero.position != current.secType - 1) continue;
        list.push_back({hero.id.str(), hero.quality, books.userPokedeDataList.contains(hero.id)});
      }
      break;
    case Page::Equip:
    case Page::Armor: {
      const bool weapons = type_ == Page::Equip;
      const int allTypes = weapons ? 0 : kAllArmour;
      for (const EquipBase& kind : weapons ? data().QX_M_EQUIP : data().QX_M_ARMOR) {
        if (current.secType != allTypes && kind.type != current.secType) continue;
        // A book entry may name a variant that the book does not list: the first listed one stands in.
        int order = books.getEquipOrder(kind.id);
        const EquipVariant* variant = kind.variant(order);
        if (!variant && !kind.list.empty()) variant = &kind.list.front();
        if (!variant) continue;
        // From here on the order names a variant that exists. makeCell() and the detail page use
        // it without looking for a substitute again.
        order = variant->order;
        if (!current.passesRarity(variant->rare)) continue;
        list.push_back({kind.id.str(), variant->rare, books.equipCanUse(kind.id), order});
      }
      break;
    }
    case Page::Engine:
      for (const EngineRow* engine : books.getEngine().all) {
        if (!current.passesRarity(engine->rare)) continue;
        list.push_back({engine->id.str(), engine->rare, books.equipCanUse(ItemId(engine->id.str()))});
      }
      break;
  }
  sortEntries(list);
  return list;
}

// Takes the filtered list, so for weapons, armour and engines `total - missing` is a true count
// just when no filter hides an uncollected kind. That is why the percentage is stored for an
// unfiltered list alone; under a filter the text repeats the stored one.
void PokedexScene::storeCompletion(const std::vector<Entry>& list) {
  const auto missing = static_cast<int>(std::ranges::count(list, false, &Entry::collected));
  int collected = 0;
  int total = 0;
  switch (type_) {
    case Page::Hero:
      for (const HeroBase& hero : data().QX_M_HERO) {
        if (hero.handbook != 1) continue;
        ++total;
        collected += session().myData.userPokedeDataList.contains(hero.id) ? 1 : 0;
      }
      break;
    case Page::Equip:
      total = data().QX_M_EQUIP_SUM;
      collected = total - missing;
      break;
    case Page::Armor:
      total = data().QX_M_ARMOR_SUM.back();
      collected = total - missing;
      break;
    case Page::Engine:
      total = static_cast<int>(data().QX_ENGINE.size());
      collected = total - missing;
      break;
  }
  if (unfiltered()) completion_[static_cast<size_t>(type_)] = completionText(collected, total);
  child<Text>("Text_Complete").setTextBy(inEveryLanguage([&] {
    return MY_STRING("pokedexComplete", completion_[static_cast<size_t>(type_)] + "%");
  }));
}

void PokedexScene::buildList() {
  // btns_ holds plain pointers to nodes that the scroll content owns, so the nodes are removed
  // before the pointers are dropped.
  for (const auto& [index, cell] : btns_) cell->remove();
  btns_.clear();
  data_ = listed();
  storeCompletion(data_);

  // With a filter on the engine page, the content keeps the height of every engine.
  const size_t counted = type_ == Page::Engine ? data().QX_ENGINE.size() : data_.size();
  // A short list still fills the view, which keeps its first row at the top. 26 entries need 6
  // rows, or 624; in a view 900 high the content is 900.
  const float height = std::max(scroll_->height(), static_cast<float>(rowsOf(counted)) * kPitch);
  contentHeight_ = height;
  // The 10 extra on the hero page go into the scroll size but not into contentHeight_, so the hero
  // cells sit that much further below the top edge.
  scroll_->setInnerSize({scroll_->width(), type_ == Page::Hero ? height + 10 : height});
  scroll_->jumpToTop();
  window_ = bookWindow(data_.size(), 0, liveCells());
  for (size_t index = window_.first; index < window_.end; ++index) createCell(index);
}

// A view 900 high takes ceil(8.65) = 9 rows, plus one, so 50 cells. At 400 it is 4 plus one, which
// is exactly the 25 of the minimum.
size_t PokedexScene::liveCells() const {
  // Whole rows in sight, one more for the row coming into view; at least the five rows of a small window.
  const auto rows = static_cast<size_t>(std::ceil(scroll_->height() / kPitch)) + 1;
  return std::max(kLiveCells, rows * kColumns);
}

// Needs data_ and contentHeight_ of the current list, as the cell is placed from the content's top
// edge. A cell made later by recycle() thus lands where buildList() would have put it.
void PokedexScene::createCell(size_t index) {
  auto cell = makeCell(data_[index]);
  const float drop = type_ == Page::Hero ? 53 : 52;
  cell->setName(fmt::format("Cell{}", index + 1))
      .setPosition(
          gridPlace(index, static_cast<int>(kColumns), {kPitch, kPitch}, {kLeft, contentHeight_ - drop}));
  btns_[index] = &scroll_->content().add(std::move(cell));
}

std::unique_ptr<Node> PokedexScene::makeCell(const Entry& entry) {
  switch (type_) {
    case Page::Hero: {
      const HeroId heroId(entry.id);
      std::unique_ptr<Node> icon = HeroButton::create(app(), heroId, {.show_count = false});
      if (!entry.collected) {
        icon->setColor(kNotCollected);
      } else {
        // `collected` was read from this same map in listed(), so the record is looked up without
        // a check. A cell may be made long after the list, and the hero must still be in the book
        // then.
        const HeroBookEntry& book = session().myData.userPokedeDataList.at(heroId);
        if (book.star > 0) icon->add(createStarRow(book.star, kStarSize)).setPosition(kIconSize / 2, 8);
        if (book.rank > 0) icon->add<Text>(fmt::format("+{}", book.rank)).setStyle("book_rank");
      }
      icon->onClick([this, heroId] { app().open(route::HeroCard{.heroId = heroId}); });
      return icon;
    }
    case Page::Equip:
    case Page::Armor: {
      const bool weapons = type_ == Page::Equip;
      const EquipBase& kind = (weapons ? data().QX_M_EQUIP : data().QX_M_ARMOR).at(ItemId(entry.id));
      auto icon = createEquipIcon(variantObject(kind, entry.order));
      icon->setSilent(true);
      if (!entry.collected) icon->setColor(kNotCollected);
      // The handler copies what it needs, because `entry` refers into data_, which the next
      // buildList() replaces.
      icon->onClick([this, id = kind.id, order = entry.order, weapons] {
        app().open(route::ItemDetail{
            .itemid = id, .order = order, .title = MY_STRING(weapons ? "equiptitle" : "armortitle")});
      });
      return icon;
    }
    case Page::Engine: {
      const EngineRow& engine = data().QX_ENGINE.at(EngineId(entry.id));
      std::unique_ptr<Node> icon = createEngineIcon(engine);
      if (!entry.collected) icon->setColor(kNotCollected).setOpacity(kEngineNotCollectedOpacity);
      icon->onClick([this, id = ItemId(entry.id)] {
        app().open(route::ItemDetail{.itemid = id, .title = MY_STRING("enginetitle")});
      });
      return icon;
    }
  }
  return std::make_unique<Node>();
}

void PokedexScene::recycle() {
  // Whole rows, as many as the move needs, also in the frame in which the list stops at an end.
  const float range = scroll_->scrollRange().y;
  // The inner position runs from minus the range at the top to 0 at the bottom. The clamp makes a
  // pull beyond either end count as that end.
  const float fromTop = std::clamp(range + scroll_->innerPosition().y, 0.f, range);
  const BookWindow wanted = bookWindow(data_.size(), fromTop, liveCells());
  // This runs at every update; while the same rows are in view nothing is touched.
  if (wanted == window_) return;
  // Cells in both windows keep their nodes. Going from 0–25 to 5–30 removes cells 0 to 4, keeps 20
  // and creates 25 to 29.
  for (auto cell = btns_.begin(); cell != btns_.end();) {
    if (cell->first >= wanted.first && cell->first < wanted.end) {
      ++cell;
      continue;
    }
    cell->second->remove();
    cell = btns_.erase(cell);
  }
  for (size_t index = wanted.first; index < wanted.end; ++index) {
    if (!btns_.contains(index)) createCell(index);
  }
  window_ = wanted;
}

void PokedexScene::openFilter() {
  FilterOptions options{.current = filter(),
                        .hideTab = {SortKey::Star, SortKey::Rare, SortKey::Level, SortKey::Zhanli}};
  switch (type_) {
    case Page::Hero: options.secTypeName = "newheroType"; break;
    case Page::Equip: options.secTypeName = "equipType"; break;
    case Page::Armor:
      options.secTypeName = "armorType";
      // The dialog's numbering has to begin at the value that stands for all armour.
      options.startIndex = kAllArmour;
      break;
    case Page::Engine:
      options.secTypeName = "engineType";
      options.onlyOne = true;
      break;
  }
  btnSortCallback(app(), options, guard([this](const ListFilter& chosen) {
                    // Just the rarity and the type are taken over, so the sort type stays unset as
                    // onCreate() left it.
                    ListFilter& current = filter();
                    current.rareType = chosen.rareType;
                    if (type_ != Page::Engine) current.secType = chosen.secType;
                    buildList();
                  }));
}

}  // namespace dw
