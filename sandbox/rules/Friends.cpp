/*
 * Maintains who is a friend of whom and carries mail between players and bots. Each player's state
 * holds a map from a friend's id to the time from which that friend may be asked for help again.
 * The list sent at login or on request is built from this map, and sendMailCommand reads and
 * advances the same times. Adding a bot links the two at once, while adding a player only leaves a
 * request in the mailbox. Removal clears the entry on both sides.
 */
#include "core/Calendar.h"
#include "core/Strings.h"
#include "protocol/header.proto.h"
#include "protocol/mail.proto.h"
#include "protocol/pvp_map.proto.h"
#include "sandbox/Input.h"
#include "sandbox/Mail.h"
#include "sandbox/Population.h"
#include "sandbox/Roster.h"
#include "sandbox/Rulebook.h"
#include "sandbox/Society.h"

namespace dw::sandbox {
namespace {

constexpr int64_t kFriendAdded = 1106;
constexpr int64_t kFriendRemoved = 1107;
constexpr int64_t kHelpCoolDown = kSecondsPerHour;

auto& friendsOf(Context& context) {
  return *context.state<state::Friends>().mutable_may_ask_at();
}

void tell(Context& context, int64_t code, const std::string& text) {
  context.reply.mutable_messagecommand()->set_code(code);
  context.reply.mutable_messagecommand()->set_msg(text);
}

void sendFriends(Context& context) {
  auto& list = *context.reply.mutable_userfriendlistcommand();
  // The reply may already hold a list, so it is emptied first; otherwise friends would appear
  // twice.
  list.Clear();
  // A protobuf map has no defined order, so the copy into std::map sorts the friends by id and
  // keeps the list stable.
  for (const auto& [id, mayAskAt] :
       std::map<int64_t, int64_t>(friendsOf(context).begin(), friendsOf(context).end())) {
    pb::UserFriend& entry = *list.add_friend_();
    *entry.mutable_user() = publicProfile(context.other(id));
    entry.set_lastlogintime(entry.user().lastlogintime());
    // Seconds left to wait, or 0 once the time has passed: with mayAskAt 5000 and now 4400 it is
    // 600.
    entry.set_countdown(std::max<int64_t>(0, mayAskAt - context.now));
  }
}

void userFriendList(Context& context, const pb::RequestUserFriendListCommand&) {
  sendFriends(context);
}

// A bot accepts at once and says hello; a player finds the request in the mailbox. Mail carries text keys,
// which the client shows in the player's language.
void addFriend(Context& context, const pb::RequestAddFriendCommand& command) {
  Context other = context.other(playerNamed(context, command.username()).value_or(0));
  require(other.id != context.id, "sandboxNotYourself");
  require(!friendsOf(context).contains(other.id), "sandboxAlreadyFriends");
  if (!isBot(other.id)) {
    sendMail(other, {.type = mail::kFriendRequest,
                     .content = "sandboxFriendRequest",
                     .from = context.id,
                     .address = context.address});
    // Nothing has been added yet, so this branch returns without touching or resending the list.
    tell(context, kFriendAdded, MY_STRING("sandboxFriendRequested", other.user.name()));
    return;
  }
  befriend(context, other);
  sendMail(context, {.type = mail::kMessage, .content = "sandboxBotGreeting", .from = other.id});
  tell(context, kFriendAdded, MY_STRING("sandboxFriendAdded", other.user.name()));
  sendFriends(context);
}

void delFriend(Context& context, const pb::RequestDelFriendCommand& command) {
  // erase reports how many entries it removed, so one call both tests the friendship and ends it
  // on this side.
  require(friendsOf(context).erase(command.userid()) > 0, "sandboxNotAFriend");
  Context other = context.other(command.userid());
  friendsOf(other).erase(context.id);
  tell(context, kFriendRemoved, MY_STRING("sandboxFriendRemoved"));
}

// A message may go to anyone; a call for help only to a friend, once an hour. A bot answers a message.
void sendMailCommand(Context& context, const pb::RequestSendMailCommand& command) {
  const int64_t type = command.type();
  require(type == mail::kMessage || type == mail::kMineHelp || type == mail::kEventHelp,
          "sandboxUnknownCommand");
  require(command.touserid() != context.id, "sandboxNotYourself");
  Context other = context.other(command.touserid());
  if (type != mail::kMessage) {
    require(friendsOf(context).contains(other.id), "sandboxNotAFriend");
    // The check above proves the key exists, so operator[] adds no entry. The reference lets the
    // new time go straight into the map.
    int64_t& mayAskAt = friendsOf(context)[other.id];
    require(context.now >= mayAskAt, "sandboxHelpCoolingDown");
    // The wait is kept per friend: a call at 10000 blocks this friend until 13600, but no other.
    mayAskAt = context.now + kHelpCoolDown;
  }
  sendMail(other, {.type = static_cast<int>(type),
                   .content = requireText(context.data, command.content(), kLetter),
                   .relatedId = command.relatedid(),
                   .from = context.id,
                   .address = context.address});
  if (type == mail::kMessage && isBot(other.id)) {
    sendMail(context, {.type = mail::kMessage, .content = "sandboxBotAnswer", .from = other.id});
  }
}

}  // namespace

void addFriendsRules(Rulebook& rules) {
  rules.onLogin.push_back(sendFriends);
  rules.on(userFriendList);
  rules.on(addFriend);
  rules.on(delFriend);
  rules.on(sendMailCommand);
}

}  // namespace dw::sandbox
