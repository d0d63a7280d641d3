/*
 * Runs a scripted battle that halts at set points to open guide steps. onEnter builds the fight,
 * hands it to FightScene, publishes the nodes and actions that the guide can use, and installs
 * myUpdate, which compares the fight's clock with a table of stops. The published callbacks and
 * myUpdate reach the fight through fight_scene_, so it has to be set before any of them runs. The
 * last step opens when the fight finishes, or at once when no enemy could be created.
 */
#include "areas/battle/FirstFightScene.h"

#include <array>

#include "areas/battle/FightScene.h"
#include "battle/Codes.h"
#include "battle/FightBase.h"
#include "common/Settings.h"
#include "core/Random.h"
#include "platform/scene/Director.h"
#include "shell/GuideRegistry.h"
#include "shell/routes/GuideRoutes.h"

namespace dw {
namespace {

struct GuideStop {
  /// Of battle time.
  double ticks;
  int step;
};
// Must stay in ascending order of ticks, because myUpdate looks at just the entry that stopsMade_
// points to. While {240, 1} is next, a cost_time of 239 does nothing and 240 opens step 1.
constexpr std::array<GuideStop, 3> kStops{{{240, 1}, {810, 3}, {1410, 8}}};
constexpr int kLastStep = 15;
constexpr double kBossHp = 5000;

LineUp fourLeaders() {
  LineUp leaders{.teamSkills = std::vector<ComposeSkillSet>(kEnginesPerTeam)};
  for (const char* talent : {"1", "2", "3", "6"}) {
    leaders.heroes.emplace_back(LineUpLead{
        LineUpTalent{.id = TalentId(talent), .level = 5, .skills = {{.order = 1, .choice = 1, .level = 2}}}});
  }
  return leaders;
}

}  // namespace

void FirstFightScene::onCreate() {
  loadLayout("FirstFightScene.layout");
  app().setMainScene(*this);
  app().guide().publishAction("firstFight.createHero", *this,
                              [this] { app().enterScene("CreateHeroScene"); });
}

void FirstFightScene::onEnter() {
  auto fight = std::make_shared<FightBase>(data(), app().random().next());
  fight->create_playerTeam(fourLeaders(), {});
  // Leaves before anything is opened or published: fight_scene_ stays null, so the callbacks that
  // use it must not be installed on this path.
  if (!fight->createEventEnemy(EventId("70000"), 4)) return showGuideStep(kLastStep);
  // Current and full hit points change together, so the boss starts with a full bar. This has to
  // come before the fight is moved into FightScene.
  fight->enemy_team.cur_hp = fight->enemy_team.hp = kBossHp;

  app().settings().set(setting::AUTO_SKILL, false);
  fight_scene_ = &FightScene::open(app(), *this, std::move(fight),
                                   {.fightFinish = [this] { showGuideStep(kLastStep); }});
  publishToGuide();
  setUpdate([this](float) { myUpdate(); });
}

void FirstFightScene::showBattleUI(bool /*is_main*/) {
  director().setFrameInterval(1.f / 60);
}

void FirstFightScene::publishToGuide() {
  GuideRegistry& guide = app().guide();
  guide.publishTarget("firstFight.mainFightLayer", battleStage());
  for (const std::string name : {"Layout_Info", "Layout_Enemy", "Button_SkillAuto"}) {
    guide.publishTarget("firstFight." + name, child(name));
  }
  // What the lines are about, for the hand to point at.
  guide.publishTarget("firstFight.resourceBar", child("Layout_Player/Layout_Gauges/Bar_speed"));
  guide.publishTarget("firstFight.knockDownBar", child("Layout_Enemy/Layout_Gauges/Bar_down1"));
  // Published as a lookup rather than a node, so the figure is fetched when it is asked for.
  guide.publishTarget("firstFight.boss", *this,
                      [this] { return fight_scene_->figure(BattleSide::Enemy, 1); });

  const auto knockDown = [this](double layers) {
    fight_scene_->fight().enemy_team.add_state(StateId::fromNumber(state::kKnockDown), {.layers = layers});
    fight_scene_->updateHp();
  };
  // At the side panel's 50 layers a bar, 20 layers are 40 percent of the first bar and 100 are
  // both bars full.
  guide.publishAction("firstFight.knockDown20", *this, [knockDown] { knockDown(20); });
  guide.publishAction("firstFight.knockDown100", *this, [knockDown] { knockDown(100); });
  // The tour's toggles are meant to resume, also when the player got to the button first.
  guide.publishAction("firstFight.toggleAuto", *this, [this] {
    if (!app().settings().loadSetting(setting::AUTO_ATTACK)) fight_scene_->AutoClickCallback();
  });
  guide.publishAction("firstFight.autoSkill", *this,
                      [this] { app().settings().set(setting::AUTO_SKILL, true); });
  guide.publishAction("firstFight.raisePower", *this, [this] {
    // The side panel counts 100 power for a pip, so this is worth two pips.
    fight_scene_->fight().player_team.power += 200;
    fight_scene_->updatePower();
  });
}

void FirstFightScene::myUpdate() {
  // The size check comes first, since kStops must not be indexed once every stop is made.
  if (stopsMade_ == kStops.size() || fight_scene_->fight().cost_time < kStops[stopsMade_].ticks) return;
  // AutoClickCallback toggles, so it is called here only while auto attack is on; called while it
  // is off, it would set the fight going instead of halting it.
  if (app().settings().loadSetting(setting::AUTO_ATTACK)) fight_scene_->AutoClickCallback();
  showGuideStep(kStops[stopsMade_++].step);
}

void FirstFightScene::showGuideStep(int step) {
  // A stop that the fight ran past must not replace the only step that leads out of here.
  if (step == kLastStep) stopsMade_ = kStops.size();
  app().open(route::FirstBattleStep{step});
}

}  // namespace dw
