/*
 * Shows the player's equipment as a grid of icons, one page for weapons and one for armour.
 * Everything that changes the list, be it a tab, a new filter, a closed scrap dialog or a fresh
 * read of the player, goes through build, which refills equips_ and then the grid. Cells hold ids
 * and look their piece up when filled or tapped, because a read replaces the stored pieces. Each
 * page has its own filter, reached through filterOf.
 */
#include "areas/inventory/EquipListScene.h"

#include "areas/inventory/SellEquipScene.h"
#include "common/Constants.h"
#include "kit/dialogs/CostBoxes.h"
#include "kit/dialogs/FilterDialog.h"
#include "kit/gear/PieceCard.h"
#include "kit/icons/Icons.h"
#include "session/Session.h"
#include "session/models/PlayerData.h"
#include "session/net/Requests.h"
#include "shell/MsgScene.h"
#include "shell/PageTabs.h"
#include "shell/Sound.h"
#include "shell/routes/KitRoutes.h"

namespace dw {
namespace {

constexpr float kPortrait = 45;

// The icons show the figure they are sorted by; an order by rarity, the default, adds no label.
EquipLabel labelFor(const ListFilter& filter) {
  switch (filter.sortType.value_or(SortKey::Rare)) {
    case SortKey::Level: return EquipLabel::ItemPower;
    case SortKey::Zhanli: return EquipLabel::Zhanli;
    default: return EquipLabel::None;
  }
}

}  // namespace

void EquipListScene::onCreate() {
  loadLayout("EquipStrengthenLayerS.layout").setSize(page_);
  setSize(page_);
  grid_.emplace(child<ScrollView>("ScrollView"), kEquipColumns, kEquipGap);
  grid_->setItemUpdate([this](Node& cell, size_t index) { fillCell(cell, equips_[index]); });
  setUpdate([this](float) { grid_->myUpdate(); });

  child("Button_Equip").onClick([this] {
    app().sound().playSoundClick();
    btnEquipCallback();
  });
  child("Button_Armor").onClick([this] {
    app().sound().playSoundClick();
    btnArmorCallback();
  });
  child("Button_Sort").onClick([this] { btnSortCallback(); });
  child("Button_add").onClick([this] {
    app().sound().playSoundClick();
    // At the cap there is no room left to buy, so a message takes the place of the offer.
    if (session().myCommon._equipLimit >= HERO_MAX) return showMsg(MY_STRING("heroNumExpansion"));
    offerBagRoom(app(), Capacity::Equipment);
  });
  child("Button_Break").onClick([this] {
    // Scrapping may have removed listed pieces, so the page is built again once the dialog closes.
    openDialog<SellEquipScene>(app(), type_).onClose(guard([this] { build(type_); }));
  });
  session().events.userInfoChanged.connect(*this, [this] { setNum(); });
  // The read replaced every piece: the pieces listed may be gone, and others may have come.
  session().events.playerRead.connect(*this, [this] {
    // Before the page is first entered there is no list to refresh, and the first build will read
    // the store anyway.
    if (built_) build(type_);
  });
  setNum();
}

void EquipListScene::btnEquipCallback() {
  build(EquipPage::Weapons);
}

void EquipListScene::btnArmorCallback() {
  build(EquipPage::Armour);
}

void EquipListScene::build(EquipPage page) {
  // Must come before the grid is built: its cells index into equips_, and the count has to match.
  equips_ = equipmentOnPage(session(), page, filterOf(page));
  grid_->build(kEquipCell, equips_.size());
  child("Layout_Empty").setVisible(equips_.empty());

  // The exchange stands first so that it runs on the first build too; behind a true !built_ it
  // would be skipped and type_ would keep the old page. A rebuild of the same page, as after a new
  // filter, leaves out the tab marks and the jump to the top.
  if (std::exchange(type_, page) != page || !built_) {
    built_ = true;
    const bool weapons = page == EquipPage::Weapons;
    markTab(child("Button_Equip"), weapons, &child("Text_Equip"));
    markTab(child("Button_Armor"), !weapons, &child("Text_Armor"));
    child<ScrollView>("ScrollView").jumpToTop();
  }
  setNum();
}

void EquipListScene::fillCell(Node& cell, int64_t infoId) {
  const UserEquipment* found = session().myData.findEquipment(infoId);
  // An id whose piece has left the store leaves its cell empty.
  if (!found) return;
  const UserEquipment& piece = *found;
  EquipIcon& icon = cell.add(createEquipIcon(piece, labelFor(filterOf(type_))));
  icon.setName("Piece");
  icon.setPosition(kEquipCell.width / 2, kEquipCell.height / 2).onClick([this, infoId] {
    app().sound().playSoundClick();
    btnDetailCallback(infoId);
  });
  if (!piece.isWorn()) return;
  if (std::optional<Wearer> wearer = wearerOf(app(), piece)) {
    Node& portrait = icon.add(std::move(wearer->portrait));
    // The portrait is shrunk from icon size to 45 and takes no touch itself, as the tap belongs to
    // the icon beneath.
    portrait.setScale(kPortrait / kIconSize).setPosition(68, 68).setTouchEnabled(false);
  }
}

void EquipListScene::btnSortCallback() {
  const bool weapons = type_ == EquipPage::Weapons;
  // The qualifier is needed: inside the class the plain name finds this method, not the shared
  // dialog function.
  dw::btnSortCallback(app(),
                      {.current = filterOf(type_),
                       .secTypeName = weapons ? "equipType" : "armorType",
                       .hideTab = {SortKey::Star},
                       .startIndex = weapons ? 0 : 10},
                      guard([this](const ListFilter& chosen) {
                        filterOf(type_) = chosen;
                        build(type_);
                      }));
}

void EquipListScene::btnDetailCallback(int64_t infoId) {
  // Looked up afresh at the tap; if the piece is gone, nothing opens.
  if (const UserEquipment* piece = session().myData.findEquipment(infoId))
    app().open(route::ItemDetail{.itemid = piece->equipId, .infoId = infoId});
}

void EquipListScene::setNum() {
  const int limit = session().myCommon._equipLimit;
  child<Text>("Text_add").setTextKey("equipLimit", session().myData.getEquipmentCount(), limit);
  const bool full = limit >= HERO_MAX;
  child("Image_plus").setVisible(!full);
  child("Button_add").setTouchEnabled(!full);
}

}  // namespace dw
