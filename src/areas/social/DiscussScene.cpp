/*
 * Draws the message board from the posts cached in the session and sends new posts and replies.
 * Loading, posting and replying end by redrawing from that cache, on success and on failure alike,
 * so the cache stays the one source for both the list and the open post. Tapping a row first sends
 * a query for that post, then looks the post up again by author and id before showing it. The
 * detail panel is built once and refilled for as long as it stays open.
 */
#include "areas/social/DiscussScene.h"

#include <algorithm>

#include "core/Calendar.h"
#include "kit/dialogs/Dialog.h"
#include "kit/dialogs/TextEntry.h"
#include "kit/icons/HeadIcon.h"
#include "kit/icons/Icons.h"
#include "kit/players/UserDetailDialog.h"
#include "kit/text/Titles.h"
#include "properties/GameData.h"
#include "properties/SensitiveWords.h"
#include "protocol/boards.proto.h"
#include "protocol/envelope.proto.h"
#include "session/Session.h"
#include "session/models/NoticeState.h"
#include "shell/PageTabs.h"

namespace dw {
namespace {

constexpr int kPostLength = 150;
constexpr float kTextWidth = 406;
constexpr float kReplyWidth = 520;
// Post timestamps count milliseconds; dividing by this gives the seconds that deviceDate takes and
// that the list is sorted by.
constexpr int64_t kMilliseconds = 1000;
const Color kReplyColor{239, 228, 200};

/// "%m/%d %X" in the device's own zone.
std::string postTime(int64_t milliseconds) {
  const DateTime date = deviceDate(milliseconds / kMilliseconds);
  return fmt::format("{:02}/{:02} {:02}:{:02}:{:02}", date.month, date.day, date.hour, date.minute,
                     date.second);
}

/// The post panel of the detail as its layout has it; a longer post makes it grow downwards, into the
/// replies' well, so that the two never overlap.
constexpr float kPostPanelHeight = 200;
// Measured down from the top of the panel; replayDetail places the text with the same value, so
// the height worked out here matches what is drawn.
constexpr float kPostTextTop = 80;
constexpr float kPostTextMargin = 10;

// The top edge stays where it is and the bottom moves. A text 150 high needs 80 + 150 + 10 = 240,
// so the panel grows by 40 over its minimum and the well below loses 40. Top and gap are measured
// afresh on each call and both are kept, so a later short post brings the panel back to 200.
void fitPostPanel(Node& box, const Text& text) {
  Node& panel = box.child("FileNode_1");
  Node& well = box.child("Panel_Replies");
  const float top = panel.y() + panel.height();
  // The gap between panel and well has to be read before the panel is resized and moved.
  const float gap = panel.y() - (well.y() + well.height());
  const float height = std::max(kPostPanelHeight, kPostTextTop + text.height() + kPostTextMargin);
  panel.setSize(panel.width(), height).setY(top - height);
  Node& row = panel.child("Layout_MissionListItem").setSize(panel.width(), height);
  // Positions count from the bottom, so a taller panel must lift these three to keep them at the
  // same distance from its top.
  row.child("Image_Icon").setY(height - 60);
  row.child("Text_Name").setY(height - 20);
  row.child("Text_Time").setY(height - 31);
  const float wellHeight = top - height - gap - well.y();
  auto& replies = well.child<ListView>("ListView");
  // The list changes by as much as the well does. This has to run before the well is resized,
  // because well.height() must still be the old height.
  replies.setSize(replies.width(), replies.height() + wellHeight - well.height());
  well.setSize(well.width(), wellHeight);
}

// Only the icon and the author are set; whatever else a head can show keeps its default.
HeadInfo headOfPost(const BoardPost& post) {
  return {.icon = post.icon, .userId = post.userId};
}

// Gives a pointer into the cache, or null when the board was never loaded or no longer has the
// post. Use it at once and don't keep it across a request, since a reply may change the cache.
const BoardPost* findPost(const BoardCache& boards, int64_t userId, int64_t id) {
  const auto board = boards._messageData.find(DiscussScene::kBoard);
  if (board == boards._messageData.end()) return nullptr;
  const auto post = board->second.find({userId, id});
  return post == board->second.end() ? nullptr : &post->second;
}

}  // namespace

void DiscussScene::onCreate() {
  loadLayout("DiscussScene.layout");
  list_ = &child<ListView>("ListView");
  // The public tab asks the server each time it is chosen, while the other tab only filters the
  // posts already cached.
  child("Button_Public").onClick([this] {
    selectTab(false);
    getDiscussContent(kBoard);
  });
  child("Button_AboutMe").onClick([this] {
    selectTab(true);
    BuildScrollview(kBoard, true);
  });
  child("Button_Ask").onClick([this] {
    showTextEntry(app(), {.layout = std::string(kMessageEntry),
                          .placeholder = MY_STRING("txt_lengthlimit1"),
                          .maxLength = kPostLength,
                          .onText = guard([this](TextEntryDialog& box, const std::string& text) {
                            box.close();
                            talk(replaceSensitiveWords(data(), text), kBoard);
                          })});
  });
  child("Button_Close").onClick([this] { btnCloseCallback(); });
  setUpdate([](float) {});
  selectTab(false);
  getDiscussContent(kBoard);
}

void DiscussScene::selectTab(bool aboutMe) {
  markTab(child("Button_Public"), !aboutMe, &child("Text_Titlepublic"));
  markTab(child("Button_AboutMe"), aboutMe, &child("Text_Titleaboutme"));
}

// A failed request still draws, so the player sees the cached posts instead of an empty list.
void DiscussScene::getDiscussContent(BoardType type) {
  auto request = netcmd().reset();
  request->mutable_messageboardlistcommand()->set_type(static_cast<int64_t>(type));
  const auto fill = [this, type] { BuildScrollview(type, false); };
  netcmd().postRequest(std::move(request), *this, {.onFailure = fill, .kind = PostKind::Question},
                       onReply([fill](const auto&) { fill(); }));
}

void DiscussScene::talk(const std::string& content, BoardType type) {
  auto request = netcmd().reset();
  request->mutable_createmessageboardcommand()->set_type(static_cast<int64_t>(type));
  request->mutable_createmessageboardcommand()->set_message(content);
  const auto fill = [this, type] { BuildScrollview(type, false); };
  netcmd().postRequest(std::move(request), *this, {.onFailure = fill},
                       onReply([fill](const auto&) { fill(); }));
}

// Rebuilds the whole list; a board that isn't cached leaves it empty but for the spacer. The
// collected pointers go into the cache and are used up before the method returns.
void DiscussScene::BuildScrollview(BoardType type, bool aboutMe) {
  list_->removeAllItems();
  list_->addSpacer(7);
  const auto board = session().boards._messageData.find(type);
  if (board == session().boards._messageData.end()) return;
  std::vector<const BoardPost*> posts;
  for (const auto& [key, post] : board->second) {
    if (!aboutMe || post.userId == session().myCommon._id) posts.push_back(&post);
  }
  // Newest first by whole seconds: stamps 5400 and 5900 both count as 5, and the stable sort then
  // leaves the two in the cache's order.
  std::ranges::stable_sort(posts, std::greater(),
                           [](const BoardPost* post) { return post->timestamp / kMilliseconds; });
  for (const BoardPost* post : posts) list_->add(createRow(*post));
}

// The text decides the height of the row. A text 90 high gives a row of 168 and a layout of 178,
// the extra 10 being the space under the row; a single short line counts as 50 and gives 128 and
// 138. Everything inside is placed from the row's top edge, as height minus an offset.
std::unique_ptr<Node> DiscussScene::createRow(const BoardPost& post) {
  auto layout = std::make_unique<Layout>("DisscussListItem.layout");
  Node& row = layout->child("Layout_MissionListItem");
  auto& text = row.add<Text>(replaceSensitiveWords(data(), post.content), 20);
  // The anchor at the top left makes a longer text grow downwards from its set position.
  text.setWrapWidth(kTextWidth).setAlign(Align::Left).setAnchor(0, 1);
  text.setColor(getTitleTextColor(session(), post.userId));
  const float h = std::max(50.f, text.height());
  const float height = h + 78;

  layout->setSize(557, height + 10);
  row.setSize(528, height).setY(10);
  row.child("Image_bg").setSize(528, height).setPosition(0, height);
  row.child("Image_contentbg").setSize(407, h + 6).setPosition(108, height - 50);
  text.setPosition(112, height - 52);
  row.child<Text>("Text_Name").setText(replaceSensitiveWords(data(), post.userName)).setY(height - 20);
  row.child<Text>("Text_Time").setText(postTime(post.timestamp)).setY(height - 31);
  Node& place = row.child("Image_Icon");
  // The layout's icon is only a marker for the horizontal place; the real head is added on top of
  // the row.
  place.hide();
  row.add(
         getHeadIcon(app(), headOfPost(post), [this, author = post.userId] { showQueryUser(app(), author); }))
      .setPosition(place.x(), height - 60)
      .setScale(.85f);

  const NoticeState& notices = session().notices;
  // The dot needs both a pending board notice and this very post among the notice ids.
  const bool news = notices.has(NoticeType::BoardPost) && notices.noticeIds.contains(post.id);
  auto& dot = row.add(createRedTips());
  dot.setPosition(520, height - 8).setVisible(news);

  layout->setName("DiscussPost");
  row.setName(fmt::format("Post{}", post.id));
  // The ids are copied because the post itself may be gone from the cache by the time of the tap.
  // The dot may be held by reference here, since it is a child of the row that owns this handler.
  row.setTouchEnabled(true).onClick([this, &dot, userId = post.userId, id = post.id] {
    auto request = netcmd().reset();
    request->mutable_querynoticeboardcommand()->set_messageid(std::to_string(id));
    netcmd().postRequest(std::move(request), *this, {.gate = this},
                         onReply([this, dot = NodeRef(dot), userId, id](const auto&) {
                           // The list may have been rebuilt while the request was under way,
                           // taking the row and its dot with it, hence the NodeRef.
                           if (dot) dot->hide();
                           if (const BoardPost* post = findPost(session().boards, userId, id))
                             replayDetail(*post);
                         }));
  });
  return layout;
}

// Fills the panel for a post, creating it only if none is open. It also runs after a reply was
// sent, to show the refreshed post in the same panel.
void DiscussScene::replayDetail(const BoardPost& post) {
  if (!detail_) {
    Node& detail = add<Layout>("DiscussReplyScene.layout");
    // Keeps taps on the panel from reaching the rows underneath.
    detail.setSwallowsTouches(true);
    detail.child("Layout_DiscussReply/Button_Close").onClick([this] { detail_.remove(); });
    detail_ = detail;
  }
  Node& box = detail_->child("Layout_DiscussReply");
  // Bound anew on each call, so that a reused panel replies to the post it shows now.
  box.child("Button_Reply").onClick([this, id = post.id, userId = post.userId] { replay(id, userId); });
  Node& panel = box.child("FileNode_1/Layout_MissionListItem");
  panel.child<Text>("Text_Name").setText(replaceSensitiveWords(data(), post.userName));
  panel.child<Text>("Text_Time").setText(postTime(post.timestamp));
  // Text and head are added by code, not by the layout, so those of the last filling must go or
  // they would pile up.
  if (Node* old = panel.find("Text_Post")) old->remove();
  if (Node* old = panel.find("Image_Head")) old->remove();
  auto& text = panel.add<Text>(replaceSensitiveWords(data(), post.content), 20);
  text.setName("Text_Post").setWrapWidth(kTextWidth).setAnchor(.5f, 1);
  text.setColor(getTitleTextColor(session(), post.userId));
  // Must follow the wrap width, which settles the text's height, and precede the placing of text
  // and head, which read the panel's new height and the icon's moved position.
  fitPostPanel(box, text);
  text.setPosition(325, panel.height() - kPostTextTop);
  panel
      .add(getHeadIcon(app(), headOfPost(post),
                       [this, author = post.userId] { showQueryUser(app(), author); }))
      .setName("Image_Head")
      .setPosition(panel.child("Image_Icon").position())
      .setScale(.85f);
  panel.child("Image_Icon").hide();

  auto& replies = box.child<ListView>("ListView");
  replies.removeAllItems();
  replies.addSpacer(15);
  for (const BoardPost::Reply& reply : post.replay) {
    // The filter runs over the whole line, number included; reply 3 reads "#3 " and then its
    // content.
    auto& line =
        replies.add<Text>(replaceSensitiveWords(data(), fmt::format("#{} {}", reply.id, reply.content)), 24);
    line.setWrapWidth(kReplyWidth).setAlign(Align::Left).setColor(kReplyColor);
    line.setName(fmt::format("Reply{}", reply.id));
  }
}

void DiscussScene::replay(int64_t id, int64_t userId) {
  showTextEntry(app(), {.layout = std::string(kMessageEntry),
                        .placeholder = MY_STRING("txt_lengthlimit1"),
                        .maxLength = kPostLength,
                        .onText = guard([this, id, userId](TextEntryDialog& box, const std::string& text) {
                          auto request = netcmd().reset();
                          auto& command = *request->mutable_replymessagecommand();
                          command.set_type(static_cast<int64_t>(kBoard));
                          command.set_id(std::to_string(id));
                          command.set_message(replaceSensitiveWords(data(), text));
                          const auto refresh = [this, id, userId] {
                            const BoardPost* post = findPost(session().boards, userId, id);
                            // Redraws only if the post is still cached and the panel is still
                            // open; otherwise a late answer would reopen a panel the player has
                            // closed.
                            if (post && detail_) replayDetail(*post);
                          };
                          netcmd().postRequest(std::move(request), *this, {.onFailure = refresh},
                                               onReply([refresh](const auto&) { refresh(); }));
                          box.close();
                        })});
}

void DiscussScene::btnCloseCallback() {
  remove();
}

}  // namespace dw
