// The message boards: the public board (type 1) and each union's channel (type 2), with the battles that
// members share there. Bots post on the public board and answer the posts of players.
#include <algorithm>
#include <charconv>

#include "core/Calendar.h"
#include "core/Strings.h"
#include "protocol/boards.proto.h"
#include "sandbox/Boards.h"
#include "sandbox/Population.h"
#include "sandbox/Roster.h"
#include "sandbox/Rulebook.h"
#include "sandbox/state/boards.pb.h"
#include "sandbox/state/fights.pb.h"

namespace dw::sandbox {
namespace {

constexpr int64_t kPublicBoard = 1;
constexpr int64_t kUnionChannel = 2;
constexpr int kBoardNotice = 7;
/// The oldest go first beyond this, on each board.
constexpr int kKeptPosts = 300;
constexpr int kKeptFights = 20;
constexpr int kBotPosts = 6;
constexpr int64_t kMillisecondsPerSecond = 1000;

using Post = state::Boards::Post;

int64_t nextPostId(Context& context) {
  auto& boards = context.shared<state::Boards>();
  boards.set_last_id(boards.last_id() + 1);
  return boards.last_id();
}

Post& addPost(Context& context, int64_t type, int64_t author, std::string content) {
  const int64_t id = nextPostId(context);
  auto& posts = *context.shared<state::Boards>().mutable_posts();
  Post& post = *posts.Add();
  post.set_id(id);
  post.set_type(type);
  post.set_author(author);
  post.set_time_ms(context.now * kMillisecondsPerSecond);
  post.set_content(std::move(content));
  if (type == kUnionChannel) post.set_union_id(context.other(author).user.unionid());
  if (std::ranges::count(posts, type, &Post::type) > kKeptPosts) {
    posts.erase(std::ranges::find(posts, type, &Post::type));
  }
  return *std::ranges::find(posts, id, &Post::id);
}

Post* postOf(Context& context, const std::string& id) {
  int64_t number = 0;
  if (std::from_chars(id.data(), id.data() + id.size(), number).ec != std::errc()) return nullptr;
  auto& posts = *context.shared<state::Boards>().mutable_posts();
  const auto found = std::ranges::find(posts, number, &Post::id);
  return found == posts.end() ? nullptr : &*found;
}

void describe(Context& context, const Post& post, pb::MessageBoard& shown) {
  shown.set_id(post.id());
  shown.set_timestamp(post.time_ms());
  shown.set_content(post.content());
  for (int i = 0; i < post.replies_size(); ++i) {
    pb::Msg& reply = *shown.add_msg();
    reply.set_id(i + 1);
    reply.set_content(post.replies(i));
  }
  shown.set_replycount(post.replies_size());
  if (playerExists(context, post.author()))
    *shown.mutable_user() = publicProfile(context.other(post.author()));
}

/// The board is never empty: a few bots have spoken first.
void seedPublicBoard(Context& context) {
  const auto& posts = context.shared<state::Boards>().posts();
  if (std::ranges::count(posts, kPublicBoard, &Post::type) > 0) return;
  for (int i = 0; i < kBotPosts; ++i) {
    const int64_t bot = context.random.between(1, kBotCount);
    Post& post = addPost(context, kPublicBoard, bot, MY_STRING(fmt::format("sandboxBotPost{}", i + 1)));
    post.set_time_ms((context.now - (kBotPosts - i) * kSecondsPerHour) * kMillisecondsPerSecond);
  }
}

bool isInChannel(const Context& context, const Post& post) {
  return post.type() == kUnionChannel && !context.user.unionid().empty() &&
         post.union_id() == context.user.unionid();
}

void messageBoardList(Context& context, const pb::RequestMessageBoardListCommand& command) {
  require(command.type() == kPublicBoard || command.type() == kUnionChannel, "sandboxBadRequest");
  auto& list = *context.reply.mutable_messageboardlistcommand();
  list.Clear();
  list.set_type(command.type());
  if (command.type() == kPublicBoard) {
    seedPublicBoard(context);
    for (const Post& post : context.shared<state::Boards>().posts()) {
      if (post.type() == kPublicBoard) describe(context, post, *list.add_messageboard());
    }
    return;
  }
  require(!context.user.unionid().empty(), "joinunion");
  for (const Post& post : context.shared<state::Boards>().posts()) {
    if (isInChannel(context, post)) describe(context, post, *list.add_messageboard());
  }
  // A shared battle reads "x|line-ups|steps".
  for (const auto& shared : context.shared<state::SharedFights>().posts()) {
    if (shared.union_id() != context.user.unionid()) continue;
    pb::MessageBoard& shown = *list.add_messageboard();
    shown.set_id(shared.post_id());
    shown.set_timestamp(shared.record().time() * kMillisecondsPerSecond);
    shown.set_content("x|" + shared.record().fightinfo() + "|" + shared.record().fightdata());
    if (playerExists(context, shared.author()))
      *shown.mutable_user() = publicProfile(context.other(shared.author()));
  }
}

void shareFight(Context& context, int64_t fightId) {
  const auto& records = context.state<state::Fights>().records();
  const auto record = std::ranges::find(records, fightId, &pb::FightInfo::id);
  require(record != records.end(), "sandboxBadRequest");
  shareToChannel(context, *record);
}

// The author is always the player of the request. A bot answers every public post.
void createMessageBoard(Context& context, const pb::RequestCreateMessageBoardCommand& command) {
  require(command.type() == kPublicBoard || command.type() == kUnionChannel, "sandboxBadRequest");
  if (command.type() == kUnionChannel) {
    require(!context.user.unionid().empty(), "joinunion");
    if (command.has_fightid()) return shareFight(context, command.fightid());
  }
  Post& post = addPost(context, command.type(), context.id, command.message());
  if (command.type() == kPublicBoard) {
    post.add_replies(MY_STRING("sandboxBotReply"));
    post.set_news(true);
  }
  auto& shown = *context.reply.mutable_messageboardcommand();
  shown.set_type(command.type());
  describe(context, post, *shown.mutable_messageboard());
}

void replyMessage(Context& context, const pb::RequestReplyMessageCommand& command) {
  Post& post = need(postOf(context, command.id()));
  require(post.type() == command.type(), "sandboxBadRequest");
  require(post.type() == kPublicBoard || isInChannel(context, post), "sandboxBadRequest");
  post.add_replies(command.message());
  if (post.author() != context.id) post.set_news(true);
  auto& shown = *context.reply.mutable_messageboardcommand();
  shown.set_type(post.type());
  describe(context, post, *shown.mutable_messageboard());
}

void queryNoticeBoard(Context& context, const pb::RequestQueryNoticeBoardCommand& command) {
  Post& post = need(postOf(context, command.messageid()));
  if (post.author() == context.id) post.set_news(false);
}

std::vector<int64_t> postsWithNews(Context& context) {
  std::vector<int64_t> ids;
  for (const Post& post : context.shared<state::Boards>().posts()) {
    if (post.author() == context.id && post.news()) ids.push_back(post.id());
  }
  return ids;
}

}  // namespace

void postToChannel(Context& author, std::string content) {
  addPost(author, kUnionChannel, author.id, std::move(content));
}

void shareToChannel(Context& author, const pb::FightInfo& record) {
  auto& posts = *author.shared<state::SharedFights>().mutable_posts();
  auto& post = *posts.Add();
  post.set_union_id(author.user.unionid());
  post.set_author(author.id);
  post.set_post_id(nextPostId(author));
  *post.mutable_record() = record;
  if (posts.size() > kKeptFights) posts.DeleteSubrange(0, 1);
}

void addBoardsRules(Rulebook& rules) {
  rules.on(messageBoardList);
  rules.on(createMessageBoard);
  rules.on(replyMessage);
  rules.on(queryNoticeBoard);
  rules.namedNotices[kBoardNotice] = postsWithNews;
}

}  // namespace dw::sandbox
