/*
 * Runs the dialog that raises a hero by one star. The dialog keeps just the hero's two ids and
 * looks the hero up in the session for each step, since a read or a reply may change or remove it.
 * createSameIdHeroBtns() fills in all that depends on the star, and it runs on opening, after a
 * star-up reply and after each read of the player's data. starupCallback() notes the old values,
 * sends the request and hands them to the celebration when the reply arrives.
 */
#include "areas/heroes/StarUp.h"

#include <fmt/format.h>

#include "areas/heroes/HeroPanels.h"
#include "kit/icons/CostPill.h"
#include "kit/rewards/Celebrations.h"
#include "kit/rewards/Rewards.h"
#include "platform/Ui.h"
#include "properties/GameData.h"
#include "properties/units/Growth.h"
#include "protocol/envelope.proto.h"
#include "protocol/heroes.proto.h"
#include "session/Session.h"
#include "session/models/HeroRoster.h"
#include "shell/Sound.h"

namespace dw {
namespace {

// Tells the shared level-up command that a star is asked for.
constexpr int kStarUp = 2;
constexpr float kModelScale = 1.1f;
constexpr int kCostPills = 2;

}  // namespace

void StarUp::onCreate() {
  loadLayout("Msg_starPay.layout");
  const MyHero* hero = session().myHero.find(hero_.heroId, hero_.infoId);
  // Without the hero the dialog stays an unfilled layout: neither the button nor the event below
  // is connected.
  if (!hero) return;
  const HeroBase& kind = data().QX_M_HERO.at(hero->heroId);
  showFigure(child("skeletonNode"), kind, kModelScale);
  showRarity(*this, kind.quality);
  child<Text>("Text_Name").setTextBy(inEveryLanguage([&] { return session().myHero.get_name(*hero); }));
  child("Layout_star").show();
  child("Button_Exchange").onClick([this] { starupCallback(); });
  createSameIdHeroBtns();
  // A star-up whose reply was lost is known only from this; a hero that the read took away closes it.
  session().events.playerRead.connect(*this, [this] {
    // The check comes before the refresh, which would return early without a hero and leave old
    // values on show.
    if (!session().myHero.find(hero_.heroId, hero_.infoId)) return close();
    createSameIdHeroBtns();
  });
}

void StarUp::createSameIdHeroBtns() {
  const MyHero* hero = session().myHero.find(hero_.heroId, hero_.infoId);
  if (!hero) return;
  const HeroBase& kind = data().QX_M_HERO.at(hero->heroId);
  const StarStep* now = starStep(data(), kind, hero->star);
  // A null step is the sign of the last star. It hides the next values, the arrow and the button,
  // shows Text_Max and leaves the costs empty.
  const StarStep* step = starStep(data(), kind, hero->star + 1);

  // The growth after the star-up is worked out on a copy with one star more, so the session's hero
  // stays untouched. For a hero of 3 stars the rows compare 3 with 4. At the last star the result
  // is computed too but not passed on.
  MyHero next = *hero;
  ++next.star;
  const GrowthValues after = growthOf(session(), next);
  showGrowthRows(*this, growthOf(session(), *hero), step ? &after : nullptr);
  const Node& cap = child("Layout_att5").show();
  cap.child<Text>("Text_att").setTextBy(inEveryLanguage([&] {
    return MY_STRING("levelGrow") + std::to_string(now ? now->maxlevel : 0);
  }));
  cap.child("power_uparrow").setVisible(step);
  cap.child<Text>("Text_Next").setVisible(step).setText(step ? std::to_string(step->maxlevel) : "");

  showCostPills(session(), *this, "Layout_cost", step ? std::span(step->cost) : std::span<const ItemCount>(),
                kCostPills);
  child("Button_Exchange").setVisible(step);
  child("Text_Max").setVisible(!step);
  showStarRow(child("Layout_star"), hero->star, 0);
}

void StarUp::starupCallback() {
  const MyHero* hero = session().myHero.find(hero_.heroId, hero_.infoId);
  if (!hero) return;
  // Both values are taken before the request and captured by copy, because by the time the reply
  // is handled the session's hero may already have its new star.
  const int starBefore = hero->star;
  const GrowthValues before = growthOf(session(), *hero);

  Request request = netcmd().reset();
  auto& command = *request->mutable_herolevelupcommand();
  command.set_leveluptype(kStarUp);
  command.set_heroid(hero_.heroId.str());
  command.set_infoid(hero_.infoId);
  netcmd().postRequest(std::move(request), *this, {.need_loading = true},
                       onReply([this, starBefore, before](const pb::ResponseCommand& reply) {
                         // Runs for every reply that gets here, also one without a hero result,
                         // which then ends the handler.
                         showReward(app(), reply);
                         if (!reply.has_heroresultcommand()) return;
                         // A refused star-up comes back with the hero too, unchanged: the summary
                         // shows only a star that rose.
                         if (const MyHero* now = session().myHero.find(hero_.heroId, hero_.infoId))
                           playStarupEffect(app(), starBefore, before, *now);
                         app().sound().playSound("SE_Starup");
                         createSameIdHeroBtns();
                       }));
}

}  // namespace dw
