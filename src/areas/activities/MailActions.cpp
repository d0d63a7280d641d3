/*
 * Decides by a mail's type what its two buttons do, and carries out the requests and screens
 * behind them. Attack reports are wired apart from the rest and friend requests use both buttons
 * for their answer, while other mails keep the second button for deletion. Most outcomes end in a
 * rebuild of the friend tab, which reads the mails held by the session and sends no request
 * itself. Handlers copy the mail, or the parts they need, since rows are thrown away and rebuilt.
 */
#include "areas/activities/MailActions.h"

#include "areas/activities/MailsScene.h"
#include "kit/dialogs/ChatBox.h"
#include "kit/dialogs/MsgBox.h"
#include "kit/players/UserDetailDialog.h"
#include "properties/GameData.h"
#include "properties/world/CampaignTables.h"
#include "protocol/campaign.proto.h"
#include "protocol/envelope.proto.h"
#include "protocol/mail.proto.h"
#include "protocol/raids.proto.h"
#include "session/Session.h"
#include "session/models/UnlockState.h"
#include "session/net/Requests.h"
#include "shell/Host.h"
#include "shell/routes/MailRoutes.h"

namespace dw {
namespace {

constexpr int kFriendRequest = 1, kHelped = 4, kMineHelp = 5, kMessage = 6, kReport = 7, kInvitation = 8,
              kEventHelp = 9;
/// How the field selection opens the field of a revenge.
constexpr int kRevengeSwitch = 101;

void rebuildFriends(MailsScene& box) {
  box.build(MailsScene::Tab::Friends);
}

// The friend tab's requests hold the loading layer, which takes a second tap on the same button.
void receive(MailsScene& box, int64_t id, bool accept) {
  auto request = box.netcmd().reset();
  request->mutable_receivefriendcommand()->add_id(id);
  request->mutable_receivefriendcommand()->set_receive(accept);
  // Failure and reply both rebuild, so the tab matches the session's mails whichever way the
  // request ends.
  box.netcmd().postRequest(std::move(request), box,
                           {.need_loading = true, .onFailure = [&box] { rebuildFriends(box); }},
                           onReply([&box](const auto&) { rebuildFriends(box); }));
}

void deleteMail(MailsScene& box, const Mail& mail, bool rebuild = true) {
  auto request = box.netcmd().reset();
  request->mutable_deletemailcommand()->add_id(mail.id);
  request->mutable_deletemailcommand()->set_type(mail.type);
  // Posted without the box or a callback, which lets joinRoom close the box straight after.
  if (!rebuild) return box.netcmd().postRequest(std::move(request));
  box.netcmd().postRequest(std::move(request), box,
                           {.need_loading = true, .onFailure = [&box] { rebuildFriends(box); }},
                           onReply([&box](const auto&) { rebuildFriends(box); }));
}

void reply(MailsScene& box, const Mail& mail) {
  // Without a sender, id 0, there is nobody to answer and the tap does nothing.
  if (mail.fromUserId() != 0) showPrivateMessage(box.app(), mail.fromUserId());
}

void revenge(MailsScene& box, const Mail& mail) {
  AppBase& app = box.app();
  const int64_t field = mail.relatedId;
  // The callback holds the application and the field's id but not the box, so the fight can be
  // chosen without it. A field of 0 leaves that choice without effect.
  queryUserInfo(app, mail.fromUserId(), {.onFight = [&app, field] {
                  if (field != 0) app.open(route::PvpFieldSelection{field, kRevengeSwitch});
                }});
  // Sent as soon as the player's details are asked for, whether or not a fight follows. Its reply
  // builds the system tab, where reports are listed.
  box.readMail(mail);
}

void helpOnMine(MailsScene& box, const Mail& mail) {
  box.app().open(route::HelpOnMine{
      .mineId = mail.relatedId, .friendId = mail.fromUserId(), .mailId = mail.id, .onDone = box.guard([&box] {
        rebuildFriends(box);
      })});
}

void joinRoom(MailsScene& box, const Mail& mail) {
  AppBase& app = box.app();
  const UnlockState& unlocks = box.session().unlocks;
  // Checked before any request goes out, so a locked mode costs only a message.
  if (!unlocks.getUnlockMode(unlock::kRewardTasks)) {
    showMsgBox(app, {.content = unlocks.getUnlockTips(unlock::kRewardTasks)});
    return;
  }
  // The invitation is deleted only in this callback, so a join that never reaches it leaves the
  // mail in place.
  requestJoinRoom(box.session(), mail.relatedId, mail.fromUserId(), box, [&box, &app, mail] {
    deleteMail(box, mail, false);
    if (Host* host = app.mainScene()) host->btnMainCallback(true);
    box.close();
  });
}

void askForEvent(MailsScene& box, const Mail& mail) {
  auto request = box.netcmd().reset();
  request->mutable_eventcommand()->set_userid(mail.fromUserId());
  request->mutable_eventcommand()->set_order(mail.relatedId);
  // No callback is given, so the row stays until the tab is next built.
  box.netcmd().postRequest(std::move(request), {.need_loading = true});
}

}  // namespace

void bindMailActions(MailsScene& box, Node& row, const Mail& mail) {
  auto& action = row.child<Button>("Button_Message");
  auto& second = row.child<Button>("Button_Delete");
  if (mail.type == kFriendRequest || mail.type == kMineHelp || mail.type == kInvitation ||
      mail.type == kEventHelp) {
    row.child<Image>("Image_Message").setImage("queding_quvex.png");
  }
  if (mail.type == kReport) {
    action.hide();
    second.setStyle("primary small").setSize(70, 58);
    row.child<Image>("Image_Delete").setImage("icon/revenge.png");
    second.setVisible(mail.isRead == false).onClick([&box, mail] { revenge(box, mail); });
    row.setTouchEnabled(true).onClick([&box, sender = mail.fromUserId()] {
      if (sender != 0) showQueryUser(box.app(), sender);
    });
    // Leaves before the shared wiring at the end, which would turn the revenge button into a
    // delete button.
    return;
  }
  switch (mail.type) {
    case kFriendRequest:
      action.onClick([&box, id = mail.id] { receive(box, id, true); });
      second.onClick([&box, id = mail.id] { receive(box, id, false); });
      // The second button refuses the request here; a break would let the line after the switch
      // replace that with deletion.
      return;
    case kHelped:
    case kMessage: action.onClick([&box, mail] { reply(box, mail); }); break;
    case kMineHelp: action.onClick([&box, mail] { helpOnMine(box, mail); }); break;
    case kInvitation: action.onClick([&box, mail] { joinRoom(box, mail); }); break;
    case kEventHelp: action.onClick([&box, mail] { askForEvent(box, mail); }); break;
    // An unknown type gets no action on the first button but can still be deleted.
    default: break;
  }
  second.onClick([&box, mail] { deleteMail(box, mail); });
}

}  // namespace dw
