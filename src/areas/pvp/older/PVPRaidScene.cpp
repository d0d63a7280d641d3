/*
 * Lists the raids, opens one at a chosen floor and leads the player through its enemies one at a
 * time. The run itself lives in session().raids.openRaid; the scene copies only its id, through
 * refreshOpenRaid, to tell which raid is running. A click on a raid leads to the opening dialog
 * or, for the running raid, to the ladder of enemies, then to an enemy's details and the battle.
 * After a result both the list and the ladder are redrawn from the session, so the session must
 * hold the new run state before that.
 */
#include "areas/pvp/older/PVPRaidScene.h"

#include "core/Format.h"
#include "kit/dialogs/CostBoxes.h"
#include "kit/dialogs/MsgBox.h"
#include "kit/icons/Icons.h"
#include "kit/players/RankList.h"
#include "kit/rewards/BattleDetails.h"
#include "kit/rewards/Rewards.h"
#include "kit/stage/Figures.h"
#include "properties/GameData.h"
#include "properties/world/Campaign.h"
#include "protocol/activities.proto.h"
#include "protocol/envelope.proto.h"
#include "session/Session.h"
#include "session/models/RaidState.h"
#include "session/models/UnlockState.h"
#include "session/net/Requests.h"
#include "session/rules/Battles.h"
#include "shell/routes/BattleRoutes.h"

