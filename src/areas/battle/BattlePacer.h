#pragma once

#include <optional>

#include "areas/battle/PlayedAttack.h"
#include "common/Constants.h"

namespace dw {

class FightBase;

/// Turns time into battle ticks and takes a step from the battle whenever the last one has been shown. Speed
/// and pauses change only when the steps are taken, never what they are.
class BattlePacer {
 public:
  class Listener {
   public:
    virtual ~Listener() = default;

    /// Returns whether the actor was still busy with an earlier attack.
    virtual bool playAttack(const PlayedAttack& attack) = 0;
    /// The end of a turn, with what no attack has shown: damage and healing over time.
    virtual void showHpChange(BySide<double> lost) = 0;
    virtual void showNextTurn() = 0;
    /// A team skill has started or ended.
    virtual void showTeamSkill() = 0;
    virtual void showEnd() = 0;
    virtual void resultIsDue() = 0;
  };

  /// The battle must have been started.
  BattlePacer(FightBase& fight, Listener& listener);

  /// One frame. Without automatic play the battle waits after each turn.
  void myUpdate(double seconds, double speed, bool automatic);
  /// Ends a wait. A team skill that was asked for joins the coming turn.
  void continueCmd();
  /// Plays the rest at once. Only a battle that was still undecided counts as skipped.
  void skip();

  bool waiting() const { return wait_user_cmd_; }
  bool ended() const { return fight_is_end_; }
  /// Ticks into the turn.
  double tick() const { return mUpdateCnt_; }
  /// Ticks left in the battle.
  double count_down_time() const { return count_down_time_; }

 private:
  const Attack* heldAttack() const { return last_damage_ ? std::get_if<Attack>(&*last_damage_) : nullptr; }
  double totalTicks() const;
  BySide<double> takeHpChange();
  void play(const Attack& attack);
  void fetch(bool automatic);
  void countDown();
  void fightEnd();

  FightBase& fight_;
  Listener& listener_;
  /// The step that waits for its tick: an attack or the end of the turn.
  std::optional<BattleStep> last_damage_;
  BySide<double> lastHp_;
  double mUpdateCnt_ = NEXT_TURN_TIME;
  double count_down_time_;
  int last_turn_num_ = 0;
  bool wait_user_cmd_ = false;
  bool dot_damage_ = false;
  bool fight_is_end_ = false;
  bool show_result_ = false;
};

}  // namespace dw
