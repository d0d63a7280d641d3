/*
 * Shows a player's profile with buttons to befriend, remove or fight them. `queryUserInfo` fetches
 * the line-up and then opens the dialog through `showUserDetail`. Adding and removing a friend
 * share one reply handler, `answer`, which updates the session's friend list first and then, if
 * the dialog is still open, lets `answered` redraw the buttons from that list.
 */
#include "kit/players/UserDetailDialog.h"

#include "kit/dialogs/MsgBox.h"
#include "protocol/envelope.proto.h"
#include "protocol/header.proto.h"
#include "protocol/mail.proto.h"
#include "session/Session.h"
#include "session/models/FriendList.h"
#include "session/net/Requests.h"
#include "shell/MsgScene.h"

namespace dw {
namespace {

constexpr int64_t kFriendRemoved = 1107;

class UserDetailDialog : public DialogView {
 public:
  UserDetailDialog(const pb::Team& team, UserDetailOptions options)
      : team_(team), user_(team.user()), options_(std::move(options)) {}

 private:
  void onCreate() override {
    // A player without a name gets a placeholder and loses the id, so no friend request is offered
    // for them. This must come before the card is filled, as the card shows the name.
    if (user_.name().empty()) {
      user_.set_name(MY_STRING("unknownPlayer"));
      user_.clear_id();
    }
    loadLayout("MsgBox_UserInfo.layout");
    fillPlayerCard(app(), child("Layout_Detail"), user_, team_);
    child("Button_Delete").onClick([this] {
      showMsgBox(app(),
                 {.content = MY_STRING("deleteconfirm"), .callback = guard([this] { deleteFriend(); })});
    });
    // "Button_Add" serves both purposes: with `onFight` it is relabelled and attacks, otherwise it
    // adds a friend.
    if (options_.onFight) {
      child<Button>("Button_Add").setTextKey("attack").onClick(closeThen(options_.onFight));
    } else {
      child("Button_Add").onClick([this] { addFriend(); });
    }
    updateButtons();
  }

  // With `onFight` only the attack button shows. Otherwise a stranger gets the add button, a
  // friend the delete button, and the player's own profile no add button.
  void updateButtons() {
    const bool isFriend = session().myFriend.IsMyFriend(user_.name());
    const bool isOther = user_.id() > 0 && user_.id() != session().myCommon._id;
    child("Button_Add").setVisible(options_.onFight || (isOther && !isFriend));
    child("Button_Delete").setVisible(!options_.onFight && isFriend);
    centerButtons(child("Layout_Buttons"));
  }

  void addFriend() { requestAddFriend(session(), user_.name(), session(), {.gate = this}, answer()); }

  void deleteFriend() {
    // Without a usable id the server could not be told whom to remove, so a message is shown and
    // nothing is sent.
    if (user_.id() <= 0) return showMsg(MY_STRING("deleteFrindError"));
    auto request = netcmd().reset();
    request->mutable_delfriendcommand()->set_userid(user_.id());
    netcmd().postRequest(std::move(request), session(), {.gate = this}, answer());
  }

  // The session owns the exchange: the friend list must follow even when the dialog is gone.
  ReplyHandler answer() {
    return onReply(
        [&friends = session().myFriend, id = user_.id(), dialog = NodeRef(*this)](const auto& reply) {
          if (!reply.has_messagecommand()) return;
          // Must come before `answered`, which reads the friend list to choose the buttons.
          if (reply.messagecommand().code() == kFriendRemoved) friends.deleteFriendById(id);
          if (dialog && !dialog->closing()) dialog->answered(reply.messagecommand());
        });
  }

  void answered(const pb::ResponseMessageCommand& message) {
    updateButtons();
    // A confirmed removal shows no message; the changed buttons, or the closing dialog, are the
    // feedback.
    if (message.code() != kFriendRemoved) return showMsg(message.msg());
    if (options_.onFriendRemoved) closeThen(options_.onFriendRemoved)();
  }

  pb::Team team_;
  pb::UserInfo user_;
  UserDetailOptions options_;
};

}  // namespace

DialogView& showUserDetail(AppBase& app, const pb::Team& team, UserDetailOptions options) {
  return openDialog<UserDetailDialog>(app, team, std::move(options));
}

void queryUserInfo(AppBase& app, int64_t userId, UserDetailOptions options) {
  // `onFight` would hide the delete button, and `onFriendRemoved` could then never run, so the
  // latter wins when both are given.
  if (options.onFriendRemoved) options.onFight = nullptr;
  lookUpTeam(app.session(), userId,
             [&app, options](const pb::Team& team) { showUserDetail(app, team, options); });
}

void showQueryUser(AppBase& app, int64_t userId) {
  queryUserInfo(app, userId, {});
}

}  // namespace dw
