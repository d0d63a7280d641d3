#pragma once

#include "shell/ViewBase.h"

namespace dw {

/// After the first battle: the new player chooses the leader's class and a name, and is registered.
class CreateHeroScene : public ViewBase {
 private:
  void onCreate() override;
  void onEnter() override;
  /// Plays the opening from that beat, counted from 1, and then shows the choice.
  void playOpening(int beat);
  void showChoice();
  void BuildHero();
  /// Goes round at either end.
  void ChangeHero(int position);
  void btnRandomCallback();
  void btnGoCallback();
  void onRegistered(const std::string& account);

  Layout* layout_ = nullptr;
  TextField* textplayername_ = nullptr;
  /// The position in QX_CHOOSE, from 1.
  int choose_ = 1;
};

}  // namespace dw
