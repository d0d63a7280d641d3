/*
 * Copies the mail, friend, union and message board parts of a server reply into the session's
 * models. The entry point tests for each part on its own, so one reply may refresh several models.
 * Mail, friends and unions are replaced as a whole, while board posts are merged by key into the
 * board of their type. Numbers pass through the wire helpers where the model keeps a narrower or
 * bounded value.
 */
#include <algorithm>

#include "core/Calendar.h"
#include "protocol/boards.proto.h"
#include "protocol/envelope.proto.h"
#include "protocol/mail.proto.h"
#include "session/Session.h"
#include "session/models/BoardCache.h"
#include "session/models/FriendList.h"
#include "session/models/Mailbox.h"
#include "session/models/UnionList.h"
#include "session/replies/Replies.h"
#include "session/replies/Wire.h"

namespace dw {
namespace {

// A missing isRead or user stays nullopt, so readers can tell "not sent" from false or an empty
// value. The timestamp is derived from startDate, and both are kept.
Mail toMail(const pb::Mail& mail) {
  return {.id = mail.id(),
          .type = wire::small(mail.type()),
          .startDate = mail.startdate(),
          .timestamp = convertTimeStringToTimestamp(mail.startdate()),
          .content = mail.content(),
          .relatedId = mail.relatedid(),
          .reward = wire::list(mail.reward(), toRewardInfo),
          .isRead = mail.has_isread() ? std::optional(mail.isread()) : std::nullopt,
          .isAd = mail.isad(),
          .user = mail.has_user() ? std::optional(mail.user()) : std::nullopt};
}

void parse_pb_getUserMailListCommand(Mailbox& mailbox, const pb::ResponseGetUserMailListCommand& message) {
  // The reply holds the whole mailbox in several lists. They are flattened into one vector, so the
  // order across lists means nothing until sort() has run. A reply with no mail leaves the box
  // empty.
  mailbox.data.clear();
  for (const pb::MailList& list : message.maillist()) {
    for (const pb::Mail& mail : list.mail()) mailbox.data.push_back(toMail(mail));
  }
  mailbox.sort();
}

// The login time of the entry itself wins, and the one inside its user record is the fallback.
// countDown is stored next to the clock reading taken on receipt, because the number alone does
// not say when it began to run.
void parse_pb_userFriendListCommand(Session& session, const pb::ResponseUserFriendListCommand& message) {
  session.myFriend.data = wire::list(message.friend_(), [&](const pb::UserFriend& entry) {
    return UserFriend{
        .user = entry.user(),
        .lastLoginTime = entry.has_lastlogintime() ? entry.lastlogintime() : entry.user().lastlogintime(),
        .countDown = wire::amount(entry.countdown()),
        .getTime = session.context.clock.seconds()};
  });
  // Strongest first. The sort is stable, so friends of equal zhanli keep the server's order: 50,
  // 80, 50 becomes 80, the first 50, the second 50.
  std::ranges::stable_sort(session.myFriend.data, std::greater(),
                           [](const UserFriend& entry) { return entry.user.zhanli(); });
}

// A post is keyed by author id and post id together, so the same post id from two authors makes
// two entries. A post that arrives again overwrites the earlier one, replies included.
void storePost(BoardCache::Board& board, const pb::MessageBoard& post) {
  auto replies = wire::list(post.msg(), [](const pb::Msg& msg) {
    return BoardPost::Reply{msg.id(), msg.content()};
  });
  // Replies go in ascending id, whatever order the server sent.
  std::ranges::stable_sort(replies, {}, &BoardPost::Reply::id);

  const pb::UserInfo& author = post.user();
  board[{author.id(), post.id()}] = {.id = post.id(),
                                     .userId = author.id(),
                                     .userName = author.name(),
                                     .icon = ItemId(author.icon()),
                                     .vip = wire::small(author.vip()),
                                     .job = wire::small(author.unionjob()),
                                     .title = ItemId(author.title()),
                                     .timestamp = wire::amount(post.timestamp()),
                                     .content = post.content(),
                                     .groupId = post.groupid(),
                                     .bossId = post.bossid(),
                                     .startDate = post.startdate(),
                                     .replay = std::move(replies)};
}

// Both the list and the single post find their board here, so they land in the same one. The type
// is clamped before the cast: 20,000,000 would select the same key as 10,000,000.
BoardCache::Board& boardOf(BoardCache& boards, int64_t type) {
  return boards._messageData[static_cast<BoardType>(wire::small(type))];
}

void parse_pb_messageBoardListCommand(BoardCache& boards,
                                      const pb::ResponseMessageBoardListCommand& message) {
  // The public board only grows while the app runs; the union channel is replaced.
  BoardCache::Board& board = boardOf(boards, message.type());
  // Clearing must come before the loop. An empty list therefore empties a board of another type,
  // but leaves the public one as it was.
  if (message.type() != static_cast<int64_t>(BoardType::Public)) board.clear();
  for (const pb::MessageBoard& post : message.messageboard()) storePost(board, post);
}

}  // namespace

void replies::applySocial(Session& session, const pb::ResponseCommand& reply) {
  if (reply.has_getusermaillistcommand()) {
    parse_pb_getUserMailListCommand(session.myMail, reply.getusermaillistcommand());
  }
  if (reply.has_userfriendlistcommand())
    parse_pb_userFriendListCommand(session, reply.userfriendlistcommand());
  if (reply.has_unionlistcommand()) {
    const auto& unions = reply.unionlistcommand().union_();
    // assign drops the old list, so unions missing from this reply disappear.
    session.unions.data.assign(unions.begin(), unions.end());
  }
  if (reply.has_messageboardlistcommand()) {
    parse_pb_messageBoardListCommand(session.boards, reply.messageboardlistcommand());
  }
  // Reading an unset messageboardcommand yields protobuf's default instance, whose
  // has_messageboard() is false, so no outer check is needed. This step follows the list above
  // because clearing a board there would otherwise drop a post from the same reply.
  if (const auto& message = reply.messageboardcommand(); message.has_messageboard()) {
    storePost(boardOf(session.boards, message.type()), message.messageboard());
  }
}

}  // namespace dw
