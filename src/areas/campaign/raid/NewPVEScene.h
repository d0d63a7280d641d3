#pragma once

#include <string>

#include "shell/ViewBase.h"

namespace dw {

/// The Raid tab: the two bounties and the underground raid. It shows what the server last sent and asks for
/// nothing. For the tutorial it publishes the target "raid.cave" and the action "raid.showLayer".
class NewPVEScene : public ViewBase {
 protected:
  void onCreate() override;

 private:
  void addBounty(Node& row, const std::string& id);
  void addRaid(Node& row);
  void refresh();
  void updateLock(Node& row, int targetid);
  void chooseBountyLevel(const std::string& id);
  void chooseRaidFloor();
};

/// Defines the sub-screen "NewPVEScene".
void registerRaidTab(AppBase& app);

}  // namespace dw
