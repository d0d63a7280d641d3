/*
 * Runs the strip on which the squad walks and shoots while the campaign idles. onCreate builds the
 * layout, then the models and figures, and connects the signals to the refresh methods; onEnter
 * shows the first state and asks for events. From then on tick drives the campaign, the scenery
 * and the zombies outside a battle, and the hormones at any time. Taps go to the campaign or the
 * hormones, and the refresh methods read the state back from there.
 */
#include "areas/campaign/strip/PVEAnimationScene.h"

#include <fmt/format.h>

#include "areas/campaign/events/EventBook.h"
#include "areas/campaign/events/EventDialog.h"
#include "areas/campaign/hormones/HormoneBox.h"
#include "areas/campaign/strip/SelectMapScene.h"
#include "core/Strings.h"
#include "kit/dialogs/MsgBox.h"
#include "kit/stage/Backdrop.h"
#include "platform/Ui.h"
#include "properties/GameData.h"
#include "session/Session.h"
#include "session/models/UnlockState.h"
#include "shell/GuideRegistry.h"
#include "shell/Host.h"
#include "shell/MsgScene.h"
#include "shell/Sound.h"
#include "shell/routes/TeamRoutes.h"

namespace dw {
namespace {

/// Keeps the scenery from jumping after a long frame.
constexpr float kLongestScroll = .05f;

// Two sceneries have the night track; any other name, even an unknown one, gets the day track.
std::string_view musicOf(std::string_view scenery) {
  return scenery == "layer4" || scenery == "layer8" ? "music/BG_night.ogg" : "music/BG_day.ogg";
}

}  // namespace

void PVEAnimationScene::onCreate() {
  setSize(slots_.area->size());
  add<Layout>("CampaignStrip.layout", size());
  slots_.title->add<Layout>("StageTitle.layout");
  btnJisu_ = &slots_.hormone->add<Layout>("HormoneButton.layout").child<Button>("Button_Jisu");
  Node& road = child("Layout_Road");
  backdrop_ = &road.add<Backdrop>(road.size());

  campaign_.emplace(app());
  hormones_.emplace(session());
  // The team keeps references to the stage and the hormones, and the zombies to the stage and the
  // team, so this order matters. The members are declared in the same order and therefore
  // destroyed in reverse.
  team_.emplace(app(), backdrop_->stage(), *hormones_);
  zombies_.emplace(backdrop_->stage(), *team_, app().random());
  bindButtons();
  // Needs btnJisu_ and the models, so it comes after all of them are set.
  publishToGuide();

  campaign_->changed.connect(*this, [this] { refreshEvent(); });
  // The title is set as plain text and has to be written again in the new language.
  stringStore().languageChanged.connect(*this, [this] { refreshTitle(); });
  // A new fight level may open the next area.
  session().events.userInfoChanged.connect(*this, [this] { refreshBtnNext(); });
  session().events.leaderChanged.connect(*this, [this] { team_->createTeamAnimation(); });
  Host& host = *app().mainScene();
  host.heroesChanged.connect(*this, [this] { team_->createTeamAnimation(); });
  // The flag is ignored: zombies on their way are cleared and the team is brought up to date at
  // either change.
  host.battleChanged.connect(*this, [this](bool) {
    zombies_->restart();
    team_->createTeamAnimation();
  });
  setTicking(true);
}

void PVEAnimationScene::onEnter() {
  refreshEvent();
  team_->createTeamAnimation();
  refreshHormones();
  campaign_->getEvent();
}

void PVEAnimationScene::tick(float dt) {
  // During a battle, or without a main scene, the campaign, the road and the zombies stand still.
  // The hormones below go on running out.
  if (const Host* host = app().mainScene(); host && !host->inBattle()) {
    campaign_->update();
    backdrop_->scroll(std::min(dt, kLongestScroll));
    zombies_->update();
  }
  // Expiry goes first, so that the refresh notices in the same frame when the light goes out.
  hormones_->expire();
  refreshHormones();
}

void PVEAnimationScene::bindButtons() {
  child("Button_Team").onClick([this] { app().open(route::OwnTeamDetail{}); });
  child("Button_Battle").onClick([this] { btnBattleCallback(); });
  // Both buttons share one handler, which reads the step afresh at the tap and does not rely on
  // which button was showing.
  child("Button_Next").onClick([this] { btnBattleCallback(); });
  child("Button_Book").onClick([this] { showguajiEvent(); });
  child("Button_Book_Lock").onClick([this] { showMsg(session().unlocks.getUnlockTips(unlock::kEventBag)); });
  child("Button_List").onClick([this] {
    openDialog<SelectMapScene>(app(), guard([this](int stage) { campaign_->hungUp(stage); }));
  });
  btnJisu_->onClick([this] { openDialog<HormoneBox>(app(), *hormones_); });
}

void PVEAnimationScene::publishToGuide() {
  GuideRegistry& guide = app().guide();
  // Looked up at each use, because a change of line-up removes the old walkers. It yields null
  // while nobody walks.
  const auto firstWalker = [this] { return team_->walkers().empty() ? nullptr : team_->walkers().front(); };
  guide.publishTarget("btnJisu", *btnJisu_);
  guide.publishTarget("walker", *this, firstWalker);
  guide.publishTarget("btnBook", *this, [this] {
    return campaign_->guajiResult().events.empty() ? nullptr : &child("Button_Book");
  });
  guide.publishAction("showguajiEvent", *this, [this] { showguajiEvent(); });
  // Calls inject directly, without the random draw that a tap on a walker goes through. With no
  // walker on the strip, only the fire and the hop are left out.
  guide.publishAction("injectHormone", *this, [this, firstWalker] {
    hormones_->inject();
    if (Walker* walker = firstWalker()) team_->stoke(*walker);
  });
}

void PVEAnimationScene::refreshTitle() {
  slots_.title->child<Text>("Text_levelname").setText(stageProgress(data(), campaign_->guajiResult()).title);
}

void PVEAnimationScene::refreshEvent() {
  const StageProgress progress = stageProgress(data(), campaign_->guajiResult());
  refreshTitle();
  slots_.title->child("bg_level").setVisible(progress.percent.has_value());
  // A running action is stopped first, so that two of them don't pull at the same bar. Without a
  // percentage the level plate is hidden and the bar runs to 100.
  slots_.title->child("arrow").stopAllActions().run(
      act::easeOut(act::progressTo(.4, static_cast<float>(progress.percent.value_or(100)))));
  createBgAnimation();
  refreshBtnNext();
  refreshBook();
}

void PVEAnimationScene::refreshBtnNext() {
  const CampaignStep step = campaign_->step();
  // No step shows more than one of the three. Barred keeps the battle button, so that a tap can
  // tell what is still needed.
  child("Button_Battle").setVisible(step == CampaignStep::Event || step == CampaignStep::Barred);
  child("Button_Next").setVisible(step == CampaignStep::Advance || step == CampaignStep::CatchUp);
  child("Text_Finished").setVisible(step == CampaignStep::Finished);
}

void PVEAnimationScene::refreshBook() {
  const bool unlocked = session().unlocks.unlockTarget(unlock::kEventBag);
  const size_t count = campaign_->guajiResult().events.size();
  child("Button_Book_Lock").setVisible(!unlocked);
  Node& book = child("Button_Book").setVisible(unlocked);
  book.child("redopoint").setVisible(count > 0);
  book.child<Text>("Text_Num").setText(fmt::format("({}/{})", count, EventBook::kShownCapacity));
}

void PVEAnimationScene::refreshHormones() {
  // exchange stores the new state and returns the old one, so the rest runs only when the light
  // flips. This matters because tick calls it every frame: with false stored and lit now true, the
  // image changes once and the next call returns here.
  if (std::exchange(hormonesLit_, hormones_->lit()) == hormones_->lit()) return;
  btnJisu_->setImage(hormonesLit_ ? "button_jisu_normal.png" : "button_jisu_off.png");
  team_->createTeamAnimation();
}

void PVEAnimationScene::createBgAnimation() {
  // A stage number without a row falls back to the scenery of the first stage, so the table must
  // not be empty.
  const StageRow* stage = data().QX_DAGUAN.find(campaign_->guajiResult().lootDaguan);
  const std::string& scenery = (stage ? *stage : data().QX_DAGUAN.front()).layer;
  // refreshEvent comes here at every change of the campaign. Stages that share a scenery neither
  // fade nor start their music again.
  if (scenery == backdrop_->scenery()) return;
  // The curtain covers the change at full opacity and then fades. The first scenery has nothing to
  // replace and appears at once.
  if (!backdrop_->scenery().empty())
    child("Layout_Curtain").setOpacity(255).run(act::easeIn(act::fadeOut(.6)));
  backdrop_->setScenery(scenery);
  app().sound().startMusic(musicOf(scenery));
}

void PVEAnimationScene::btnBattleCallback() {
  // Stages are numbered in sequence: from stage 7 the button leads to 8.
  const int nextStage = campaign_->guajiResult().lootDaguan + 1;
  switch (campaign_->step()) {
    case CampaignStep::Event:
      if (const EventRecord* event = campaign_->nextMainEvent()) {
        const EventVisit visit{.event = *event, .namesStage = false};
        event->is(EventType::Battle) ? campaign_->EventBattle(visit) : showEvent(app(), *campaign_, visit);
      } else if (!session().netcmd.readIfStale() && campaign_->resultUnderWay()) {
        // A result that waits for a read holds the next event back, and the tap starts that read; one still
        // on its way would else make the tap seem to do nothing at all.
        showMsg(MY_STRING("battleResultUnderWay"));
      }
      break;
    // Advance asks the player before it moves on, while CatchUp below goes to the same next stage
    // without a question.
    case CampaignStep::Advance:
      showMsgBox(app(), {.content = MY_STRING("unlockNextStage"),
                         .callback = guard([this, nextStage] { campaign_->hungUp(nextStage); })});
      break;
    case CampaignStep::Barred:
      // Names the rank that the next stage asks for. If no row matches that level, the tap shows
      // nothing.
      if (const MercenaryRow* needed = getMercenaryByLevel(data(), fightLevelNeeded(data(), nextStage))) {
        showUnlockDialog(app(), MY_STRING("unlockNextCondition2", needed->des.str(), needed->score));
      }
      break;
    case CampaignStep::CatchUp: campaign_->hungUp(nextStage); break;
    case CampaignStep::Finished: break;
  }
}

void PVEAnimationScene::showguajiEvent() {
  openDialog<EventBook>(app(), *campaign_);
}

void registerCampaignStrip(AppBase& app) {
  // The handler holds the app by reference and may run much later, so the app has to outlive its
  // routes.
  app.routes().add<route::CampaignStrip>([&app](const route::CampaignStrip& slots) -> Node& {
    return slots.area->add(app.createView<PVEAnimationScene>(slots));
  });
}

}  // namespace dw
