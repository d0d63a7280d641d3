/*
 * Fills the union home's list with join requests, shared fights, chat bubbles or boss invitations,
 * and sends what the player types or answers. Replies lead back to BuildScrollview, which drops
 * the rows and builds them again from the home's applies and the session's board cache, so both
 * must be current before it runs. The list, the tab and the applies belong to the home and are
 * shared with its other tabs. The only state kept here is three flags for the pull-to-refresh,
 * which pullToRefresh advances frame by frame and a finished build releases.
 */
#include "areas/social/UnionChannel.h"

#include <fmt/format.h>

#include <algorithm>

#include "areas/social/UnionRows.h"
#include "core/Calendar.h"
#include "core/Format.h"
#include "core/Strings.h"
#include "kit/dialogs/MsgBox.h"
#include "kit/dialogs/TextEntry.h"
#include "kit/icons/HeadIcon.h"
#include "kit/players/UserDetailDialog.h"
#include "kit/text/Titles.h"
#include "platform/Ui.h"
#include "properties/SensitiveWords.h"
#include "properties/world/UnionJobs.h"
#include "protocol/boards.proto.h"
#include "protocol/envelope.proto.h"
#include "protocol/raids.proto.h"
#include "session/Session.h"
#include "session/models/UnlockState.h"
#include "session/net/Requests.h"
#include "shell/Host.h"
#include "shell/routes/BattleRoutes.h"

