/*
 * Fetches the player's friends and lists them in a box over the caller's node, where a row can
 * mail its friend for help. `callBigBrother` posts the request, and the reply handler builds the
 * rows from the session's `myFriend` without looking at the reply itself. Each row then counts
 * down on its own clock reading and sends through `sendBrotherMail`.
 */
#include "kit/players/CallForHelp.h"

#include "core/Clock.h"
#include "core/TextHelpers.h"
#include "core/Utf8.h"
#include "kit/players/UserDetailDialog.h"
#include "protocol/envelope.proto.h"
#include "protocol/mail.proto.h"
#include "protocol/pvp_map.proto.h"
#include "session/Session.h"
#include "session/models/FriendList.h"

namespace dw {
namespace {

class HelperRow : public ViewBase {
 public:
  HelperRow(const UserFriend& helper, const route::CallForHelp& call) : helper_(helper), call_(call) {}

 private:
  void onCreate() override {
    constexpr size_t kYearAndDash = 5;
    loadLayout("BigbrotherListItem.layout");
    child("Image_Icon").add(getHeadIcon(app(), headOf(helper_.user))).center().setTouchEnabled(false);
    child<Text>("Text_Name").setText(helper_.friendName());
    child<Text>("Text_Zhanli").setText(std::to_string(helper_.user.zhanli()));
    // Skips the first five characters, the four digits of the year and the dash after them.
    child<Text>("Text_Time").setText(utf8Substring(helper_.lastLoginTime, kYearAndDash));
    child("Layout_Profile").onClick([this] { showQueryUser(app(), helper_.friendId()); });
    countdown_ = &child<Text>("Text_CdTime");
    go_ = &child("Button_Go");
    go_->onClick([this] {
      sendBrotherMail(session(), helper_.friendId(), call_.relatedId, call_.mailType, {.gate = this});
    });
    // Sets the label and the button before the first tick. `countdown_` and `go_` must be assigned
    // by now, because `tick` uses both unchecked.
    tick(0);
    setTicking(true);
  }

  void tick(float) override {
    const int64_t rest = helper_.secondsUntilHelp(app().clock().seconds());
    countdown_->setText(rest > 0 ? convertTime(rest) : "");
    // Enabled at exactly zero. A negative rest blanks the label too, but keeps the button
    // disabled.
    go_->setEnabled(rest == 0);
  }

  // A copy, so a later change to the session's friend list does not reach a row that is already
  // shown.
  UserFriend helper_;
  route::CallForHelp call_;
  Text* countdown_ = nullptr;
  Node* go_ = nullptr;
};

void showHelpers(AppBase& app, const route::CallForHelp& call) {
  const std::vector<UserFriend>& friends = app.session().myFriend.data;
  Dialog& box = call.parent->add(createLayoutWithBg("MsgBox_BigBrother.layout"));
  // The reply handler in `callBigBrother` looks for this name to avoid a second box on the same
  // parent.
  box.center().setName("CallForHelp");
  box.child("Layout_Empty").setVisible(friends.empty());
  for (const UserFriend& helper : friends) box.child("ListView").add(app.createView<HelperRow>(helper, call));
}

}  // namespace

void callBigBrother(AppBase& app, const route::CallForHelp& call) {
  NetCmd& netcmd = app.session().netcmd;
  auto request = netcmd.reset();
  request->mutable_userfriendlistcommand();
  // Without a parent there is nowhere to show the list, so the request goes out with no handler.
  if (!call.parent) return netcmd.postRequest(std::move(request));
  netcmd.postRequest(std::move(request), *call.parent, {.gate = call.parent},
                     onReply([&app, call](const auto&) {
                       // A tap after the list came asks again.
                       if (!call.parent->directChild("CallForHelp")) showHelpers(app, call);
                     }));
}

void sendBrotherMail(Session& session, int64_t friendId, int64_t relatedId, int mailType,
                     RequestOptions options) {
  auto request = session.netcmd.reset();
  pb::RequestSendMailCommand& mail = *request->mutable_sendmailcommand();
  mail.set_touserid(friendId);
  mail.set_content(MY_STRING("callHelp"));
  mail.set_relatedid(relatedId);
  mail.set_type(mailType);
  session.netcmd.postRequest(std::move(request), session, std::move(options));
}

}  // namespace dw
