/*
 * Runs the room in which players gather for a boss: creating or joining it, showing its members,
 * changing their places, removing them and inviting others. The functions keep their state in the
 * PVPBossScene passed to them: userRewardTaskRoom_ is the room last received, black_ its dialog,
 * lacking_ the members who are short of something and startExchange_ a half-finished change of
 * places. Replies store the new room first and then call refresh, which rebuilds the member list
 * from that state. Handlers take the task row by value and find its entry in rows_ by index.
 */
#include "areas/pvp/older/BossRoom.h"

#include "kit/icons/HeadIcon.h"
#include "kit/players/PlayerCard.h"
#include "kit/players/UserDetailDialog.h"
#include "protocol/account.proto.h"
#include "protocol/boards.proto.h"
#include "protocol/envelope.proto.h"
#include "session/Session.h"
#include "session/models/FriendList.h"
#include "session/net/Requests.h"
#include "shell/MsgScene.h"

namespace dw {
namespace {

constexpr Color kLacking{210, 9, 9};
constexpr Color kReady{38, 209, 70};
constexpr Size kFullMenu{223, 275};
constexpr Size kShortMenu{223, 200};
// Length of the part cut from the front of a friend's last login time: a text of 19 characters
// keeps its last 14, and one of 5 or fewer stays whole.
constexpr size_t kYearLength = 5;

// Null if no room was received or the reply held none. The pointer leads into the screen's stored
// reply and is invalid once that is replaced.
const pb::UserRoom* firstRoom(const std::optional<pb::ResponseUserRewardTaskRoomCommand>& rooms) {
  return rooms && !rooms->room().empty() ? &rooms->room(0) : nullptr;
}

}  // namespace

// Sends two commands in one request, to create the room and to fetch the task list. Their answers
// are handled apart, so a refused room still refreshes the list.
void BossRoom::createRoom(PVPBossScene& screen, const BossTaskRow& row) {
  auto request = screen.netcmd().reset();
  request->mutable_createrewardtaskroomcommand()->set_index(row.index);
  request->mutable_userrewardtaskcommand();
  screen.netcmd().postRequest(std::move(request), screen, {.gate = &screen},
                              onReply([&screen, row](const pb::ResponseCommand& reply) {
                                if (!reply.has_errorcommand() && reply.has_userrewardtaskroomcommand()) {
                                  const auto found =
                                      std::ranges::find(screen.rows_, row.index, &BossTaskRow::index);
                                  // The rows may have changed while the request was under way, so
                                  // the entry is looked up again and may be missing.
                                  if (found != screen.rows_.end()) {
                                    // Marks the task as having a room of the player's own. Just
                                    // the id is filled in, so the other fields of this user stay
                                    // at their defaults.
                                    found->create = pb::UserInfo();
                                    found->create->set_id(screen.session().myCommon._id);
                                  }
                                  screen.userRewardTaskRoom_ = reply.userrewardtaskroomcommand();
                                  // A new room starts with nobody marked as lacking.
                                  open(screen, row, {});
                                }
                                if (reply.has_userrewardtaskcommand()) {
                                  screen.rewardTaskList_ = reply.userrewardtaskcommand();
                                  screen.refreshRewardBattleList();
                                }
                              }));
}

// Fetches an existing room. The users listed beside it in the reply are those who lack something
// for the fight, and open passes them on for the state column.
void BossRoom::queryRoom(PVPBossScene& screen, const BossTaskRow& row) {
  auto request = screen.netcmd().reset();
  request->mutable_userrewardtaskroomcommand()->set_index(row.index);
  screen.netcmd().postRequest(std::move(request), screen, {.gate = &screen},
                              onSuccess([&screen, row](const pb::ResponseCommand& reply) {
                                std::vector<int64_t> lacking;
                                for (const pb::UserInfo& user : reply.otheruserinfocommand().user())
                                  lacking.push_back(user.id());
                                // Without a room there is nothing to open, and the screen keeps
                                // what it had.
                                if (!reply.has_userrewardtaskroomcommand()) return;
                                screen.userRewardTaskRoom_ = reply.userrewardtaskroomcommand();
                                open(screen, row, std::move(lacking));
                              }));
}

// Replaces a room dialog that is still open, so there is one at a time. lacking_ must be set
// before refresh, which reads it for each member.
void BossRoom::open(PVPBossScene& screen, const BossTaskRow& row, std::vector<int64_t> lacking) {
  screen.black_.remove();
  screen.lacking_ = std::move(lacking);
  Dialog& box = showLayoutDialog(screen.app(), "MsgBox_TeamFightBoss.layout");
  // The handlers in the box hold a plain reference to the screen, so the box must not outlive it.
  box.endWith(screen);
  screen.black_ = box;
  refresh(screen, row);
}

// Rebuilds the handlers and the member list from the stored room. It does nothing once the dialog
// is closed, so late replies may call it freely.
void BossRoom::refresh(PVPBossScene& screen, const BossTaskRow& row) {
  Dialog* box = screen.black_.get();
  if (!box) return;
  AppBase& app = screen.app();
  const int64_t self = screen.session().myCommon._id;
  box->child("Button_Friend").onClick([&screen, row] {
    inviteFriendList(screen, row, [&screen] {
      // The invitation is answered later, when the room may be closed or replaced, so the dialog
      // is fetched again through black_ and not captured.
      if (Dialog* room = screen.black_.get()) {
        room->child("Button_Friend").setVisible(false);
        room->child("Text_Friend").setVisible(false);
      }
    });
  });
  box->child("Button_Union").onClick([&screen, row] {
    inviteUnion(screen, row, [&screen] {
      if (Dialog* room = screen.black_.get()) {
        room->child("Button_Union").setVisible(false);
        room->child("Text_Union").setVisible(false);
      }
    });
  });
  auto& list = box->child<ListView>("ListView");
  list.removeAllItems();
  const pb::UserRoom* room = firstRoom(screen.userRewardTaskRoom_);
  // The list was emptied above, so a missing room leaves no members on show.
  if (!room) return;
  const bool owner = room->createuserid() == self;
  for (const char* name : {"Button_Friend", "Text_Friend", "Button_Union", "Text_Union"}) {
    // Only the owner may invite. The buttons are just hidden here and not shown again, so that
    // those hidden after an invitation stay hidden through a refresh.
    if (!owner) box->child(name).setVisible(false);
  }
  // Sorts a copy by position, which leaves the stored room in the order the server sent.
  std::vector<pb::RoomInfo> members(room->roominfo().begin(), room->roominfo().end());
  std::ranges::stable_sort(members, {}, &pb::RoomInfo::position);
  for (const pb::RoomInfo& member : members) {
    const pb::UserInfo& user = member.user();
    auto item = std::make_unique<Layout>("TeamFightBossListItem.layout");
    item->setName(fmt::format("Member_{}", member.position()));
    // Both stay empty for a member whom this player may not remove, and showUserOperate takes an
    // empty text as the sign to leave out that button.
    std::string quitText;
    Callback quitAction;
    if (user.id() == self) {
      // Dissolving and leaving send the same request with the player's own id. Only the label
      // differs.
      quitText = MY_STRING(owner ? "dissolve" : "leaveRoom");
      quitAction = [&screen, row, self] {
        quit(screen, row, self, [&screen] {
          screen.black_.remove();
          screen.refreshRewardBattleList();
        });
      };
    } else if (owner) {
      quitText = MY_STRING("getoutRoom");
      quitAction = [&screen, row, id = user.id()] {
        quit(screen, row, id, [&screen, row] { refresh(screen, row); });
      };
    }
    // A tap on a member has two meanings. While a change of places is pending it names the second
    // place, otherwise it opens the menu for that member.
    const auto action = [&screen, row, member, quitText, quitAction, owner] {
      if (screen.startExchange_) {
        // Takes the pending position and clears it in one step, so the change is over whatever
        // follows. If the owner picked position 1, a tap on the member at 3 asks to change 1 and
        // 3, while a tap on 1 again just cancels.
        const int64_t first = *std::exchange(screen.startExchange_, std::nullopt);
        if (first == member.position()) return;
        requestChangePosition(screen.session(), static_cast<int>(first), static_cast<int>(member.position()),
                              static_cast<int>(member.index()), screen,
                              [&screen, row](const pb::ResponseCommand& reply) {
                                // Without a room in the reply the shown places stay as they were.
                                if (!reply.has_userrewardtaskroomcommand()) return;
                                screen.userRewardTaskRoom_ = reply.userrewardtaskroomcommand();
                                refresh(screen, row);
                              });
        return;
      }
      showUserOperate(screen, member, quitText, quitAction, owner);
    };
    item->child("Image_Icon").add(getHeadIcon(app, headOf(user), action)).center();
    item->child<Text>("Text_Zhanli").setText(std::to_string(user.zhanli()));
    item->child<Image>("Image_Fightlevel").setImage(fightLevelBadge(user));
    item->child<Text>("Text_Name").setTextBy(inEveryLanguage([&] {
      return user.name() + (user.id() == room->createuserid() ? MY_STRING("duizhang") : "");
    }));
    // Looks for the member among the ids that open stored. A match shows the lacking text in red,
    // the others show as ready in green.
    const bool lacks = std::ranges::find(screen.lacking_, user.id()) != screen.lacking_.end();
    item->child<Text>("Text_State")
        .setTextKey(lacks ? "notEnoughProp" : "hasReady")
        .setColor(lacks ? kLacking : kReady);
    item->child<Text>("Text_Quit").setText(quitText);
    item->onClick(action);
    item->setSize(item->width(), item->height() + 7);
    list.add(std::move(item));
  }
}

// The menu for one member: change places, remove or leave, and details. quitText and quitAction
// come in pairs from refresh, both empty when removal isn't allowed.
void BossRoom::showUserOperate(PVPBossScene& screen, const pb::RoomInfo& member, std::string quitText,
                               Callback quitAction, bool isOwner) {
  Dialog& menu = showLayoutDialog(screen.app(), "TeamFight.layout");
  menu.endWith(screen);
  NodeRef<Dialog> shown(menu);
  menu.child("Button_Exchange").onClick([&screen, shown, position = member.position(), isOwner] {
    if (isOwner) {
      // Only remembers the place. The change itself is sent by the next tap on a member in the
      // room's list.
      screen.startExchange_ = position;
    } else {
      showMsg(MY_STRING("needRoomOwner"));
    }
    shown.remove();
  });
  const bool mayQuit = !quitText.empty();
  // The menu closes before the action runs, as the action may close the room or rebuild its list.
  menu.child("Button_Remove").setVisible(mayQuit).onClick([shown, quitAction] {
    shown.remove();
    if (quitAction) quitAction();
  });
  menu.child("Text_Remove").setVisible(mayQuit);
  menu.child<Text>("Text_Remove").setText(quitText);
  menu.child("Button_Detail").onClick([&screen, shown, id = member.user().id()] {
    shown.remove();
    queryUserInfo(screen.app(), id, {});
  });
  // Without the remove button the panel shrinks from 275 to 200 in height.
  if (!mayQuit) {
    // The detail button takes the place of the missing one.
    for (const auto& [button, text] : {std::pair{"Button_Detail", "Text_Detail"}}) {
      menu.child(button).setPosition(menu.child("Button_Remove").position());
      menu.child(text).setPosition(menu.child("Text_Remove").position());
    }
    // Hung from its top, the shorter panel needs no move.
    menu.child("Image_bg").setSize(kShortMenu);
  } else {
    menu.child("Image_bg").setSize(kFullMenu);
  }
}

// Serves three cases with one request: the owner dissolves the room, a member leaves, or the owner
// removes someone. `userId` names the one who goes.
void BossRoom::quit(PVPBossScene& screen, const BossTaskRow& row, int64_t userId, Callback done) {
  auto request = screen.netcmd().reset();
  request->mutable_quitrewardtaskroomcommand()->set_index(row.index);
  request->mutable_quitrewardtaskroomcommand()->set_userid(userId);
  screen.netcmd().postRequest(std::move(request), screen, {},
                              onSuccess([&screen, row, userId, done](const pb::ResponseCommand& reply) {
                                // Only when the player is the one who goes does the task lose its
                                // mark of an own room. Removing somebody else leaves it.
                                if (userId == screen.session().myCommon._id) {
                                  const auto found =
                                      std::ranges::find(screen.rows_, row.index, &BossTaskRow::index);
                                  if (found != screen.rows_.end()) found->create.reset();
                                }
                                if (reply.has_userrewardtaskcommand())
                                  screen.updateRewardTask(reply.userrewardtaskcommand());
                                // Runs after the task list was updated and before the room is
                                // stored. When the player leaves, it closes the dialog, so the
                                // refresh below finds none and returns. When another is removed,
                                // that refresh draws the members from the reply.
                                if (done) done();
                                if (reply.has_userrewardtaskroomcommand()) {
                                  screen.userRewardTaskRoom_ = reply.userrewardtaskroomcommand();
                                  refresh(screen, row);
                                }
                              }));
}

// Asks for the friend list, then reads the friends from the session. An error reply still opens
// the picker, with the friends last known.
void BossRoom::inviteFriendList(PVPBossScene& screen, const BossTaskRow& row, Callback invited) {
  auto request = screen.netcmd().reset();
  request->mutable_userfriendlistcommand();
  screen.netcmd().postRequest(
      std::move(request), screen, {}, onReply([&screen, row, invited](const pb::ResponseCommand&) {
        Dialog& picker = showLayoutDialog(screen.app(), "MsgBox_BigBrother.layout");
        picker.endWith(screen);
        const auto& friends = screen.session().myFriend.data;
        // Stands in for the rows when there are no friends to invite.
        picker.child("Layout_Empty").setVisible(friends.empty());
        auto& list = picker.child<ListView>("ListView");
        for (const UserFriend& mate : friends) {
          auto item = std::make_unique<Layout>("BigbrotherListItem.layout");
          item->child<Text>("Text_Zhanli").setText(std::to_string(mate.user.zhanli()));
          item->child<Text>("Text_Time")
              .setText(mate.lastLoginTime.size() > kYearLength ? mate.lastLoginTime.substr(kYearLength)
                                                               : mate.lastLoginTime);
          item->child<Text>("Text_Name").setText(mate.friendName());
          item->child("Image_Icon").add(getHeadIcon(screen.app(), headOf(mate.user))).center();
          item->child("Layout_Profile").onClick([&screen, id = mate.friendId()] {
            queryUserInfo(screen.app(), id, {});
          });
          item->child<Button>("Button_Go")
              .setTextKey("invatate")
              .onClick([&screen, row, invited, id = mate.friendId()] {
                auto invite = screen.netcmd().reset();
                auto& command = *invite->mutable_invitetorewardtaskroomcommand();
                command.set_id(0);
                command.set_index(row.index);
                command.add_userid(id);
                command.set_createuserid(screen.session().myCommon._id);
                // The picker stays open after an invitation, so several friends can be invited in
                // turn. `invited` runs only on success, and hides the friend button in the room
                // behind.
                screen.netcmd().postRequest(std::move(invite), screen, {}, onSuccess([invited] {
                                              showMsg(MY_STRING("invatateSuccess"));
                                              invited();
                                            }));
              });
          list.add(std::move(item));
        }
      }));
}

// Invites through a post on the message board, with the task's name in the text. The post names
// the boss by the task's index, written as text because that field is a string.
void BossRoom::inviteUnion(PVPBossScene& screen, const BossTaskRow& row, Callback invited) {
  auto request = screen.netcmd().reset();
  auto& post = *request->mutable_createmessageboardcommand();
  post.set_type(2);
  post.set_message(MY_STRING("raidInvate") + row.name);
  post.set_groupid("0");
  post.set_bossid(std::to_string(row.index));
  screen.netcmd().postRequest(std::move(request), screen, {}, onSuccess([invited] {
                                showMsg(MY_STRING("invatateSuccess"));
                                // Reached only on success, so after a failed post the button stays
                                // and the player can try again.
                                invited();
                              }));
}

}  // namespace dw
