/*
 * Shows the fields of the conquest as buttons and opens one field's map over them. Requests made
 * here don't draw from their own replies: loadFields only asks and reports failure, and a map list
 * that arrives raises pvpMapChanged, on which refresh redraws from session().pvp._pvpData. Fields
 * are addressed by position, counted from 1 in the order of that list, while pictures and yields
 * go by field id. An open field map and a pending wish to open one are served at the end of a
 * refresh. The per-frame update drives the countdown, the reset box and the shop's red dot.
 */
#include "areas/pvp/PVPSelectMapScene.h"

#include "areas/pvp/PVPFirstModeScene.h"
#include "core/Calendar.h"
#include "core/TextHelpers.h"
#include "kit/dialogs/MsgBox.h"
#include "kit/dialogs/RuleDialog.h"
#include "kit/icons/Icons.h"
#include "properties/GameData.h"
#include "protocol/envelope.proto.h"
#include "protocol/header.proto.h"
#include "session/Session.h"
#include "session/models/PvpState.h"
#include "session/models/UnlockState.h"
#include "session/rules/Schedules.h"
#include "shell/GuideRegistry.h"
#include "shell/Host.h"
#include "shell/MsgScene.h"
#include "shell/Sound.h"

namespace dw {
namespace {

constexpr int kFields = 5;
const RefreshHours kShopHours{12, 18, 21};
// Differs from kShopHours by midnight. This set serves the check that runs while the dialog is
// open, the other one the check on entering.
const RefreshHours kShopRefreshes{0, 12, 18, 21};

// Goes by field id, not by position. An id outside 1 to 5 gives an empty prefix instead of reading
// past the array.
std::string imagePrefix(int64_t fieldid) {
  static const char* const kPrefixes[] = {"swsh-", "tjsm-", "fbpy-", "kmgsl-", "ayd-"};
  return fieldid >= 1 && fieldid <= kFields ? kPrefixes[fieldid - 1] : "";
}

// Null for position 0, for a negative one and for one past the end of the list. The pointer leads
// into the session's list, so it must not be kept across a request whose reply may replace that
// list.
const pb::PVPMap* fieldAt(const Session& session, int position) {
  const auto& fields = session.pvp._pvpData.field();
  return position >= 1 && position <= fields.size() ? &fields[position - 1] : nullptr;
}

// Position 1 is kPvpField itself, and position 3 is kPvpField + 2, so the unlock numbers of the
// fields must stay consecutive.
int unlockTarget(int position) {
  return unlock::kPvpField + position - 1;
}

}  // namespace

// Sums the base yield of the opened fields and the yield of their mines whose owner carries no id.
// With a field of 100 and two mines of 20, one of them held by an owner with an id, the result is
// 120. A closed field, or one without a row in the table, adds nothing, and neither do its mines.
int64_t totalYield(const GameData& data, const pb::ResponsePVPMapListCommand& list) {
  int64_t total = 0;
  for (const pb::PVPMap& field : list.field()) {
    const PvpFieldRow* row =
        field.opened() ? data.QX_PVPFIELD.find(static_cast<int>(field.fieldid())) : nullptr;
    if (!row) continue;
    total += row->yield;
    for (const pb::PVPMine& mine : field.kuangdian()) {
      if (mine.has_owner() && mine.owner().has_id()) continue;
      const auto spot = std::ranges::find(row->kuangdian, mine.id(), &FieldMine::id);
      if (spot != row->kuangdian.end()) total += spot->yield;
    }
  }
  return total;
}

// Works on whole hours, so a boundary belongs to the period that it starts: at 16:30 the next
// refresh is 17:00, 1800 seconds away, and at 11:00 sharp it is 17:00, 21600 seconds away. From
// 17:00 on, hour 24 stands for the coming midnight.
int64_t secondsToRefresh(int64_t now) {
  const int hour = serverDate(now).hour;
  const int64_t midnight = serverMidnight(now);
  const int64_t next = midnight + (hour < 11 ? 11 : hour < 17 ? 17 : 24) * kSecondsPerHour;
  return std::max<int64_t>(0, next - now);
}

void PVPSelectMapScene::onCreate() {
  loadLayout("PVPSelectMapScene.layout");
  for (int i = 1; i <= kFields; ++i) child(fmt::format("Button_Map{}", i)).setVisible(false);
  child("Button_StoneShop").onClick([this] { app().mainScene()->btnShopCallback("mojin"); });
  child("Button_Reset").onClick([this] { btnResetCallback(); });
  child("Button_Info").onClick([this] { showRuleDialog(app(), data().QX_DESPVP.at("1").des.str()); });
  child("Button_Retry").onClick([this] { loadFields(); });
  createRedTips(child<Image>("Button_StoneShop/redpoint"));
  session().events.pvpMapChanged.connect(*this, [this] { refresh(); });
  session().events.userInfoChanged.connect(*this, [this] { showCrystals(); });
  // The read leaves the fields out: a fight or an unlock whose reply was lost is known only from the list. A
  // list that failed has brought a read itself, and is asked for again only by the player.
  session().events.playerRead.connect(*this, [this] {
    if (!listFailed_) loadFields();
  });
  showCrystals();
  setUpdate([this](float) {
    updateCountdown();
    updateResetBox(false);
    // The update only lights the dot. Once it is lit the check is skipped, and it is onEnter that
    // can put it out.
    Node& dot = child("Button_StoneShop/redpoint");
    if (!dot.visible() && updateRedTipsShop(session().getCurrentServerTime(), kShopRefreshes, lastHour_))
      dot.setVisible(true);
  });
  // Fills the text at once, without waiting for the first update.
  updateCountdown();
  app().guide().publishTarget("pvp.map1", *this, [this] { return &child("Button_Map1"); });
  // Takes the same path as a tap, so a guided step gets the same unlock handling as the button.
  app().guide().publishAction("pvp.enterMap1", *this, [this] { btnMapCallback(1); });
}

void PVPSelectMapScene::onEnter() {
  DialogView::onEnter();
  app().sound().startMusic("music/BG_pvp.ogg");
  loadFields();
  child("Button_StoneShop/redpoint").setVisible(loadShopEnterTimestampEx(session(), "dailyShop", kShopHours));
}

// Handles only the ways in which the list can fail to come. A list that does come is drawn by
// refresh, through pvpMapChanged.
void PVPSelectMapScene::loadFields() {
  showLoadFailure(std::nullopt);
  auto request = netcmd().reset();
  request->mutable_pvpmaplistcommand();
  const auto failed = [this] {
    // Holds off the playerRead handler, which would otherwise answer the read that follows a
    // failure with another request, and so go round in a loop while the connection is down.
    listFailed_ = true;
    showLoadFailure(MY_STRING("network_error"));
  };
  netcmd().postRequest(std::move(request), *this, {.onFailure = failed, .kind = PostKind::Question},
                       onReply([this](const pb::ResponseCommand& reply) {
                         // A reply that refuses the list is still an answer, so a later read of
                         // the player may ask again.
                         listFailed_ = false;
                         if (reply.has_errorcommand() && !reply.has_pvpmaplistcommand())
                           showLoadFailure(reply.errorcommand().message());
                       }));
}

// Without a list the fields have no buttons, so the reason and a way to ask again take their place.
void PVPSelectMapScene::showLoadFailure(const std::optional<std::string>& why) {
  // Once a list has come, its buttons stay usable, so a later failure shows neither text nor retry
  // button.
  const bool shown = why && !listed_;
  child<Text>("Text_LoadFailed").setText(why.value_or("")).setVisible(shown);
  child("Button_Retry").setVisible(shown);
}

void PVPSelectMapScene::refresh() {
  listed_ = true;
  showLoadFailure(std::nullopt);
  updateButtons();
  // The open map holds the entry it was last given. It gets the one at the same position in the
  // new list, and is left alone if the list no longer reaches that far.
  if (PVPFirstModeScene_) {
    if (const pb::PVPMap* field = fieldAt(session(), PVPFirstIndex_))
      PVPFirstModeScene_->setFieldInfo(*field);
  }
  autoOpen();
  child<Text>("Text_Incom").setTextKey("current_yield", totalYield(data(), session().pvp._pvpData));
  setShopEnterTimestampEx(session(), "PVP.config");
}

// Runs again for each new list, and shows the buttons that onCreate hid. A position without an
// entry in the list gets no name, handler or picture here.
void PVPSelectMapScene::updateButtons() {
  for (int i = 1; i <= kFields; ++i) {
    auto& button = child<Button>(fmt::format("Button_Map{}", i));
    button.setVisible(true);
    const pb::PVPMap* field = fieldAt(session(), i);
    if (!field) continue;
    button.child<Text>(fmt::format("Text_Map{}", i)).setText(field->name());
    button.onClick([this, i] { btnMapCallback(i); }).setEnabled(true);
    // With _onlineStatus off, the fields take the open picture whatever their state. Otherwise a
    // field that is closed and can't be unlocked yet takes the other one: for field id 2 that is
    // "tjsm-3.png" instead of "tjsm-1.png".
    const bool open = field->opened() || !session().unlocks._onlineStatus;
    const bool unlockable = session().unlocks.getUnlockPVP(i);
    button.setImage(imagePrefix(field->fieldid()) + (open || unlockable ? "1.png" : "3.png"));
  }
}

// Sends an unlock only for a field that is closed but may be unlocked. An opened field goes
// straight on, and so does a locked one, since gotoPVPFirstModeScene shows what is still needed
// for it.
void PVPSelectMapScene::btnMapCallback(int position) {
  const pb::PVPMap* field = fieldAt(session(), position);
  if (!field) return;
  if (field->opened() || !session().unlocks.getUnlockPVP(position)) return gotoPVPFirstModeScene(position);
  auto request = netcmd().reset();
  request->mutable_unlockpvpmapcommand()->set_fieldid(field->fieldid());
  request->mutable_unlockpvpmapcommand()->set_zhanli(session().myCommon._zhanli);
  // A refused unlock says nothing: the field's map opens all the same.
  netcmd().postRequest(std::move(request), *this, {.show_error = false, .gate = this},
                       onReply([this, position](const auto&) {
                         // Looked up again by position, because the list may have been replaced
                         // since the tap and the earlier pointer would then be invalid.
                         const pb::PVPMap* now = fieldAt(session(), position);
                         if (now && now->opened() && session().unlocks._onlineStatus)
                           showMsg(MY_STRING("unlockSuccess"));
                         gotoPVPFirstModeScene(position);
                       }));
}

void PVPSelectMapScene::gotoPVPFirstModeScene(int position) {
  const pb::PVPMap* field = fieldAt(session(), position);
  if (!field) return;
  if (!field->opened() && !session().unlocks.getUnlockPVP(position)) {
    showMsgBoxOk(app(),
                 inEveryLanguage([&] { return session().unlocks.getUnlockTips(unlockTarget(position)); }));
    return;
  }
  // The wish to open a field is spent here. If it stayed, each later map list would open or switch
  // to that field again.
  autoFieldId_.reset();
  autoIndex_.reset();
  // A field map that is still open is reused, and merely shows another field.
  if (!PVPFirstModeScene_) PVPFirstModeScene_ = &openDialog<PVPFirstModeScene>(app());
  PVPFirstIndex_ = position;
  PVPFirstModeScene_->setFieldInfo(*field);
}

// A field id wins over a position if the list contains it: found at index 2, it becomes position
// 3. If it isn't there, the position set by setAutoSwitch, if there is one, still counts.
void PVPSelectMapScene::autoOpen() {
  if (autoFieldId_) {
    const auto& fields = session().pvp._pvpData.field();
    const auto found = std::ranges::find(fields, *autoFieldId_, &pb::PVPMap::fieldid);
    if (found != fields.end()) autoIndex_ = static_cast<int>(found - fields.begin()) + 1;
  }
  if (autoIndex_ && *autoIndex_ > 0) gotoPVPFirstModeScene(*autoIndex_);
}

void PVPSelectMapScene::showCrystals() {
  child<Text>("Text_Stone").setText(std::to_string(session().myCommon._pointPVP));
}

void PVPSelectMapScene::updateCountdown() {
  child<Text>("Text_Countdown").setText(convertTime(secondsToRefresh(session().getCurrentServerTime())));
}

void PVPSelectMapScene::btnResetCallback() {
  Dialog& box = showLayoutDialog(app(), "MsgBox_PVPReset.layout", guard([this] { showReset_ = false; }));
  resetBox_ = box;
  showReset_ = true;
  // Taken once at the opening, so a map list that arrives while the box is open doesn't change its
  // wait.
  resetEndtime_ = session().pvp._pvpData.endtime();
  box.layoutRoot().child("Button_Reset").onClick(box.closeThen(guard([this] {
    auto request = netcmd().reset();
    request->mutable_refreshpvpmapcommand();
    // No handler is needed for the reply: a map list that it brings reaches refresh through
    // pvpMapChanged.
    netcmd().postRequest(std::move(request));
    showReset_ = false;
  })));
  updateResetBox(true);
}

// At the opening the end time itself still counts as waiting; from the next frame on it is over.
void PVPSelectMapScene::updateResetBox(bool opening) {
  if (!showReset_ || !resetBox_) return;
  Node& box = *resetBox_;
  const int64_t left = resetEndtime_ - session().getCurrentServerTime();
  // With an end time of 1000, a box opened at 1000 still shows the waiting state, and the next
  // update at 1000 makes it ready.
  const bool ready = opening ? left < 0 : left <= 0;
  box.child<Button>("Button_Reset").setEnabled(ready);
  box.child("Image_btntext").setStyle(ready ? "pvp_reset_ready" : "pvp_reset_waiting");
  box.child<Text>("Text_Time").setTextBy(inEveryLanguage([&] {
    return ready ? MY_STRING("pvpResetTips")
                 : MY_STRING("pvpResetTips") + "\n" + MY_STRING("pvpResetTime") +
                       convertTime(static_cast<double>(left));
  }));
  // Ready is final for this box, so the per-frame call stops touching it.
  if (ready) showReset_ = false;
}

}  // namespace dw
