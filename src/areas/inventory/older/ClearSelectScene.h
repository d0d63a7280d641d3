#pragma once

#include <functional>
#include <vector>

#include "core/Ids.h"
#include "shell/ViewBase.h"

namespace dw {

class Session;

/// Hero training: the heroes of the collection book, and for each a dialog that trains it. No screen opens
/// it.
class ClearSelectScene : public ViewBase {
 public:
  /// What the return button does; without one, the page removes itself.
  void setCallback(std::function<void()> close) { close_ = std::move(close); }
  /// Where "Get more" leads, after the close action.
  void setClearToGacha(std::function<void()> summon) { summon_ = std::move(summon); }

 private:
  void onCreate() override;
  void onEnter() override;
  void createHeroBtns();
  void close();

  std::function<void()> close_;
  std::function<void()> summon_;
};

/// The heroes of the collection book that it lists, by quality from the highest, then by id.
std::vector<HeroId> trainingHeroes(const Session& session);

}  // namespace dw
