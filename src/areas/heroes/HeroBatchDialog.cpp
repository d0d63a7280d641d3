/*
 * Lets the player pick several heroes and sell or reset them in one request; batch_ decides the
 * layout, the cost and the request's type. The heroes eligible on opening go into listed_,
 * refresh() narrows them to the filtered heros_ that the grid draws, and selected_ holds the
 * chosen ones. Confirming leads to send(), for a reset by way of a check of its tickets. After a
 * reply or a fresh read of the player's data, forgetLeavers() drops the heroes that no longer
 * belong and rebuilds the grid.
 */
#include "areas/heroes/HeroBatchDialog.h"

#include <fmt/format.h>

#include "areas/heroes/HeroPanels.h"
#include "common/Settings.h"
#include "kit/dialogs/CostBoxes.h"
#include "kit/dialogs/FilterDialog.h"
#include "kit/dialogs/MsgBox.h"
#include "kit/icons/CostPill.h"
#include "kit/icons/HeroButton.h"
#include "kit/rewards/Rewards.h"
#include "platform/Ui.h"
#include "properties/GameData.h"
#include "properties/items/Prices.h"
#include "protocol/envelope.proto.h"
#include "protocol/heroes.proto.h"
#include "session/Session.h"
#include "session/models/HeroRoster.h"
#include "session/rules/Gains.h"
#include "session/rules/Possessions.h"
#include "shell/MsgScene.h"

