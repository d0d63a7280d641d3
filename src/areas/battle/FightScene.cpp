/*
 * Runs one battle on screen, from its start to handing back the outcome. Each frame passes the
 * settings to the battle and lets the pacer take its steps, which return through the Listener
 * overrides and go on to the field and the side panels. Landed hits lower the bars early, and the
 * end of a turn sets them to the battle's own values. Once the battle is over, the winners' show
 * delays the result, after which the fight is saved and the host gets back its dialogs, music and
 * controls, unless the options supply their own finish.
 */
#include "areas/battle/FightScene.h"

#include <algorithm>
#include <cmath>

#include "areas/battle/BattleLayer.h"
#include "areas/battle/BattleSpeed.h"
#include "areas/battle/Battlefield.h"
#include "areas/battle/LoseLayer.h"
#include "battle/FightBase.h"
#include "kit/stage/Backdrop.h"
#include "session/Session.h"
#include "session/rules/Battles.h"
#include "shell/Host.h"
#include "shell/Sound.h"

namespace dw {
namespace {

/// Keeps the lowest feet clear of the controls.
constexpr float kGroundLevel = 30;
constexpr double kHurryBelowTicks = 400;
constexpr const char* kMainMusic = "music/BG_main.ogg";

// The outcome shares ownership of the battle, so its receiver can still read it after the screen
// has gone.
BattleOutcome outcomeOf(const std::shared_ptr<FightBase>& fight) {
  const double share = std::clamp(fight->enemy_team.getHpPercent(), 0.0, 1.0);
  return {.won = fight->won(),
          .skipped = fight->getUseSkip(),
          .turns = fight->getTurn(),
          .cost_time = fight->cost_time,
          .damage = fight->enemy_team.getDamageHp(),
          // Rounded up, so that only a fallen enemy has none.
          .enemyHpShare = static_cast<int>(std::ceil(share * kFullHpShare)),
          .fight = fight};
}

}  // namespace

FightScene& FightScene::open(AppBase& app, Host& host, std::shared_ptr<FightBase> fight, Options options) {
  FightScene& scene =
      host.battleStage().add(app.createView<FightScene>(host, std::move(fight), std::move(options)));
  // Follows the adding to the stage because takeOverHost measures where the scene stands in the
  // world.
  scene.takeOverHost();
  return scene;
}

FightScene::FightScene(Host& host, std::shared_ptr<FightBase> fight, Options options)
    : host_(host), fight_(std::move(fight)), options_(std::move(options)) {}

void FightScene::onCreate() {
  setSize(host_.battleStage().size());
  add<Layout>("FightScene.layout", size());
  turn_num_ = &child<Text>("turn_num");
  pausedTip_ = &child("Layout_Paused");
  mTeamSkillBg_ = &child<Image>("Image_TeamSkill");

  Node& camera = child("PVE_Animation_Node");
  Backdrop& backdrop = camera.add<Backdrop>(camera.size()).setScenery(host_.scenery());
  // Above the front row as well, which would cover numbers and fallen figures.
  const float headroom = child("Layout_Info").y() - camera.y() - kGroundLevel;
  // The field is raised by kGroundLevel, so its height is cut by as much to end at the info bar.
  // With the bar at 300 and the camera at 20, 250 remain.
  field_ = &backdrop.add<Battlefield>(app(), *fight_, camera, headroom);
  field_->setY(kGroundLevel);
  // Attacks carry the hit points that they leave. If one leaving 50 lands before one leaving 60,
  // the bar stays at 50.
  field_->onHit([this](const PlayedAttack& attack) {
    // Hits may land out of order, so a bar waits for the end of the turn to rise.
    showHp({std::min(attack.hp.player, shownHp_.player), std::min(attack.hp.enemy, shownHp_.enemy)});
  });

  // Each battle opens in automatic play, however the last one was left.
  app().settings().set(setting::AUTO_ATTACK, true);
  // The field already observes the battle here, so whatever start() announces reaches it. The
  // pacer needs a started battle and the controls need the pacer, which fixes the order of these
  // lines.
  fight_->start();
  pacer_.emplace(*fight_, static_cast<Listener&>(*this));
  controls_.emplace(*this, child("Layout_Operation"), *fight_, *pacer_);
  panels_.player.emplace(child("Layout_Player"), fight_->player_team, fight_->replayMode);
  panels_.enemy.emplace(child("Layout_Enemy"), fight_->enemy_team, fight_->replayMode);
  child("Text_Replay").setVisible(fight_->replayMode);

  // Needs the field and both panels. It also sets shownHp_, the values that the first hits are
  // compared with.
  updateHp();
  updatePower();
  showCountdown();
  setUpdate([this](float dt) { myUpdate(dt); });
}

void FightScene::drawChildren(Canvas& canvas) {
  pictures_.draw(canvas, [&] { ViewBase::drawChildren(canvas); });
}

void FightScene::takeOverHost() {
  host_.showBattleUI(options_.is_main);
  if (!options_.is_main) {
    const float below = worldBox().y;
    addView<BattleLayer>(*this, *fight_, Size{width(), below}).setY(-below);
    // Dialogs that were already hidden are not recorded, so fightFinish does not open them by
    // mistake.
    for (Node* dialog : host_.DIALOG().children()) {
      if (dialog->visible()) hiddenDialogs_.emplace_back(dialog->hide());
    }
  }
  // Read before the battle music starts, or the battle's own track would be remembered.
  musicBefore_ = app().sound().playingMusic();
  app().sound().startMusic("music/BG_battle.ogg");
  app().sound().playSound("SE_battlestart");
}

void FightScene::myUpdate(float dt) {
  if (pictures_.holding()) return;
  Settings& settings = app().settings();
  // Read again each frame, so a switch changed during the battle takes effect at once.
  fight_->AUTO_SKILL = settings.loadSetting(setting::AUTO_SKILL);
  fight_->AUTO_TEAMSKILL = settings.loadSetting(setting::AUTO_TEAMSKILL);
  pacer_->myUpdate(dt, battleSpeed(settings), settings.loadSetting(setting::AUTO_ATTACK));
  // Effects run on the pacer's ticks, not on dt, so they keep to the battle's speed and stand
  // still during a wait.
  if (!pacer_->waiting()) field_->effects().update(pacer_->tick());

  controls_->refresh();
  pausedTip_->setVisible(pacer_->waiting());
  showCountdown();
}

void FightScene::showCountdown() {
  const double ticks = pacer_->count_down_time();
  // Shows whole hundreds of ticks: 400 reads 4 in the normal colour, 399 reads 3 in the warning
  // colour.
  turn_num_->setText(std::to_string(static_cast<int>(ticks / 100)));
  if (ticks < kHurryBelowTicks) turn_num_->setColor({255, 107, 122});
}

Node* FightScene::figure(BattleSide side, int slot) const {
  return field_ ? field_->actor(side, slot) : nullptr;
}

void FightScene::updateHp() {
  showHp({fight_->get_playerHp(), fight_->get_enemyRealHp()});
}

void FightScene::showHp(BySide<double> hp) {
  shownHp_ = hp;
  bool fallen = false;
  for (const BattleSide side : kBothSides) {
    panels_[side]->showHp(hp[side]);
    // The battle runs ahead of the picture, so a team may be dead before its last hit has landed.
    // It falls once its shown bar is empty too.
    if (hp[side] > 0 || !fight_->team(side).isDead()) continue;
    field_->showDeath(side);
    panels_[side]->hideDownTip();
    fallen = true;
  }
  // Down poses would otherwise be set on figures that have just been told to die.
  if (fallen) return;
  for (const BattleSide side : kBothSides) panels_[side]->showStates();
  field_->showDownPoses();
}

void FightScene::updatePower() {
  for (const BattleSide side : kBothSides) panels_[side]->updateTeamPower();
}

bool FightScene::playAttack(const PlayedAttack& attack) {
  return field_->playAttack(attack);
}

void FightScene::showHpChange(BySide<double> lost) {
  field_->showHpChange(lost);
  // Reads the battle's own values, which lets bars rise again after healing.
  updateHp();
  updatePower();
}

void FightScene::showTeamSkill() {
  const std::optional<TeamSkillShow> show = field_->showTeamSkill();
  if (!show) return;
  mTeamSkillBg_->setImage(show->user == BattleSide::Player ? "team_skill_name_bg_player.png"
                                                           : "team_skill_name_bg.png");
  mTeamSkillBg_->child<Text>("Text_TeamSkill").setTextBy(inEveryLanguage([&] {
    return show->name.empty() ? MY_STRING("battleTeamSkill") : show->name;
  }));
  const float y = mTeamSkillBg_->y();
  // Earlier actions are stopped so that a second skill restarts the banner from the left. It
  // overshoots to 350, settles at 320 and hides after 1.15 seconds in all.
  mTeamSkillBg_->stopAllActions().show().setX(-120).run(
      act::sequence(act::moveTo(.1, {350, y}), act::moveTo(.05, {320, y}), act::delay(1), act::hide()));
}

void FightScene::showEnd() {
  field_->effects().clear();
  mTeamSkillBg_->hide();
  if (fight_->playerIsLose()) {
    delayshowtime_ = field_->showWin(BattleSide::Enemy);
  } else if (fight_->playerIsWin()) {
    delayshowtime_ = field_->showWin(BattleSide::Player);
  }
}

void FightScene::resultIsDue() {
  // showEnd sets the delay, so it must come first; with neither a winner nor a loser the delay
  // stays 0.
  after(delayshowtime_, [this] {
    showResult();
    options_.fightFinish ? options_.fightFinish() : fightFinish();
  });
}

void FightScene::showResult() {
  for (const BattleSide side : kBothSides) panels_[side]->clearStates();
  app().sound().playSound(fight_->won() ? "SE_swordwin" : "SE_battlelose");
  if (!fight_->won()) addView<LoseLayer>(host_.DIALOG(), fight_);
}

void FightScene::fightFinish() {
  saveFight(session(), *fight_);
  remove();
  for (const NodeRef<>& dialog : hiddenDialogs_) {
    if (dialog) dialog->show();
  }
  app().sound().startMusic(options_.is_main && !musicBefore_.empty() ? musicBefore_ : kMainMusic);
  host_.hideBattleUI();
  // Comes last, so that whatever the callback opens finds the host already restored.
  if (options_.backEvent) options_.backEvent(outcomeOf(fight_));
}

}  // namespace dw
