/*
 * Lists the reward tasks and carries each one from its row to a battle or a claimed reward. Task
 * data goes one way: a server reply is kept in rewardTaskList_, refreshRewardBattleList flattens
 * it into rows_, and buildListView sorts and draws those. Each rebuild discards the old rows, so
 * button handlers keep a task's index and look the row up again, while battles and requests carry
 * a copy. A task without a room is fought alone; with a room the members follow one another,
 * handing on the boss's remaining health and sharing useSkips_ on the scene.
 */
#include "areas/pvp/older/PVPBossScene.h"

#include "areas/pvp/older/BossRoom.h"
#include "battle/FightBase.h"
#include "kit/dialogs/MsgBox.h"
#include "kit/icons/Icons.h"
#include "kit/rewards/Rewards.h"
#include "kit/stage/Figures.h"
#include "properties/GameData.h"
#include "properties/items/ItemInfo.h"
#include "properties/world/Campaign.h"
#include "protocol/account.proto.h"
#include "protocol/envelope.proto.h"
#include "protocol/heroes.proto.h"
#include "session/Session.h"
#include "session/models/UnlockState.h"
#include "session/rules/Battles.h"
#include "session/rules/Schedules.h"
#include "shell/Host.h"
#include "shell/MsgScene.h"
#include "shell/Sound.h"
#include "shell/routes/BattleRoutes.h"

