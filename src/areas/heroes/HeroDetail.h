#pragma once

#include "kit/dialogs/Dialog.h"
#include "session/models/MyHero.h"

namespace dw {

/// One hero's figures, read-only: the two core attributes and 24 base ones, as a line-up of that hero alone
/// has them, with the rules behind each group.
class HeroDetail : public DialogView {
 public:
  /// `own` for a hero of the player's, which closes it once a read shows the hero gone.
  explicit HeroDetail(MyHero hero, bool own = false) : hero_(std::move(hero)), own_(own) {}

 private:
  void onCreate() override;
  void setHeroInfo();
  void addHeader(std::string_view key, const std::string& rules, bool markup);

  MyHero hero_;
  bool own_;
};

}  // namespace dw
