/*
 * Draws one team's hit points, states, knock-down gauge and power from a CombatTeam that it reads
 * but never changes. Nothing updates by itself: the owner calls showHp, showStates and
 * updateTeamPower after a change. Each of them compares the new value with what was shown last
 * (barsLeft_, shownStates_, shownDown_, litPips_), so that pictures are swapped and most
 * animations started only on a real change. The nodes and the team are held by reference and have
 * to outlive the panel.
 */
#include "areas/battle/SidePanel.h"

#include <fmt/format.h>

#include <algorithm>
#include <cmath>

#include "battle/Codes.h"
#include "core/Strings.h"

namespace dw {
namespace {

constexpr int kLastStateWithIcon = 100;
constexpr int kIconsPerRow = 6;
constexpr float kIconSize = 34, kIconStep = 41;
constexpr double kPowerPerPip = 100;
constexpr double kLayersPerDownBar = 50;

void lightPip(Node& pip, bool lit) {
  pip.setGrey(!lit).setOpacity(lit ? 255 : 90);
  // Older actions are stopped first, so that two pulses never work on the scale at once.
  if (lit) pip.stopAllActions().run(act::sequence(act::scaleTo(.1, 1.4f), act::scaleTo(.1, 1)));
}

}  // namespace

// With bars of 1000, 2500 points are 500 on the third bar, and 2000 are a full 1000 on the second.
// No points, or a bar without size, give 0 on one bar, which also keeps the division below from
// dividing by zero.
HpBar currentBar(double realHp, double barHp) {
  if (realHp <= 0 || barHp <= 0) return {};
  // The margin keeps a full bar from rounding up to one more.
  const int barsLeft = std::max(static_cast<int>(std::ceil(realHp / barHp - 1e-9)), 1);
  return {realHp - (barsLeft - 1) * barHp, barsLeft};
}

const char* BLOOD_IMAGE(int barsLeft) {
  constexpr std::array kImages{"hp_.png", "hp_2_quvex.png", "hp_3_quvex.png", "hp_4_quvex.png",
                               "hp_5_quvex.png"};
  // showHp asks for bar 0 while the last bar is being emptied; the lower limit turns that into the
  // first picture instead of a negative index. Bar 6 gives 5 % 5 = 0, the first picture again.
  return kImages[(std::max(barsLeft, 1) - 1) % kImages.size()];
}

SidePanel::SidePanel(Node& panel, const CombatTeam& team, bool replay)
    : team_(team),
      states_(panel.child("Layout_Buff")),
      hp_(panel.child<LoadingBar>("Image_Bloodbar")),
      hpAnim_(panel.child<LoadingBar>("Image_Bloodbar_Anim")),
      hpNext_(panel.child<Image>("Image_NextBloodbar")),
      hpText_(panel.child<Text>("Text_Blood")),
      power_(panel.child<LoadingBar>("Bar_speed")),
      powerText_(panel.child<Text>("Text_Speed")),
      downTip_(panel.child("image_down_tips")),
      pips_{&panel.child("Rage1"), &panel.child("Rage2"), &panel.child("Rage3")},
      down_{&panel.child<LoadingBar>("Bar_down1"), &panel.child<LoadingBar>("Bar_down2")},
      downShow_{&panel.child<LoadingBar>("Bar_down1_light"), &panel.child<LoadingBar>("Bar_down2_light")} {
  Text& name = panel.child<Text>("Text_Name").setTextBy(inEveryLanguage([&] {
    return team._name.empty() ? MY_STRING("battleSquad") : team._name;
  }));
  // The key to the marks above the figures.
  panel.child<Image>("Image_SideMark")
      .setImage(fmt::format("side_mark_{}.png", sideName(team._tag)))
      .setX(name.x() - name.width() / 2 - 16);
  // Matches the 0 that litPips_ starts with; updateTeamPower touches only the pips that differ
  // from that count.
  for (Node* pip : pips_) lightPip(*pip, false);
  if (replay) {
    const Node& gauges = panel.child("Layout_Gauges").hide();
    Node& background = panel.child("Image_bg");
    background.setSize(background.width(), background.height() - gauges.height());
  }
}

void SidePanel::showHp(double realHp) {
  // A team with a single bar skips the split, and its count stays at the default of 1.
  const HpBar bar = team_.hp_total_num > 1 ? currentBar(realHp, team_.hp) : HpBar{std::max(realHp, 0.0)};
  const auto percent = static_cast<float>(std::min(bar.hp * 100 / team_.hp, 100.0));
  hp_.setPercent(percent);
  // barsLeft_ starts at 0 and a bar count is at least 1, so the first call always sets the
  // pictures. On a change the trailing bar jumps to 100, to shrink from the top of the new bar.
  if (std::exchange(barsLeft_, bar.barsLeft) != bar.barsLeft) {
    hpAnim_.setPercent(100);
    if (team_._tag == BattleSide::Enemy) hp_.setImage(BLOOD_IMAGE(bar.barsLeft));
    hpNext_.setImage(BLOOD_IMAGE(bar.barsLeft - 1)).setVisible(bar.barsLeft > 1);
  }
  hpAnim_.stopAllActions().run(act::progressTo(.2, percent));
  // An empty team still reports one bar, hence the separate test that makes the text read x0.
  hpText_.setText(team_.isPVPBoss ? fmt::format("x{}", bar.hp > 0 ? bar.barsLeft : 0)
                                  : fmt::format("{:.0f}", std::ceil(bar.hp)));
}

void SidePanel::showStates() {
  // By id, not by arrival, so that an icon keeps its place while others come and go.
  std::vector<StateIcon> icons;
  for (int id = 1; id <= kLastStateWithIcon; ++id) {
    // Knock-down layers have their own gauge, so they get no icon.
    const StateGroup* group = id == state::kKnockDown ? nullptr : team_.allState.find(id);
    const StateStack* stack = group ? group->stack() : nullptr;
    if (stack && stack->count > 0 && !group->base->img.empty()) {
      icons.push_back({group->base->img, static_cast<int>(std::ceil(stack->count))});
    }
  }
  if (icons != shownStates_) {
    states_.removeAllChildren();
    shownStates_ = std::move(icons);
    for (int i = 0; i < std::ssize(shownStates_); ++i) createBuffIcon(shownStates_[i], i);
  }
  showKnockDown(team_.allState.layers(state::kKnockDown));
}

void SidePanel::clearStates() {
  states_.removeAllChildren();
  // Forgetting the list makes the next showStates build the icons again, even for the same states.
  shownStates_.clear();
}

void SidePanel::createBuffIcon(const StateIcon& state, int index) {
  // The enemy's row grows leftwards from the row's right edge, the player's rightwards from its left.
  constexpr float kPlayerFirstX = 20, kEnemyFirstX = 14, kFirstY = 51;
  constexpr float kCountSize = 18;
  constexpr Vec2 kCountCorner{34, -1};
  // With six to a row, icon 7 has column 1 and row 1, so it is 41 along and 41 down from the
  // first.
  const float column = kIconStep * static_cast<float>(index % kIconsPerRow);
  const float row = kIconStep * static_cast<float>(index / kIconsPerRow);
  Image& icon = states_.add<Image>("state/" + state.img + ".png").setSize(kIconSize, kIconSize);
  icon.setPosition(
      team_._tag == BattleSide::Player ? kPlayerFirstX + column : states_.width() - kEnemyFirstX - column,
      kFirstY - row);
  icon.add<Text>(std::to_string(state.layers), kCountSize)
      .setOutline(2)
      .setAnchor(1, 0)
      .setPosition(kCountCorner);
}

void SidePanel::showKnockDown(double layers) {
  // The first bar stands for layers 0 to 50, the second for 50 to 100: 75 layers put the second at
  // 50 percent.
  down_[0]->setPercent(layers * 100 / kLayersPerDownBar);
  down_[1]->setPercent((layers - kLayersPerDownBar) * 100 / kLayersPerDownBar);

  const KnockDown down = team_.downtime ? team_.isdown : KnockDown::Standing;
  // Without this return, each call during a knock-down would start the blinking and the countdown
  // again.
  if (std::exchange(shownDown_, down) == down) return;
  downTip_.stopAllActions().setVisible(down != KnockDown::Standing);
  if (down == KnockDown::Standing) return;
  downTip_.run(act::repeatForever(act::sequence(act::fadeTo(.1, 128), act::fadeTo(.1, 255))));
  for (LoadingBar* bar : downShow_) bar->setPercent(0).stopAllActions();
  const bool full = down == KnockDown::Full;
  downShow_[full ? 1 : 0]->run(act::progressFromTo(full ? 5 : 2, 100, 0));
}

void SidePanel::updateTeamPower() {
  const double power = std::max(team_.power, 0.0);
  const int lit = std::min<int>(static_cast<int>(power / kPowerPerPip), pips_.size());
  const int before = std::exchange(litPips_, lit);
  // From 150 to 320 power the count goes from 1 to 3, so pips 1 and 2, counted from 0, light up.
  for (int pip = std::min(before, lit); pip < std::max(before, lit); ++pip) lightPip(*pips_[pip], pip < lit);
  powerText_.setText(fmt::format("{:.0f}", std::floor(power)));

  const auto rest = static_cast<float>(std::fmod(power, kPowerPerPip));
  power_.stopAllActions();
  // The bar shows what is left over from whole pips. Spending refills it from 0, a new pip first
  // fills it to 100 and then restarts it, a gain within a pip creeps up, and a loss within a pip
  // shows at once. Going from 150 to 320 thus runs to 100 and then from 0 to 20.
  if (lit < before) {
    power_.run(act::progressFromTo(.2, 0, rest));
  } else if (lit > before) {
    power_.run(act::sequence(act::progressTo(.3, 100), act::progressFromTo(.3, 0, rest)));
  } else if (power_.percent() < rest) {
    power_.run(act::progressTo(1, rest));
  } else {
    power_.setPercent(rest);
  }
}

}  // namespace dw
