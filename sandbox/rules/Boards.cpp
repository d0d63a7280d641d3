// The message boards: the public board (type 1) and each union's channel (type 2), with the battles that
// members share there. Bots post on the public board and answer the posts of players.
#include <algorithm>
#include <functional>

#include "core/Calendar.h"
#include "core/Strings.h"
#include "protocol/boards.proto.h"
#include "sandbox/Boards.h"
#include "sandbox/Input.h"
#include "sandbox/Population.h"
#include "sandbox/Roster.h"
#include "sandbox/Rulebook.h"
#include "sandbox/Shares.h"
#include "sandbox/state/boards.pb.h"
#include "sandbox/state/fights.pb.h"

namespace dw::sandbox {
namespace {

constexpr int64_t kPublicBoard = 1;
constexpr int64_t kUnionChannel = 2;
constexpr int kBoardNotice = 7;
/// The oldest go first beyond this, on each board.
constexpr int kKeptPosts = 300;
/// The oldest posts go first beyond this, over all boards, so that a list stays quick to read and to send.
constexpr size_t kKeptBoardBytes = 1 << 20;
/// The oldest replies of a post go first beyond this; the others keep their numbers.
constexpr int kKeptReplies = 30;
constexpr int kKeptFights = 20;
constexpr size_t kKeptFightBytes = 4 << 20;
// Of one author, on each board, in the replies of a post and among the shared battles: beyond them the
// author's own oldest go, so that no one player pushes out what all the others said. One address has the
// same share, however many players it has made.
constexpr int kPostsOfOneAuthor = 30;
constexpr int kRepliesOfOneAuthor = 10;
constexpr int kFightsOfOneAuthor = 5;
constexpr int kBotPosts = 6;
constexpr int64_t kMillisecondsPerSecond = 1000;

using Post = state::Boards::Post;

/// Where an author's request came from, kept beside what the author said; empty for a bot and inside the
/// process, which have no share.
std::string addressOf(const Context& context, int64_t author) {
  return author == context.id ? context.address : std::string();
}

int64_t nextPostId(Context& context) {
  auto& boards = context.shared<state::Boards>();
  boards.set_last_id(boards.last_id() + 1);
  return boards.last_id();
}

/// The author's news, gathered from the posts of earlier files at the first look. Bots read no news.
state::BoardNews* newsOf(Context& context, int64_t author) {
  if (isBot(author)) return nullptr;
  auto& news = context.records.get<state::BoardNews>(author);
  if (!news.gathered()) {
    news.set_gathered(true);
    for (const Post& post : context.shared<state::Boards>().posts()) {
      if (post.author() == author && post.news()) news.add_post_ids(post.id());
    }
  }
  return &news;
}

void setNews(Context& context, const Post& post, bool isNew) {
  state::BoardNews* news = newsOf(context, post.author());
  if (!news) return;
  auto& ids = *news->mutable_post_ids();
  const auto found = std::ranges::find(ids, post.id());
  if (isNew && found == ids.end()) ids.Add(post.id());
  if (!isNew && found != ids.end()) ids.erase(found);
}

void dropPost(Context& context, int at) {
  auto& posts = *context.shared<state::Boards>().mutable_posts();
  const Post gone = posts.Get(at);
  posts.DeleteSubrange(at, 1);
  setNews(context, gone, false);
}

/// Replies of earlier files get their author (nobody), number and address (none) before any reply goes.
void completeReplies(Post& post) {
  while (post.reply_authors_size() < post.replies_size()) post.add_reply_authors(0);
  for (int i = post.reply_numbers_size(); i < post.replies_size(); ++i)
    post.add_reply_numbers(post.first_reply() + i + 1);
  while (post.reply_addresses_size() < post.replies_size()) post.add_reply_addresses();
}

void dropReply(Post& post, int at) {
  post.mutable_replies()->DeleteSubrange(at, 1);
  post.mutable_reply_authors()->erase(post.reply_authors().begin() + at);
  post.mutable_reply_numbers()->erase(post.reply_numbers().begin() + at);
  post.mutable_reply_addresses()->DeleteSubrange(at, 1);
  post.set_first_reply(post.first_reply() + 1);
}

/// One board: the public one, or the channel of one union.
struct Board {
  int64_t type;
  std::string unionId;

