/*
 * Builds the main screen and switches it between idle and battle. onCreate loads the layout, keeps
 * pointers to the nodes that the Host overrides hand out, adds the bars, and then opens the strip
 * and the line-up list through routes that are given some of those nodes. After that, tick
 * refreshes the idle income and the red dots. Outside callers come in through the Host overrides
 * and the guide's actions, and tab changes among them all pass through navigation_.
 */
#include "areas/campaign/MainFightScene.h"

#include "areas/campaign/hub/MainMenu.h"
#include "areas/campaign/hub/MainTaskShortcut.h"
#include "areas/campaign/hub/NavigationBar.h"
#include "areas/campaign/hub/PowerReadout.h"
#include "areas/campaign/hub/ProgressToasts.h"
#include "areas/campaign/hub/StatusBar.h"
#include "kit/dialogs/MsgBox.h"
#include "kit/rewards/OfflineReward.h"
#include "kit/rewards/Rewards.h"
#include "kit/rewards/SpendNotes.h"
#include "platform/scene/Director.h"
#include "properties/GameData.h"
#include "protocol/envelope.proto.h"
#include "protocol/unions.proto.h"
#include "session/Session.h"
#include "session/models/CampaignState.h"
#include "session/models/UnlockState.h"
#include "session/net/Requests.h"
#include "shell/GuideRegistry.h"
#include "shell/LoadScene.h"
#include "shell/SceneManager.h"
#include "shell/Sound.h"
#include "shell/routes/MainScreenRoutes.h"

