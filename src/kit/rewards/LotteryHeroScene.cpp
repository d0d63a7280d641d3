/*
 * Shows rewards as a grid of icons revealed in turn, and works through a queue of follow-up
 * dialogs for those that need more room. On creation, `takeCells` sorts the loot into cells and
 * queued routes, filling the collection books as it goes, and `layOut` fits the board to the
 * cells. From then on `followUpStep` runs on each update and opens the front of the queue whenever
 * `heroDetailScene_` is empty; a follow-up's `onClose` empties it again. Taps on the grid close
 * the popup only once the queue has run out.
 */
#include "kit/rewards/LotteryHeroScene.h"

#include <fmt/format.h>

#include <algorithm>

#include "kit/icons/IconGrid.h"
#include "kit/icons/Icons.h"
#include "properties/GameData.h"
#include "session/Session.h"
#include "session/models/PlayerData.h"
#include "session/models/TalentModel.h"
#include "session/rules/LineUps.h"
#include "shell/GuideRegistry.h"

namespace dw {
namespace {

constexpr int kColumns = 5;
constexpr Size kCell = {114, 113};
/// A narrow grid is a little narrower than its columns, which have room to spare at the right.
constexpr float kNarrowColumn = 113, kFirstColumn = 57;
constexpr float kTopMargin = 20, kAboveTopLine = 80, kFirstRowBelowTopLine = 60;
constexpr int kClassRarity = 5;
// Heroes below this quality still enter the book, but no card opens for them.
constexpr int kLowestGreetedQuality = 4;

// A member without a hero id is judged by the player's own talent. For that member, types above
// `kLastWeaponType` always fit, while weapon types need a talent whose position matches, so
// without a talent no weapon does.
bool lineUpCanWear(Session& session, int type) {
  const GameData& data = session.context.data;
  return std::ranges::any_of(getUsingTeam(session), [&](const TeamMember& member) {
    if (!member.heroId.empty()) return Equiptype(data, type, data.QX_HERO.at(member.heroId).position);
    const TalentBase* talent = data.QX_TALENT.find(session.myTalent.getmytalent());
    return type > kLastWeaponType || (talent && Equiptype(data, type, talent->position));
  });
}

}  // namespace

void LotteryHeroScene::onCreate() {
  loadLayout("Msgbox_Lottery.layout");
  keepOnOutsideTap();
  grid_ = &child<ScrollView>("ScrollView");
  const auto closeWhenSeen = [this] {
    if (queue_.empty()) close();
  };
  grid_->onClick(closeWhenSeen);
  child("Layout_Lottery").onClick(closeWhenSeen);
  child("Button_Confirm").run(act::repeatForever(act::sequence(act::fadeTo(1.5, 25), act::fadeIn(1.5))));
  child("Image_Rays").run(act::repeatForever(act::rotateBy(24, 360)));
  // `takeCells` also fills the queue, so it has to run before the first `followUpStep`, which
  // would otherwise find nothing queued and could close the popup.
  layOut(takeCells());
  publishToGuide();
  setUpdate([this](float) { followUpStep(); });
}

void LotteryHeroScene::publishToGuide() {
  GuideRegistry& guide = app().guide();
  guide.publishTarget("lotteryHeroScene", *this);
  guide.publishTarget("lotteryHeroScene.continue", child("Image_Continue"));
  // Looked up on demand, since the follow-up on screen changes while the popup lives.
  guide.publishTarget("heroDetailScene", *this, [this] { return heroDetailScene_.get(); });
  guide.publishAction("closeLotteryHeroScene", *this, [this] { close(); });
  guide.publishAction("closeHeroDetailScene", *this, [this] {
    if (Dialog* frame = heroDetailScene_ ? Dialog::around(*heroDetailScene_) : nullptr) frame->close();
  });
}

template <class Route>
bool LotteryHeroScene::enqueue(Route followUp) {
  // The result lets `takeCells` fall back to an ordinary cell when no comparison can open.
  if (!app().routes().has<Route>()) return false;
  followUp.onClose = guard([this] { heroDetailScene_ = nullptr; });
  queue_.emplace_back(std::move(followUp));
  return true;
}

std::vector<LotteryHeroScene::Cell> LotteryHeroScene::takeCells() {
  std::vector<Cell> cells;
  if (auto& gained = session().myTalent._newTalent) {
    // The exchange leaves the session's list empty, so a later popup doesn't present the same
    // talents again.
    for (const TalentId& id : std::exchange(*gained, {})) {
      cells.push_back({createTouchImageViewById(app(), ItemId(id.str())), kClassRarity});
      enqueue(route::TalentPage{.talentId = id});
    }
  }
  for (const RewardInfo& reward : loot_) {
    if (reward.count <= 0) continue;
    const bool wearable = reward.infoId != 0 && reward.type != 0 && lineUpCanWear(session(), reward.type);
    // Gear queued for comparison gets neither a cell nor a book entry here.
    if (wearable && enqueue(route::EquipCompared{.equip = reward})) continue;
    const int rare = session().myData.getInfoByItem(reward.itemid, {}, reward.infoId).rare;
    // A reward that brings its own image also brings its own rarity; otherwise the item's data
    // decides.
    cells.push_back({createRewardIcon(app(), reward), reward.img.empty() ? rare : reward.rare});
    enterInBooks(reward);
  }
  return cells;
}

void LotteryHeroScene::enterInBooks(const RewardInfo& reward) {
  PlayerData& books = session().myData;
  if (const HeroCard* card = data().QX_HEROLOOT.find(reward.itemid)) {
    const HeroBookEntry entry{.heroId = card->heroid, .star = card->star};
    // `emplace` keeps an existing entry and its star, and reports false for it. A hero already in
    // the book still counts as new when the caller listed it in `newHeroes_`.
    const bool isNew = books.userPokedeDataList.emplace(card->heroid, entry).second ||
                       std::ranges::find(newHeroes_, card->heroid) != newHeroes_.end();
    if (isNew && data().QX_M_HERO.at(card->heroid).quality >= kLowestGreetedQuality) {
      enqueue(route::HeroCard{.heroId = card->heroid, .newget = true});
    }
  } else if (itemKind(data(), reward.itemid) == ItemKind::Engine) {
    // Two of the same engine in one loot queue a single detail page, as the second insertion
    // fails.
    if (books.userEquipPokedeDataList.emplace(reward.itemid, EquipBookEntry{.itemId = reward.itemid})
            .second) {
      enqueue(route::ItemDetail{.itemid = reward.itemid, .newget = true});
    }
  }
}

void LotteryHeroScene::layOut(std::vector<Cell> cells) {
  const int count = static_cast<int>(cells.size());
  hasCells_ = count > 0;
  child("Layout_Lottery").setVisible(hasCells_);

  // The layout is made for the largest grid; the board shrinks around a smaller one.
  const int rows = (count + kColumns - 1) / kColumns;
  // With 7 cells there are 2 rows, so the top line is 2 * 113 + 20 = 246 and the inner height 326;
  // the width is the full 5 * 114 = 570. With 3 cells the width is 3 * 113 = 339.
  const float topLine = static_cast<float>(rows) * kCell.height + kTopMargin;
  const float inner = topLine + kAboveTopLine;
  const float width = count < kColumns ? kNarrowColumn * static_cast<float>(count) : kColumns * kCell.width;
  Node& board = child("Layout_Board");
  const float height = std::min(inner, grid_->height());
  // The board loses exactly the height the grid gives up. This must come before the grid is
  // resized, because it reads the grid's old height.
  board.setSize(board.width(), board.height() - (grid_->height() - height));
  grid_->setSize(width, height).setX((board.width() - width) / 2);
  grid_->setInnerSize({width, inner}).setScrollEnabled(inner > height + 1);

  const Vec2 first{kFirstColumn, topLine - kFirstRowBelowTopLine};
  for (int i = 0; i < count; ++i) {
    const Vec2 at = gridPlace(static_cast<size_t>(i), kColumns, {kCell.width, kCell.height}, first);
    reveal(std::move(cells[i]), at, i + 1);
  }
}

void LotteryHeroScene::reveal(Cell cell, Vec2 at, int number) {
  const double start = .1 * number;
  Node& icon = grid_->add(std::move(cell.icon)).setPosition(at).hide();
  // Distance from the top of the content down to the cell's bottom edge, as y grows upwards. In
  // the 7-cell grid the first row sits at 186, giving 326 - 186 + 56.5 = 196.5. The grid scrolls
  // only when this passes its visible height.
  const float lowerEdge = grid_->innerSize().height - at.y + kCell.height / 2;
  icon.run(act::sequence(act::delay(start + .17), act::show(), act::call([this, lowerEdge] {
                           if (lowerEdge > grid_->height())
                             grid_->setScrollOffset({0, lowerEdge - grid_->height()});
                         })));

  Image& flash =
      grid_->add<Image>("item_color_glow.png").setBlend(Blend::Additive).setSize(kIconSize, kIconSize);
  flash.setPosition(at).setScale(0).setZOrder(1);
  // For the first cell the flash starts at .1 s and is full at .25 s; the icon appears at .27 s,
  // while the flash is fading.
  flash.run(act::sequence(act::delay(start), act::scaleTo(.15, 1.4f), act::fadeOut(.1), act::removeSelf()));

  Image& glow = grid_->add<Image>(fmt::format("rare_glowimage_{}.png", std::clamp(cell.rare, 1, 6)));
  glow.setPosition(at).setScale(.32f).setOpacity(0).setZOrder(-1);
  glow.run(act::sequence(act::delay(start + .15), act::fadeIn(.1), act::fadeOut(.15), act::removeSelf()));
}

void LotteryHeroScene::followUpStep() {
  if (heroDetailScene_ || closing()) return;
  if (queue_.empty()) {
    if (hasCells_) return;
    // The frame is looked up before `close()`, then removed directly, as there is no grid to show.
    const NodeRef<> frame = Dialog::around(*this);
    close();
    frame.remove();
    return;
  }
  const FollowUp next = std::move(queue_.front());
  // Popped before opening: a route that yields no view is dropped, and the next update tries the
  // one behind it.
  queue_.pop_front();
  heroDetailScene_ = std::visit([this](const auto& followUp) { return app().open(followUp); }, next);
  if (heroDetailScene_) flashIn(*heroDetailScene_);
}

void LotteryHeroScene::flashIn(Node& followUp) {
  Panel& flash = dialogLayer(app()).add<Panel>(screenSize(), Color::white());
  flash.setName("Flash").setTouchEnabled(true).setOpacity(0);
  // The follow-up stays hidden until the panel is fully white at .5 s, so its appearance is
  // covered; the panel then fades for a second.
  const auto show = followUp.hide().guard([&followUp] { followUp.show(); });
  flash.run(act::sequence(act::fadeIn(.5), act::call(show), act::fadeOut(1), act::removeSelf()));
}

}  // namespace dw
