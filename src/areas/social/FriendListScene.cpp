/*
 * Lists the friends held in the session and opens the profile, a private message or a fight for
 * the chosen one. The friends tab asks the server first and draws when the request succeeds or
 * fails; the other tab sends nothing and just empties the list. Rows remember a friend by index,
 * so each handler reads the session's list again and checks the index before using it.
 */
#include "areas/social/FriendListScene.h"

#include "kit/dialogs/ChatBox.h"
#include "kit/icons/HeadIcon.h"
#include "kit/players/PlayerCard.h"
#include "kit/players/UserDetailDialog.h"
#include "properties/GameData.h"
#include "protocol/envelope.proto.h"
#include "protocol/header.proto.h"
#include "protocol/mail.proto.h"
#include "session/Session.h"
#include "session/models/FriendList.h"
#include "session/net/Requests.h"
#include "shell/MsgScene.h"
#include "shell/PageTabs.h"
#include "shell/routes/BattleRoutes.h"

namespace dw {
namespace {

constexpr float kItemGap = 3;

/// "05-06 12:34:56" of a date text.
std::string withoutYear(const std::string& date) {
  // Drops the four-digit year and its dash. The length check matters because substr throws when
  // the text is shorter than five characters, as an empty date is.
  return date.size() > 5 ? date.substr(5) : "";
}

}  // namespace

void FriendListScene::onCreate() {
  loadLayout("FriendListScene.layout");
  list_ = &child<ListView>("ListView");
  child("Button_FriendList").onClick([this] { btnListCallback(); });
  child("Button_FriendRecomend").onClick([this] { btnRecomendCallback(); });
  child("Button_Add").onClick([this] { btnAddCallback(); });
  child("Button_Return").onClick([this] {
    // The scene is only the content of a dialog, so closing means removing the dialog around it.
    if (Dialog* frame = Dialog::around(*this)) frame->remove();
  });
  // Clears the layout's own text until the first drawing sets the real count.
  child<Text>("Text_Num").setText("");
  setUpdate([](float) {});
  btnListCallback();
}

void FriendListScene::markTabs(Tab tab) {
  markTab(child("Button_FriendList"), tab == Tab::Friends);
  markTab(child("Button_FriendRecomend"), tab == Tab::Recommended);
}

void FriendListScene::btnListCallback() {
  tab_ = Tab::Friends;
  markTabs(tab_);
  auto request = netcmd().reset();
  request->mutable_userfriendlistcommand();
  // A reply draws only while its own tab is still chosen.
  const auto fill = [this] {
    if (tab_ == Tab::Friends) BuildScrollView(Tab::Friends);
  };
  netcmd().postRequest(std::move(request), *this, {.onFailure = fill, .kind = PostKind::Question},
                       onReply([fill](const auto&) { fill(); }));
}

// Changing tab_ also stops a friend list reply still on its way from drawing over this tab.
void FriendListScene::btnRecomendCallback() {
  tab_ = Tab::Recommended;
  markTabs(tab_);
  BuildScrollView(Tab::Recommended);
}

// Friends appear in the session's order; nothing is sorted here. For another tab the method ends
// once the list is empty.
void FriendListScene::BuildScrollView(Tab tab) {
  list_->removeAllItems();
  if (tab != Tab::Friends) return;
  const auto& friends = session().myFriend.data;
  child<Text>("Text_Num").setTextKey("friend_number", friends.size());
  for (size_t i = 0; i < friends.size(); ++i) {
    const UserFriend& mate = friends[i];
    auto& item = list_->add<Node>();
    Node& layout = item.add<Layout>("FriendListItemNew.layout");
    // The outer node is 3 higher than the layout it holds, which leaves the gap between rows.
    item.setSize(layout.width(), layout.height() + kItemGap);
    item.setName(fmt::format("Friend{}", mate.friendId()));
    Node& row = layout.child("Layout_MissionListItem");
    row.child<Text>("Text_Name").setText(mate.friendName());
    row.child<Text>("Text_Zhanli").setText(std::to_string(mate.user.zhanli()));
    row.child<Text>("Text_Time").setText(withoutYear(mate.lastLoginTime));
    Node& place = row.child("Image_Icon");
    // Hidden because the real head takes its exact place.
    place.hide();
    row.add(getHeadIcon(app(), headOf(mate.user), [this, i] { ShowDetail(i); }))
        .setPosition(place.position())
        .setScale(.85f);
    row.setTouchEnabled(true).onClick([this, i] { ShowDetail(i); });
    row.child("Button_Message").onClick([this, i] { MessageCallback(i); });
    row.child("Button_Fight").onClick([this, i] { FightWithFriend(i); });
  }
}

// Removing the friend from the profile redraws the list, so that the indices held by the rows
// match the shortened list again.
void FriendListScene::ShowDetail(size_t index) {
  const auto& friends = session().myFriend.data;
  if (index >= friends.size()) return;
  queryUserInfo(app(), friends[index].friendId(), {.onFriendRemoved = guard([this] {
                                                     if (tab_ == Tab::Friends) BuildScrollView(Tab::Friends);
                                                   })});
}

void FriendListScene::MessageCallback(size_t index) {
  const auto& friends = session().myFriend.data;
  // The list may have become shorter since the row was drawn; an index past its end does nothing.
  if (index < friends.size()) showPrivateMessage(app(), friends[index].friendId());
}

// A fight for fun: nothing is won or lost, and no result is reported.
void FriendListScene::FightWithFriend(size_t index) {
  const auto& friends = session().myFriend.data;
  if (index >= friends.size()) return;
  // The team has to be fetched first, so the battle opens from the callback and not from the tap
  // itself.
  lookUpTeam(session(), friends[index].friendId(),
             guard([this](const pb::Team& team) { battleWithPersion(app(), team); }));
}

void FriendListScene::btnAddCallback() {
  showTextEntry(app(), {.refuseFiltered = true,
                        .onText = guard([this](TextEntryDialog& box, const std::string& name) {
                          // An empty name sends nothing and leaves the entry box open for another
                          // try.
                          if (name.empty()) return;
                          // The loading layer takes a second tap on the button, which would ask again.
                          requestAddFriend(
                              session(), name, session(), {.need_loading = true},
                              onReply([shown = NodeRef<TextEntryDialog>(box)](const auto& reply) {
                                // The server's message is shown if it sent one; the entry box
                                // closes after any reply. The box is held by NodeRef because it
                                // may already be gone by then.
                                if (reply.has_messagecommand()) showMsg(reply.messagecommand().msg());
                                if (Dialog* frame = shown ? Dialog::around(*shown) : nullptr) frame->remove();
                              }));
                        })});
}

}  // namespace dw
