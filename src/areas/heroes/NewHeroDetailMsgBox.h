#pragma once

#include "kit/dialogs/Dialog.h"
#include "session/models/MyHero.h"

namespace dw {

/// The card of a hero: its model, rarity, class, story and every skill, each explained on a tap. It sends
/// nothing; its button opens the hero's attribute sheet.
class NewHeroDetailMsgBox : public DialogView {
 public:
  /// A kind at its highest values; `btitle` greets a hero that was just gained.
  void setHeroInfoByPokedexId(const HeroId& heroId, bool btitle);
  /// One of the player's heroes as it is.
  void setHeroInfoByHeroIdAndHeroIndex(const HeroId& heroId, int64_t heroIndex);
  void refreshHeroInfo();

 private:
  void onCreate() override;
  void setHeroInfo(const MyHero& hero);
  void btnDetailClick();

  MyHero hero_;
  bool isPokedex_ = true;
};

}  // namespace dw
