#pragma once

#include <map>
#include <optional>

#include "kit/dialogs/Dialog.h"
#include "properties/world/RaidTables.h"

namespace dw {

struct BattleOutcome;

/// The raids with their best floors, a floor to open each at, the ladder of the open run's enemies and the
/// raid's ranking. Nothing opens it; the Raid tab runs the same raids.
class PVPRaidScene : public DialogView {
 private:
  void onCreate() override;
  std::string refreshOpenRaid();
  void buildListView();
  void showRaid(const RaidRow& raid);
  void showOpenDialog(const RaidRow& raid);
  void openRaid(const RaidRow& raid, int level, NodeRef<Dialog> dialog);
  void showRaidEnemyList(const RaidRow& raid);
  void refreshRaid();
  void showRaidDetail(const RaidRow& raid, int index);
  void sendBattleRaidResult(const std::string& raidId, int index, const BattleOutcome& outcome);
  void sendBattleRaidGiveup(const std::string& raidId, int index);
  void showRank(const RaidRow& raid);

  struct LadderRow {
    Node* challenge = nullptr;
    Text* tips = nullptr;
    Node* lock = nullptr;
  };

  std::string raidOpen_;
  std::map<std::string, int> battle_level_;
  std::vector<LadderRow> raidWidgets_;
  NodeRef<Dialog> ladder_;
  NodeRef<Dialog> detail_;
};

/// The highest floor that may be chosen for a raid: the server's, else 3.
int raidMaxLevel(const std::map<std::string, int>& reported, const std::string& id);

}  // namespace dw
