/*
 * Shows one hero as a card, either a kind at its highest from the collection or a hero of the
 * player's. Both entry points end in setHeroInfo(), which keeps a copy in hero_ and fills the card
 * from it and the tables. isPokedex_ remembers which entry was used, because only a roster hero
 * can be read again by refreshHeroInfo().
 */
#include "areas/heroes/NewHeroDetailMsgBox.h"

#include <fmt/format.h>

#include "areas/heroes/HeroDetail.h"
#include "areas/heroes/HeroPanels.h"
#include "areas/heroes/HeroSkills.h"
#include "platform/Ui.h"
#include "properties/GameData.h"
#include "session/Session.h"
#include "session/models/HeroRoster.h"
#include "shell/GuideRegistry.h"

namespace dw {
namespace {

constexpr float kModelScale = 1.8f;

}  // namespace

void NewHeroDetailMsgBox::onCreate() {
  Layout& layout = loadLayout("MsgBox_NewHeroDetail.layout");
  // A taller screen shows more of the card at once.
  const float extra = (GAME_HEIGHT() - layout.height()) / 2;
  Node& panel = child("MsgBox_NewHeroDetail");
  // The panel and its list grow by the same amount, from 0 to 200. A screen 200 taller than the
  // layout adds 100, one 600 taller stops at 200, and a shorter one changes nothing.
  const float grow = std::clamp(extra, 0.f, 200.f);
  panel.setSize(panel.width(), panel.height() + grow);
  Node& list = child("ScrollView");
  list.setSize(list.width(), list.height() + grow);
  child("Button_Detail").onClick([this] { btnDetailClick(); });
  // The tour that recruits points at whom it brought, clear of the words about them.
  app().guide().publishTarget("heroCard.figure", child("Image_rare_glow"));
}

void NewHeroDetailMsgBox::setHeroInfoByPokedexId(const HeroId& heroId, bool btitle) {
  isPokedex_ = true;
  setHeroInfo(pokedexHero(data(), heroId));
  if (!btitle) return;
  Node& title = child("image_get").show();
  // The title starts at double size and nearly transparent, then fades in and shrinks to normal
  // size together.
  title.setScale(2).setOpacity(60).run(act::spawn(act::fadeIn(1), act::scaleTo(1, 1)));
}

// Without a matching record the card keeps its present hero and mode, since isPokedex_ changes
// only after the test.
void NewHeroDetailMsgBox::setHeroInfoByHeroIdAndHeroIndex(const HeroId& heroId, int64_t heroIndex) {
  const MyHero* hero = session().myHero.getHerobyIdAndIndex(heroId, heroIndex);
  if (!hero) return;
  isPokedex_ = false;
  setHeroInfo(*hero);
}

// hero_ is a copy, so changes in the roster reach the card only through this call.
void NewHeroDetailMsgBox::refreshHeroInfo() {
  if (!isPokedex_) setHeroInfoByHeroIdAndHeroIndex(hero_.heroId, hero_.heroIndex);
}

void NewHeroDetailMsgBox::setHeroInfo(const MyHero& hero) {
  hero_ = hero;
  const HeroBase& kind = data().QX_M_HERO.at(hero.heroId);
  // Its button is placed after the text, however long, by the layout.
  child<Text>("Text_Position").setTextKey(fmt::format("heroType{}", kind.position));

  showFigure(child("characterNode"), kind, kModelScale);
  child<Text>("Layout_Talent/Text_Name").setTextBy(inEveryLanguage([&] {
    return nameWithRank(kind.name.str(), hero.rank);
  }));
  showRarity(*this, kind.quality);

  Node& story = child("Layout_describe");
  Text& des = story.child<Text>("Text_Des").setTextBy(inEveryLanguage([&] {
    return fmt::format("{}\n\n{}", kind.des.str(), MY_STRING(fmt::format("heroTypeTips{}", kind.position)));
  }));
  // The text's length varies with hero and language, so its holder takes the height from it.
  des.placeBySize([&story, &des] { story.setSize(story.width(), des.height()); });

  showSkillBars(app(), *this, hero,
                {.active = "Layout_skill",
                 .team = "Layout_skill_team",
                 .passive = "Layout_passive",
                 .bar = "Layer_talent"},
                0, Whose::Own);
}

void NewHeroDetailMsgBox::btnDetailClick() {
  openDialog<HeroDetail>(app(), hero_);
}

}  // namespace dw
