#pragma once

#include <optional>
#include <string>

#include "core/Ids.h"
#include "kit/dialogs/Dialog.h"
#include "session/models/PlayerData.h"

namespace dw {

struct TrainingOptions {
  HeroId hero{};
  /// The hero's label in the grid, which shows the training level.
  NodeRef<Text> label{};
  /// "Get more": the dialog closes first.
  Callback more{};
};

/// "0/20"
std::string trainingLevelLabel(int level);

/// Trains one hero: its training level with the coat "37001", its food, and its three bonus slots. Only the
/// first page is shown; the page buttons and the favourite-food button stay hidden, though they work.
class HeroTrainingDialog : public DialogView {
 public:
  explicit HeroTrainingDialog(TrainingOptions options) : options_(std::move(options)) {}

 private:
  enum class Page { None = 0, Food = 1, Reroll = 2, Strengthen = 3 };

  void onCreate() override;
  void showPage(Page page);
  void showStrengthen();
  void showEat();
  void addPower();
  void chooseSlot(int slot);
  void showAttributes(int slot);
  void reroll(const ItemId& currency, int count);
  void showClearResult(const std::vector<ClearInfo>& results);
  void showFavouriteFood();

  TrainingOptions options_;
  Page page_ = Page::None;
  std::optional<ItemId> food_;
  int slot_ = 0;
};

}  // namespace dw
