/*
 * Lists the stacks of one tab in a grid and shows the selected one in a detail pane, with the
 * buttons that act on it. A listing runs BuildScrollview, btnSortClick, newBuildScrollview and
 * btnCallBack in that order: fetch, sort, rebuild the grid, select. The grid fills its cells from
 * item_ by index, so item_ may change only together with a rebuild. The selection is kept as ids
 * in choose_ and beforeChoose_, because positions do not outlast a new sort or a new fetch.
 */
#include "areas/inventory/storehouse/StoreHouseScene.h"

#include "areas/inventory/storehouse/SoulStoneDialog.h"
#include "areas/inventory/storehouse/StoreActions.h"
#include "common/Constants.h"
#include "common/Settings.h"
#include "core/Calendar.h"
#include "kit/gear/ItemDetail.h"
#include "kit/icons/Icons.h"
#include "properties/GameData.h"
#include "properties/items/SoulStone.h"
#include "session/Session.h"
#include "shell/PageTabs.h"
#include "shell/SceneManager.h"
#include "shell/Sound.h"

namespace dw {
namespace {

constexpr size_t kColumns = 5;
constexpr float kGap = 22;
/// An icon with its name below.
constexpr Size kCell{85, 112};
constexpr const char* kSortTags[] = {"itemId", "itemNum", "itemQuality"};
constexpr int kFirstSort = static_cast<int>(StoreSort::ById);

// A setting of 3 gives index 1 and so the text key "sortitemNum". The clamp keeps a stored number
// outside 2 to 4 from reading past the array.
std::string sortLabel(int sortKind) {
  const int index = std::clamp(sortKind - kFirstSort, 0, static_cast<int>(std::size(kSortTags)) - 1);
  return MY_STRING(std::string("sort") + kSortTags[index]);
}

std::string_view kindKey(ItemKind kind) {
  switch (kind) {
    case ItemKind::Material: return "type_material";
    case ItemKind::Chip: return "type_chip";
    default: return "type_prop";
  }
}

}  // namespace

void StoreHouseScene::onCreate() {
  setSize(loadLayout("StoreHouseScene.layout").size());
  // Read before the label is set and the first list is sorted, as both use it.
  sortkind_ = app().settings().loadSetting(setting::SORT_TAG_ITEM);

  tabs_.emplace(child("tab"));
  for (int tab = 1; tab <= static_cast<int>(StoreTab::Equip); ++tab) {
    tabs_->bindView(std::to_string(tab), "", [this, tab] {
      app().sound().playSoundClick();
      markTab(tab);
      BuildScrollviewAndUpdate(static_cast<StoreTab>(tab));
    });
  }
  markTab(1);

  grid_.emplace(child<ScrollView>("ScrollView"), kColumns, kGap);
  // Reads item_ when a cell is filled, not when this is set, so one callback serves every later
  // list.
  grid_->setItemUpdate([this](Node& cell, size_t index) { fillCell(cell, item_[index]); });
  setUpdate([this](float) { grid_->myUpdate(); });

  for (const char* node : {"StoreHouse", "ScrollView", "Layout_Sort"})
    child(node).onClick([this] { hideSort(); });
  child<Text>("Text_Sort").setText(sortLabel(sortkind_));
  child("Button_Sort").onClick([this] {
    app().sound().playSoundClick();
    child("Layout_Sort").setVisible(!child("Layout_Sort").visible());
  });
  for (int button = 1; button <= static_cast<int>(std::size(kSortTags)); ++button) {
    child("Button_sort" + std::to_string(button)).onClick([this, button] { chooseSort(button); });
  }

  Node& pane = child("Layout_Detail");
  child("Image_Item").setVisible(false);
  pane.onClick([this] { btnDetailCallback(); });
  child("Button_Detail").onClick([this] { btnDetailCallback(); });
  child("Button_Use").onClick([this] { btnUseCallback(); });
  child("Button_SoulStone").onClick([this] {
    hideSort();
    app().sound().playSoundClick();
    openDialog<SoulStoneDialog>(app(), *this);
  });
  // The list is a copy: an action whose reply was lost is known only from this.
  session().events.playerRead.connect(*this, [this] { refreshAfter(choose_.value_or(ItemId())); });
  // Filled already: a change of language builds the page anew without asking for a tab.
  BuildScrollviewAndUpdate(tab_);
}

// Marks the given tab's button and unmarks the rest. The call inside needs its dw:: prefix, since
// this member hides the free function of the same name.
void StoreHouseScene::markTab(int tab) {
  for (int other = 1; other <= static_cast<int>(StoreTab::Equip); ++other) {
    dw::markTab(*tabs_->getButton(std::to_string(other)), other == tab);
  }
}

void StoreHouseScene::showPage(std::optional<int> tab) {
  if (tab && *tab >= 1 && *tab <= static_cast<int>(StoreTab::Equip)) {
    tabs_->switchTab(*tab);
    markTab(*tab);
  }
  // Fetches even when the tab stays the same, because item_ is a copy and may have aged while the
  // screen was hidden.
  BuildScrollviewAndUpdate(tab ? static_cast<StoreTab>(std::clamp(*tab, 1, 5)) : tab_);
}

void StoreHouseScene::BuildScrollviewAndUpdate(StoreTab tab) {
  hideSort();
  grid_->clearItems();
  BuildScrollview(tab);
  child<ScrollView>("ScrollView").setInnerSize({0, 0}).jumpToTop();
  btnSortClick(sortkind_);
  // Selecting the first entry leaves beforeChoose_ as it was, so the neighbour remembered from the
  // former list is dropped here.
  beforeChoose_.reset();
}

// btnSortClick selects the first entry for the moment but leaves beforeChoose_ alone, so reselect
// can still use it. With A, B, C, D listed and C tapped, beforeChoose_ is B; if C is used up, the
// new list is A, B, D and B at index 1 is selected. The id passed in must not refer into choose_
// or item_, since both are overwritten before it is read.
void StoreHouseScene::refreshAfter(const ItemId& acted) {
  BuildScrollview(tab_);
  btnSortClick(sortkind_);
  if (!item_.empty()) btnCallBack(reselect(item_, acted, beforeChoose_), true);
}

// Leaves the grid built for the former list, so btnSortClick has to follow before any cell is
// filled.
void StoreHouseScene::BuildScrollview(StoreTab tab) {
  tab_ = tab;
  item_ = storeEntries(session(), tab);
}

void StoreHouseScene::btnSortClick(int sortKind) {
  sortEntries(item_, sortKind);
  newBuildScrollview();
}

void StoreHouseScene::newBuildScrollview() {
  const bool any = !item_.empty();
  Node& pane = child("Layout_Detail");
  for (const char* node : {"Button_Detail", "Button_Use", "Image_typebg"}) child(node).setVisible(any);
  // An empty tab leaves nothing to open; the next list with entries makes the pane answer again.
  pane.setTouchEnabled(any);
  // The icon is only hidden here; showDetailPane replaces it when an entry is next selected.
  if (icon_) icon_->setVisible(any);
  if (!any) {
    child("Button_SoulStone").hide();
    for (const char* node : {"Text_Name", "Text_Type", "Text_Des"}) child<Text>(node).setText("");
    // With no choice left, the detail and use callbacks find nothing and return.
    choose_.reset();
  }
  child("Text_Empty").setVisible(!any);
  child<Text>("Text_Count").setTextKey("storeEntries", item_.size());

  grid_->build(kCell, item_.size());
  // The frame is made anew for each list. Clearing the pointer before the early return keeps an
  // empty tab from holding a removed node, and btnCallBack relies on a frame being there whenever
  // item_ has entries.
  if (frame_) frame_->remove();
  frame_ = nullptr;
  if (!any) return;
  frame_ = &child<ScrollView>("ScrollView").add<Image>("hero_kuang2a_quvex.png").setName("Image_Choose");
  frame_->setScale(1.4f).setZOrder(1);
  // Not a tap, so that refreshAfter still finds the neighbour it needs.
  btnCallBack(0, false);
}

void StoreHouseScene::fillCell(Node& cell, const StoreEntry& entry) {
  auto icon = createImageViewById(app(), entry.id, {.label = countLabel(entry.count), .showName = true});
  // Half an icon below the cell's top edge, which leaves the rest of the 112 for the name.
  icon->setPosition(kCell.width / 2, kCell.height - kIconSize / 2);
  cell.setName("Item_" + entry.id.str());
  // Captures the id rather than the index: the entry is looked up at the tap, and one that is no
  // longer listed is ignored.
  cell.add(std::move(icon)).onClick([this, id = entry.id] {
    app().sound().playSoundClick();
    hideSort();
    const auto found = std::ranges::find(item_, id, &StoreEntry::id);
    if (found != item_.end()) btnCallBack(static_cast<size_t>(found - item_.begin()), true);
  });
}

// Selects an entry, moves the frame to it and fills the pane. A tap first forgets the old
// neighbour, so tapping index 0 leaves none; index 3 remembers the id at index 2.
void StoreHouseScene::btnCallBack(size_t index, bool tapped) {
  if (index >= item_.size()) return;
  if (tapped) beforeChoose_.reset();
  choose_ = item_[index].id;
  if (index > 0) beforeChoose_ = item_[index - 1].id;
  const Vec2 cell = grid_->getItemPosition(index);
  // The icon's centre lies (112 - kIconSize) / 2 above the middle of its cell, so the frame is
  // raised by that much to surround the icon.
  frame_->setPosition(cell.x, cell.y + (kCell.height - kIconSize) / 2);
  showDetailPane(item_[index]);
}

void StoreHouseScene::showDetailPane(const StoreEntry& entry) {
  const ItemInfo info = getInfoByItem(data(), entry.id);
  if (icon_) icon_->remove();
  // Hidden since onCreate, this node only lends its position to the icon.
  Node& place = child("Image_Item");
  icon_ =
      &child("Layout_Detail").add(createImageViewById(app(), entry.id, {.label = countLabel(entry.count)}));
  icon_->setPosition(place.position()).setName("Icon_Chosen");
  child<Text>("Text_Name").setText(info.name).setColor(RARE_COLOR(info.rare));
  child<Text>("Text_Type").setTextKey(kindKey(entry.kind));

  std::string des = info.des;
  // Stays null for materials and shards, and the checks on it below allow for that.
  const PackageRow* prop = entry.kind == ItemKind::Prop ? data().QX_PACKAGE.find(entry.id) : nullptr;
  if (prop && prop->endtime) des += MY_STRING("expired", getMonthAndDay(*prop->endtime));
  child<Text>("Text_Des").setText(des);

  child("Button_SoulStone").setVisible(entry.kind == ItemKind::Chip && takenForSoulStone(data(), entry.id));
  Button& use = child<Button>("Button_Use");
  if (entry.kind == ItemKind::Material) {
    use.hide();
  } else if (entry.kind == ItemKind::Chip) {
    const ChipBase& shard = data().QX_M_CHIP.at(entry.id);
    // Depends on the shard's row alone, not on how many are owned; the quantity dialog disables
    // its Yes button when there are too few.
    use.setVisible(!shard.aim.empty() && shard.count > 0);
    child<Text>("Sprite_btntext").setTextKey("compose");
  } else {
    // The tables name no prop that should lack it but those marked `cyb`.
    use.setVisible(!prop || prop->cyb != 1);
    child<Text>("Sprite_btntext").setTextKey("use");
  }
  child("Button_Detail").show();
}

void StoreHouseScene::chooseSort(int button) {
  app().sound().playSoundClick();
  // Buttons count from 1 and sorts from 2, so button 3 stores 4, the sort by rarity.
  sortkind_ = kFirstSort + button - 1;
  child<Text>("Text_Sort").setText(sortLabel(sortkind_));
  app().settings().saveSetting(setting::SORT_TAG_ITEM, sortkind_);
  hideSort();
  btnSortClick(sortkind_);
}

void StoreHouseScene::btnDetailCallback() {
  hideSort();
  const auto found = choose_ ? std::ranges::find(item_, *choose_, &StoreEntry::id) : item_.end();
  if (found == item_.end()) return;
  // A copy, because the sell callback below keeps the entry beyond this call, while item_ may be
  // replaced.
  const StoreEntry entry = *found;
  route::ItemDetail detail{.itemid = entry.id, .count = entry.count};
  if (entry.kind != ItemKind::Prop) {
    // Materials are looked up before shards, as in storeEntries, so an id that is no material must
    // have a row in QX_M_CHIP.
    const MaterialBase* material = data().MY_QX_MATERIAL.find(entry.id);
    const int cost = material ? material->cost : data().QX_M_CHIP.at(entry.id).cost;
    detail.sale = MY_STRING("sell") + std::to_string(cost);
    detail.sell = guard([this, entry] { ItemSell(*this, entry); });
  }
  ShowDetail(app(), detail);
}

void StoreHouseScene::btnUseCallback() {
  hideSort();
  const auto found = choose_ ? std::ranges::find(item_, *choose_, &StoreEntry::id) : item_.end();
  if (found == item_.end()) return;
  app().sound().playSoundClick();
  // The entry is passed as a reference into item_, which the next listing replaces.
  found->kind == ItemKind::Chip ? ItemCompose(*this, *found) : ItemUse(*this, *found);
}

void StoreHouseScene::hideSort() {
  child("Layout_Sort").hide();
}

void registerStorehouseViews(AppBase& app) {
  // Shared with the open callback so that it outlives this function. The first opening creates the
  // view and later ones show it again; once the view is gone, the reference yields null and the
  // next opening builds another.
  auto kept = std::make_shared<NodeRef<StoreHouseScene>>();
  app.sceneManager().define("StoreHouseScene", {.open = [&app, kept](Node*) -> Node& {
                                                  if (StoreHouseScene* view = kept->get())
                                                    return view->show();
                                                  StoreHouseScene& view = app.mainScene()->SCENE().add(
                                                      app.createView<StoreHouseScene>());
                                                  *kept = view;
                                                  dropWhenHiddenOnNewLanguage(view);
                                                  return view;
                                                },
                                                .close = [](Node& view, Node*) { view.hide(); }});
}

}  // namespace dw
