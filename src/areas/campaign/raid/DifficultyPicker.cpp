/*
 * Lets the player step between level 1 and the highest on offer, then hands the level to the
 * caller's start function. Changes of level go through choose, which keeps the label and both
 * arrows in line with level_.
 */
#include "areas/campaign/raid/DifficultyPicker.h"

#include "kit/dialogs/Dialog.h"
#include "kit/icons/CostPill.h"
#include "session/Session.h"

namespace dw {

class DifficultyPicker : public DialogView {
 public:
  explicit DifficultyPicker(DifficultyChoice choice) : choice_(std::move(choice)) {}

 private:
  void onCreate() override {
    loadLayout("Msg_raid_difficult.layout");
    child<Text>("Text_Title").setText(choice_.name);
    child("Button_change_left").onClick([this] { choose(level_ - 1); });
    child("Button_change_right").onClick([this] { choose(level_ + 1); });
    child("Button_Start").onClick(closeThen([this] { choice_.start(level_); }));
    // Starts at the highest level and sets the label and arrows for the first time.
    choose(choice_.maxlevel);

    child("Layout_cost").setVisible(choice_.cost.has_value());
    child("Text_Hint").setVisible(!choice_.cost);
    if (choice_.cost) showCostPill(session(), child("Layout_cost"), *choice_.cost, "Text_cost");
  }

  void choose(int level) {
    // With a maximum of 3, a step up from 3 stays at 3. The maximum must be at least 1, or the
    // bounds of the clamp cross.
    level_ = std::clamp(level, 1, choice_.maxlevel);
    child<Text>("Text_difficult").setText(std::to_string(level_));
    child("Button_change_left").setGrey(level_ == 1).setEnabled(level_ > 1);
    child("Button_change_right").setGrey(level_ == choice_.maxlevel).setEnabled(level_ < choice_.maxlevel);
  }

  DifficultyChoice choice_;
  int level_ = 1;
};

void showLayer(AppBase& app, DifficultyChoice choice) {
  openDialog<DifficultyPicker>(app, std::move(choice));
}

}  // namespace dw
