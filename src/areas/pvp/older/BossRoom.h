#pragma once

#include <vector>

#include "areas/pvp/older/PVPBossScene.h"

namespace dw {

/// The co-operative room of a reward task: its members in fight order, swaps, leaving and invitations.
class BossRoom {
 public:
  static void createRoom(PVPBossScene& screen, const BossTaskRow& row);
  static void queryRoom(PVPBossScene& screen, const BossTaskRow& row);
  /// `lacking` are the members who lack the ticket.
  static void open(PVPBossScene& screen, const BossTaskRow& row, std::vector<int64_t> lacking);

 private:
  static void refresh(PVPBossScene& screen, const BossTaskRow& row);
  static void showUserOperate(PVPBossScene& screen, const pb::RoomInfo& member, std::string quitText,
                              Callback quit, bool isOwner);
  static void quit(PVPBossScene& screen, const BossTaskRow& row, int64_t userId, Callback done);
  static void inviteFriendList(PVPBossScene& screen, const BossTaskRow& row, Callback invited);
  static void inviteUnion(PVPBossScene& screen, const BossTaskRow& row, Callback invited);
};

}  // namespace dw