namespace dw {
namespace {

constexpr int64_t kChannel = 2;
// Enforced only by the entry dialog that openComposer shows; talk itself does not measure its
// text.
constexpr int kLongestChat = 50;
/// How far the list must be pulled past its newest end to refresh.
constexpr float kPullToRefresh = 40;
constexpr float kBubbleWidth = 520;
// 40 less than the bubble, so text centred in it keeps 20 free on each side.
constexpr float kTextWidth = 480;

// Whole-number division drops the milliseconds, so 1999 becomes second 1. The year is left out of
// the result.
std::string postTime(int64_t milliseconds) {
  const DateTime date = deviceDate(milliseconds / 1000);
  return fmt::format("{:02}-{:02} {:02}:{:02}:{:02}", date.month, date.day, date.hour, date.minute,
                     date.second);
}

}  // namespace

void UnionChannel::open() {
  auto request = home_.netcmd().reset();
  request->mutable_messageboardlistcommand()->set_type(kChannel);
  // The tab is read when the reply arrives, not when the request goes out, so the build follows
  // whichever of its two tabs is then selected.
  home_.netcmd().postRequest(std::move(request), home_, {.need_loading = true, .kind = PostKind::Question},
                             onReply([this](const auto&) { BuildScrollview(); }));
}

// Collects rows with their times first and inserts them only after sorting, because requests and
// posts come from two separate sources.
void UnionChannel::BuildScrollview() {
  ListView& list = home_.list();
  list.removeAllItems();
  const bool invitations = home_.tab() == UnionMainScene::Tab::Invite;
  std::vector<std::pair<double, std::unique_ptr<Node>>> rows;
  if (!invitations) {
    // Requests and posts are both divided by 1000.0, which keeps fractions of a second and puts
    // the two on one scale for the sort.
    for (const pb::UnionApply& request : home_.applies())
      rows.emplace_back(request.timestamp() / 1000.0, requestRow(request));
  }
  const auto& boards = home_.session().boards._messageData;
  if (const auto channel = boards.find(BoardType::Union); channel != boards.end()) {
    for (const auto& [key, post] : channel->second) {
      const double time = post.timestamp / 1000.0;
      // The fight test comes first: a post that holds a fight counts as one even if its bossId is
      // filled. Only a post without a fight and with a bossId is an invitation, and whatever is
      // left is chat.
      const auto fight = unions::sharedFightOf(home_.data(), post.content);
      const bool invitation = !fight && !post.bossId.empty();
      if (invitations) {
        if (invitation) rows.emplace_back(time, inviteRow(post));
      } else if (fight) {
        rows.emplace_back(time, fightRow(post, *fight));
      } else if (!invitation) {
        rows.emplace_back(time, bubbleRow(post));
      }
    }
  }
  // The hint belongs to the invitations alone; an empty channel shows none.
  home_.child("Text_Empty").setVisible(invitations && rows.empty());
  // Only the time is compared. Rows with equal times keep the order in which they were collected,
  // so a request and a post both stamped 5000 ms come out with the request first.
  std::ranges::stable_sort(rows, {}, &std::pair<double, std::unique_ptr<Node>>::first);
  for (auto& [time, row] : rows) list.insertItem(list.itemCount(), std::move(row));
  list.addSpacer(10);
  // The newest row is last, so the jump to the bottom opens the list on it.
  list.relayout().jumpToBottom();
  // Any completed build ends a running refresh and lets pullToRefresh arm again.
  update_ = false;
}

std::unique_ptr<Node> UnionChannel::requestRow(const pb::UnionApply& request) {
  auto row = std::make_unique<Layout>("FriendListItem.layout");
  Node& item = row->child("Layout_MissionListItem");
  const pb::UserInfo& user = request.user();
  // An id that is not a number becomes 0, and that value then serves the answer, the player query
  // and the row name alike.
  const int64_t id = parseInteger(request.id()).value_or(0);
  addHead(home_.app(), item, {ItemId(user.icon()), ItemId(user.frame()), user.id()});
  item.child<Text>("Text_Name").setText(user.name());
  item.child<Text>("Text_Zhanli").setTextKey("apply");
  item.child("Image_zhanli").hide();
  item.child<Text>("Text_Time").setText(unions::withoutYear(user.lastlogintime()));
  // Every job except plain member gets the accept and delete buttons; a member sees the request
  // and can still tap the row for the player's details.
  const bool answers = home_.session().myCommon._unionJob != job::kMember;
  item.child<Button>("Button_Message").setTextKey("unionAccept").setVisible(answers).onClick([this, id] {
    answer(id, true);
  });
  item.child("Button_Delete").setVisible(answers).onClick([this, id] { answer(id, false); });
  item.onClick([this, id] { queryUserInfo(home_.app(), id, {}); });
  return spacedRow(std::move(row), fmt::format("Apply{}", id));
}

// Builds what fight and invitation rows have in common. The button gets its caption here but no
// action: the caller must attach the click before the row goes into the list.
std::unique_ptr<Layout> UnionChannel::postRow(const BoardPost& post, const std::string& line,
                                              const std::string& action) {
  auto row = std::make_unique<Layout>("FriendListItem.layout");
  Node& item = row->child("Layout_MissionListItem");
  addHead(home_.app(), item, {post.icon, {}, post.userId});
  item.child<Text>("Text_Name").setText(post.userName);
  item.child<Text>("Text_Zhanli").setText(line);
  item.child("Image_zhanli").hide();
  item.child<Text>("Text_Time").setText(postTime(post.timestamp));
  // The delete button has no use on a post. It is hidden, yet its position is still read to place
  // the remaining button there.
  Node& remove = item.child("Button_Delete").hide();
  item.child<Button>("Button_Message").setText(action).setPosition(remove.position());
  return row;
}

std::unique_ptr<Node> UnionChannel::fightRow(const BoardPost& post, const unions::SharedFight& fight) {
  auto row = postRow(post, MY_STRING("share"), MY_STRING("unionReplay"));
  // The fight is captured by value, since the caller's copy ends with its loop pass while the
  // button lives on with the row.
  row->child("Button_Message").onClick([this, fight] {
    home_.video = true;
    playRecord(home_.app(), fight.fightInfo, fight.fightData);
  });
  return spacedRow(std::move(row), fmt::format("Fight{}", post.id));
}

std::unique_ptr<Node> UnionChannel::inviteRow(const BoardPost& post) {
  auto row = postRow(post, post.content, MY_STRING("unionJoinRoom"));
  Node& item = row->child("Layout_MissionListItem");
  // Players cannot join through their own invitation, so its button is hidden. Author and index
  // are copied into the click, which therefore does not depend on the cached post still being
  // there.
  item.child("Button_Message")
      .setVisible(post.userId != home_.session().myCommon._id)
      .onClick([this, author = post.userId, index = post.bossId] { AcceptTeamBoss(author, index); });
  item.onClick([this, author = post.userId] { queryUserInfo(home_.app(), author, {}); });
  return spacedRow(std::move(row), fmt::format("Invite{}", post.id));
}

// Measures the text first, because the bubble, the row and the position of every part inside
// follow from its height. Positions count upwards from the bubble's lower edge, hence the many
// offsets from height.
std::unique_ptr<Node> UnionChannel::bubbleRow(const BoardPost& post) {
  const bool own = post.userId == home_.session().myCommon._id;
  auto text = std::make_unique<Text>(post.content);
  text->setName("Text_Chat");
  // The zero height is not final: the text wraps at 480 and its real height is read back below.
  // The font size must be set before that reading.
  text->setFontSize(20).setColor(getTitleTextColor(home_.session(), post.userId)).setSize(kTextWidth, 0);
  text->setAnchor(.5f, 1);
  const float textHeight = text->size().height;
  auto bubble = std::make_unique<Image>(own ? "main_kuang5a_quvex.png" : "main_kuang5_quvex.png");
  const float natural = bubble->naturalSize().height;
  // Short text keeps the image's natural height, longer text gets its own height plus 70. With a
  // natural height of 80, text 20 high gives 80 and text 100 high gives 170.
  const float height = textHeight + 60 > natural ? textHeight + 40 + 30 : natural;
  bubble->setSize(kBubbleWidth, height).setAnchor(0, 0);
  // Taken before the bubble is moved into the row; the row then owns the node, and the pointer,
  // text and names are added through this reference.
  Node& shown = *bubble;

  auto row = std::make_unique<Node>();
  row->setName(fmt::format("Chat{}", post.id)).setSize(kBubbleWidth + 40, height + 10);
  // The row is 560 wide and the bubble 520, so own posts leave 27 on the left and 13 on the right,
  // and other players' posts the reverse.
  row->add(std::move(bubble)).setPosition(own ? 27 : 13, 5);
  Image& pointer =
      shown.add<Image>(own ? "jiantou2_main_kuang5a_quvex.png" : "jiantou1_main_kuang5_quvex.png");
  // The pointer hangs outside the bubble, on the right for own posts and on the left for others,
  // and overlaps its edge by 2 so that no gap shows.
  pointer.setAnchor(own ? 0 : 1, .5f).setPosition(own ? kBubbleWidth - 2 : 2, height - 30);
  // The text is anchored at its top centre, 42 below the bubble's top and so under the name line.
  // In a grown bubble 28 remain beneath it, as 70 - 42.
  shown.add(std::move(text)).setPosition(kBubbleWidth / 2, height - 42);

  // Both branches of the conditional must yield the same type, hence the cast to Node.
  Node& name = own ? static_cast<Node&>(shown.add<Text>(MY_STRING("self")).setFontSize(21))
                   : shown.add(CreateNameTitle(home_.data(), post.userName, post.title));
  name.setAnchor(0, .5f).setPosition(24, height - 20);
  shown.add<Text>(MY_STRING(fmt::format("job{}", post.job)))
      .setFontSize(21)
      .setAnchor(1, .5f)
      .setPosition(kBubbleWidth - 24, height - 20);
  return row;
}

void UnionChannel::openComposer() {
  showTextEntry(home_.app(), {.layout = std::string(kMessageEntry),
                              .title = MY_STRING("unionChannel"),
                              .placeholder = MY_STRING("txt_lengthlimit2"),
                              .maxLength = kLongestChat,
                              .onText = home_.guard([this](TextEntryDialog& shown, const std::string& text) {
                                shown.close();
                                // Sensitive words are replaced here, before talk; talk sends its
                                // argument as it is, so another caller has to filter for itself.
                                talk(replaceSensitiveWords(home_.data(), text));
                              })});
}

void UnionChannel::talk(const std::string& content) {
  // Empty input ends silently, with neither a message nor a request.
  if (content.empty()) return;
  auto request = home_.netcmd().reset();
  request->mutable_createmessageboardcommand()->set_type(kChannel);
  request->mutable_createmessageboardcommand()->set_message(content);
  // The list is the home's for every tab: a reply after the player has moved on draws nothing.
  home_.netcmd().postRequest(std::move(request), home_, {}, onReply([this](const auto&) {
                               if (home_.tab() == UnionMainScene::Tab::Channel) BuildScrollview();
                             }));
}

// Accepting and refusing update the requests differently: an accept takes them from the union in
// its own reply, while a refusal asks for the union once more and rebuilds after that second
// reply.
void UnionChannel::answer(int64_t requestId, bool receive) {
  auto request = home_.netcmd().reset();
  request->mutable_replyunioncommand()->set_id(requestId);
  request->mutable_replyunioncommand()->set_receive(receive);
  home_.netcmd().postRequest(std::move(request), home_, {.need_loading = true},
                             onReply([this, receive](const auto& reply) {
                               if (receive) {
                                 // Cleared ahead of the test, so a reply that carries no union
                                 // leaves no requests listed.
                                 home_.applies().clear();
                                 if (reply.unioninfocommand().has_union_()) {
                                   const pb::Union& record = reply.unioninfocommand().union_();
                                   home_.unionRecord() = record;
                                   home_.applies().assign(record.applies().begin(), record.applies().end());
                                 }
                                 return BuildScrollview();
                               }
                               home_.refreshUnion(home_.guard([this](const pb::ResponseCommand& refreshed) {
                                 home_.applies().clear();
                                 const pb::Union& record = refreshed.unioninfocommand().union_();
                                 home_.applies().assign(record.applies().begin(), record.applies().end());
                                 if (home_.tab() == UnionMainScene::Tab::Channel) BuildScrollview();
                               }));
                             }));
}

// Arms while the list is pulled beyond the limit and sends on release. Pulled to 45 and let go, it
// refreshes; pulled to 45, pushed back to 0 and let go, it does not, because the disarming check
// runs before the sending one. A pull that has slipped back to 10 still refreshes.
void UnionChannel::pullToRefresh() {
  ListView& list = home_.list();
  const float beyond = list.scrollOffset().y - list.scrollRange().y;
  if (!update_ && !canupdate_ && beyond > kPullToRefresh) canupdate_ = true;
  if (canupdate_ && beyond <= 0 && !list.dragging()) canupdate_ = false;
  if (list.dragging()) dragged_ = true;
  // dragged_ is consumed only when all the other conditions hold, so the list coming to rest
  // beyond its end without a finger on it cannot trigger a request.
  if (!canupdate_ || update_ || list.dragging() || !std::exchange(dragged_, false)) return;
  canupdate_ = false;
  // Set before the request goes out, so that the following frames neither arm nor send again.
  update_ = true;
  requestUnionInfo(
      home_.session(), home_, {.kind = PostKind::Question}, onReply([this](const pb::ResponseCommand& reply) {
        // A reply without the union leaves the refresh standing, and further pulls wait for another build.
        if (!reply.unioninfocommand().has_union_()) return;
        const pb::Union& record = reply.unioninfocommand().union_();
        home_.setInfo(record, std::vector<pb::UnionApply>(record.applies().begin(), record.applies().end()));
        if (home_.tab() == UnionMainScene::Tab::Channel) BuildScrollview();
      }),
      /*withChannel=*/true);
}

// The unlock check runs before any request; a locked player gets the unlock hint and nothing is
// sent. After joining, control passes to the main scene, if one exists.
void UnionChannel::AcceptTeamBoss(int64_t createUserId, const std::string& index) {
  const UnlockState& unlocks = home_.session().unlocks;
  if (!unlocks.getUnlockMode(unlock::kRewardTasks)) {
    showMsgBoxOk(home_.app(), unlocks.getUnlockTips(unlock::kRewardTasks));
    return;
  }
  requestJoinRoom(home_.session(), parseInteger(index).value_or(0), createUserId, home_, [this] {
    if (Host* host = home_.app().mainScene()) host->btnMainCallback(true);
  });
}

}  // namespace dw