  bool holds(const Post& post) const { return post.type() == type && post.union_id() == unionId; }
};

Board boardOf(const Post& post) {
  return {post.type(), post.union_id()};
}

/// What an item costs the boards beyond its text, near enough to weigh holders by.
constexpr size_t kItemBytes = 16;

std::string replyHolder(const Post& post, int at) {
  return holderOf(at < post.reply_addresses_size() ? post.reply_addresses(at) : std::string(),
                  at < post.reply_authors_size() ? post.reply_authors(at) : 0);
}

std::string postHolder(const Post& post) {
  return holderOf(post.address(), post.author());
}

/// Over all boards, the one who holds most bytes in posts and replies gives way: that holder's oldest post,
/// else its oldest reply. Never the post `keep`.
void giveWayByBytes(Context& context, int64_t keep) {
  auto& posts = *context.shared<state::Boards>().mutable_posts();
  // A post, or one of its replies, each post followed by its replies: of holders of as many bytes, the one
  // whose piece comes first gives way.
  struct Piece {
    int post;
    int reply;
  };
  std::vector<Piece> pieces;
  for (int at = 0; at < posts.size(); ++at) {
    if (posts.Get(at).id() == keep) continue;
    for (int i = -1; i < posts.Get(at).replies_size(); ++i) pieces.push_back({at, i});
  }
  const auto holder = [&](const Piece& piece) {
    const Post& post = posts.Get(piece.post);
    return piece.reply < 0 ? postHolder(post) : replyHolder(post, piece.reply);
  };
  const auto bytes = [&](const Piece& piece) {
    const Post& post = posts.Get(piece.post);
    return (piece.reply < 0 ? post.content() : post.replies(piece.reply)).size() + kItemBytes;
  };
  giveWay(
      pieces, [](const Piece&) { return true; }, holder,
      [&](int at) {
        // Its posts go before its replies.
        const std::string most = holder(pieces[at]);
        const auto post = std::ranges::find_if(
            pieces, [&](const Piece& piece) { return piece.reply < 0 && holder(piece) == most; });
        const Piece gone = post == pieces.end() ? pieces[at] : *post;
        if (gone.reply < 0) return dropPost(context, gone.post);
        completeReplies(posts[gone.post]);
        dropReply(posts[gone.post], gone.reply);
      },
      bytes);
}

/// Beyond the share of the newest post's author or address, that author's or address's oldest go. When a
/// board is full, or all boards hold too many bytes, the one who holds most gives way: so a lone author's
/// post stays until the board holds only lone posts, 300 authors or addresses of one post each, or until no
/// one holds more bytes on the boards than that post; then the oldest of them goes.
void boundBoards(Context& context, const Board& board, const Post* newest = nullptr) {
  auto& boards = context.shared<state::Boards>();
  const auto& posts = boards.posts();
  const auto drop = [&](int at) { dropPost(context, at); };
  const int64_t author = newest ? newest->author() : 0;
  const std::string address = newest ? newest->address() : "";
  const int64_t keep = newest ? newest->id() : 0;
  if (author != 0) {
    keepShare(
        posts, kPostsOfOneAuthor,
        [&](const Post& post) { return board.holds(post) && post.author() == author; }, drop);
  }
  if (!address.empty()) {
    keepShare(
        posts, kPostsOfOneAuthor,
        [&](const Post& post) { return board.holds(post) && post.address() == address; }, drop);
  }
  const auto candidate = [&](const Post& post) { return board.holds(post) && post.id() != keep; };
  while (std::ranges::count_if(posts, [&](const Post& post) { return board.holds(post); }) > kKeptPosts)
    giveWay(posts, candidate, postHolder, drop);
  while (boards.posts_size() > 1 && boards.ByteSizeLong() > kKeptBoardBytes) giveWayByBytes(context, keep);
}

Post* postOf(Context& context, int64_t id) {
  auto& posts = *context.shared<state::Boards>().mutable_posts();
  const auto found = std::ranges::find(posts, id, &Post::id);
  return found == posts.end() ? nullptr : &*found;
}

Post* postOf(Context& context, const std::string& id) {
  return postOf(context, requireId(id));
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
  if (const std::string address = addressOf(context, author); !address.empty()) post.set_address(address);
  boundBoards(context, boardOf(post), &post);
  return *postOf(context, id);
}

/// A bot's answer is nobody's (0), from no address.
void addReply(Post& post, std::string content, int64_t author = 0, const std::string& address = "") {
  completeReplies(post);
  post.add_reply_numbers(post.first_reply() + post.replies_size() + 1);
  post.add_replies(std::move(content));
  post.add_reply_authors(author);
  post.add_reply_addresses(address);
  const auto drop = [&](int at) { dropReply(post, at); };
  if (author != 0)
    keepShare(post.reply_authors(), kRepliesOfOneAuthor, std::bind_front(std::equal_to{}, author), drop);
  if (!address.empty())
    keepShare(post.reply_addresses(), kRepliesOfOneAuthor, std::bind_front(std::equal_to{}, address), drop);
  // A full post: of the older replies, the one who holds most gives way, so that a lone author's reply stays
  // until 30 holders of one reply each have answered after it.
  while (post.replies_size() > kKeptReplies) {
    giveWay(
        std::views::iota(0, post.replies_size() - 1), [](int) { return true; },
        [&](int at) { return replyHolder(post, at); }, drop);
  }
}

void describe(Context& context, const Post& post, pb::MessageBoard& shown) {
  shown.set_id(post.id());
  shown.set_timestamp(post.time_ms());
  shown.set_content(post.content());
  for (int i = 0; i < post.replies_size(); ++i) {
    pb::Msg& reply = *shown.add_msg();
    reply.set_id(i < post.reply_numbers_size() ? post.reply_numbers(i) : post.first_reply() + i + 1);
    reply.set_content(post.replies(i));
  }
  shown.set_replycount(post.first_reply() + post.replies_size());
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

// A record kept before the bounds of records may be of any size, and is checked again.
void shareFight(Context& context, int64_t fightId) {
  const auto& records = context.state<state::Fights>().records();
  const auto record = std::ranges::find(records, fightId, &pb::FightInfo::id);
  require(record != records.end(), "sandboxBadRequest");
  require(isReadableFight(context.data, record->fightinfo(), record->fightdata()), "sandboxBadRecord");
  shareToChannel(context, *record);
}

// The author is always the player of the request. A bot answers every public post.
void createMessageBoard(Context& context, const pb::RequestCreateMessageBoardCommand& command) {
  require(command.type() == kPublicBoard || command.type() == kUnionChannel, "sandboxBadRequest");
  if (command.type() == kUnionChannel) {
    require(!context.user.unionid().empty(), "joinunion");
    if (command.has_fightid()) return shareFight(context, command.fightid());
  }
  std::string text =
      requireText(context.data, command.message(), command.type() == kPublicBoard ? kPost : kChat);
  Post& post = addPost(context, command.type(), context.id, std::move(text));
  if (command.type() == kPublicBoard) {
    addReply(post, MY_STRING("sandboxBotReply"));
    setNews(context, post, true);
  }
  auto& shown = *context.reply.mutable_messageboardcommand();
  shown.set_type(command.type());
  describe(context, post, *shown.mutable_messageboard());
}

void replyMessage(Context& context, const pb::RequestReplyMessageCommand& command) {
  Post& post = need(postOf(context, command.id()));
  require(post.type() == command.type(), "sandboxBadRequest");
  require(post.type() == kPublicBoard || isInChannel(context, post), "sandboxBadRequest");
  addReply(post, requireText(context.data, command.message(), kPost), context.id, context.address);
  if (post.author() != context.id) setNews(context, post, true);
  const int64_t id = post.id();
  boundBoards(context, boardOf(post));
  auto& shown = *context.reply.mutable_messageboardcommand();
  shown.set_type(command.type());
  if (const Post* kept = postOf(context, id)) describe(context, *kept, *shown.mutable_messageboard());
}

void queryNoticeBoard(Context& context, const pb::RequestQueryNoticeBoardCommand& command) {
  const Post& post = need(postOf(context, command.messageid()));
  if (post.author() == context.id) setNews(context, post, false);
}

std::vector<int64_t> postsWithNews(Context& context) {
  const state::BoardNews* news = newsOf(context, context.id);
  return news ? std::vector<int64_t>(news->post_ids().begin(), news->post_ids().end())
              : std::vector<int64_t>{};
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
  const std::string address = addressOf(author, author.id);
  if (!address.empty()) post.set_address(address);
  const auto drop = [&posts](int at) { posts.DeleteSubrange(at, 1); };
  // Each union keeps its own list: the shares and the count are the union's, the bytes are everybody's.
  const std::string unionId = author.user.unionid();
  const auto inUnion = [&](const auto& shared) { return shared.union_id() == unionId; };
  keepShare(
      posts, kFightsOfOneAuthor,
      [&](const auto& shared) { return inUnion(shared) && shared.author() == author.id; }, drop);
  if (!address.empty()) {
    keepShare(
        posts, kFightsOfOneAuthor,
        [&](const auto& shared) { return inUnion(shared) && shared.address() == address; }, drop);
  }
  const auto holder = [](const auto& shared) { return holderOf(shared.address(), shared.author()); };
  // Of the older battles, the one who holds most gives way; never the newest.
  const auto older = [&posts] { return std::ranges::subrange(posts.begin(), std::prev(posts.end())); };
  while (std::ranges::count_if(posts, inUnion) > kKeptFights) giveWay(older(), inUnion, holder, drop);
  const auto bytes = [&posts] {
    size_t kept = 0;
    for (const auto& shared : posts) kept += shared.record().ByteSizeLong();
    return kept;
  };
  while (posts.size() > 1 && bytes() > kKeptFightBytes) {
    giveWay(
        older(), [](const auto&) { return true; }, holder, drop,
        [](const auto& shared) { return shared.record().ByteSizeLong(); });
  }
}

void addBoardsRules(Rulebook& rules) {
  rules.on(messageBoardList);
  rules.on(createMessageBoard);
  rules.on(replyMessage);
  rules.on(queryNoticeBoard);
  rules.namedNotices[kBoardNotice] = postsWithNews;
}

}  // namespace dw::sandbox
