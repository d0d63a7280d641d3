#pragma once

#include <optional>
#include <string>

#include "kit/dialogs/Dialog.h"
#include "protocol/Pb.h"

namespace com::kelro::vondu::protoc {
class ResponsePVPMapListCommand;
}

namespace dw {

class PVPFirstModeScene;

/// The five fields of the conquest, the yield of the player's mines, the monsters' next refresh and the
/// map's reset. Every map list that any reply brings rebuilds it, and the field map that it has open.
class PVPSelectMapScene : public DialogView {
 public:
  /// Opens the map of the field with that id at the next map list: the revenge of an attack report.
  void setAutoFieldid(int64_t fieldid) { autoFieldId_ = fieldid; }
  /// Opens the map of the field at that position (from 1) at the next map list.
  void setAutoSwitch(int position) { autoIndex_ = position; }
  void btnMapCallback(int position);

 private:
  void onCreate() override;
  void onEnter() override;
  /// Asks for the map list; a failure says why and offers to ask again.
  void loadFields();
  void showLoadFailure(const std::optional<std::string>& why);
  void refresh();
  void updateButtons();
  void gotoPVPFirstModeScene(int position);
  void autoOpen();
  void updateCountdown();
  void showCrystals();
  void btnResetCallback();
  void updateResetBox(bool opening);

  std::optional<int64_t> autoFieldId_;
  std::optional<int> autoIndex_;
  NodeRef<PVPFirstModeScene> PVPFirstModeScene_;
  int PVPFirstIndex_ = 0;
  NodeRef<Node> resetBox_;
  int64_t resetEndtime_ = 0;
  bool showReset_ = false;
  /// Whether a map list has come since the dialog opened.
  bool listed_ = false;
  /// The last list asked for did not come.
  bool listFailed_ = false;
  std::optional<int> lastHour_;
};

/// The hourly yield of the player's own mines and opened fields in a map list.
int64_t totalYield(const GameData& data, const pb::ResponsePVPMapListCommand& list);
/// The seconds until the monsters next refresh, at 11:00, 17:00 and midnight of the server's calendar.
int64_t secondsToRefresh(int64_t now);

}  // namespace dw
