/*
 * Merges three activity tables with the progress that the server sends, and shows the result as a
 * menu with the levels of one chosen entry. Entering builds the menu from the tables alone, then
 * asks for the list; each reply that carries one builds everything again through BuildList, which
 * ends in createActivity. The menu's nodes and the records share one index, while the remembered
 * selection counts from 1. A claim posts its request and relies on the list in the reply, or on
 * one asked for later, to update what is shown.
 */
#include "areas/activities/ActivityScene.h"

#include <algorithm>

#include "core/Calendar.h"
#include "kit/icons/Icons.h"
#include "kit/rewards/Rewards.h"
#include "properties/GameData.h"
#include "protocol/activities.proto.h"
#include "protocol/envelope.proto.h"
#include "session/Session.h"
#include "session/models/NoticeState.h"
#include "shell/Sound.h"
#include "shell/routes/KitRoutes.h"

namespace dw {
namespace {

// How far the chosen entry stands above the others in the menu.
constexpr float kRaised = 22;
const Color kEnabledLabel{255, 255, 255}, kEnabledOutline{45, 108, 14};
const Color kDisabledLabel{239, 239, 239}, kDisabledOutline{61, 61, 61};

std::string monthDay(int64_t time) {
  // Month comes first and both parts are padded, so 4 January reads "01.04".
  const DateTime date = serverDate(time);
  return fmt::format("{:02}.{:02}", date.month, date.day);
}

/// How often the level's reward was taken.
int claimsOf(const ActivityProgress& progress, int order) {
  // A claim may be recorded as a count, as membership in rewardOrder, or both. A level that is
  // only in rewardOrder gives max(0, 1) = 1, and one with a count of 3 stays at 3.
  const auto counted = progress.reward.find(order);
  return std::max(counted == progress.reward.end() ? 0 : counted->second,
                  progress.rewardOrder.contains(order) ? 1 : 0);
}

}  // namespace

void ActivityScene::onCreate() {
  loadLayout("ActivityScene.layout");
  menu_ = &child<ListView>("ListView_Title");
  levels_ = &child<ListView>("ListView_Activity");
  child("Layout_Des").hide();
  child("Layout_black").hide();
  child("Image_arrowright").hide().setTouchEnabled(false);
  child("Image_arrowleft").setTouchEnabled(true).onClick([this] {
    // The clamp needs an upper bound of at least 1, so an empty menu has to leave first. From
    // entry 3 the step gives 2, which is index 1; at entry 1 the clamp holds it there.
    if (entries_.empty()) return;
    menuIndex_ = std::clamp(menuIndex_ - 1, 1, static_cast<int>(entries_.size()));
    createActivity(static_cast<size_t>(menuIndex_ - 1));
  });
  setUpdate([this](float) { myUpdate(); });
  // A claim whose reply was lost is known only from the list.
  session().events.playerRead.connect(*this, [this] { requestList(); });
}

void ActivityScene::onEnter() {
  DialogView::onEnter();
  // The index leaves 0 once an entry has been shown, so entering again keeps the choice and sends
  // nothing. If no activity was left to show, it is still 0 and the list is asked for again.
  if (menuIndex_ != 0) return;
  // Gives the dialog its content before the reply comes. Without progress the red-dot notice is
  // left alone.
  BuildList(std::nullopt, 1);
  requestList();
}

void ActivityScene::requestList(std::function<void()> then) {
  auto request = netcmd().reset();
  request->mutable_kaifulistcommand();
  netcmd().postRequest(std::move(request), *this, {.kind = PostKind::Question},
                       onReply([this, then = std::move(then)](const pb::ResponseCommand& reply) {
                         // The selection is read when the reply arrives, so an entry tapped in the
                         // meantime stays chosen; max turns a still unset 0 into 1.
                         if (reply.has_kaifulistcommand())
                           BuildList(KaifuServerData(reply), std::max(menuIndex_, 1));
                         // Runs for a reply without the list too, so the caller cannot take it as
                         // proof that the menu was rebuilt.
                         if (then) then();
                       }));
}

void ActivityScene::BuildList(const std::optional<KaifuServerData>& progress, int select) {
  const int64_t opened = convertTimeStringToTimestamp(session().myCommon._serverstarttime);
  const int64_t now = session().getCurrentServerTime();
  records_.clear();
  const auto collect = [&](const auto& table, ListType type) {
    // A dated activity keeps to its own times.
    const std::optional<int64_t> start = type == ListType::Daily ? std::nullopt : std::optional(opened);
    std::vector<const ActivityRow*> rows;
    for (const ActivityRow& row : table) rows.push_back(&row);
    std::ranges::sort(rows, {}, [](const ActivityRow* row) { return row->id; });
    for (const ActivityRow* row : rows) {
      Record record{.row = row, .type = type, .window = activityWindow(*row, start)};
      // Ended activities get neither a record nor a menu entry, which keeps the two indexes equal.
      if (record.window.isOver(now)) continue;
      if (progress && type != ListType::Opening2) {
        const auto& lists = type == ListType::Daily ? progress->richangDataList : progress->userKaifuDataList;
        // An activity that the reply does not mention keeps its empty progress and completeLevel
        // 0, but is still listed.
        if (const auto found = lists.find(row->id); found != lists.end()) {
          record.progress = found->second;
          // With a consumeid, progress is what the session counts of that item now; the server's
          // completeCount is used only when the row names none.
          const int64_t count =
              row->consumeid.empty() ? record.progress.completeCount : session().getCount(row->consumeid);
          record.progress.completeCount = count;
          record.completeLevel = levelReached(row->order, count);
        }
      }
      records_.push_back(record);
    }
  };
  collect(data().QX_TASKKAIFU1, ListType::Opening1);
  collect(data().QX_TASKKAIFU2, ListType::Opening2);
  collect(data().QX_TASKRICHANG, ListType::Daily);

  menu_->removeAllItems();
  levels_->removeAllItems();
  menu_->addSpacer(20);
  levels_->addSpacer(7);
  // These pointers lead to nodes that removeAllItems has taken out of the menu, so they must go
  // before the new entries are collected. From here on, entry i belongs to record i.
  entries_.clear();
  bool anyDot = false;
  for (size_t i = 0; i < records_.size(); ++i) {
    const Record& record = records_[i];
    Node& entry = menu_->add<Layout>("ActivityTitleListItem.layout");
    entry.setName("Activity" + record.row->id).setScale(.9f);
    Node& item = entry.child("Layout_MissionListItem");
    item.child<Text>("Text_Name").setTextBy(inEveryLanguage([&] {
      return getString(record.row->activity.str());
    }));
    item.child("Image_bg").add<Image>(record.row->img + ".png").setSize(84, 84).center();
    const bool dot = hasRedDot(record);
    anyDot = anyDot || dot;
    if (dot) item.add(createRedTips()).setPosition(120, 130);
    entry.setTouchEnabled(true).onClick([this, i] { createActivity(i); });
    entries_.push_back(&entry);
  }
  // Dots found without the server's progress are incomplete, so only a build from a reply may
  // change the shared notice, and only once the session has received its notices.
  if (progress && session().notices.received) {
    session().notices.set(NoticeType::Activity, anyDot);
    session().events.noticesChanged.emit();
  }
  menu_->relayout();
  // The menu can have shrunk since the selection was made: asked for 5 of 4 entries, the clamp
  // gives 4, which is index 3.
  if (!entries_.empty()) createActivity(static_cast<size_t>(std::clamp(select, 1, int(entries_.size())) - 1));
}

void ActivityScene::focus(size_t index) {
  // Every entry is set, not just the chosen one, so that the one raised before drops back.
  for (size_t i = 0; i < entries_.size(); ++i) {
    entries_[i]->child("Layout_MissionListItem").setY(i == index ? kRaised : 0);
  }
}

bool ActivityScene::hasGetReward(const Record& record, const GoalLevel& level) const {
  // Outside cycle 1, a level paid by consumeid can be claimed repeatedly and counts as taken once
  // its claims reach the limit: with a limit of 2, one claim leaves it open and two close it. A
  // negative limit never closes it. Other levels are taken as soon as their order is in
  // rewardOrder.
  if (record.row->cycle != 1 && !record.row->consumeid.empty()) {
    const auto claims = record.progress.reward.find(level.order);
    return level.limit >= 0 && (claims == record.progress.reward.end() ? 0 : claims->second) >= level.limit;
  }
  return record.progress.rewardOrder.contains(level.order);
}

bool ActivityScene::claimable(const Record& record, const GoalLevel& level) const {
  // Here the goal is judged by the item count at this moment and not by completeLevel. With a
  // target of 10, a limit of 2 and one claim made, holding 12 makes the level claimable and
  // holding 9 does not.
  if (!record.row->consumeid.empty()) {
    const auto claims = record.progress.reward.find(level.order);
    const int made = claims == record.progress.reward.end() ? 0 : claims->second;
    return session().getCount(record.row->consumeid) >= level.targetcount &&
           (level.limit < 0 || made < level.limit);
  }
  // The second opening list gets no progress from the server, so nothing of it can be claimed.
  if (record.type == ListType::Opening2) return false;
  // completeLevel covers the levels up to it, so a value of 3 opens orders 1 to 3, less those
  // already taken.
  return record.completeLevel >= level.order && !hasGetReward(record, level);
}

bool ActivityScene::shown(const Record& record, const GoalLevel& level) const {
  // In cycle 1 a level stands for a day of the window, and only the current day's is shown;
  // otherwise all are.
  return record.row->cycle != 1 || level.order == record.window.day(session().getCurrentServerTime());
}

bool ActivityScene::hasRedDot(const Record& record) const {
  return std::ranges::any_of(record.row->order, [&](const GoalLevel& level) {
    return (record.row->consumeid.empty() ? shown(record, level) : true) && claimable(record, level);
  });
}

void ActivityScene::createActivity(size_t index) {
  if (index >= records_.size()) return;
  // Stored before the levels are built, because later rebuilds and claims start from this
  // selection.
  menuIndex_ = static_cast<int>(index) + 1;
  focus(index);
  const Record& record = records_[index];
  const ActivityRow& row = *record.row;
  child<Text>("Text_title").setTextBy(inEveryLanguage([&] { return getString(row.activity.str()); }));
  child<Text>("Text_Time").setTextBy(inEveryLanguage([&] {
    return MY_STRING("activityTime") +
           (row.lasttime == -1
                ? MY_STRING("forever")
                : MY_STRING("showtime", monthDay(record.window.start), monthDay(record.window.end)));
  }));

  std::vector<const GoalLevel*> levels;
  for (const GoalLevel& level : row.order) {
    if (shown(record, level)) levels.push_back(&level);
  }
  // false sorts before true, so taken levels come first and each group runs by order: with 2
  // taken, levels 1, 2, 3 are listed as 2, 1, 3. The scroll position below relies on the taken
  // ones being on top.
  std::ranges::stable_sort(levels, {}, [&](const GoalLevel* level) {
    return std::pair(!hasGetReward(record, *level), level->order);
  });

  levels_->removeAllItems();
  levels_->addSpacer(7);
  int claimedShown = 0;
  for (const GoalLevel* level : levels) {
    const bool taken = hasGetReward(record, *level);
    claimedShown += taken ? 1 : 0;
    Node& item = levels_->add<Layout>("ActivityListItem.layout");
    item.setName(fmt::format("Level{}", level->order));
    Node& line = item.child("Layout_MissionListItem");
    line.child<Text>("Text_Name").setTextBy(localized(level->des));
    if (level->limit > 0) {
      const auto claims = record.progress.reward.find(level->order);
      line.child<Text>("Text_hasGet").setTextBy(inEveryLanguage([&] {
        return fmt::format("{}:{}/{}", MY_STRING("hasget"),
                           claims == record.progress.reward.end() ? 0 : claims->second, level->limit);
      }));
    }
    const int64_t progress =
        row.consumeid.empty() ? record.progress.completeCount : session().getCount(row.consumeid);
    line.child<Text>("Text_Progress").setTextBy(inEveryLanguage([&] {
      return MY_STRING("progress") + fmt::format("{}/{}", progress, level->targetcount);
    }));
    // The bar stops at full: 30 of 40 gives 75, 50 of 40 gives 100. A target of 0 gives an empty
    // bar instead of a division by zero.
    line.child<LoadingBar>("LoadingBar")
        .setPercent(level->targetcount > 0
                        ? 100.0 * std::min<double>(1.0, static_cast<double>(progress) / level->targetcount)
                        : 0);
    const bool can = claimable(record, *level);
    auto& go = line.child<Button>("Button_Go");
    go.setEnabled(can);
    line.child<Text>("Text_btn")
        .setColor(can ? kEnabledLabel : kDisabledLabel)
        .setOutline(2, can ? kEnabledOutline : kDisabledOutline);
    // A rebuild replaces the records, so the handler keeps the index and the order and looks the
    // record up at the tap, not the reference used here.
    go.onClick([this, index, order = level->order] { claim(records_[index], order); });

    std::vector<std::unique_ptr<Node>> icons;
    float x = 45;
    for (const ItemCount& reward : level->reward) {
      // Skipped before x moves on, so an empty reward leaves no gap: icons stand at 45, 120, 195.
      if (reward.itemid.empty()) continue;
      auto icon = createImageViewById(app(), reward.itemid, {.label = countLabel(reward.count)});
      icon->setScale(.75f).setPosition(x, 45);
      keepLabelsReadable(*icon, icon->scale());
      x += 75;
      if (!taken) {
        icon->onClick([this, reward] {
          app().open(route::ItemDetail{.itemid = reward.itemid, .count = reward.count});
        });
      } else {
        icon->setTouchEnabled(false);
      }
      line.child("Layout_Rewards").add(std::move(icon));
    }
    if (taken) {
      auto& cover = line.add<Panel>();
      cover.setSize(line.size()).setColor(Color{0, 0, 0}).setOpacity(200);
      cover.setName("Claimed");
      line.child("Button_Go").hide();
      line.child<Text>("Text_btn").setTextKey("hasget");
    }
  }
  levels_->relayout();
  // Scrolls past the taken levels so that the first open one is at the top. With 5 levels of 160,
  // 2 taken and a list 400 high, the open ones need 480, so room is -80 and the jump is 320 of
  // 400, or 80 percent. With a height of 600 the open ones fit, and the list goes to its end.
  if (claimedShown > 0) {
    const float h = 150 + 10;
    const auto n = static_cast<float>(row.order.size());
    const auto c = static_cast<float>(claimedShown);
    const float room = levels_->height() - h * (n - c);
    levels_->jumpToPercent(room >= 0 ? 100 : std::abs(h * c * 100 / (h * n - levels_->height())));
  } else {
    levels_->jumpToTop();
  }
}

void ActivityScene::claim(const Record& record, int order) {
  auto request = netcmd().reset();
  // Copied because the record lies in records_, which the reply's rebuild replaces while the
  // callbacks may still need the id.
  const std::string id = record.row->id;
  // Daily activities have their own claim command; both opening lists share the other one.
  if (record.type == ListType::Daily) {
    request->mutable_richangrewardcommand()->set_id(id);
    request->mutable_richangrewardcommand()->set_order(order);
  } else {
    request->mutable_kaifurewardcommand()->set_id(id);
    request->mutable_kaifurewardcommand()->set_order(order);
  }
  // Remembered at the tap, so that the rebuild returns to the claimed activity.
  const int selected = menuIndex_;
  // The list asked for again after a read tells whether the level was claimed.
  const auto level = std::ranges::find(record.row->order, order, &GoalLevel::order);
  // The claims counted before sending are kept for comparison. A repeatable level may already have
  // been taken once, so only a rise, such as from 1 to 2, proves that this claim went through.
  Spend spend = Spend::giving(
      level == record.row->order.end() ? std::vector<ItemCount>{} : level->reward,
      [id, daily = record.type == ListType::Daily, order, before = claimsOf(record.progress, order)](
          const Session&, const pb::ResponseCommand& list) {
        if (!list.has_kaifulistcommand()) return false;
        const KaifuServerData progress(list);
        const auto& lists = daily ? progress.richangDataList : progress.userKaifuDataList;
        const auto found = lists.find(id);
        return found != lists.end() && claimsOf(found->second, order) > before;
      });
  spend.ask = [](pb::RequestCommand& ask) { ask.mutable_kaifulistcommand(); };
  netcmd().postRequest(std::move(request), *this, {.need_loading = true, .spend = std::move(spend)},
                       onReply([this, selected](const auto& reply) {
                         // The menu is rebuilt first and the reward shown after it; a reply may
                         // carry either part or both.
                         if (reply.has_kaifulistcommand()) BuildList(KaifuServerData(reply), selected);
                         if (reply.has_rewardcommand()) {
                           showReward(app(), reply);
                           app().sound().playSoundBouns();
                         }
                       }));
}

void ActivityScene::myUpdate() {
  // Both values turn negative as the menu scrolls. With a width of 600 and content of 1000, d is
  // -400: offset 0 hides the left arrow, and an offset above 390 hides the right one.
  const float x = -menu_->scrollOffset().x;
  const float d = menu_->width() - menu_->innerSize().width;
  child("Image_arrowleft").show();
  child("Image_arrowright").show();
  if (x > -10) {
    child("Image_arrowleft").hide();
  } else if (x < d + 10) {
    child("Image_arrowright").hide();
  }
}

}  // namespace dw
