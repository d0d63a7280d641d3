/*
 * Lists the pieces that may be scrapped, lets the player mark some and breaks them down with one
 * request after a confirmation. resetListView fills equips_ and rebuilds the grid, and it runs at
 * the start, after a new filter, after a scrap and after a read of the player. The choice lives in
 * selectInfo_ and selectBg_, which run in parallel: entry k of one is the mark of entry k of the
 * other. Code that changes one has to change the other, then call showChosen.
 */
#include "areas/inventory/SellEquipScene.h"

#include <algorithm>

#include "areas/inventory/Decompose.h"
#include "kit/dialogs/FilterDialog.h"
#include "kit/dialogs/MsgBox.h"
#include "kit/icons/Icons.h"
#include "kit/rewards/Rewards.h"
#include "session/Session.h"
#include "session/models/PlayerData.h"
#include "shell/MsgScene.h"
#include "shell/Sound.h"

namespace dw {
namespace {

constexpr float kMarkSize = 104;

}  // namespace

void SellEquipScene::onCreate() {
  loadLayout("SellEquipScene.layout");
  child<Text>("Text_title").setTextKey("equipDecompose");
  grid_.emplace(child<ScrollView>("ScrollView"), kEquipColumns, kEquipGap);
  grid_->setItemUpdate([this](Node& cell, size_t index) {
    const int64_t infoId = equips_[index];
    // Looked up when the cell is filled, since the list holds ids. A piece that has gone leaves
    // its cell empty.
    const UserEquipment* piece = session().myData.findEquipment(infoId);
    if (!piece) return;
    cell.add(createEquipIcon(*piece))
        .setName("Piece")
        .setPosition(kEquipCell.width / 2, kEquipCell.height / 2)
        .onClick([this, infoId, index] {
          app().sound().playSoundClick();
          btnCallBack(infoId, index);
        });
  });
  setUpdate([this](float) { grid_->myUpdate(); });

  child("Button_Return").onClick([this] { close(); });
  child("Button_All").onClick([this] { selectAll(); });
  child("Button_Sort").onClick([this] {
    app().sound().playSoundClick();
    openFilter();
  });
  child("Button_Sell").onClick([this] {
    app().sound().playSoundClick();
    selectInfo_.empty() ? showMsg(MY_STRING("chooseTips")) : btnSellCallback();
  });
  // A scrap whose reply was lost is known only from the read, which replaced every piece.
  session().events.playerRead.connect(*this, [this] { resetListView(true); });
  resetListView();
}

void SellEquipScene::resetListView(bool keepChoice) {
  // Copied before the lists are cleared. With 7 and 9 chosen and 9 no longer listed, 7 is marked
  // again at its new index and 9 is dropped.
  const std::vector<int64_t> chosen = keepChoice ? selectInfo_ : std::vector<int64_t>{};
  // The marks lie in the scroll view's content and not in the cells, so they are taken off one by
  // one.
  for (NodeRef<>& mark : selectBg_) mark.remove();
  selectBg_.clear();
  selectInfo_.clear();
  equips_ = scrappableEquipment(session(), type_, filter_);
  grid_->build(kEquipCell, equips_.size());
  child("Text_Empty").setVisible(equips_.empty());
  for (const int64_t infoId : chosen) {
    if (const auto at = std::ranges::find(equips_, infoId); at != equips_.end())
      choose(infoId, static_cast<size_t>(at - equips_.begin()));
  }
  showChosen();
}

void SellEquipScene::btnCallBack(int64_t infoId, size_t index) {
  const auto found = std::ranges::find(selectInfo_, infoId);
  if (found != selectInfo_.end()) {
    // The index is worked out before selectInfo_ is changed, which would invalidate `found`; it
    // then serves for the mark too.
    const auto at = found - selectInfo_.begin();
    selectBg_[at].remove();
    selectBg_.erase(selectBg_.begin() + at);
    selectInfo_.erase(found);
  } else {
    choose(infoId, index);
  }
  showChosen();
}

void SellEquipScene::choose(int64_t infoId, size_t index) {
  Image& mark = child<ScrollView>("ScrollView").content().add<Image>("hero_kuang2a_quvex.png");
  // Placed by index rather than attached to a cell, and drawn above the pieces.
  mark.setSize(kMarkSize, kMarkSize).setPosition(grid_->getItemPosition(index)).setZOrder(2);
  // Taps have to pass through the mark, or a chosen piece could not be let go again.
  mark.setName("Image_Selected").setTouchEnabled(false);
  selectBg_.emplace_back(mark);
  selectInfo_.push_back(infoId);
}

void SellEquipScene::selectAll() {
  if (equips_.empty()) return;
  // Taken before the lists are cleared. With everything chosen the button clears the choice,
  // otherwise it chooses the whole list, including what was chosen already.
  const bool all = selectInfo_.size() == equips_.size();
  for (NodeRef<>& mark : selectBg_) mark.remove();
  selectBg_.clear();
  selectInfo_.clear();
  if (!all) {
    // Runs from the last piece to the first, so three pieces are chosen in the order 2, 1, 0.
    for (size_t i = equips_.size(); i-- > 0;) choose(equips_[i], i);
  }
  showChosen();
}

void SellEquipScene::btnSellCallback() {
  showMsgBox(app(), {.content = MY_STRING("sell_equip_confirm", selectInfo_.size()),
                     .callback = guard([this] {
                       // Sends the choice as it stands when the player confirms.
                       requestDecompose(
                           session(), selectInfo_, *this,
                           [this](const pb::ResponseCommand& reply) {
                             // Lists anew without the choice, whose pieces are gone, before the
                             // rewards are shown over it.
                             resetListView();
                             RewardList rewards = MultiReward(reply);
                             rewards.title = MY_STRING("sellHeroGet");
                             showReward(app(), rewards);
                           },
                           scrapSpend(session(), selectInfo_, MY_STRING("sellHeroGet")));
                     })});
}

void SellEquipScene::openFilter() {
  const bool weapons = type_ == EquipPage::Weapons;
  btnSortCallback(app(),
                  {.current = filter_,
                   .secTypeName = weapons ? "equipType" : "armorType",
                   .hideTab = {SortKey::Star},
                   .startIndex = weapons ? 0 : 10},
                  guard([this](const ListFilter& chosen) {
                    filter_ = chosen;
                    // A new filter drops the choice, so no piece that it hides can be scrapped
                    // unseen.
                    resetListView();
                  }));
}

void SellEquipScene::showChosen() {
  child<Text>("Text_Chosen").setTextKey("equipScrapChosen", selectInfo_.size(), equips_.size());
}

}  // namespace dw
