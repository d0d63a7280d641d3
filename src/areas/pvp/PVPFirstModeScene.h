#pragma once

#include <map>
#include <optional>

#include "kit/dialogs/Dialog.h"
#include "protocol/pvp_map.proto.h"
#include "shell/routes/BattleRoutes.h"
#include "shell/routes/MailRoutes.h"

namespace dw {

/// The map of one PvP field: its mines, its monsters and its buffs. The field selection hands it the field
/// again with every map list, and it rebuilds itself from that.
class PVPFirstModeScene : public DialogView {
 public:
  void setFieldInfo(const pb::PVPMap& field);

  /// A mine on the map, which plays its frames and rests between the rounds.
  struct MineButton {
    Button* button = nullptr;
    pb::PVPMine record;
    /// Fewer than two make a still picture.
    int frameNum = 1;
    int index = 0;
    int shown = 1;
    double stopStarttime = 0;
    std::vector<Image*> stars;
    bool run = false;
  };

 private:
  void onCreate() override;
  void onEnter() override;
  void buildMonsters();
  void refreshMines();
  void buildBuffIcons();
  void showMine(int64_t mineId);
  void attackMine(int64_t mineId);
  void swapDefender(int64_t mineId);
  void fightMine(const pb::Team& team, int64_t mineId, int64_t defenceLevel);
  void showMonster(const pb::PVPEvent& monster);
  void startMonsterBattle(const pb::PVPEvent& monster);
  void tickMines(double now);
  void showBalloon(double now);
  std::vector<SceneBuff> battleBuffs(bool withGlobal) const;

  pb::PVPMap fieldInfo_;
  int64_t fieldId_ = 0;
  SkillId buffId_;
  int buffLevel_ = 0;
  Node* monsterLayer_ = nullptr;
  Node* mineLayer_ = nullptr;
  Node* buffIcons_ = nullptr;
  std::map<int64_t, MineButton> mineBtn_;
  std::map<int64_t, Vec2> balloonList_;
  double lasttimeMine_ = 0;
  double updateTime_ = 0;
  NodeRef<Dialog> monsterDetail_;
};

/// Sends the result of a battle for a mine of a field or of the rob list; the session owns the request.
void btnMineBattleCallback(AppBase& app, int64_t mineId, const BattleOutcome& outcome,
                           std::function<void(const pb::ResponseCommand&)> then = {});
/// Sends the result of a battle for a friend's mine, with the deletion of the call for help when it was won.
void btnMineBattleCallback(AppBase& app, const route::HelpOnMine& help, const BattleOutcome& outcome);

/// A defender's health, 5 % more for each level of the mine's defence.
double defendedHealth(double hp, int64_t level);

/// The number of frames that a mine's picture has: "Mine/<img>_1.png" and on, up to the first missing one.
int countMineFrames(std::string_view img);

/// Advances a mine by `periods` tenths of a second: frames 2 to the last at a tenth each, then three seconds
/// on frame 1. Returns the frame to show.
int advanceMine(PVPFirstModeScene::MineButton& mine, int periods, double now);

}  // namespace dw
