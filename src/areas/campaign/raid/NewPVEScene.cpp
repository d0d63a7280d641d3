/*
 * Builds the two bounty rows and the raid row, and opens the difficulty picker with a callback
 * that starts the fight or the run. onCreate sets what stays the same, while refresh redraws the
 * tries and locks from the session, once at creation and again whenever zhanliUpdated fires. The
 * two choose methods read the session anew at the tap, so the picker offers the levels known at
 * that moment.
 */
#include "areas/campaign/raid/NewPVEScene.h"

#include "areas/campaign/raid/DifficultyPicker.h"
#include "areas/campaign/raid/RaidFights.h"
#include "kit/stage/Figures.h"
#include "properties/GameData.h"
#include "properties/world/Campaign.h"
#include "protocol/records.proto.h"
#include "session/Session.h"
#include "session/models/RaidState.h"
#include "session/models/UnlockState.h"
#include "shell/GuideRegistry.h"
#include "shell/Host.h"
#include "shell/MsgScene.h"
#include "shell/SceneManager.h"

namespace dw {
namespace {

// Ties a node of the layout to an id that serves twice: for the row in REWARD_TASK and for the
// entry in the session's rewardTask.
struct BountyRow {
  const char* node;
  const char* task;
};

constexpr BountyRow kBounties[] = {{"Layout_RewardBattle", "1"}, {"Layout_RewardBattle2", "2"}};
constexpr const char* kRaidId = "1";

/// A bounty that the server has not reported has no tries.
const pb::UserRewardTask& bountyOf(const Session& session, const std::string& id) {
  // Both branches are existing objects, so no copy is made and the returned reference does not
  // point to a temporary. It may refer into the session's map, so code that runs later needs a
  // copy.
  const auto found = session.raids.rewardTask.find(id);
  return found == session.raids.rewardTask.end() ? pb::UserRewardTask::default_instance() : found->second;
}

// With 6 layers, a reported 0 gives 1, 4 gives 4 and 9 gives 6. The clamp works on 64 bits, so a
// large number is cut to the range before it is narrowed. The layers must not be empty.
int openLayers(int64_t reported, const std::vector<RaidLayer>& layers) {
  return static_cast<int>(std::clamp<int64_t>(reported, 1, std::ssize(layers)));
}

// A raid that is missing from RaidMaxLevel has its first floor open.
int openFloors(const Session& session, const RaidRow& raid) {
  const auto found = session.raids.RaidMaxLevel.find(raid.id);
  return openLayers(found == session.raids.RaidMaxLevel.end() ? 1 : found->second, raid.raid_layer);
}

}  // namespace

void NewPVEScene::onCreate() {
  const Host& host = *app().mainScene();
  setSize(loadLayout("RaidLayerS.layout").setSize(host.team_size()).size());
  setPosition(host.team_position());

  // The rows share the height, so that none has to be scrolled to.
  auto& list = child<ListView>("Listview");
  // A list of n rows has n - 1 margins, so one margin is added before dividing and taken off each
  // share. With a height of 620, a margin of 10 and 3 rows, each gets 630 / 3 - 10 = 200, and 3 *
  // 200 + 2 * 10 fills the 620. Rounding down keeps the sum from exceeding the list.
  const float rowHeight = (list.height() + list.itemMargin()) / list.itemCount() - list.itemMargin();
  for (Node* row : list.items()) row->setSize(row->width(), std::floor(rowHeight));

  for (const auto& [node, task] : kBounties) addBounty(child(node), task);
  addRaid(child("Layout_Raid"));
  refresh();
  // Fires after every reply: a result, a new day's tries, an unlock.
  session().events.zhanliUpdated.connect(*this, [this](int64_t) { refresh(); });
}

void NewPVEScene::addBounty(Node& row, const std::string& id) {
  const RewardTaskRow& task = data().REWARD_TASK.at(id);
  row.child<Text>("Text_Name").setTextBy(localized(task.name));
  // The first enemy of the task's first event gives the icon; without one the layout's own image
  // stays. The task must have at least one event.
  if (const EnemyRow* boss = firstEnemy(data(), task.event.front().eventid)) {
    row.child<Image>("Image_Icon").setImage(getCharImgPath(*boss));
  }
  // The id is captured by value: the parameter is bound to a temporary string made from the
  // table's literal, which is gone once the row is built.
  row.child("Button_go").onClick([this, id] { chooseBountyLevel(id); });
}

void NewPVEScene::addRaid(Node& row) {
  row.child<Text>("Text_Name").setTextBy(inEveryLanguage([&] { return data().RAID.at(kRaidId).name.str(); }));
  row.child("Button_go").onClick([this] { chooseRaidFloor(); });
  app().guide().publishTarget("raid.cave", row);
  // Runs the same method as the button, so the tutorial gets the same picker as a tap.
  app().guide().publishAction("raid.showLayer", *this, [this] { chooseRaidFloor(); });
}

void NewPVEScene::refresh() {
  for (const auto& [node, id] : kBounties) {
    const RewardTaskRow& task = data().REWARD_TASK.at(id);
    const int64_t left = bountyOf(session(), id).leftcount();
    Node& row = child(node);
    row.child<Text>("Text_count").setText(fmt::format("{}/{}", left, task.count));
    // Both styles are set explicitly, because the row is reused and the tries can rise again as
    // well as fall.
    row.child("Text_count").setStyle(left > 0 ? "good" : "bad");
    updateLock(row, task.targetid);
  }
  updateLock(child("Layout_Raid"), data().RAID.at(kRaidId).targetid);
}

// Sets every part for both cases, so a row can change either way on a later refresh. A locked row
// hides its button, and with it the tap that leads to the picker.
void NewPVEScene::updateLock(Node& row, int targetid) {
  const bool open = session().unlocks.unlockTarget(targetid);
  row.child("Layout_lock").setVisible(!open);
  row.child("Layout_Info").setVisible(open);
  row.child("Button_go").setVisible(open);
  row.child("Image_Plate").setGrey(!open);
  if (!open)
    row.child<Text>("Text_Lock").setTextBy(inEveryLanguage([&] {
      return session().unlocks.getUnlockTips(targetid);
    }));
}

void NewPVEScene::chooseBountyLevel(const std::string& id) {
  const pb::UserRewardTask& bounty = bountyOf(session(), id);
  // An unreported bounty also ends here, as its default entry has 0 tries left.
  if (bounty.leftcount() <= 0) return showMsg(MY_STRING("no_challenge_times"));
  const RewardTaskRow& task = data().REWARD_TASK.at(id);
  // No cost is given, so the picker shows its hint in place of the price. The callback takes a
  // copy of the bounty, since the session's entry can change while the picker is open.
  showLayer(app(), {.name = task.name.str(),
                    .maxlevel = openLayers(bounty.maxlevel(), task.reward_task_layer),
                    .start = [&app = app(), bounty](int level) {
                      startSingleRewardtaskBattle(app, bounty, level);
                    }});
}

void NewPVEScene::chooseRaidFloor() {
  const RaidRow& raid = data().RAID.at(kRaidId);
  // The callback keeps a reference to the raid's row, so the table has to outlive the picker.
  showLayer(app(), {.name = raid.name.str(),
                    .maxlevel = openFloors(session(), raid),
                    .cost = raid.cost,
                    .start = [&app = app(), &raid](int level) { openRaid(app, raid, level); }});
}

void registerRaidTab(AppBase& app) {
  // Only describes the sub-screen. The view is created when it is opened and removed when it is
  // closed, so onCreate runs for each opening.
  app.sceneManager().define(
      "NewPVEScene",
      {.open = [&app](Node*) -> Node& { return app.mainScene()->SCENE().add(app.createView<NewPVEScene>()); },
       .close = [](Node& view, Node*) { view.remove(); }});
}

}  // namespace dw
