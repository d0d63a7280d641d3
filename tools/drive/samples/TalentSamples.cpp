/*
 * Opens the protagonist's page, the class skills and the pokedex. openLead and openBook both enter
 * through the main scene's hero callback with different numbers, and openSkill builds on openLead.
 * The two popup samples go another way, by a route or through a player's detail dialog.
 */
#include "kit/players/UserDetailDialog.h"
#include "session/Session.h"
#include "session/models/TalentModel.h"
#include "shell/Host.h"
#include "shell/routes/HeroRoutes.h"
#include "tools/drive/Gallery.h"

namespace dw {
namespace {

// The two constants are used differently: this one is passed to btnHeroMainCallback, while
// kPokedexTab becomes the end of a button name, Button_5.
constexpr int kLeadTab = 2;
constexpr int kPokedexTab = 5;

void openLead(Harness& game) {
  game.app().mainScene()->btnHeroMainCallback(kLeadTab);
  game.wait(1);
}

/// The class skills of the class in use, with one skill shown.
void openSkill(Harness& game, std::string_view cell) {
  openLead(game);
  game.tap("Button_Change");
  // For the cell Image_Skill_2_1 the path is Image_Skill_2_1/tallentskillitem/Image_skill.
  game.tap(fmt::format("{}/tallentskillitem/Image_skill", cell));
  game.wait(1);
}

void openBook(Harness& game, std::string_view page) {
  game.app().mainScene()->btnHeroMainCallback(1);
  game.settle();
  game.tap(fmt::format("TeamSceneS/Tab/TabLayer/Button_{}", kPokedexTab));
  // The open page's tab takes no tap.
  if (game.node(page).touchEnabled()) game.tap(page);
  game.wait(1);
}

}  // namespace

GALLERY_SAMPLE(LeadPage, Player::Veteran) {
  openLead(game);
}

GALLERY_SAMPLE(LeadPageClasses, Player::Veteran) {
  openLead(game);
  game.tap("Checkbox_ChargeHero");
  game.tap("ListView_Title/Title3");
  game.wait(1);
}

GALLERY_SAMPLE(LeadPageNewPlayer, Player::New) {
  openLead(game);
}

GALLERY_SAMPLE(LeadPopupBook, Player::Veteran) {
  game.app().open(route::TalentPage{.talentId = TalentId("7")});
  game.wait(1);
}

GALLERY_SAMPLE(LeadPopupOther, Player::Veteran) {
  showQueryUser(game.app(), 1);
  game.settle();
  // The protagonist's icon is the one button among the members.
  for (int position = 1; position <= 6; ++position) {
    const std::string member = fmt::format("Member{}", position);
    // The has test runs first, so node is asked only for members that exist. The cast yields null
    // for a node that is not a Button, and the loop moves on. The first match is tapped and ends
    // the search; with no match, nothing is tapped.
    if (game.has(member) && dynamic_cast<Button*>(&game.node(member))) {
      game.tap(member);
      break;
    }
  }
  game.wait(1);
}

GALLERY_SAMPLE(TalentSkills, Player::Veteran) {
  openSkill(game, "Image_Skill_2_1");
}

GALLERY_SAMPLE(TalentSkillUp, Player::Veteran) {
  openSkill(game, "Image_Skill_3_2");
  game.tap("SkillInfo/Button_Levelup");
  game.wait(1);
}

GALLERY_SAMPLE(PokedexHeroes, Player::Veteran) {
  openBook(game, "Button_Hero");
}

GALLERY_SAMPLE(PokedexWeapons, Player::Veteran) {
  openBook(game, "Button_Equip");
}

GALLERY_SAMPLE(PokedexArmour, Player::Veteran) {
  openBook(game, "Button_Armor");
}

GALLERY_SAMPLE(PokedexEngines, Player::Veteran) {
  openBook(game, "Button_Engine");
}

}  // namespace dw