namespace dw {
namespace {

// A raid without a record offers this many floors.
constexpr int kFloorsWithoutRecord = 3;
// Added to a raid's number to form its rank type.
constexpr int kRankTypeBase = 100;
constexpr Color kBeaten{255, 0, 0};
constexpr Color kCurrent{52, 255, 47};
constexpr Color kWaiting{239, 201, 135};

std::string floorLabel(int floor) {
  return MY_STRING("dijiceng", floor);
}

/// What a raid's description shows: the raid row has none, so its first enemy's.
std::string raidDescription(const GameData& data, const RaidRow& raid) {
  // A raid without events, or whose first event is not in the game data, gets an empty
  // description.
  if (raid.event.empty()) return "";
  const EventInfo* event = data.MY_QX_EVENT.find(raid.event.front().eventid);
  return event ? event->des.str() : "";
}

}  // namespace

// A reported level is taken as it is, even below the default: a record of 1 gives 1, while a raid
// with no record gives 3.
int raidMaxLevel(const std::map<std::string, int>& reported, const std::string& id) {
  const auto found = reported.find(id);
  return found == reported.end() ? kFloorsWithoutRecord : found->second;
}

void PVPRaidScene::onCreate() {
  loadLayout("PVPRaidScene.layout");
  child("Button_Return").onClick([this] {
    if (Dialog* frame = Dialog::around(*this)) frame->remove();
  });
  buildListView();
}

// A missing run, an empty id and the id "0" all come back as "", so callers need to test for one
// value only. The copy in raidOpen_ goes stale when the session changes, hence the call before
// each decision.
std::string PVPRaidScene::refreshOpenRaid() {
  const auto& open = session().raids.openRaid;
  raidOpen_ = open && !open->id.empty() && open->id != "0" ? open->id : "";
  return raidOpen_;
}

void PVPRaidScene::buildListView() {
  refreshOpenRaid();
  auto& list = child<ListView>("ListView");
  list.removeAllItems();
  list.addSpacer(7);
  // Pointers are sorted so that the table itself stays untouched. The buttons keep them too, so
  // the rows of the table must stay in place while the scene lives. Ids compare as text: "10"
  // comes before "2".
  std::vector<const RaidRow*> raids;
  for (const RaidRow& raid : data().RAID) raids.push_back(&raid);
  std::ranges::sort(raids, {}, &RaidRow::id);
  for (const RaidRow* raid : raids) {
    auto row = std::make_unique<Layout>("PVPRaidListItem.layout");
    row->setName(fmt::format("Raid_{}", raid->id));
    row->child<Text>("Text_Name").setTextBy(localized(raid->name));
    row->child<Text>("Text_Tips")
        .setTextKey("level_record", raidMaxLevel(session().raids.RaidMaxLevel, raid->id));
    if (session().unlocks._onlineStatus) {
      row->child<Text>("Text_Condition")
          .setTextBy(inEveryLanguage([&] {
            return MY_STRING("unlockcondition") + ":" + session().unlocks.getUnlockTips(raid->targetid);
          }))
          .setVisible(true);
    }
    const bool open = raidOpen_ == raid->id;
    row->child<Text>("Text_Challenge").setTextKey(open ? "raidContinue" : "raidStart");
    const auto& run = session().raids.openRaid;
    row->child<Text>("Text_Killed")
        .setTextBy(inEveryLanguage([&] {
          // The run's index is also the number of enemies beaten: at index 2 of 5 the line shows
          // 2/5, and enemies 0 and 1 are done.
          return open ? fmt::format("{}:{}/{}", MY_STRING("haskilled"), run->index, run->event.size()) : "";
        }))
        .setVisible(open);
    row->child("Button_Challenge").onClick([this, raid] { showRaid(*raid); });
    row->setSize(row->width(), row->height() + 7);
    list.add(std::move(row));
  }
}

void PVPRaidScene::showRaid(const RaidRow& raid) {
  // An id that is not a number is checked as raid 0. A locked raid shows its unlock condition and
  // goes no further.
  if (!session().unlocks.getUnlockRaid(parseInteger(raid.id).value_or(0))) {
    showMsgBoxOk(app(), inEveryLanguage([&] { return session().unlocks.getUnlockTips(raid.targetid); }));
    return;
  }
  // The run is read again because it may have changed since the list was drawn; a raid already
  // running goes straight to its ladder.
  if (refreshOpenRaid() == raid.id) return showRaidEnemyList(raid);
  showOpenDialog(raid);
}

void PVPRaidScene::showOpenDialog(const RaidRow& raid) {
  Dialog& dialog = showLayoutDialog(app(), "BattleRaidScene.layout");
  dialog.endWith(*this);
  const int max = raidMaxLevel(session().raids.RaidMaxLevel, raid.id);
  // The value is shared since the floor buttons write it and the begin button reads it after this
  // function has returned. It starts at the floor last asked for in this scene, or else at the
  // highest one.
  const auto chosen = std::make_shared<int>(battle_level_.contains(raid.id) ? battle_level_[raid.id] : max);
  dialog.child<Text>("Text_Title").setTextBy(localized(raid.name));
  dialog.child<Text>("Text_Sort").setText(floorLabel(*chosen));
  Node& floors = dialog.child("Layout_Sort");
  dialog.child("Button_Sort").onClick([&floors] { floors.setVisible(!floors.visible()); });
  auto& list = floors.child<ListView>("ListView");
  // The highest floor comes first: a maximum of 3 lists 3, 2, 1, and a maximum of 0 lists nothing.
  for (int floor = max; floor >= 1; --floor) {
    auto item = std::make_unique<Layout>("DifficultyListItem.layout");
    item->setName(fmt::format("Floor_{}", floor));
    item->child<Text>("Text_sort").setText(floorLabel(floor));
    // Choosing a floor only changes the shared value and the caption; nothing is sent until the
    // begin button is pressed.
    item->child("Button_sort").onClick([&dialog, &floors, chosen, floor] {
      *chosen = floor;
      dialog.child<Text>("Text_Sort").setText(floorLabel(floor));
      floors.setVisible(false);
    });
    list.add(std::move(item));
  }
  dialog.child<Text>("Text_Des").setText(raidDescription(data(), raid));
  // A free raid leaves the cost node empty.
  if (raid.cost.count > 0) {
    dialog.child("Node_Cost")
        .add(createTouchImageViewById(app(), raid.cost.itemid, raid.cost.count, {.showName = true}));
  }
  dialog.child("Button_Rank").onClick([this, &raid] { showRank(raid); });
  // The dialog is held by a weak reference, as it may be closed before the confirmation or the
  // reply comes back.
  dialog.child("Button_Begin").onClick([this, &raid, chosen, shown = NodeRef<Dialog>(dialog)] {
    // There are three cases: this raid already runs and its ladder is shown, no raid runs and this
    // one is opened, or another runs and the player has to confirm first, with that raid's name in
    // the question.
    const std::string open = refreshOpenRaid();
    if (open == raid.id) {
      showRaidEnemyList(raid);
      return shown.remove();
    }
    if (open.empty()) return openRaid(raid, *chosen, shown);
    const RaidRow* other = data().RAID.find(open);
    showMsgBox(app(), {.content = MY_STRING("openRaidTips", other ? other->name.str() : ""),
                       .callback = guard([this, &raid, chosen, shown] { openRaid(raid, *chosen, shown); })});
  });
}

// The request is sent only from the callback given to showLack, which receives the raid's cost
// first.
void PVPRaidScene::openRaid(const RaidRow& raid, int level, NodeRef<Dialog> dialog) {
  showLack(app(), raid.cost.count, raid.cost.itemid, guard([this, &raid, level, dialog] {
             // The floor is remembered before the server answers, so the dialog offers it again
             // even after a refusal.
             battle_level_[raid.id] = level;
             auto request = netcmd().reset();
             request->mutable_openraidcommand()->set_id(raid.id);
             // The level sent is at least 1, so a recorded maximum of 0 still asks for floor 1.
             request->mutable_openraidcommand()->set_level(std::max(level, 1));
             netcmd().postRequest(std::move(request), *this, {.need_loading = true},
                                  onSuccess([this, &raid, dialog](const pb::ResponseCommand&) {
                                    // Runs only on success. The ladder is built from the session's
                                    // run, and the list is rebuilt last so that the raid's button
                                    // changes from start to continue.
                                    refreshOpenRaid();
                                    showRaidEnemyList(raid);
                                    dialog.remove();
                                    buildListView();
                                  }));
           }));
}

void PVPRaidScene::showRaidEnemyList(const RaidRow& raid) {
  // An earlier ladder is removed first, so that ladder_ refers to the one on screen.
  ladder_.remove();
  Dialog& ladder = showLayoutDialog(app(), "RaidBossScene.layout");
  ladder.endWith(*this);
  ladder_ = ladder;
  const auto& run = session().raids.openRaid;
  ladder.child<Text>("Text_title").setTextBy(inEveryLanguage([&] {
    return fmt::format("{}({})", raid.name.str(), floorLabel(run ? run->level : 0));
  }));
  ladder.child("Button_Return").onClick([this] { ladder_.remove(); });
  auto& list = ladder.child<ListView>("ListView");
  // The entries are raw pointers into the rows of the previous ladder, so they have to go before
  // the new rows are added.
  raidWidgets_.clear();
  // Without a run the ladder stays empty, with floor 0 in its title.
  if (!run) return;
  for (int index = 0; index < std::ssize(run->event); ++index) {
    const EventId& id = run->event[index].eventid;
    const EventInfo* event = data().MY_QX_EVENT.find(id);
    auto row = std::make_unique<Layout>("RaidBossListItem.layout");
    row->setName(fmt::format("Enemy_{}", index + 1));
    row->child<Text>("Text_Name").setTextBy(inEveryLanguage([&] { return event ? event->name.str() : ""; }));
    if (const EnemyRow* enemy = firstEnemy(data(), id))
      row->child<Image>("Image_Icon").setImage(getCharImgPath(*enemy));
    row->child("Image_zhanli").setVisible(false);
    row->child<Text>("Text_Zhanli").setTextBy(inEveryLanguage([&] {
      return MY_STRING("recommendZhanli") + std::to_string(event ? event->reczhanli.value_or(0) : 0);
    }));
    row->child("Button_Challenge").onClick([this, &raid, index] { showRaidDetail(raid, index); });
    // The pointers are taken before the row is moved into the list; moving the unique_ptr changes
    // the owner but not the address of the nodes.
    raidWidgets_.push_back(
        {&row->child("Button_Challenge"), &row->child<Text>("Text_tips"), &row->child("Layout_lock")});
    row->setSize(row->width(), row->height() + 7);
    list.add(std::move(row));
  }
  // The rows are built without a state; this sets their captions, buttons and locks.
  refreshRaid();
}

// Before the run's current fight the enemies are beaten, after it they are still to come.
void PVPRaidScene::refreshRaid() {
  const auto& run = session().raids.openRaid;
  // Without a usable run the index is -1, and every row then counts as beaten. At index 2 of 5,
  // rows 0 and 1 are beaten, row 2 can be fought, and rows 3 and 4 are locked.
  const int current = run && refreshOpenRaid() == run->id ? run->index : -1;
  for (int index = 0; index < std::ssize(raidWidgets_); ++index) {
    const LadderRow& row = raidWidgets_[index];
    const bool beaten = current < 0 || index < current;
    const bool now = index == current;
    row.tips
        ->setTextBy(inEveryLanguage([&] {
          return MY_STRING(beaten ? "haskilled" : now ? "canbattle" : "notopenyet");
        }))
        .setColor(beaten ? kBeaten
                  : now  ? kCurrent
                         : kWaiting);
    // Only the current enemy can be challenged, which keeps the fights in order.
    row.challenge->setVisible(now);
    row.lock->setVisible(!beaten && !now);
  }
}

void PVPRaidScene::showRaidDetail(const RaidRow& raid, int index) {
  const auto& run = session().raids.openRaid;
  // The run may have changed since the ladder was drawn, so both its presence and the index are
  // checked before the event is read.
  if (!run || index >= std::ssize(run->event)) return;
  const EventId id = run->event[index].eventid;
  std::vector<ItemCount> loot;
  if (const EventInfo* event = data().MY_QX_EVENT.find(id)) {
    for (const EventLoot& entry : event->lootlist) loot.push_back({entry.itemid, entry.count});
  }
  // The run stores a floor, while the battle needs the enemy level of that floor's layer; a floor
  // without a layer is fought at level 1.
  const RaidLayer* floor = findLayer(raid.raid_layer, run->level);
  const int level = floor ? floor->level : 1;
  detail_ = &showBattleDetailsScene(
      app(), {.description = raidDescription(data(), raid),
              .rewards = std::move(loot),
              .onBegin = guard([this, raidId = raid.id, id, index, level] {
                // The handler works with copies of the ids and the level, so the battle does not
                // depend on the session's run staying the same.
                app().open(route::Battle{.enemy = foe::Raid{id, level},
                                         .back = [screen = NodeRef<PVPRaidScene>(this), raidId,
                                                  index](const BattleOutcome& outcome) {
                                           if (!screen) return;
                                           // The details close before the result is sent. Losses
                                           // are reported here as well as wins.
                                           screen->detail_.remove();
                                           screen->sendBattleRaidResult(raidId, index, outcome);
                                         }});
              }),
              .onGiveUp = guard([this, raidId = raid.id, index] { sendBattleRaidGiveup(raidId, index); })});
}

void PVPRaidScene::sendBattleRaidResult(const std::string& raidId, int index, const BattleOutcome& outcome) {
  requestRaidResult(session(), raidId, index, {outcome.won, outcome.cost_time, outcome.fight.get()}, *this,
                    {}, onReply([this](const pb::ResponseCommand& reply) {
                      showReward(app(), reply);
                      // On an error the list and ladder stay as they were; otherwise both are
                      // redrawn, because the run's position may have moved.
                      if (reply.has_errorcommand()) return;
                      buildListView();
                      refreshRaid();
                    }));
}

// Giving up reports the enemy at this index as lost, without a battle.
void PVPRaidScene::sendBattleRaidGiveup(const std::string& raidId, int index) {
  auto request = netcmd().reset();
  auto& result = *request->mutable_startraidcommand();
  result.set_id(raidId);
  result.set_index(index);
  result.set_ret(false);
  netcmd().postRequest(std::move(request), *this, {}, onReply([this](const pb::ResponseCommand&) {
                         // Both dialogs close on any reply, an error included, as nothing here
                         // checks for one; the list is then redrawn from the session.
                         detail_.remove();
                         ladder_.remove();
                         buildListView();
                       }));
}

void PVPRaidScene::showRank(const RaidRow& raid) {
  auto request = netcmd().reset();
  // Raid "7" asks for rank type 107; an id that is not a number asks for 100.
  request->mutable_rankcommand()->set_type(kRankTypeBase + parseInteger(raid.id).value_or(0));
  netcmd().postRequest(std::move(request), *this, {.gate = this},
                       onReply([this](const pb::ResponseCommand& reply) {
                         // The dw:: prefix is needed to reach the free function, since the member
                         // of the same name hides it here.
                         if (reply.has_rankcommand()) dw::showRank(app(), reply.rankcommand());
                       }));
}

}  // namespace dw
