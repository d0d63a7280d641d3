/*
 * Keeps a button in step with the player's next main-line task and acts on its tap.
 * requestMission() fetches the task list, and until the first reply sets `listed_`, task() gives
 * null. After that updateMission() redraws from the profile on each zhanliUpdated signal, so
 * claim() only has to show the reward and leaves the button alone. claimable() decides both how
 * the button looks and whether a tap claims or leads on.
 */
#include "areas/campaign/hub/MainTaskShortcut.h"

#include <fmt/format.h>

#include "kit/icons/Icons.h"
#include "kit/rewards/Rewards.h"
#include "properties/GameData.h"
#include "properties/items/ItemInfo.h"
#include "protocol/envelope.proto.h"
#include "protocol/tasks.proto.h"
#include "session/Session.h"
#include "session/models/NoticeState.h"
#include "session/rules/TaskSpends.h"
#include "shell/Host.h"
#include "shell/Sound.h"

namespace dw {

void MainTaskShortcut::onCreate() {
  loadLayout("MainTaskShortcut.layout");
  createRedTips(child<Image>("redopoint"));
  child("Button_Mission_Main").onClick([this] { btnMissionMainCallback(); });
  session().events.noticesChanged.connect(*this, [this] { updateNotices(); });
  // Any reply may bring the task list, and this one signal ends them all.
  session().events.zhanliUpdated.connect(*this, [this](int64_t) { updateMission(); });
  stringStore().languageChanged.connect(*this, [this] { updateMission(); });
  requestMission();
}

// The next task is the one after `_task1Order`: with an order of 3, task 4 is looked up.
const Mission* MainTaskShortcut::task() const {
  return listed_ ? data().missionLoader.getTask1(session().myCommon._task1Order + 1) : nullptr;
}

// A task without a record has no progress yet. The cap at the target is what lets claimable() test
// for equality: 7 of 5 reads as 5.
int64_t MainTaskShortcut::progress(const Mission& task) const {
  const auto& records = session().myCommon._usertask1;
  const auto record = std::ranges::find(records, task.targetid, &UserTask::targetid);
  return record == records.end() ? 0 : std::min(record->process, task.data.targetcount);
}

bool MainTaskShortcut::claimable() const {
  const Mission* next = task();
  return next && progress(*next) == next->data.targetcount;
}

void MainTaskShortcut::requestMission(std::function<void()> callback, const Lifetime* gate) {
  // Stamped when the request is sent, so the pause in updateNotices() runs from here and not from
  // the reply. A request from any other caller restarts it as well.
  lastcheckmain_ = app().clock().seconds();
  auto request = netcmd().reset();
  request->mutable_usertaskcommand();
  netcmd().postRequest(std::move(request), *this, {.gate = gate, .kind = PostKind::Question},
                       onReply([this, callback = std::move(callback)](const auto&) {
                         // Has to come before updateMission(), which finds no task while this is
                         // false.
                         listed_ = true;
                         updateMission();
                         if (callback) callback();
                       }));
}

void MainTaskShortcut::updateMission() {
  const Mission* next = task();
  auto& button = child<Button>("Button_Mission_Main").setVisible(next != nullptr);
  // The button is already hidden here, and the rest reads through `next`.
  if (!next) return;

  const TaskStep& step = next->data;
  const int64_t reached = progress(*next);
  const bool done = claimable();
  button.setImage(done ? "ui_maintask_bg_normal.png" : "ui_maintask_bg_disabled.png");
  child("redopoint").setVisible(done);
  child("Text_Claim").setVisible(done);
  // The 100.0 comes first so that no integer division cuts the share: 3 of 8 gives 37.5. The bar
  // and the claim text take turns.
  child<LoadingBar>("Bar_Progress").setPercent(100.0 * reached / step.targetcount).setVisible(!done);
  child<Text>("Text_Content").setTextBy(inEveryLanguage([&] {
    return fmt::format("{} ({}/{})", step.des.str(), reached, step.targetcount);
  }));
  // front() needs at least one reward, so a task without any ends here.
  if (step.reward.empty()) return;
  child<Image>("Image_currency").setImage(getInfoByItem(data(), step.reward.front().itemid).imgName);
  child<Text>("Text_Currency").setText(std::to_string(step.reward.front().count));
}

void MainTaskShortcut::updateNotices() {
  // The notice also stands for the side lines, so it may stay lit; the pause keeps that from looping.
  if (session().notices.has(NoticeType::MainMission) && !claimable() &&
      app().clock().seconds() - lastcheckmain_ > 1) {
    // With the last request at second 10, second 11 is still too early and second 12 is not.
    requestMission();
  }
}

void MainTaskShortcut::btnMissionMainCallback() {
  // A finished task is claimed and does not lead anywhere; an unfinished one goes to the place in
  // its `skip`.
  if (claimable()) return claim();
  if (const Mission* next = task()) app().mainScene()->Transition(next->skip);
}

void MainTaskShortcut::claim() {
  constexpr int kMainLine = 1;
  // The request names no task, so a double tap would claim the next one as well.
  auto request = netcmd().reset();
  request->mutable_gettaskrewardcommand()->set_type(kMainLine);
  netcmd().postRequest(std::move(request), *this, {.gate = this, .spend = mainTaskSpend(session())},
                       onReply([this](const auto& reply) {
                         if (!reply.has_rewardcommand()) return;
                         showReward(app(), reply);
                         app().sound().playSoundBouns();
                       }));
}

}  // namespace dw
