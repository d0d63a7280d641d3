#pragma once

#include <cstdint>

#include "kit/dialogs/Dialog.h"
#include "protocol/Pb.h"

namespace com::kelro::vondu::protoc {
class FightInfo;
class UserInfo;
}  // namespace com::kelro::vondu::protoc

namespace dw {

struct FightRecord;
struct SideRecord;

/// The battles that the server has kept, to replay or to share.
class FightRecordsDialog : public DialogView {
 public:
  /// A record that cannot be read is left out.
  void addRecord(const pb::FightInfo& info);

 private:
  void onCreate() override;
  void showPlayer(Node& row, const SideRecord& side);
  void showOpponent(Node& row, const pb::UserInfo& opponent);
  void showMonsters(Node& row, const SideRecord& side);
  void ShowShare(Vec2 position, int64_t recordId);
  void SharetoUnion(int64_t recordId);
};

/// Fetches the records, and then opens the dialog; once for calls while they are on the way.
void showFightRecords(AppBase& app);

}  // namespace dw
