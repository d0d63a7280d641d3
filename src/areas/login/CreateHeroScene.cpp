/*
 * Lets a new player choose a hero and a name, then registers both and enters the main scene.
 * onCreate fills the page for the first hero; onEnter plays the opening animations once per saved
 * setting, or goes straight to the choice. choose_ is the 1-based key into QX_CHOOSE that
 * BuildHero draws and btnGoCallback sends.
 */
#include "areas/login/CreateHeroScene.h"

#include "common/Settings.h"
#include "core/Random.h"
#include "kit/dialogs/SkillTips.h"
#include "kit/dialogs/TextEntry.h"
#include "kit/icons/Icons.h"
#include "kit/stage/Figures.h"
#include "properties/GameData.h"
#include "protocol/account.proto.h"
#include "protocol/envelope.proto.h"
#include "protocol/header.proto.h"
#include "session/Session.h"
#include "session/net/Telemetry.h"
#include "shell/Sound.h"

namespace dw {
namespace {

constexpr int kOpeningBeats = 3;
constexpr float kOpeningScale = .63f;
constexpr int kSkillRows = 6;
/// Every class's skills are compared at one level, whatever each row may reach later.
constexpr int kShownSkillLevel = 20;

// Fills one skill row. It runs again for each hero shown, so the former icon is removed first.
void showSkill(AppBase& app, Node& row, const SkillId& id) {
  const auto& skill = app.data().QX_M_SKILL.at(id);
  row.child<Text>("Text_Name").setTextBy(localized(skill.name));
  row.child<Image>("Image_Type").setImage(fmt::format("skill_skillTag{}.png", skill.skilltag));
  row.child<Text>("Text_Type").setTextKey(fmt::format("skillTag{}", skill.skilltag));
  Node& picture = row.child("Image_skill");
  picture.removeAllChildren();
  picture.add(createSkillIcon(app, id));
  row.onClick([&app, id] { showSkillDetail(app, id, kShownSkillLevel); });
}

}  // namespace

void CreateHeroScene::onCreate() {
  layout_ = &loadLayout("CreateHeroScene.layout");
  Node& backdrop = child("Image_Backdrop");
  // Only ever enlarges: a screen 1200 high over a backdrop of 1000 gives 1.2, while a lower screen
  // keeps 1.
  backdrop.setScale(std::max(1.f, GAME_HEIGHT() / backdrop.height()));
  textplayername_ = &child<TextField>("TextField");
  child("Button_Left").onClick([this] { ChangeHero(choose_ - 1); });
  child("Button_Right").onClick([this] { ChangeHero(choose_ + 1); });
  child("Button_Random").onClick([this] { btnRandomCallback(); });
  child("Button_Go").onClick([this] { btnGoCallback(); });
  child("Button_Return").onClick([this] { app().enterScene("LoginScene"); });
  BuildHero();
  btnRandomCallback();
}

void CreateHeroScene::onEnter() {
  app().sound().startMusic();
  if (app().settings().loadSetting(setting::iscreatehero)) return showChoice();
  // Saved before the animation starts, so a player who leaves midway goes straight to the choice
  // next time.
  app().settings().saveSetting(setting::iscreatehero, true);
  playOpening(1);
}

// Plays beats 1 to 3 in turn, each starting the next when it completes. The last one returns
// before the hide, so its final picture stays behind the choice.
void CreateHeroScene::playOpening(int beat) {
  Node& stage = child(fmt::format("skeletonNode{}", beat));
  Skeleton& effect = stage.add(loadSkeleton(fmt::format("skeleton_fx/show{}", beat)));
  effect.setScale(kOpeningScale).play(0, "open").onComplete([this, &stage, beat](const std::string&) {
    if (beat == kOpeningBeats) return showChoice();
    stage.hide();
    playOpening(beat + 1);
  });
}

void CreateHeroScene::showChoice() {
  child("Layout_CreateHero").show();
  layout_->playTimeline("show");
}

void CreateHeroScene::BuildHero() {
  const auto& talent = data().QX_TALENT.at(data().QX_CHOOSE.at(choose_).id);
  // Emptied first, or the figures of heroes shown earlier would pile up.
  Node& stand = child("SkeletonNode");
  stand.removeAllChildren();
  stand.add(loadFigure(talent)).play(0, "idle", Playback::Loop);
  child<Text>("Layout_CreateHeroListItem/Text_Name").setTextBy(localized(talent.name));
  child<Text>("Text_Des").setTextBy(localized(talent.des));
  child<Text>("Text_hero_weapon").setTextKey(fmt::format("heroType{}", talent.position));
  for (int row = 1; row <= kSkillRows; ++row) {
    showSkill(app(), child(fmt::format("Layer_talent{}", row)), talent.skillOf(row, 1));
  }
}

void CreateHeroScene::ChangeHero(int position) {
  const int count = data().QX_CHOOSE.count();
  // Wraps around in both directions while keys count from 1. With 5 heroes, position 0 gives 4 % 5
  // + 1 = 5, and position 6 gives 10 % 5 + 1 = 1.
  choose_ = (position + count - 1) % count + 1;
  BuildHero();
  layout_->playTimeline("change");
}

void CreateHeroScene::btnRandomCallback() {
  std::string name;
  // Joins one random part from each table, the QX_NAME1 part first.
  for (const auto* parts : {&data().QX_NAME1, &data().QX_NAME2})
    name += parts->begin()[app().random().index(parts->size())].name.str();
  textplayername_->setText(name);
}

void CreateHeroScene::btnGoCallback() {
  // Logged on each press, even when the name is then refused or empty.
  sendLoginLog(session(), LoginStep::NameConfirmed);
  const std::string& name = textplayername_->text();
  if (refuseFilteredWords(app(), name)) return;
  if (name.empty()) return;

  Request request = netcmd().reset();
  request->mutable_registercommand()->set_username(name);
  // Sends the id from the chosen row, not the position choose_.
  request->mutable_registercommand()->set_heroid(data().QX_CHOOSE.at(choose_).id.str());
  netcmd().postRequest(std::move(request), *this, {.need_loading = true},
                       onSuccess([this](const auto& reply) { onRegistered(reply.head().account()); }));
}

void CreateHeroScene::onRegistered(const std::string& account) {
  // An empty account in the reply leaves the current one in place. It is set before the log and
  // the scene change, so that both follow the registration.
  if (!account.empty()) netcmd().setAccount(account);
  sendLoginLog(session(), LoginStep::Completed);
  app().enterScene("MainFightScene");
}

}  // namespace dw
