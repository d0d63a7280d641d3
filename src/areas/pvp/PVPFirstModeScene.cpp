/*
 * Shows one PvP field as a map and runs the battles fought on it. setFieldInfo stores the field
 * record first and then rebuilds monsters, mines and buff icons from it, so it can be called again
 * with newer data. A tap on a held mine leads through the info dialog to a fresh server check,
 * then to the battle, whose outcome is posted through the session. The update callback set in
 * onCreate animates the mines and pops up balloons, using the mineBtn_ and balloonList_ entries
 * that refreshMines fills.
 */
#include "areas/pvp/PVPFirstModeScene.h"

#include "areas/pvp/RobList.h"
#include "battle/FightBase.h"
#include "core/Clock.h"
#include "core/Random.h"
#include "kit/dialogs/SkillTips.h"
#include "kit/players/MineDialog.h"
#include "kit/rewards/BattleDetails.h"
#include "kit/rewards/Rewards.h"
#include "platform/text/DigitText.h"
#include "properties/GameData.h"
#include "protocol/envelope.proto.h"
#include "protocol/mail.proto.h"
#include "session/Session.h"
#include "session/models/TeamModel.h"
#include "session/rules/Battles.h"

namespace dw {
namespace {

constexpr float kMapHeight = 960;
constexpr float kMonsterRaise = 10;
constexpr double kTick = 0.1;
constexpr double kRest = 3;
constexpr double kBalloonEvery = 2;
constexpr int kBalloonStyles = 10;
constexpr int kBalloonFrames = 8;
constexpr int kHealthPercentPerLevel = 5;
const SkillId kGlobalBuff{"75006"};
// Positions inside the mine's button, since the stars are added as its children.
constexpr Vec2 kStarSpots[] = {{150, 205}, {33, 250}, {210, 201}, {112, 130}};

/// The data's y counts down from the top of a band 960 high in the middle of the visible area.
Vec2 mapPoint(int64_t x, int64_t y) {
  // On a visible height of 1136 the band leaves 88 above and below: y = 0 lands at 1048 and y =
  // 960 at 88.
  const float height = GAME_HEIGHT();
  return {static_cast<float>(x), height - (height - kMapHeight) / 2 - static_cast<float>(y)};
}

std::string mineFrame(std::string_view img, int frame) {
  return fmt::format("Mine/{}_{}.png", img, frame);
}

// An owner message without an id still counts as unheld, so both tests are needed.
bool held(const pb::PVPMine& mine) {
  return mine.has_owner() && mine.owner().has_id();
}

}  // namespace

double defendedHealth(double hp, int64_t level) {
  // Level 3 gives 115 %, so 1001 health becomes 1151.15 and is floored to 1151. Level 0 adds
  // nothing.
  return std::floor(hp * static_cast<double>(level * kHealthPercentPerLevel + 100) / 100);
}

// A gap ends the count: with pictures 1, 2 and 4 the result is 2. Without picture 1 it is 0, and
// callers must then not set a frame.
int countMineFrames(std::string_view img) {
  int frames = 0;
  while (imageExists(mineFrame(img, frames + 1))) ++frames;
  return frames;
}

int advanceMine(PVPFirstModeScene::MineButton& mine, int periods, double now) {
  // A still picture, or a mine whose rest has not run out, stays on frame 1 and keeps its index.
  if (mine.frameNum < 2 || now - mine.stopStarttime < kRest) return 1;
  // The rest is over; clearing the mark lets tickMines start the stars again in the next one.
  mine.run = false;
  // The index counts from 0 and the frame from 1. With 5 frames, index 3 and one period, the next
  // index is 4, which shows frame 5; one period later the index falls back to 0, and that drop
  // marks the end of the round.
  const int next = (mine.index + periods) % mine.frameNum;
  const bool wrapped = next < mine.index;
  mine.index = next;
  if (wrapped) {
    // The rest starts here. The 0 returned tells tickMines to leave the picture alone for this
    // tick; the next call finds the mine resting and returns frame 1.
    mine.stopStarttime = now;
    return 0;
  }
  return mine.index + 1;
}

namespace {

/// The session owns the exchange: the screen that began the battle may be gone.
void postMineResult(AppBase& app, Request request, const BattleOutcome& outcome, ReplyCallback then,
                    std::function<void()> onFailure = {}) {
  Session& session = app.session();
  // The fight is optional in an outcome, so it is tested before it is dereferenced.
  if (outcome.fight) useSkilTicket(*request, *outcome.fight);
  session.netcmd.postRequest(std::move(request), session,
                             {.onFailure = std::move(onFailure), .kind = PostKind::Result},
                             onReply([&app, then](const pb::ResponseCommand& reply) {
                               // Rewards are shown before the caller's own continuation runs, and
                               // that continuation may be empty.
                               if (reply.has_rewardcommand()) showReward(app, reply);
                               if (then) then(reply);
                             }));
}

}  // namespace

void btnMineBattleCallback(AppBase& app, int64_t mineId, const BattleOutcome& outcome,
                           std::function<void(const pb::ResponseCommand&)> then) {
  Request request = app.session().netcmd.reset();
  auto& result = *request->mutable_attackpvpminecommand();
  result.set_ret(outcome.won);
  result.set_id(mineId);
  // The team is read when the result is sent, not when the battle was opened.
  result.set_teamid(app.session().myTeam.usingTeamId);
  postMineResult(app, std::move(request), outcome, std::move(then));
}

void btnMineBattleCallback(AppBase& app, const route::HelpOnMine& help, const BattleOutcome& outcome) {
  constexpr int kCallForHelp = 5;
  Request request = app.session().netcmd.reset();
  auto& result = *request->mutable_helpattackpvpminecommand();
  result.set_id(help.mineId);
  result.set_teamid(app.session().myTeam.usingTeamId);
  result.set_ret(outcome.won);
  result.set_userid(help.friendId);
  // Only a win answers the call; after a loss it stays for another try.
  if (outcome.won) {
    request->mutable_deletemailcommand()->add_id(help.mailId);
    request->mutable_deletemailcommand()->set_type(kCallForHelp);
  }
  // onDone is handed over twice, for the reply and for a failure, so that either end of the
  // request reaches the one who opened the battle.
  postMineResult(
      app, std::move(request), outcome,
      [done = help.onDone](const pb::ResponseCommand&) {
        if (done) done();
      },
      help.onDone);
}

void PVPFirstModeScene::onCreate() {
  loadLayout("PVPMode1Scene.layout");
  child("Button_Exchange").onClick([this] { showRobList(app()); });
  buffIcons_ = &child("Node_Buffs");
  // Both layers must exist before setFieldInfo is called, because the builders use them without a
  // null check.
  monsterLayer_ = &add<Node>().setName("Layer_Monsters");
  mineLayer_ = &add<Node>().setName("Layer_Mines");
  // Two independent timers share this callback: mine frames advance once at least a tenth of a
  // second has passed, balloons appear after more than two seconds.
  setUpdate([this](float) {
    const double now = app().clock().now();
    if (now - lasttimeMine_ >= kTick) tickMines(now);
    if (now - updateTime_ > kBalloonEvery) showBalloon(now);
  });
}

void PVPFirstModeScene::onEnter() {
  DialogView::onEnter();
  // Restarts the balloon wait, so none pops up at the moment the map is entered.
  updateTime_ = app().clock().now();
}

void PVPFirstModeScene::setFieldInfo(const pb::PVPMap& field) {
  // The record and its id come first: the builders called below read these members, not the
  // parameter.
  fieldInfo_ = field;
  fieldId_ = field.fieldid();
  buildMonsters();
  refreshMines();
  const PvpFieldRow* row = data().QX_PVPFIELD.find(static_cast<int>(fieldId_));
  buffLevel_ = static_cast<int>(field.buff());
  // The level comes from the server and the skill from the field table. A field missing from the
  // table gets an empty skill, which battleBuffs takes as no field buff; its name and background
  // are then left as they were.
  buffId_ = row ? row->buffid : SkillId();
  buildBuffIcons();
  if (row) {
    child<Image>("Image_mapbg").setImage(row->img + ".jpg");
    child<Text>("Text_Name").setTextBy(localized(row->name));
  }
}

void PVPFirstModeScene::buildMonsters() {
  monsterLayer_->removeAllChildren();
  for (const pb::PVPEvent& monster : fieldInfo_.event()) {
    // Monsters with an unknown event get no button. showMonster relies on this, as it looks the
    // event up with at().
    if (!data().MY_QX_EVENT.find(EventId(monster.eventid()))) continue;
    // The click handler keeps its own copy of the monster, because fieldInfo_ is overwritten by
    // the next setFieldInfo.
    monsterLayer_->add<Button>("Mine/ui_pvp_enemy_0.png")
        .setName(fmt::format("Monster_{}", monster.positionid()))
        .setPosition(mapPoint(monster.x(), monster.y()) + Vec2{0, kMonsterRaise})
        .onClick([this, monster] { showMonster(monster); });
  }
}

// Works in three passes: reset each record to the table's values, lay the server's state over it,
// then redraw the button. Without a table row it changes nothing.
void PVPFirstModeScene::refreshMines() {
  const PvpFieldRow* row = data().QX_PVPFIELD.find(static_cast<int>(fieldId_));
  if (!row) return;
  for (const FieldMine& spot : row->kuangdian) {
    // Creates the entry on first sight; later calls find the same one and keep its button, so only
    // the contents are refreshed.
    MineButton& mine = mineBtn_[spot.id];
    if (!mine.button) {
      mine.button = &mineLayer_->add<Button>(mineFrame(spot.img, 1)).setName(fmt::format("Mine_{}", spot.id));
    }
    // Clearing drops the owner and yield of the previous list; otherwise a mine that has since
    // become free would still look held.
    mine.record.Clear();
    mine.record.set_id(spot.id);
    mine.record.set_x(spot.x);
    mine.record.set_y(spot.y);
    mine.record.set_type(spot.type);
    mine.record.set_yield(spot.yield);
    mine.record.set_img(spot.img);
    mine.record.set_level(0);
  }
  // Only fields that the server has set replace the defaults, and a mine that the table does not
  // place is ignored.
  for (const pb::PVPMine& server : fieldInfo_.kuangdian()) {
    const auto found = mineBtn_.find(server.id());
    if (found == mineBtn_.end()) continue;
    pb::PVPMine& record = found->second.record;
    if (server.has_owner()) *record.mutable_owner() = server.owner();
    if (server.has_level()) record.set_level(server.level());
    if (server.has_pvpyield()) record.set_pvpyield(server.pvpyield());
  }
  Random& random = app().random();
  const double now = app().clock().now();
  for (auto& [id, mine] : mineBtn_) {
    Button& button = *mine.button;
    button.setPosition(mapPoint(mine.record.x(), mine.record.y()));
    // The old stars are taken off the button before new ones are made, or they would pile up with
    // each refresh.
    for (Image* star : mine.stars) star->remove();
    mine.stars.clear();
    if (mine.record.img() == "kd401") {
      for (const Vec2 spot : kStarSpots) {
        mine.stars.push_back(&button.add<Image>("starlight.png").setPosition(spot).setVisible(false));
      }
    }
    mine.frameNum = countMineFrames(mine.record.img());
    // An offset of up to a second keeps the mines from moving in step. Each begins with a rest, as
    // this time counts as the start of one.
    mine.stopStarttime = now + static_cast<double>(random.between(0, 1));
    // A random starting index also spreads the rounds. Fewer than two frames would leave an empty
    // range to draw from, hence the separate case.
    mine.index = mine.frameNum < 2 ? 0 : static_cast<int>(random.between(1, mine.frameNum - 1));
    mine.run = false;
    mine.shown = 1;
    if (mine.frameNum > 0) button.setImage(mineFrame(mine.record.img(), 1));
    // The flag is found by name and replaced, since the mine may have gained or lost its owner.
    if (Node* flag = button.find("Image_Owner")) flag->remove();
    const bool other = held(mine.record);
    button.add<Image>(other ? "pvpMine_1.png" : "pvpMine_0.png")
        .setName("Image_Owner")
        .setAnchor({0.5f, 0})
        .setPosition(button.width(), -10);
    if (other) {
      // Only held mines are balloon spots; the entry is erased again when a mine becomes free.
      balloonList_[id] = button.position() + Vec2{0, button.height() / 4};
    } else {
      balloonList_.erase(id);
    }
    // Captures just the id, so a tap reads the record as it is then.
    button.onClick([this, id] { showMine(id); });
  }
}

void PVPFirstModeScene::buildBuffIcons() {
  buffIcons_->removeAllChildren();
  float x = 0;
  // Places icons from left to right: after one 60 wide the next starts at x = 68. A buff that is
  // not active leaves no gap, as x moves only when an icon is added.
  const auto addIcon = [&](const char* name, const std::string& image, const SkillId& skill, int level) {
    Image& icon = buffIcons_->add<Image>(image).setName(name).setPosition(x, 0).setAnchor({0, 0});
    icon.add<DigitText>("fonts/num_white.fnt", std::to_string(level))
        .setName("Text_BuffLevel")
        .setPosition(icon.width() / 2, 10);
    enableSkillTooltip(app(), icon, skill, level);
    x += icon.width() + 8;
  };
  const PvpFieldRow* row = data().QX_PVPFIELD.find(static_cast<int>(fieldId_));
  if (buffLevel_ > 0 && row && !row->buffimg.empty())
    addIcon("Image_FieldBuff", row->buffimg + ".png", buffId_, buffLevel_);
  const int global = session().myCommon._pvpBuffLevel;
  if (global > 0) addIcon("Image_GlobalBuff", "70006.png", kGlobalBuff, global);
}

// Collects what helps the player's side. Mine battles ask for the global buff as well, monster
// battles only for the field's own.
std::vector<SceneBuff> PVPFirstModeScene::battleBuffs(bool withGlobal) const {
  std::vector<SceneBuff> buffs;
  if (!buffId_.empty() && buffLevel_ > 0) buffs.push_back({BattleSide::Player, buffId_, buffLevel_});
  const int global = session().myCommon._pvpBuffLevel;
  if (withGlobal && global > 0) buffs.push_back({BattleSide::Player, kGlobalBuff, global});
  return buffs;
}

void PVPFirstModeScene::showMine(int64_t mineId) {
  const MineButton& mine = mineBtn_.at(mineId);
  // A free mine opens the dialog without attack, swap or help callbacks.
  if (!held(mine.record)) return showMineInfo(app(), mine.record);
  showMineInfo(app(), mine.record,
               {.onAttack = guard([this, mineId] { attackMine(mineId); }),
                .onRefresh = guard([this, mineId] { swapDefender(mineId); }),
                .mayCallHelp = true});
}

// The dialog may show an older holder: the attack goes by what the server says now.
void PVPFirstModeScene::attackMine(int64_t mineId) {
  auto request = netcmd().reset();
  request->mutable_pvpmineinfocommand()->set_id(mineId);
  netcmd().postRequest(
      std::move(request), *this, {.need_loading = true}, onReply([this, mineId](const auto& reply) {
        if (!reply.has_pvpmineinfocommand()) return;
        closeMineInfo(app());
        const auto& info = reply.pvpmineinfocommand();
        const pb::PVPMine& shown = mineBtn_.at(mineId).record;
        const int64_t level = shown.level();
        // Both holder and level must match what the player saw. If the dialog showed level 3 and
        // the server now says 4, no battle starts and the map list is asked for again.
        if (info.team().user().id() == shown.owner().id() && info.mineinfo().level() == level) {
          return fightMine(info.team(), mineId, level);
        }
        auto reload = netcmd().reset();
        reload->mutable_pvpmaplistcommand();
        netcmd().postRequest(std::move(reload), {.kind = PostKind::Question});
      }));
}

// One swap at a time: a second tap before the reply would spend another of the day's swaps unseen.
void PVPFirstModeScene::swapDefender(int64_t mineId) {
  auto request = netcmd().reset();
  request->mutable_refreshpvpminecommand()->set_id(mineId);
  netcmd().postRequest(std::move(request), *this, {.gate = this}, onReply([this, mineId](const auto& reply) {
                         if (!reply.has_pvpmineinfocommand()) return;
                         // A swapped defender fights without the defence level's raise.
                         const pb::Team team = reply.pvpmineinfocommand().team();
                         // The attack handler runs after this reply callback has returned, so it
                         // carries its own copy of the team.
                         showMineInfo(app(), reply.pvpmineinfocommand().mineinfo(),
                                      {.onAttack = guard([this, team, mineId] {
                                         closeMineInfo(app());
                                         fightMine(team, mineId, 0);
                                       }),
                                       .isRefresh = true});
                       }));
}

void PVPFirstModeScene::fightMine(const pb::Team& team, int64_t mineId, int64_t defenceLevel) {
  app().open(route::Battle{
      .enemy = foe::Player{&team},
      .back = [&app = app(),
               mineId](const BattleOutcome& outcome) { btnMineBattleCallback(app, mineId, outcome); },
      .buffs = battleBuffs(true),
      .prepare =
          [defenceLevel](FightBase& fight) {
            // Level 0 is what swapDefender passes, and it leaves the enemy's health untouched.
            if (defenceLevel <= 0) return;
            CombatTeam& enemy = fight.enemy_team;
            enemy.hp =
                std::floor(enemy.hp * static_cast<double>(defenceLevel * kHealthPercentPerLevel + 100) / 100);
            // Current health must follow the raised total. At level 4 an enemy of 2000 gets 2400;
            // without this line it would enter the fight at 2000 of 2400.
            enemy.cur_hp = enemy.hp;
          }});
}

void PVPFirstModeScene::showMonster(const pb::PVPEvent& monster) {
  const EventInfo& event = data().MY_QX_EVENT.at(EventId(monster.eventid()));
  std::vector<ItemCount> loot;
  // The field's loot is listed first, then the event's own; an item in both lists appears twice,
  // as the counts are not merged.
  for (const pb::RewardInfo& entry : fieldInfo_.lootlist())
    loot.push_back({ItemId(entry.itemid()), entry.count()});
  for (const EventLoot& entry : event.lootlist) loot.push_back({entry.itemid, entry.count});
  // Kept so that startMonsterBattle can remove the dialog before it opens the battle.
  monsterDetail_ =
      &showBattleDetailsScene(app(), {.description = event.des.str(),
                                      .rewards = std::move(loot),
                                      .onBegin = guard([this, monster] { startMonsterBattle(monster); }),
                                      .title = fmt::format("{}(Lv.{})", event.name.str(), monster.level())});
}

void PVPFirstModeScene::startMonsterBattle(const pb::PVPEvent& monster) {
  monsterDetail_.remove();
  app().open(
      route::Battle{.enemy = foe::Field{EventId(monster.eventid()), static_cast<int>(monster.level())},
                    .back =
                        [&app = app(), positionid = monster.positionid()](const BattleOutcome& outcome) {
                          // The result goes through the session and captures no pointer to this
                          // screen, so it can be sent after the screen is gone.
                          Session& session = app.session();
                          Request request = session.netcmd.reset();
                          request->mutable_attackpvpmonstercommand()->set_positionid(positionid);
                          request->mutable_attackpvpmonstercommand()->set_ret(outcome.won);
                          if (outcome.fight) useSkilTicket(*request, *outcome.fight);
                          session.netcmd.postRequest(std::move(request), session,
                                                     {.need_loading = true, .kind = PostKind::Result},
                                                     onReply([&app](const pb::ResponseCommand& reply) {
                                                       if (reply.has_rewardcommand()) showReward(app, reply);
                                                     }));
                        },
                    .buffs = battleBuffs(false)});
}

void PVPFirstModeScene::tickMines(double now) {
  // A late frame catches up: 0.35 s since the last tick gives 3 periods. The remainder is dropped,
  // because the time is then set to now, and the count is at least 1.
  const int periods = std::max(1, static_cast<int>((now - lasttimeMine_) / kTick));
  lasttimeMine_ = now;
  Random& random = app().random();
  for (auto& [id, mine] : mineBtn_) {
    const bool resting = now - mine.stopStarttime < kRest;
    // The run mark lets the stars start once per rest rather than on every tick; advanceMine
    // clears it when the rest ends.
    if (resting && !mine.run && !mine.stars.empty()) {
      for (Image* star : mine.stars) {
        // Each star starts dark with nothing else running. A delay of up to one second and two
        // fades of half a second finish well within the three seconds of rest.
        star->setVisible(true).setOpacity(0).stopAllActions();
        star->run(act::sequence(act::delay(static_cast<double>(random.between(1, 100)) / 100),
                                act::fadeIn(0.5), act::fadeOut(0.5)));
      }
      mine.run = true;
    }
    const int frame = advanceMine(mine, periods, now);
    // Skips the 0 that ends a round, a frame already on display, and mines without any picture.
    if (frame > 0 && frame != mine.shown && mine.frameNum > 0) {
      mine.shown = frame;
      mine.button->setImage(mineFrame(mine.record.img(), frame));
    }
  }
}

void PVPFirstModeScene::showBalloon(double now) {
  // Set before the check for spots, so an empty map waits a full interval before it looks again.
  updateTime_ = now;
  std::vector<Vec2> spots;
  for (const auto& [id, spot] : balloonList_) spots.push_back(spot);
  for (const Node* monster : monsterLayer_->children())
    spots.push_back(monster->position() + Vec2{0, monster->height() / 2});
  if (spots.empty()) return;
  Random& random = app().random();
  const Vec2 spot = spots[random.index(spots.size())];
  const int style = static_cast<int>(random.between(1, kBalloonStyles));
  std::vector<std::string> frames;
  // Style 3 uses Balloon31.png to Balloon38.png.
  for (int frame = 1; frame <= kBalloonFrames; ++frame)
    frames.push_back(fmt::format("Balloon{}{}.png", style, frame));
  // The sprite removes itself after its frames, so nothing has to keep track of it.
  mineLayer_->add<Sprite>(frames.front())
      .setAnchor({0.5f, 0})
      .setPosition(spot)
      .run(act::sequence(act::animate(frames, kTick), act::removeSelf()));
}

}  // namespace dw
