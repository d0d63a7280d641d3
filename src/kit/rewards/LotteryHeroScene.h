#pragma once

#include <deque>
#include <variant>

#include "kit/dialogs/Dialog.h"
#include "shell/routes/HeroRoutes.h"
#include "shell/routes/KitRoutes.h"

namespace dw {

/// The reward popup of `showReward`. It reveals its cells one by one, and opens a follow-up for each reward
/// that deserves a closer look. Building it enters new heroes and engines in the collection books.
class LotteryHeroScene : public DialogView {
 public:
  explicit LotteryHeroScene(std::vector<RewardInfo> loot, std::vector<HeroId> newHeroes = {})
      : loot_(std::move(loot)), newHeroes_(std::move(newHeroes)) {}

  /// Opens the next follow-up once the last has closed. A popup without cells ends after them.
  void followUpStep();

 private:
  using FollowUp = std::variant<route::TalentPage, route::ItemDetail, route::HeroCard, route::EquipCompared>;

  struct Cell {
    std::unique_ptr<Node> icon;
    int rare = 1;
  };

  void onCreate() override;
  void publishToGuide();
  std::vector<Cell> takeCells();
  /// Queues nothing, and says so, while the route has no view.
  template <class Route>
  bool enqueue(Route followUp);
  void enterInBooks(const RewardInfo& reward);
  /// The grid has room for the cells alone: gear that opens a popup of its own leaves no gap.
  void layOut(std::vector<Cell> cells);
  void reveal(Cell cell, Vec2 at, int number);
  void flashIn(Node& followUp);

  std::vector<RewardInfo> loot_;
  std::vector<HeroId> newHeroes_;
  std::deque<FollowUp> queue_;
  NodeRef<> heroDetailScene_;
  ScrollView* grid_ = nullptr;
  bool hasCells_ = false;
};

}  // namespace dw