namespace dw {
namespace {

// The status that turns a row's button from starting a fight into claiming, and keeps the row
// enabled when no tries are left.
constexpr int64_t kClaimable = 2;
// The boss's health share when a team chain starts; later fights in the chain start from what the
// earlier ones left.
constexpr int kFullHealth = 10'000;
constexpr Color kGreyText{139, 139, 139};
constexpr Color kGreyOutline{50, 50, 50};

// The id is tried before the type: a task with id "2" and type 3 gets icon_kunnan.png, and the
// type counts only for an id outside the table. An empty result tells buildListView to hide the
// image.
std::string difficultyImage(const pb::RewardTask& task) {
  static const std::map<std::string, std::string> kByKind = {{"1", "icon_putong.png"},
                                                             {"2", "icon_kunnan.png"},
                                                             {"3", "icon_diyu.png"},
                                                             {"4", "icon_shenyuan4.png"},
                                                             {"5", "icon_shenyuan5.png"}};
  if (const auto found = kByKind.find(task.id()); found != kByKind.end()) return found->second;
  if (task.type() == 3) return "icon_teshu.png";
  if (task.type() == 4) return "icon_huodong.png";
  return "";
}

void addItemCell(AppBase& app, ListView& list, const ItemId& item, int64_t count) {
  list.add(createTouchImageViewById(app, item, count, {.showName = true}));
}

}  // namespace

// Callers make sure that the reply names at least one user; with none, the bare phrase would be
// left without a subject.
std::string lackingTicket(const pb::ResponseCommand& reply) {
  std::vector<std::string> names;
  for (const pb::UserInfo& user : reply.otheruserinfocommand().user()) names.push_back(user.name());
  return fmt::format("{}{}", fmt::join(names, ","), MY_STRING("notEnoughProp"));
}

void PVPBossScene::onCreate() {
  loadLayout("PVPBossScene.layout");
  child<ListView>("ListView").removeAllItems();
  child("Button_Return").onClick([this] {
    // The view sits inside a dialog frame, so the frame is what has to be removed; outside a
    // dialog the button does nothing.
    if (Dialog* frame = Dialog::around(*this)) frame->remove();
  });
}

void PVPBossScene::onEnter() {
  DialogView::onEnter();
  auto request = netcmd().reset();
  // Touching the mutable field marks the empty command as present, and that presence is the whole
  // request.
  request->mutable_userrewardtaskcommand();
  netcmd().postRequest(std::move(request), *this, {.kind = PostKind::Question},
                       onReply([this](const pb::ResponseCommand& reply) {
                         setShopEnterTimestampEx(session(), "Boss.config");
                         if (!reply.has_userrewardtaskcommand()) return;
                         // This reply replaces the whole list, unlike the reply to a claim, which
                         // is merged by updateRewardTask.
                         rewardTaskList_ = reply.userrewardtaskcommand();
                         refreshRewardBattleList();
                       }));
}

// Only the stored list changes here, so refreshRewardBattleList has to follow before the rows show
// it. With tasks 1, 2, 3 stored and a reply holding 2, the list becomes 1, 3, 2; the screen order
// does not suffer, since buildListView sorts by its own keys.
void PVPBossScene::updateRewardTask(const pb::ResponseUserRewardTaskCommand& reply) {
  if (!rewardTaskList_) {
    rewardTaskList_ = reply;
    return;
  }
  auto& tasks = *rewardTaskList_->mutable_userrewardtask();
  for (const pb::UserRewardTask& task : reply.userrewardtask()) {
    const auto found = std::ranges::find(tasks, task.index(), &pb::UserRewardTask::index);
    if (found != tasks.end()) tasks.erase(found);
    *tasks.Add() = task;
  }
}

// A task whose event is not in the game data still gets a row, with an empty name and a cost of 0.
// The state keeps its default until buildListView works it out.
BossTaskRow PVPBossScene::newRewardTask(const pb::UserRewardTask& entry) const {
  BossTaskRow row{
      .leftcount = entry.leftcount(), .index = entry.index(), .status = entry.status(), .task = entry.task()};
  if (const EventInfo* event = data().MY_QX_EVENT.find(EventId(entry.task().eventid()))) {
    row.name = event->name.str();
    if (event->cost) {
      row.costid = event->cost->itemid;
      row.costcount = event->cost->count;
    }
  }
  // Whether create is set is how the rest of the scene tells a task with an open room from one
  // without.
  if (entry.has_roominfo()) row.create = entry.roominfo().user();
  return row;
}

// References into rows_ end here, so code that runs after a reply must hold a copy or an index.
void PVPBossScene::refreshRewardBattleList() {
  rows_.clear();
  if (rewardTaskList_) {
    for (const pb::UserRewardTask& entry : rewardTaskList_->userrewardtask())
      rows_.push_back(newRewardTask(entry));
  }
  buildListView();
}

void PVPBossScene::buildListView() {
  auto& list = child<ListView>("ListView");
  list.removeAllItems();
  list.addSpacer(7);
  for (BossTaskRow& row : rows_) {
    // A count of 0 or less in the task means no limit on tries. With count 3 and leftcount 0 the
    // row is limited, unless a reward waits to be claimed: then it must stay clickable.
    const bool limited = row.task.count() > 0 && row.leftcount <= 0 && row.status != kClaimable;
    // The session flag comes first and applies to all rows at once, whatever their tries. States
    // have to be set before the sort, which uses them as its first key.
    row.state = session().unlocks._onlineStatus ? 1 : limited ? 2 : 3;
  }
  // Negating the state puts 3 first, then 2, then 1. Ids are compared as text, so "10" comes
  // before "2"; the index settles equal ids.
  std::ranges::stable_sort(rows_, [](const BossTaskRow& a, const BossTaskRow& b) {
    return std::tuple(-a.state, a.task.id(), a.index) < std::tuple(-b.state, b.task.id(), b.index);
  });
  for (const BossTaskRow& row : rows_) {
    auto item = std::make_unique<Layout>("PVPBossListItem.layout");
    item->setName(fmt::format("Bounty_{}", row.index));
    item->child<Text>("Text_Name").setText(row.name);
    const std::string difficulty = difficultyImage(row.task);
    item->child<Image>("Image_Difficulty").setVisible(!difficulty.empty());
    if (!difficulty.empty()) item->child<Image>("Image_Difficulty").setImage(difficulty);
    // A leftcount of 0 is still shown, while a negative one hides the line.
    item->child<Text>("Text_Tips")
        .setTextBy(inEveryLanguage(
            [&] { return MY_STRING("bossRemain") + std::to_string(std::max<int64_t>(0, row.leftcount)); }))
        .setVisible(row.leftcount >= 0);
    auto& button = item->child<Button>("Button_Challenge");
    auto& caption = item->child<Text>("Text_Challenge");
    const bool canFight = row.state != 2;
    if (row.state == 2) {
      button.setEnabled(false);
      caption.setColor(kGreyText).setOutline(2, kGreyOutline);
    }
    if (row.state == 1) {
      // The picture number starts at 1, so a merlevel of 0 uses zhandoudengji_1_quvex.png.
      item->child<Image>("Image_zhanli")
          .setImage(fmt::format("zhandoudengji_{}_quvex.png", std::max<int64_t>(1, row.task.merlevel())))
          .setVisible(true);
      item->child<Text>("Text_Lock")
          .setTextBy(inEveryLanguage([&] { return MY_STRING("unlockcondition") + ":"; }))
          .setVisible(true);
      button.setVisible(false);
      caption.setVisible(false);
    }
    const bool claim = row.status == kClaimable;
    caption.setTextKey(claim ? "rewardGet" : "rewardStart");
    // The index is captured instead of the row because a refresh may have replaced rows_ by the
    // time of the click; a task that has gone is ignored. Claimable rows skip the details dialog
    // and go straight to getReward.
    button.onClick([this, index = row.index, canFight, claim] {
      const auto found = std::ranges::find(rows_, index, &BossTaskRow::index);
      if (found == rows_.end()) return;
      claim ? getReward(*found) : bossCallback(*found, canFight);
    });
    item->child<Text>("Text_Leader").setText(row.create ? row.create->name() : "");
    if (const EnemyRow* boss = firstEnemy(data(), EventId(row.task.eventid()))) {
      item->child("Node_Portrait").add<Button>(getCharImgPath(*boss)).setSize({100, 100});
    }
    // The extra 7 leaves a gap below each row, equal to the spacer above the first.
    item->setSize(item->width(), item->height() + 7);
    list.add(std::move(item));
  }
  // This has to come after the rows are filled, as the index given to setRewardTeamid is looked up
  // in rows_. An index without a row opens nothing.
  if (Rewardid_) {
    const auto found = std::ranges::find(rows_, *Rewardid_, &BossTaskRow::index);
    if (found != rows_.end()) bossCallback(*found, std::nullopt);
  }
}

void PVPBossScene::bossCallback(const BossTaskRow& row, std::optional<bool> canFight) {
  Dialog& box = showLayoutDialog(app(), "PVPBossDetails.layout");
  // The dialog's handlers use this scene, so its life is tied to the scene's.
  box.endWith(*this);
  box.child<Text>("Text_Title").setText(row.name);
  const EventInfo* event = data().MY_QX_EVENT.find(EventId(row.task.eventid()));
  if (event) box.child<Text>("Text_Des").setTextBy(localized(event->des));
  box.child("Button_Giveup").setVisible(false);
  box.child<Text>("Text_Help").setTextKey("teamfight");
  auto& itemTitle = box.child<Text>("Text_2ndTitle_Item");
  // The reward caption is copied to the second heading before the next line overwrites it with the
  // cost caption; swapping the two would label both lists as cost.
  itemTitle.setText(box.child<Text>("Text_2ndTitle_Reward").text());
  box.child<Text>("Text_2ndTitle_Reward").setTextKey("needCost");
  const bool team = row.task.members() > 1;
  box.child("Button_Help")
      .setVisible(team)
      .onClick([this, index = row.index, hasRoom = row.create.has_value()] {
        // hasRoom was fixed when the dialog opened, but the row is looked up afresh, as a reply
        // may have rebuilt the rows meanwhile.
        const auto found = std::ranges::find(rows_, index, &BossTaskRow::index);
        if (found == rows_.end()) return;
        hasRoom ? BossRoom::queryRoom(*this, *found) : BossRoom::createRoom(*this, *found);
      });
  box.child("Text_Help").setVisible(team);
  // Once a room exists only its creator may start the fight; without a room the player may start
  // alone.
  const bool mayBegin = !row.create || row.create->id() == session().myCommon._id;
  auto& begin = box.child<Button>("Button_Begin");
  // An absent canFight counts as false, so the button is shown but disabled.
  begin.setVisible(mayBegin).setEnabled(canFight.value_or(false));
  box.child("Text_Begin").setVisible(mayBegin);
  begin.onClick(box.closeThen([this, index = row.index] {
    const auto found = std::ranges::find(rows_, index, &BossTaskRow::index);
    if (found != rows_.end()) fightWithBoss(*found);
  }));
  auto& costs = box.child<ListView>("ListView");
  // Both an empty id and "0" stand for a task without a cost item.
  if (!row.costid.empty() && row.costid.str() != "0") addItemCell(app(), costs, row.costid, row.costcount);
  auto& rewards = box.child<ListView>("ListView_Item");
  if (event) {
    for (const EventLoot& loot : event->lootlist) {
      if (!loot.itemid.empty()) addItemCell(app(), rewards, loot.itemid, loot.count);
    }
  }
}

// Checks the player's own tickets first, then chooses between a single fight and a team. For a
// room the server is asked before anyone fights, because the members' tickets and positions come
// with its reply.
void PVPBossScene::fightWithBoss(const BossTaskRow& row) {
  if (row.costcount > session().getCount(row.costid)) {
    showMsgBox(app(), {.content = MY_STRING("lackTicketTips", getInfoByItem(data(), row.costid).name),
                       .callback = [&app = app(), screen = NodeRef<PVPBossScene>(this)] {
                         // The scene may have gone while the box was open, so it is held by a weak
                         // reference; the shop opens either way, after the frame is closed.
                         if (screen) {
                           if (Dialog* frame = Dialog::around(*screen)) frame->remove();
                         }
                         app.mainScene()->btnShopCallback("putong");
                       }});
    return;
  }
  if (!row.create) return startSingleRewardtaskBattle(row);
  auto request = netcmd().reset();
  request->mutable_userrewardtaskroomcommand()->set_index(row.index);
  netcmd().postRequest(
      std::move(request), *this, {}, onSuccess([this, row](const pb::ResponseCommand& reply) {
        // Users in this reply are the members who lack the ticket, and one is enough to stop the
        // whole fight.
        if (reply.otheruserinfocommand().user_size() > 0) {
          showMsgBoxOk(app(), lackingTicket(reply));
          return;
        }
        const auto& rooms = reply.userrewardtaskroomcommand().room();
        // A room holding only one member, or no room at all, is fought as a single battle.
        if (rooms.empty() || rooms[0].roominfo_size() <= 1) return startSingleRewardtaskBattle(row);
        std::vector<const pb::RoomInfo*> members;
        for (const pb::RoomInfo& member : rooms[0].roominfo()) members.push_back(&member);
        // Positions decide who fights first; members with equal positions keep the order of the
        // reply.
        std::ranges::stable_sort(members, {}, [](const pb::RoomInfo* member) { return member->position(); });
        std::vector<int64_t> order;
        for (const pb::RoomInfo* member : members) order.push_back(member->user().id());
        // The flag lives on the scene, so a skipped loss in an earlier chain would otherwise count
        // against this one.
        useSkips_ = false;
        startTeamRewardtaskBattle(row, std::move(order), kFullHealth);
      }));
}

void PVPBossScene::startSingleRewardtaskBattle(const BossTaskRow& row) {
  // Tickets are counted again because this can run after a server reply, when the stock may have
  // changed. A free task passes without a count.
  if (row.costcount > 0 && session().getCount(row.costid) < row.costcount)
    return showMsg(MY_STRING("notEnoughProp"));
  app().open(route::Battle{
      .enemy = foe::Bounty{EventId(row.task.eventid()), static_cast<int>(row.task.level())},
      .back = [&app = app(), screen = NodeRef<PVPBossScene>(this), row](const BattleOutcome& outcome) {
        // Only a win is reported; a lost single fight sends nothing. The music is restored in both
        // cases, even if the scene has gone.
        if (outcome.won && screen) screen->sendBattleResult(row, true, outcome.fight.get());
        app.sound().startMusic("music/BG_main.ogg");
      }});
}

// The members fight the same boss in turn, and it keeps what each took off it.
void PVPBossScene::startTeamRewardtaskBattle(const BossTaskRow& row, std::vector<int64_t> order,
                                             int hpShare) {
  // An empty order ends the chain: every member has lost, and no result is sent. For three members
  // the boss may go from 10000 to 6000 to 2500, and the third fights it at 2500.
  if (order.empty()) return;
  const int64_t member = order.front();
  order.erase(order.begin());
  // Everything is captured by value since the fight may start only after the teammate's team
  // arrives, when the caller's row and order are gone.
  const auto fight = [this, row, order, hpShare](const pb::Team* teammate) {
    app().open(route::Battle{
        .enemy = foe::Bounty{EventId(row.task.eventid()), static_cast<int>(row.task.level()), hpShare},
        .back =
            [&app = app(), screen = NodeRef<PVPBossScene>(this), row, order,
             hpShare](const BattleOutcome& outcome) {
              app.sound().startMusic("music/BG_main.ogg");
              if (!screen) return;
              if (outcome.won) {
                // Only a skipped loss earlier in the chain costs a ticket, not the winning battle's own skip.
                if (outcome.fight) outcome.fight->setUseSkip(screen->useSkips_);
                return screen->sendBattleResult(row, true, outcome.fight.get());
              }
              // Once one loss was skipped, the flag stays set for the rest of the chain.
              screen->useSkips_ = screen->useSkips_ || outcome.skipped;
              // Taking the smaller share keeps the boss from regaining health: 6000 followed by an
              // outcome of 7000 stays 6000.
              screen->startTeamRewardtaskBattle(row, order, std::min(hpShare, outcome.enemyHpShare));
            },
        .teammate = teammate});
  };
  // The player's own turn needs no request and passes no teammate; another member's team has to be
  // fetched first.
  if (member == session().myCommon._id) return fight(nullptr);
  auto request = netcmd().reset();
  request->mutable_teamcommand()->set_userid(member);
  netcmd().postRequest(std::move(request), *this, {}, onReply([fight](const pb::ResponseCommand& reply) {
                         if (reply.has_teamcommand()) fight(&reply.teamcommand().team());
                       }));
}

void PVPBossScene::sendBattleResult(const BossTaskRow& row, bool won, FightBase* fight) {
  auto request = netcmd().reset();
  request->mutable_submitrewardtaskscorecommand()->set_index(row.index);
  request->mutable_submitrewardtaskscorecommand()->set_ret(won);
  // Without a fight object the result is sent with no skip ticket data.
  if (fight) useSkilTicket(*request, *fight);
  netcmd().postRequest(std::move(request), *this, {.kind = PostKind::Result},
                       onReply([this, row](const pb::ResponseCommand& reply) {
                         showReward(app(), reply);
                         if (reply.has_userrewardtaskcommand()) {
                           rewardTaskList_ = reply.userrewardtaskcommand();
                           refreshRewardBattleList();
                         }
                         // An error that also names users means members lack tickets: the room is
                         // opened with their ids, and the message lists their names.
                         if (reply.has_errorcommand() && reply.has_otheruserinfocommand()) {
                           std::vector<int64_t> lacking;
                           for (const pb::UserInfo& user : reply.otheruserinfocommand().user())
                             lacking.push_back(user.id());
                           BossRoom::open(*this, row, lacking);
                           showMsgBoxOk(app(), lackingTicket(reply));
                         }
                       }));
}

void PVPBossScene::getReward(const BossTaskRow& row) {
  auto request = netcmd().reset();
  request->mutable_rewardtaskrewardcommand()->set_index(row.index);
  netcmd().postRequest(std::move(request), *this, {}, onReply([this](const pb::ResponseCommand& reply) {
                         showReward(app(), reply);
                         if (!reply.has_userrewardtaskcommand()) return;
                         // The reply is merged, so tasks that it does not mention keep their place
                         // in the list.
                         updateRewardTask(reply.userrewardtaskcommand());
                         refreshRewardBattleList();
                       }));
}

}  // namespace dw