namespace dw {
namespace {

/// The strip's zombies count on this pace.
constexpr float kIdleFrame = 1.f / 30;
// Twice the idle pace; showBattleUI sets it and hideBattleUI goes back to kIdleFrame.
constexpr float kBattleFrame = 1.f / 60;

// True becomes page 1, while false passes no page at all, so the caller asks switchTab for the tab
// alone.
std::optional<int> firstPageIf(bool open) {
  return open ? std::optional(1) : std::nullopt;
}

}  // namespace

// The order matters: child() can find the nodes only once the layout is loaded, and the strip's
// route takes children of status_, which addBars sets.
void MainFightScene::onCreate() {
  app().setMainScene(*this);
  GuideRegistry& guide = app().guide();
  guide.publishTarget("layoutNode", loadLayout("MainFightScene.layout"));
  guide.publishAction("btnMainCallback", *this, [this] { btnMainCallback(true); });
  guide.publishAction("btnPVECallback", *this, [this] { btnPVECallback(true); });
  guide.publishAction("btnGachaCallback", *this, [this] { btnGachaCallback(); });
  guide.publishAction("btnGachaCallback1", *this, [this] { btnGachaCallback(1); });
  guide.publishAction("btnGachaCallback2", *this, [this] { btnGachaCallback(2); });
  scene_ = &child("Node");
  team_ = &child("layer_team");
  stage_ = &child("battle_stage");
  strip_ = &child("MainFightLayer");
  dialog_ = &add<Node>().setName("DIALOG").setSize(size());
  addBars();

  session().events.leaderExpGained.connect(*this, ZhujueExp::createMsg);
  // While the screen is up, a reward shows at once, whatever it holds.
  session().events.offlineRewardArrived.connect(*this, [this] { showOfflineReward(true); });
  // The main screen outlives every screen that spends: what a lost reply gave shows over whichever is up.
  session().events.spendGave.connect(*this, [this](const RewardList& rewards, const std::string& chest) {
    showSpendGave(app(), rewards, chest);
  });
  // A restart before the read forgets none of them: the login that follows it reads the player.
  settleNotedSpends(app());
  // Connected after settleNotedSpends, so a change signalled during that call does not reach this
  // handler.
  session().events.spendsInDoubtChanged.connect(*this, [this] { noteSpendsInDoubt(app()); });
  // After the results that an earlier run left waiting: the strip's first fetch tells if its own counted.
  app().open(route::CampaignStrip{&strip_->child("PVE_Animation_Node"), &status_->child("level_progrom"),
                                  &status_->child("Slot_Jisu")});
  app().open(route::LineUpList{team_});
  myUpdate();
  setTicking(true);
}

void MainFightScene::tick(float) {
  // asyncProcess is called once per hold, and the function it returns is kept to end the loading
  // later. The exchange empties endLoading_ before calling it, so it runs once and a later hold
  // can start afresh.
  if (pictures_.holding() && !endLoading_) endLoading_ = asyncProcess();
  if (!pictures_.holding() && endLoading_) std::exchange(endLoading_, {})();
  myUpdate();
}

void MainFightScene::drawChildren(Canvas& canvas) {
  // The normal drawing is passed in as a function, so pictures_ is in charge of when the children
  // are drawn.
  pictures_.draw(canvas, [&] { ViewBase::drawChildren(canvas); });
}

void MainFightScene::addBars() {
  // The status bar comes first because the task shortcut is placed in one of its children, and
  // both buttons below belong to it too.
  status_ = &addView<StatusBar>(child("layout_top"));
  mainTask_ = &addView<MainTaskShortcut>(status_->child("layout_task"));
  navigation_ = &addView<NavigationBar>(child("NavigationBottumLayerS"));
  menu_ = &addView<MainMenu>(child("layout_menu"));
  addView<PowerReadout>(child("zhanlilayer"));
  status_->child("Button_menu").onClick([this] { menu_->switchMenu(true); });
  status_->child("Button_Mission").onClick([this] { btnMissionCallback(); });
}

void MainFightScene::onEnter() {
  director().setFrameInterval(kIdleFrame);
  updateHero();
  showOfflineReward(false);
}

// onCreate calls this once itself, so the income and the dots are up to date before the first
// tick.
void MainFightScene::myUpdate() {
  countIdleIncome(session());
  const RedDots dots = redDots(session());
  status_->refresh(dots);
  menu_->setMailDot(dots.mails);
}

void MainFightScene::updateHero() {
  navigation_->updateHeroDot();
  heroesChanged.emit();
}

void MainFightScene::showOfflineReward(bool evenEmpty) {
  // The exchange takes the reward out of the session, so it shows at most once. With evenEmpty
  // false, as from onEnter, a reward with empty loot is taken as well and then dropped without a
  // dialog.
  const auto reward = std::exchange(session().myCommon._offlinereward, std::nullopt);
  if (reward && (evenEmpty || !reward->loot.empty())) dw::showOfflineReward(app(), *reward);
}

std::string MainFightScene::scenery() const {
  // A looting stage without a row falls back to the Host's default scenery.
  const auto* stage = data().QX_DAGUAN.find(session().campaign.userLevel.lootDaguan);
  return stage ? stage->layer : Host::scenery();
}

void MainFightScene::showBattleUI(bool is_main) {
  inBattle_ = true;
  menu_->switchMenu(false);
  status_->hide();
  strip_->hide();
  // The status bar and the strip hide for either kind of battle; these three nodes stay visible
  // only when is_main is true.
  for (Node* node : {scene_, team_, navigation_->parent()}) node->setVisible(is_main);
  director().setFrameInterval(kBattleFrame);
  // Sent last, so listeners find inBattle() already true and the nodes already switched.
  battleChanged.emit(true);
}

// Undoes showBattleUI without knowing what is_main was: showing a node that was still visible does
// no harm. The time scale goes back to 1, so that a speed set during the battle does not carry
// over to the main screen.
void MainFightScene::hideBattleUI() {
  inBattle_ = false;
  status_->show();
  for (Node* node : {strip_, scene_, team_, navigation_->parent()}) node->show();
  director().setFrameInterval(kIdleFrame);
  director().setTimeScale(1);
  battleChanged.emit(false);
}

void MainFightScene::initNavigation() {
  navigation_->setMark({});
  menu_->switchMenu(false);
}

void MainFightScene::btnMainCallback(bool open) {
  navigation_->switchTab(MainTab::Pvp, firstPageIf(open));
}

void MainFightScene::btnPVECallback(bool open) {
  navigation_->switchTab(MainTab::Raid, firstPageIf(open));
}

void MainFightScene::btnStoreHouseCallback(std::optional<int> tab) {
  navigation_->switchTab(MainTab::Storehouse, tab);
}

void MainFightScene::btnHeroMainCallback(std::optional<int> page) {
  navigation_->switchTab(MainTab::Heroes, page);
}

void MainFightScene::btnGachaCallback(std::optional<int> page) {
  navigation_->switchTab(MainTab::Summon, page);
}

void MainFightScene::btnShopCallback(const std::string& page) {
  menu_->switchMenu(false);
  // The shop's music starts only if the route reports that the window opened; otherwise the
  // current music plays on.
  if (app().open(route::ShopWindow{page})) app().sound().startMusic("music/BG_shop.ogg");
}

void MainFightScene::btnMissionCallback() {
  // The window opens on the list that the first tap asked for, once.
  mainTask_->requestMission(
      [this] {
        app().open(route::Missions{.onClose = guard([this] {
                                     mainTask_->updateNotices();
                                     mainTask_->updateMission();
                                   })});
      },
      status_);
}

void MainFightScene::btnUnionCallback() {
  const UnlockState& unlocks = session().unlocks;
  // While unions are locked, the player gets the unlock tip and no request is sent.
  if (!unlocks.getUnlockMode(unlock::kUnion)) {
    showMsgBoxOk(app(), inEveryLanguage([&] { return unlocks.getUnlockTips(unlock::kUnion); }));
    return;
  }
  requestUnionInfo(session(), *this, {.gate = this}, onSuccess([this](const pb::ResponseCommand& reply) {
                     if (reply.has_unioninfocommand()) {
                       // The pointer leads into the reply, which this handler holds only by
                       // reference, so it must not be used once the reply is gone. A reply without
                       // union info leads to the list of unions instead.
                       app().open(route::UnionHome{&reply.unioninfocommand()});
                     } else {
                       app().open(route::UnionList{});
                     }
                   }));
}

// Turns a numeric code into a jump on the main screen. Several codes share a target: 33 opens the
// raid tab on page 1, as 11 does, and 21 opens the summon tab on page 2. A code that is not listed
// does nothing.
void MainFightScene::Transition(int code) {
  switch (code) {
    case 10: return app().sceneManager().closeAll();
    case 11:
    case 33:
    case 34: return btnPVECallback(true);
    case 20: return btnGachaCallback(1);
    case 21: return btnGachaCallback(2);
    case 30:
    case 31:
    case 32: return btnMainCallback(true);
    case 40:
    case 41:
    case 42: return btnHeroMainCallback(1);
    case 60: return btnShopCallback("putong");
    case 70: return btnUnionCallback();
  }
}

}  // namespace dw
