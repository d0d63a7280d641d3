/*
 * Draws the rows of three task tabs into one shared list and sends the claims made on them. The
 * main and side lines and the daily tasks are built straight from the session's profile and the
 * game data, while the achievements are asked for first and drawn when the reply comes. tab_ holds
 * the player's choice, and claims and achievement replies compare against it before they draw, so
 * it has to be set before a request goes out. Each build empties the list and fills it again, so a
 * row's handlers last only until the next build.
 */
#include "areas/activities/MissionScene.h"

#include <algorithm>
#include <ranges>
#include <tuple>

#include "kit/icons/Icons.h"
#include "kit/rewards/AdButton.h"
#include "kit/rewards/Rewards.h"
#include "properties/GameData.h"
#include "properties/world/Tasks.h"
#include "protocol/activities.proto.h"
#include "protocol/envelope.proto.h"
#include "protocol/tasks.proto.h"
#include "session/Session.h"
#include "session/models/NoticeState.h"
#include "session/rules/TaskSpends.h"
#include "shell/Host.h"
#include "shell/PageTabs.h"
#include "shell/Sound.h"
#include "shell/routes/KitRoutes.h"

namespace dw {
namespace {

// These numbers go into the claim request as its type. They also pick the tab that is rebuilt:
// kDaily the daily one, the other two the mission one.
constexpr int kMainLine = 1, kSideLine = 2, kDaily = 3;

}  // namespace

void MissionScene::onCreate() {
  loadLayout("MissionScene.layout");
  list_ = &child<ListView>("ListView");
  child("Button_Mission").onClick([this] { choose(Tab::Mission); });
  child("Button_Daily").onClick([this] { choose(Tab::Daily); });
  child("Button_Achieve").onClick([this] { choose(Tab::Achieve); });
  // The red tips are read from the notices at each update, so a change to the notices needs no
  // call into this window.
  setUpdate([this](float) {
    const NoticeState& notices = session().notices;
    setRedTips(child("Button_Achieve"), notices.has(NoticeType::Achievement));
    setRedTips(child("Button_Mission"), notices.has(NoticeType::MainMission));
    setRedTips(child("Button_Daily"), notices.has(NoticeType::DailyMission));
  });
  // A claim whose reply was lost is known only from this; the day's tasks only from their list.
  session().events.playerRead.connect(*this, [this] {
    // The profile is enough to redraw the missions, and showTab() asks for the achievements
    // itself. The daily tab needs a request for its tasks before it is drawn. With no tab chosen
    // yet there is nothing to redraw.
    if (tab_ != Tab::Daily) {
      if (tab_) showTab(*tab_);
      return;
    }
    auto request = netcmd().reset();
    request->mutable_usertaskcommand();
    netcmd().postRequest(std::move(request), *this, {.kind = PostKind::Question},
                         onReply([this] { showTab(Tab::Daily); }));
  });
}

void MissionScene::onEnter() {
  DialogView::onEnter();
  // A window that is entered again keeps its tab. The first time, the tab with something to notice
  // is opened, looked for in the order main, daily, achievements; with no notice it is the
  // missions.
  if (tab_) return;
  const NoticeState& notices = session().notices;
  if (notices.has(NoticeType::MainMission)) return choose(Tab::Mission);
  if (notices.has(NoticeType::DailyMission)) return choose(Tab::Daily);
  choose(notices.has(NoticeType::Achievement) ? Tab::Achieve : Tab::Mission);
}

void MissionScene::markTabs(Tab tab) {
  markTab(child("Button_Mission"), tab == Tab::Mission);
  markTab(child("Button_Daily"), tab == Tab::Daily);
  markTab(child("Button_Achieve"), tab == Tab::Achieve);
}

// A tap on the open tab does nothing. Code that wants a redraw of the same tab therefore calls
// showTab() or a build method directly.
void MissionScene::choose(Tab tab) {
  if (tab_ == tab) return;
  // Set before showTab(), because onAchievements() drops a reply that doesn't find Achieve here.
  tab_ = tab;
  showTab(tab);
}

void MissionScene::showTab(Tab tab) {
  // Until the reply comes, the list and the tab marks stay as they were; onAchievements() switches
  // both together.
  if (tab == Tab::Achieve) {
    auto request = netcmd().reset();
    request->mutable_achievelistcommand();
    netcmd().postRequest(std::move(request), *this, {.kind = PostKind::Question},
                         onReply([this](const auto& reply) { onAchievements(reply); }));
    return;
  }
  markTabs(tab);
  tab == Tab::Mission ? BuildMission() : BuildDaily();
}

// Returns the panel inside the list item, not the item itself. The callers name this panel and
// look up its children.
Node& MissionScene::addRow() {
  return list_->add<Layout>("TaskListItem.layout").child("Layout_MissionListItem");
}

// Draws at most `most` icons, 90 apart: the centres are at 45, 135, 225 and so on. The place comes
// from the index in the reward list, so an entry with an empty id leaves a gap and the later icons
// don't move up.
void MissionScene::showRewards(Node& row, std::span<const ItemCount> rewards, size_t most) {
  Node& area = row.child("Layout_Rewards");
  for (size_t i = 0; i < std::min(most, rewards.size()); ++i) {
    const ItemCount& reward = rewards[i];
    if (reward.itemid.empty()) continue;
    auto icon = createImageViewById(app(), reward.itemid, {.label = countLabel(reward.count)});
    icon->setScale(.8f).setPosition(45 + 90 * static_cast<float>(i), 45);
    keepLabelsReadable(*icon, icon->scale());
    // The reward is captured by value, so the handler doesn't depend on the caller's span still
    // being there at the tap.
    icon->onClick(
        [this, reward] { app().open(route::ItemDetail{.itemid = reward.itemid, .count = reward.count}); });
    area.add(std::move(icon));
  }
}

void MissionScene::showProgress(Node& row, int64_t reached, int64_t target) {
  // Progress beyond the target is cut to it: 12 of 10 shows as 10/10 with a full bar, and 3 of 8
  // fills 37.5 percent. A target of 0 shows an empty bar.
  const int64_t shown = std::min(reached, target);
  row.child<Text>("Text_Progress").setTextBy(inEveryLanguage([&] {
    return MY_STRING("progress") + fmt::format("{}/{}", shown, target);
  }));
  row.child<LoadingBar>("LoadingBar")
      .setPercent(target > 0 ? 100.0 * static_cast<double>(shown) / target : 0);
}

void MissionScene::showGoToLabel(Node& row) {
  row.child<Text>("Text_btn").setTextKey("go_to").setStyle("Text red_outline");
}

// Turns the row's button into a way to the place where the task is done, for rows that can't be
// claimed yet.
void MissionScene::goTo(Node& row, int skip) {
  showGoToLabel(row);
  auto& go = row.child<Button>("Button_Go");
  go.setStyle("secondary small").setSize(150, 58);
  go.show().setEnabled(true).onClick([this, skip] {
    // The app is fetched first, so nothing is asked of the window after close(). Without a main
    // scene the tap only closes the window.
    AppBase& app = this->app();
    close();
    if (Host* host = app.mainScene()) host->Transition(skip);
  });
}

void MissionScene::showClaimed(Node& row) {
  row.child<Text>("Text_btn").setTextKey("hasget").setStyle("bad");
  row.child("Button_Go").hide();
}

// Collects the next main task and one step of each side line, sorts them, and only then creates
// the rows. The order isn't known until all entries are in, so each entry carries a function that
// fills its row later.
void MissionScene::BuildMission() {
  list_->removeAllItems();
  list_->addSpacer(7);
  const PlayerProfile& profile = session().myCommon;
  const MissionLists& missions = data().missionLoader;

  struct Entry {
    bool complete;
    bool reached;
    int line;
    std::function<void(Node&)> build;
  };
  std::vector<Entry> entries;

  // _task1Order is the position already passed: at 4 the fifth task is shown. Once it equals the
  // task count, the main line has no row.
  if (profile._task1Order < missions.getTaskCount(kMainLine)) {
    const Mission* task = missions.getTask1(profile._task1Order + 1);
    if (task) {
      const UserTask* record = firstRecord(profile._usertask1, task->targetid);
      const int64_t count = record ? record->process : 0;
      // A main task counts as reached in either of two ways, by the record's heroes or by its
      // count. The side lines below accept only the heroes. No record means a count of 0.
      const bool reached = listsHero(record, task->data.targetcount) || count >= task->data.targetcount;
      entries.push_back({false, reached, 1, [this, task, count, reached](Node& row) {
                           row.add<Image>(task->data.type == 1 ? "icon_greenhand.png" : "icon_thread.png")
                               .setSize(36, 36)
                               .setPosition(30, 126);
                           row.child("Text_Name").setX(52);
                           row.child<Text>("Text_Name").setTextBy(localized(task->data.des));
                           // With `whether` at 1 the bar is a plain yes or no, 0/1 or 1/1, and the
                           // raw count isn't shown.
                           if (task->data.whether == 1) {
                             showProgress(row, reached ? 1 : 0, 1);
                           } else {
                             showProgress(row, count, task->data.targetcount);
                           }
                           showRewards(row, task->data.reward);
                           if (reached) {
                             // Nothing else is set here: a claimable row keeps the label and
                             // button of the layout.
                             row.child("Button_Go").onClick([this] { claimTask(kMainLine, 0, ""); });
                           } else {
                             goTo(row, task->skip);
                           }
                         }});
    }
  }

  for (int line = 1; line <= std::ssize(data().QX_TASK2); ++line) {
    const std::string key = std::to_string(line);
    // The positions of all side lines are held in the one number _task2Record, and this takes out
    // the one of this line.
    const int claimed = sideLinePosition(static_cast<uint32_t>(profile._task2Record), line);
    const auto steps = missions.side.find(key);
    if (steps == missions.side.end() || steps->second.empty()) continue;
    const int count = static_cast<int>(steps->second.size());
    // With 5 steps and 4 claimed, step 5 is shown and still open. With 5 claimed, 6 > 5 makes the
    // line complete, and step 5 is shown again as the claimed one.
    const bool complete = claimed + 1 > count;
    const Mission* task = missions.getTask2(key, complete ? count : claimed + 1);
    if (!task) continue;
    const UserTask* record = firstRecord(profile._usertask2, task->targetid);
    const bool reached = listsHero(record, task->data.targetcount);
    const int64_t process = record ? record->process : 0;
    entries.push_back({complete, reached, line + 1, [this, task, key, complete, reached, process](Node& row) {
                         row.add<Image>("icon_siding.png").setSize(36, 36).setPosition(30, 126);
                         row.child("Text_Name").setX(52);
                         row.child<Text>("Text_Name").setTextBy(localized(task->data.des));
                         if (task->data.whether == 1) {
                           showProgress(row, reached ? 1 : 0, 1);
                         } else {
                           showProgress(row, process, task->data.targetcount);
                         }
                         showRewards(row, task->data.reward);
                         if (complete) {
                           showClaimed(row);
                           // A record that no longer lists the last step's hero points the way to it,
                           // with nothing to press.
                           if (!reached) showGoToLabel(row);
                         } else if (reached) {
                           // The key of the side line travels in the claim's heroid parameter; it
                           // is not the id of a hero.
                           row.child("Button_Go").onClick([this, key] { claimTask(kSideLine, 0, key); });
                         } else {
                           goTo(row, task->skip);
                         }
                       }});
  }

  // false sorts before true, so open steps come before complete lines and, among the open ones,
  // those ready to claim come first. An unreached main task (1), a complete side line (2) and a
  // reached one (3) end up as 3, 1, 2.
  std::ranges::stable_sort(
      entries, {}, [](const Entry& entry) { return std::tuple(entry.complete, !entry.reached, entry.line); });
  for (const Entry& entry : entries) {
    Node& row = addRow();
    row.setName(fmt::format("Line{}", entry.line));
    entry.build(row);
  }
  list_->jumpToTop();
}

void MissionScene::BuildDaily() {
  list_->removeAllItems();
  list_->addSpacer(7);
  const PlayerProfile& profile = session().myCommon;
  std::vector<const DailyTaskRow*> tasks;
  for (const DailyTaskRow& row : data().QX_TASK3) tasks.push_back(&row);
  // Where several records share a target id the last one counts here, unlike the first one in the
  // mission tab. A task without a record has count 0 and status 0.
  const auto stateOf = [&](const DailyTaskRow& task) {
    const UserTask* record = lastRecord(profile._usertask3, task.targetid);
    return std::pair(record ? record->process : 0, record ? record->status : 0);
  };
  // Status comes first, so tasks with status 1, the claimed ones, go below those with 0. Within
  // the same status the claimable tasks lead, then `order` decides.
  std::ranges::stable_sort(tasks, {}, [&](const DailyTaskRow* task) {
    const auto [count, status] = stateOf(*task);
    return std::tuple(status, !(count >= task->targetcount && status != 1), task->order);
  });

  for (const DailyTaskRow* task : tasks) {
    const auto [count, status] = stateOf(*task);
    Node& row = addRow();
    row.setName(fmt::format("Daily{}", task->order));
    row.child<Text>("Text_Name").setTextBy(localized(task->des));
    showProgress(row, count, task->targetcount);
    showRewards(row, task->reward, 5);
    const bool reached = count >= task->targetcount;
    auto& ad = row.child<AdButton>("Button_Ad");
    // A claimable task can be claimed in two ways, by the button or by playing the ad, and both
    // send the same claim. The parameter tells the ad button which task it serves; without a claim
    // to make it is cleared.
    if (reached && status != 1) {
      const int order = task->order;
      row.child("Button_Go").onClick([this, order] { claimTask(kDaily, order, ""); });
      ad.setParam(std::to_string(order));
      ad.addPlayedEventListener(guard([this, order](const auto&) { claimTask(kDaily, order, ""); }));
    } else {
      ad.setParam(std::nullopt);
      if (!reached) goTo(row, task->skip);
    }
    ad.updateView();
    // This has to follow goTo(), which shows and enables the button. A claimed task whose count is
    // below its target passes through both.
    if (status == 1) {
      row.child<Button>("Button_Go").setEnabled(false);
      showClaimed(row);
      ad.hide();
    }
  }
  list_->jumpToTop();
}

// The main line is claimed by type alone; only a daily claim carries an order, and only a side
// line claim carries a key.
void MissionScene::claimTask(int type, int64_t order, const std::string& heroid) {
  auto request = netcmd().reset();
  auto& command = *request->mutable_gettaskrewardcommand();
  command.set_type(type);
  if (type == kDaily) command.set_order(order);
  if (type == kSideLine) command.set_heroid(heroid);
  // Worked out before the request is sent, while the session still stands as it did before the
  // claim.
  Spend spend = type == kMainLine ? mainTaskSpend(session())
                : type == kDaily  ? dailyTaskSpend(session(), static_cast<int>(order))
                                  : sideTaskSpend(session(), heroid);
  const Tab tab = type == kDaily ? Tab::Daily : Tab::Mission;
  // Runs after a failure as well as after a reply. If the player has moved to another tab by then,
  // nothing is drawn, as the list now belongs to that tab.
  const auto rebuild = [this, tab] {
    if (tab_ == tab) tab == Tab::Daily ? BuildDaily() : BuildMission();
  };
  // The loading layer takes a second tap on the button, which would claim the next step too or be refused.
  netcmd().postRequest(std::move(request), *this,
                       {.need_loading = true, .onFailure = rebuild, .spend = std::move(spend)},
                       onReply([this, rebuild](const auto& reply) {
                         rebuild();
                         if (reply.has_rewardcommand()) {
                           showReward(app(), reply);
                           app().sound().playSoundBouns();
                         }
                       }));
}

// Serves both the list request and the claim. The entries are merged by id, so achievements that a
// reply doesn't mention keep what was last heard of them.
void MissionScene::onAchievements(const pb::ResponseCommand& reply) {
  // A reply that arrives after a change of tab is dropped whole. Nothing is lost, because choosing
  // the tab again asks again.
  if (!reply.has_achievelistcommand() || tab_ != Tab::Achieve) return;
  for (const auto& [id, achieve] : userAchieveList(reply)) achieved_[id] = achieve;
  markTabs(Tab::Achieve);
  createContent();
}

void MissionScene::createContent() {
  struct Entry {
    const AchievementRow* row;
    UserAchieve progress;
    bool claimable;
  };
  std::vector<Entry> entries;
  for (const AchievementRow& row : data().QX_TASKCHENGJIU) {
    const auto found = achieved_.find(row.id);
    const UserAchieve progress = found == achieved_.end() ? UserAchieve{} : found->second;
    // Claimable means that the count has reached a higher level than the last one claimed. If
    // levelReached() gives 2 and completeId is 1, the second level is waiting; if both are 2,
    // nothing is.
    entries.push_back(
        {&row, progress, levelReached(row.order, progress.completeCount) > progress.completeId});
  }
  // The ids are compared as text, so "10" comes before "2".
  std::ranges::stable_sort(entries, {},
                           [](const Entry& entry) { return std::tuple(!entry.claimable, entry.row->id); });

  list_->removeAllItems();
  list_->addSpacer(7);
  list_->jumpToTop();
  bool anyClaimable = false;
  for (const Entry& entry : entries) {
    const int levels = static_cast<int>(entry.row->order.size());
    // completeId counts the claimed levels and so is also the index of the next one: at 1 the
    // second level is shown. At the number of levels there is no next one, and the row is left out
    // instead of reading past the end.
    if (entry.progress.completeId >= levels) continue;
    const GoalLevel& shown = entry.row->order[static_cast<size_t>(entry.progress.completeId)];
    Node& row = addRow();
    row.setName("Achieve" + entry.row->id);
    row.child<Text>("Text_Name").setTextBy(localized(shown.des));
    showProgress(row, entry.progress.completeCount, shown.targetcount);
    showRewards(row, shown.reward);
    row.child("Button_Ad").hide();
    auto& go = row.child<Button>("Button_Go");
    if (entry.claimable) {
      anyClaimable = true;
      go.onClick([this, id = entry.row->id] { claimAchievement(id); });
    } else {
      go.setEnabled(false);
      row.child<Text>("Text_btn").setStyle("dim");
    }
  }
  // The claimable rows just counted decide the red tip, so it goes out with the last claim. Before
  // any notices have been received they are left alone.
  if (session().notices.received) {
    session().notices.set(NoticeType::Achievement, anyClaimable);
    session().events.noticesChanged.emit();
  }
}

void MissionScene::claimAchievement(const std::string& id) {
  auto request = netcmd().reset();
  request->mutable_achieverewardcommand()->set_id(id);
  const auto found = achieved_.find(id);
  // The spend is given the level count from before the claim, 0 for an id that no list has named.
  Spend spend = achievementSpend(session(), id, found == achieved_.end() ? 0 : found->second.completeId);
  netcmd().postRequest(std::move(request), *this, {.need_loading = true, .spend = std::move(spend)},
                       onReply([this](const auto& reply) {
                         // Redraws only if the reply carries a list and the tab is still open. The
                         // reward below is shown in any case.
                         onAchievements(reply);
                         if (reply.has_rewardcommand()) {
                           showReward(app(), reply);
                           app().sound().playSoundBouns();
                         }
                       }));
}

}  // namespace dw
