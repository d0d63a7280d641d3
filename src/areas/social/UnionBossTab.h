#pragma once

#include <vector>

#include "areas/social/UnionMainScene.h"

namespace dw {

class Text;
struct GuildBossRow;

/// The bosses of a union home: their states and countdowns, the detail, the fight and the ranking.
class UnionBossTab {
 public:
  explicit UnionBossTab(UnionMainScene& home) : home_(home) {}

  /// Asks for the union again and builds the list.
  void updateUnioniBossInfo();
  void BuildScrollview();
  /// Each frame: writes the countdowns, and asks again once one has run out.
  void updateCountdowns();
  void clear() { countdown_.clear(); }

 private:
  enum class CountdownKind { Closes = 1, DailyOpening = 2, Reopens = 3 };
  struct Countdown {
    NodeRef<Text> text;
    int64_t target;
    CountdownKind kind;
  };

  const pb::UnionBossRecord* getUnionbossByid(const std::string& bossId);
  int64_t getMyUnionBossCount(const std::string& bossId) const;
  int64_t progressOf(const GuildBossRow& boss) const;
  void bossCallback(const GuildBossRow& boss, bool canFight);
  void fightWithBoss(const GuildBossRow& boss);
  void ShowRankList(const std::string& bossId);

  UnionMainScene& home_;
  std::vector<Countdown> countdown_;
};

}  // namespace dw