namespace dw {
namespace {

constexpr size_t kColumns = 5;
constexpr float kGap = 20;
constexpr Size kCell{85, 85};
constexpr Size kFrame{104, 104};
const ItemId kGold{"1001"};
const ItemId kExp{"1000"};
const ItemId kResetTicket{"28206"};
constexpr int kFrameZ = 10;

// Must begin with "Frame_", the prefix by which showSelection() finds the old frames to remove.
std::string frameName(const TeamMember& hero) {
  return fmt::format("Frame_{}_{}", hero.heroId.str(), hero.infoId);
}

}  // namespace

void HeroBatchDialog::onCreate() {
  const bool reset = batch_ == Batch::Reset;
  loadLayout(reset ? "ResetHeroScene.layout" : "SellHeroScene.layout");
  grid_.emplace(child<ScrollView>("ScrollView"), kColumns, kGap);
  // Cells are filled by index from heros_, so that list has to be in place before the grid is
  // built, as refresh() does.
  grid_->setItemUpdate([this](Node& cell, size_t index) { fillCell(cell, heros_[index]); });
  setUpdate([this](float) { grid_->myUpdate(); });

  child("Button_Return").onClick([this] { close(); });
  child("Button_All").onClick([this] { btnAllClick(); });
  child("Button_Sort").onClick([this] { openFilter(); });
  child(reset ? "Button_Reset" : "Button_Sell").onClick([this] { btnActionClick(); });

  // Runs only once, on opening. Later updates only take heroes out of listed_, so one that becomes
  // eligible meanwhile does not appear until the dialog is opened anew.
  for (const MyHero& hero : session().myHero.data) {
    if (eligibleFor(batch_, session(), hero)) listed_.push_back({hero.heroId, hero.heroIndex});
  }
  refresh();
  // The batch may have gone through although its reply was lost.
  session().events.playerRead.connect(*this, [this] { forgetLeavers(); });
}

void HeroBatchDialog::refresh() {
  const std::vector<HeroListEntry> owned = stillOwned(session(), listed_);
  heros_ = filterAndSort(owned, filter_);
  // The new list may lack heroes that were chosen, and a hidden one must not be sold or reset.
  // Each change of the filter therefore starts with nothing selected.
  selected_.clear();
  grid_->build(kCell, heros_.size());
  child("Layout_Empty").setVisible(heros_.empty());
  showSelection();
}

void HeroBatchDialog::fillCell(Node& cell, const HeroListEntry& entry) {
  auto made = HeroButton::create(app(), entry.heroId, {.heroIndex = entry.heroIndex});
  if (!made) return;
  HeroButton& icon = cell.add(std::move(made));
  // The tap keeps the hero's ids by value, as the entry belongs to heros_, which the next refresh
  // replaces.
  icon.setPosition(kCell.width / 2, kCell.height / 2).onClick([this, hero = entry.member()] {
    toggle(hero);
  });
}

void HeroBatchDialog::toggle(const TeamMember& hero) {
  const auto chosen = std::ranges::find(selected_, hero);
  if (chosen != selected_.end()) {
    selected_.erase(chosen);
  } else {
    selected_.push_back(hero);
  }
  showSelection();
}

void HeroBatchDialog::btnAllClick() {
  // Works as a switch: with 5 of 12 heroes chosen it selects all 12, and with all 12 chosen it
  // clears them. An empty list counts as not full, and the loop then adds nothing.
  const bool all = !heros_.empty() && selected_.size() == heros_.size();
  selected_.clear();
  // Last cell first, as the request lists them.
  if (!all) {
    for (auto entry = heros_.rbegin(); entry != heros_.rend(); ++entry) selected_.push_back(entry->member());
  }
  showSelection();
}

void HeroBatchDialog::showSelection() {
  ScrollView& view = child<ScrollView>("ScrollView");
  for (Node* node : view.children()) {
    if (node->name().starts_with("Frame_")) node->remove();
  }
  for (const TeamMember& hero : selected_) {
    // Frames lie in the scroll view and not in the cells, so each is placed by its hero's index in
    // heros_.
    const auto at = std::ranges::find(heros_, hero, &HeroListEntry::member);
    if (at == heros_.end()) continue;
    // The frame covers the hero's icon and takes no touches, so that a second tap still reaches
    // the icon and deselects it.
    view.add<Image>("hero_kuang2a_quvex.png")
        .setName(frameName(hero))
        .setSize(kFrame)
        .setZOrder(kFrameZ)
        .setTouchEnabled(false)
        .setPosition(grid_->getItemPosition(static_cast<size_t>(at - heros_.begin())));
  }
  child<Text>("Text_Selected").setTextKey("heroesSelected", selected_.size());
  // Only a reset has a price, one ticket for each hero: three selected show a cost of three.
  if (batch_ != Batch::Reset) return;
  const Node& cost = child("Layout_cost");
  showCostPill(session(), cost, {kResetTicket, static_cast<int64_t>(selected_.size())});
}

void HeroBatchDialog::openFilter() {
  btnSortCallback(
      app(), {.current = filter_, .secTypeName = "newheroType"}, guard([this](const ListFilter& chosen) {
        filter_ = chosen;
        // Only the sort order is stored in the settings, as Rare when none was chosen; the rest of
        // the filter stays in this dialog.
        app().settings().set(setting::SORT_TAG, sortTagOf(filter_.sortType.value_or(SortKey::Rare)));
        refresh();
      }));
}

void HeroBatchDialog::btnActionClick() {
  if (selected_.empty()) return showMsg(MY_STRING("sellHeroTips"));
  const bool reset = batch_ == Batch::Reset;
  const std::string text = MY_STRING(reset ? "reset_hero_confirm" : "sell_confirm", selected_.size());
  showMsgBox(app(),
             {.content = text, .callback = guard([this, reset] {
                                 if (!reset) return send();
                                 // Counted when the player confirms, from the same selection that
                                 // send() puts into the request, so price and request agree.
                                 const auto count = static_cast<int64_t>(selected_.size());
                                 const ItemCount cost{kResetTicket, count};
                                 const ItemCount costs[] = {cost};
                                 const int64_t diamonds = diamondShortfall(data(), costs, ownedBy(session()));
                                 if (diamonds <= 0) return send();
                                 offerShortfall(app(), {.costs = {cost},
                                                        .diamonds = diamonds,
                                                        .text = MY_STRING("resetherotext"),
                                                        .payTitle = MY_STRING("supplementMaterial"),
                                                        .payText = MY_STRING("confirmBuyAdvance", diamonds),
                                                        .send = guard([this] { send(); })});
                               })});
}

void HeroBatchDialog::send() {
  Request request = netcmd().reset();
  auto& command = *request->mutable_fenjieherocommand();
  for (const TeamMember& hero : selected_) {
    auto& entry = *command.add_fenjiehero();
    entry.set_heroid(hero.heroId.str());
    entry.set_infoid(hero.infoId);
  }
  if (batch_ == Batch::Reset) command.set_type(pb::RequestFenjieHeroCommand::TYPE_RESET);
  // Gone through once the read has them gone, or back at a lower level: it gave what the player holds more
  // of. A sale gives no gold or experience, which grow meanwhile as the squad fights.
  Gained what{.heroes = false, .pieces = false};
  if (batch_ != Batch::Reset) what.except = {kGold, kExp};
  // Levels from before the request, for settle to compare with. A hero no longer in the roster is
  // noted with level 0.
  std::vector<std::pair<TeamMember, int64_t>> levels;
  for (const TeamMember& hero : selected_) {
    const MyHero* now = session().myHero.find(hero.heroId, hero.infoId);
    levels.emplace_back(hero, now ? now->heroLv : 0);
  }
  // Everything here is captured by value, since it is used after this function has returned; the
  // holdings are those from before the request.
  Spend spend{.settle = [levels, what, held = holdingsOf(session())](
                            const Session& now, const pb::ResponseCommand&) -> std::optional<RewardList> {
    for (const auto& [hero, level] : levels) {
      const MyHero* there = now.myHero.find(hero.heroId, hero.infoId);
      // One hero still at its old level or above means that the batch has not gone through. One
      // sent at level 30 counts as done when it is missing or back at level 1, but not while it is
      // still at 30.
      if (there && there->heroLv >= level) return std::nullopt;
    }
    return gainedSince(now, held, what);
  }};
  netcmd().postRequest(std::move(request), *this, {.need_loading = true, .spend = std::move(spend)},
                       onReply([this](const pb::ResponseCommand& reply) {
                         forgetLeavers();
                         showReward(app(), reply);
                       }));
}

void HeroBatchDialog::forgetLeavers() {
  // Decomposed heroes are gone, reset ones leave: either way no longer of this batch.
  std::erase_if(listed_, [this](const TeamMember& hero) {
    const MyHero* now = session().myHero.find(hero.heroId, hero.infoId);
    return !now || !eligibleFor(batch_, session(), *now);
  });
  // Runs even when no hero has left, so each read of the player's data also clears the selection.
  refresh();
}

}  // namespace dw
