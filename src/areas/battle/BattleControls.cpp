/*
 * Ties the battle's buttons to the stored settings, the fight and the pacer. Clicks either change
 * a setting or command the pacer, and refresh() paints the buttons from the settings and the
 * fight. The constructor binds the team skills before its first refresh(), because that walks the
 * list which bindTeamSkill() fills. Slots count from 1 in the callbacks, while the fight's list
 * and btn_team_skill_ count from 0.
 */
#include "areas/battle/BattleControls.h"

#include <fmt/format.h>

#include <algorithm>

#include "areas/battle/BattlePacer.h"
#include "areas/battle/BattleSpeed.h"
#include "battle/FightBase.h"
#include "kit/rewards/AdButton.h"
#include "session/rules/Battles.h"
#include "shell/MsgScene.h"
#include "shell/NodeHelpers.h"

namespace dw {
namespace {

// A name may take up this many label widths: for a label 80 wide the limit is 160.
constexpr float kEngineNameLines = 2;

/// A ticked box means manual.
void showSwitch(CheckBox& box, bool automatic) {
  box.setChecked(!automatic);
  box.child<Text>("Text_Auto")
      .setTextBy(inEveryLanguage(
          [&] { return automatic ? MY_STRING("teamskill_auto") : MY_STRING("teamskill_manual"); }))
      .setColor(automatic ? Color{91, 227, 125} : Color{243, 188, 39});
}

}  // namespace

BattleControls::BattleControls(ViewBase& view, Node& panel, FightBase& fight, BattlePacer& pacer)
    : settings_(view.app().settings()),
      session_(view.session()),
      panel_(panel),
      fight_(fight),
      pacer_(pacer),
      pause_(panel.child("Button_Pause")),
      resume_(panel.child("Button_Auto")),
      skillAuto_(panel.child<CheckBox>("Button_SkillAuto")),
      engineAuto_(panel.child<CheckBox>("Checkbox_AutoEngine")) {
  panel.child("Button_speed").onClick([this] { btnSpeedCallback(); });
  panel.child("Button_Skips").onClick([this] { btnSkipCallback(); });
  // Skips directly when the ad button reports its event; the maySkipBattle() test belongs to
  // Button_Skips alone.
  panel.child<AdButton>("Button_Ad").addPlayedEventListener([this](const auto&) { pacer_.skip(); });
  pause_.onClick([this] { AutoClickCallback(); }).setEnabled(!fight.replayMode && !fight.teammateMode);
  resume_.onClick([this] { AutoClickCallback(); });
  skillAuto_.onChange([this](bool manual) { settings_.saveSetting(setting::AUTO_SKILL, !manual); });
  skillAuto_.setVisible(!fight.replayMode);
  engineAuto_.onChange([this](bool manual) { settings_.saveSetting(setting::AUTO_TEAMSKILL, !manual); });

  const std::vector<TeamSkillSlot>& slots = fight.player_team.teamSkill;
  for (size_t i = 0; i < std::min(slots.size(), kEnginesPerTeam); ++i) bindTeamSkill(static_cast<int>(i) + 1);
  // Slots without an icon do not count here, so a team that has only such slots gets no engine
  // area.
  const bool hasEngine =
      std::ranges::any_of(slots, [](const TeamSkillSlot& slot) { return !slot.icon.empty(); });
  panel.child("Node_engine").setVisible(hasEngine && !fight.replayMode);
  refresh();
}

void BattleControls::bindTeamSkill(int slot) {
  const TeamSkillSlot& skill = fight_.player_team.teamSkill[slot - 1];
  Button& button = panel_.child<Button>(fmt::format("Button_Engine{}", slot));
  // Comes before the early return, so that an empty slot keeps its place too: refresh() pairs
  // button i with teamSkill[i], and a gap would shift all later buttons.
  btn_team_skill_.push_back(&button);
  if (skill.members.empty()) return;

  button.setImage(fmt::format("skill_color_{}.png", std::clamp(skill.rare, 1, 6)));
  button.show().onClick([this, slot] { btnTeamSkillCallback(slot); });
  button.child<Image>("icon").setImage(skill.icon.empty() ? "none.png" : "skill/" + skill.icon + ".png");
  Text& label = button.child<Text>("Text_Engine");
  limitStringWidth(label, skill.name, kEngineNameLines * label.width());
}

void BattleControls::refresh() {
  const bool automatic = settings_.loadSetting(setting::AUTO_ATTACK);
  pause_.setVisible(automatic);
  resume_.setVisible(!automatic);
  showSwitch(skillAuto_, settings_.loadSetting(setting::AUTO_SKILL));
  showSwitch(engineAuto_, settings_.loadSetting(setting::AUTO_TEAMSKILL));

  // shownSpeed_ starts at 0, so the first call sets the image for a speed of 1, 2 or a half; later
  // calls touch it only after a change.
  if (const double speed = battleSpeed(settings_); std::exchange(shownSpeed_, speed) != speed) {
    const char* image = speed == 2   ? "btn_speed_2.png"
                        : speed == 1 ? "btn_speed_1.png"
                                     : "btn_speed_half.png";
    panel_.child<Image>("Image_Speed").setImage(image);
  }

  for (int i = 0; i < std::ssize(btn_team_skill_); ++i) {
    const TeamSkillSlot& skill = fight_.player_team.teamSkill[i];
    Button& button = *btn_team_skill_[i];
    button.setEnabled(fight_.player_team.checkTeamSkillCondition(i + 1));
    // The share of the cooldown that is left: 3 of 5 gives 60. A skill without a cooldown shows 0,
    // which also avoids dividing by zero.
    button.child<LoadingBar>("CDBar").setPercent(
        skill.composeSkillCD > 0 ? 100.0 * skill.skill_cd / skill.composeSkillCD : 0);
  }
}

void BattleControls::AutoClickCallback() {
  if (fight_.replayMode || fight_.teammateMode) return;
  const bool automatic = !settings_.loadSetting(setting::AUTO_ATTACK);
  settings_.saveSetting(setting::AUTO_ATTACK, automatic);
  // Going automatic must release a pacer that already waits. Going manual stops nothing here, as
  // the pacer decides whether to wait when it fetches a NextTurn step.
  if (automatic) pacer_.continueCmd();
  refresh();
}

void BattleControls::btnSpeedCallback() {
  const double speed = settings_.loadSetting(setting::GAME_SPEED);
  // Goes round 1, 2, .5 and back to 1; a stored value other than these also leads to 1.
  settings_.set(setting::GAME_SPEED, speed == 1 ? 2 : speed == 2 ? .5 : 1);
}

void BattleControls::btnTeamSkillCallback(int slot) {
  // A skill can be used only while the pacer waits for the player. A cooldown below 1 counts as
  // ready, so .5 passes and 1 does not.
  if (!pacer_.waiting() || fight_.player_team.teamSkill[slot - 1].skill_cd >= 1) {
    return showMsg(MY_STRING("cdNotReady"));
  }
  fight_.useTeamSkill(slot);
  pacer_.continueCmd();
}

void BattleControls::btnSkipCallback() {
  if (!maySkipBattle(session_)) return showMsg(MY_STRING("skipTips"));
  pacer_.skip();
}

}  // namespace dw
