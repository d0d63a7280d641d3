/*
 * Shows one hero's growth beside that of its next rank, and asks the server to raise it. The
 * dialog keeps only the hero's ids and looks the hero up again at every step, because a read of
 * the player's data may change or remove it while the dialog is open. A tap passes the level
 * check, then the cost check, and reaches send() either directly or through the diamond offer. The
 * reply is compared with a copy of the hero taken before the request, and refresh() then redraws
 * everything from the session.
 */
#include "areas/heroes/AdvanceDialog.h"

#include <fmt/format.h>

#include "areas/heroes/HeroPanels.h"
#include "common/Constants.h"
#include "kit/dialogs/CostBoxes.h"
#include "kit/icons/CostPill.h"
#include "kit/icons/HeroButton.h"
#include "kit/icons/Icons.h"
#include "kit/rewards/Celebrations.h"
#include "platform/Ui.h"
#include "properties/GameData.h"
#include "properties/units/Growth.h"
#include "protocol/envelope.proto.h"
#include "protocol/heroes.proto.h"
#include "session/Session.h"
#include "session/models/HeroRoster.h"
#include "session/rules/Possessions.h"
#include "shell/MsgScene.h"
#include "shell/Sound.h"

namespace dw {
namespace {

constexpr int kRankUp = 3;
constexpr int kCostPills = 3;
constexpr float kModelScale = 1.4f;

/// The hero's icon with its name and rank below it.
std::unique_ptr<Node> namedIcon(AppBase& app, const MyHero& hero, int rank, bool outlined) {
  auto icon = HeroButton::create(app, hero.heroId, {.show_count = false});
  const HeroBase& kind = app.data().QX_M_HERO.at(hero.heroId);
  Text& name = icon->add<Text>(nameWithRank(kind.name.str(), rank));
  name.setStyle("caption").setFontSize(22).setColor(RARE_COLOR(kind.quality)).setPosition(kIconSize / 2, -18);
  // The summary in showAdvanceUp asks for the outline on the old rank's name and drops it on the
  // new one.
  if (!outlined) name.setOutline(0);
  return icon;
}

}  // namespace

void AdvanceDialog::onCreate() {
  loadLayout("Msg_JinjiePay.layout");
  const MyHero* hero = session().myHero.find(hero_.heroId, hero_.infoId);
  if (!hero) return;
  const HeroBase& kind = data().QX_M_HERO.at(hero->heroId);
  showFigure(child("skeletonNode"), kind, kModelScale);
  showRarity(*this, kind.quality);
  child("Button_Exchange").onClick([this] { btnExchangeClick(); });
  refresh();
  // A rank-up whose reply was lost is known only from this; a hero that the read took away closes it.
  session().events.playerRead.connect(*this, [this] {
    if (!session().myHero.find(hero_.heroId, hero_.infoId)) return close();
    refresh();
  });
}

void AdvanceDialog::refresh() {
  const MyHero* hero = session().myHero.find(hero_.heroId, hero_.infoId);
  if (!hero) return;
  const HeroBase& kind = data().QX_M_HERO.at(hero->heroId);
  // Null once the hero has the last rank, so every use of the step below needs its own answer for
  // that case.
  const RankStep* step = rankStep(data(), kind, hero->rank + 1);

  child<Text>("Text_Name").setTextBy(inEveryLanguage([&] {
    return nameWithRank(kind.name.str(), hero->rank);
  }));
  // Shown only while the level falls short: a hero at level 35 whose next rank needs 40 reads
  // "35/40", and at level 40 the row is hidden.
  child("Layout_level").setVisible(step && step->levelrequire > hero->heroLv);
  child<Text>("Layout_level/Text_level")
      .setText(fmt::format("{}/{}", hero->heroLv, step ? step->levelrequire : 0));
  // The preview is worked out on a copy with one rank more and the same level, so the roster's own
  // hero stays as it is. At the last rank the copy's values are not passed on.
  MyHero next = *hero;
  ++next.rank;
  const GrowthValues after = growthOf(session(), next);
  showGrowthRows(*this, growthOf(session(), *hero), step ? &after : nullptr);
  showCostPills(session(), *this, "Layout_cost", step ? std::span(step->cost) : std::span<const ItemCount>(),
                kCostPills);
  child("Button_Exchange").setVisible(step);
  child("Text_Max").setVisible(!step);
}

void AdvanceDialog::btnExchangeClick() {
  const MyHero* hero = session().myHero.find(hero_.heroId, hero_.infoId);
  if (!hero) return;
  const RankStep* step = rankStep(data(), data().QX_M_HERO.at(hero->heroId), hero->rank + 1);
  if (!step) return;
  // Checked before the costs, since the offer below makes up for missing items but not for a
  // missing level.
  if (step->levelrequire > hero->heroLv) return showMsg(MY_STRING("notEnoughLevel"));
  const Advance advance = canAdvance(session(), *hero);
  if (advance.diamonds <= 0) return send();

  offerShortfall(app(), {.costs = step->cost,
                         .diamonds = advance.diamonds,
                         .text = MY_STRING("advancetext"),
                         .payTitle = MY_STRING("buyAdvance"),
                         .payText = MY_STRING("confirmBuyAdvance", advance.diamonds),
                         .send = guard([this] { send(); })});
}

void AdvanceDialog::send() {
  const MyHero* hero = session().myHero.find(hero_.heroId, hero_.infoId);
  if (!hero) return;
  Request request = netcmd().reset();
  auto& command = *request->mutable_herolevelupcommand();
  command.set_leveluptype(kRankUp);
  command.set_heroid(hero_.heroId.str());
  command.set_infoid(hero_.infoId);
  // The reply handler holds the hero by value: the roster's entry may have the new rank by then,
  // and the old one is needed both for the comparison and for the summary.
  netcmd().postRequest(std::move(request), *this, {.need_loading = true, .gate = this},
                       onReply([this, before = *hero](const pb::ResponseCommand& reply) {
                         if (!reply.has_heroresultcommand()) return;
                         const MyHero* now = session().myHero.find(hero_.heroId, hero_.infoId);
                         // Only a rank that has really grown is celebrated, say from 2 to 3. With
                         // an error or an unchanged rank, the caller is still told and the dialog
                         // still redrawn.
                         if (!reply.has_errorcommand() && now && now->rank > before.rank) {
                           showAdvanceUp(before);
                           app().sound().playSound("SE_Stageup");
                         }
                         if (changed_) changed_();
                         refresh();
                       }));
}

void AdvanceDialog::showAdvanceUp(const MyHero& before) {
  const MyHero* now = session().myHero.find(hero_.heroId, hero_.infoId);
  if (!now) return;
  const Node& summary =
      showAdvanceSummary(app(), "advance_up.png", namedIcon(app(), before, before.rank, true),
                         namedIcon(app(), *now, now->rank, false));
  addGrowthLines(summary, growthOf(session(), before), growthOf(session(), *now));
}

}  // namespace dw
