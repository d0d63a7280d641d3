/*
 * Draws the union's bosses, starts fights against them and shows their damage ranking and rewards.
 * The list view, the union record and the session are reached through home_, the screen this tab
 * belongs to; only the running countdowns are kept here. A refresh stores the new record and
 * rebuilds the rows, and a countdown that has run out asks for the next refresh. After a fight the
 * result is posted, the boss record in the reply replaces the stored one and the rows are built
 * again.
 */
#include "areas/social/UnionBossTab.h"
#include "areas/social/UnionRows.h"

#include <fmt/format.h>

#include "core/Strings.h"
#include "core/TextHelpers.h"
#include "kit/icons/HeadIcon.h"
#include "kit/icons/Icons.h"
#include "kit/players/UserDetailDialog.h"
#include "kit/rewards/BattleDetails.h"
#include "kit/rewards/Rewards.h"
#include "platform/Ui.h"
#include "properties/GameData.h"
#include "properties/units/Look.h"
#include "properties/world/Campaign.h"
#include "protocol/envelope.proto.h"
#include "session/Session.h"
#include "shell/PageTabs.h"
#include "shell/Sound.h"
#include "shell/routes/BattleRoutes.h"

namespace dw {
namespace {

constexpr size_t kRanksShown = 10;
constexpr Color kGrey{110, 110, 110, 255};

struct RankColors {
  Color text;
  Color outline;
};

// The first three places have colours of their own; the rest share one pair.
RankColors rankColors(int64_t rank) {
  switch (rank) {
    case 1: return {{239, 201, 84, 255}, {45, 17, 2, 255}};
    case 2: return {{217, 243, 242, 255}, {13, 15, 24, 255}};
    case 3: return {{197, 104, 67, 255}, {25, 8, 2, 255}};
    default: return {{175, 174, 186, 255}, {30, 31, 36, 255}};
  }
}

// Sorted by the text of the id, which gives a fixed order but puts "10" before "9". The weights
// are dropped, and an item listed twice stays as two entries.
std::vector<ItemCount> lootOf(const GuildBossRow& boss) {
  std::vector<ItemCount> loot;
  for (const WeightedItem& item : boss.lootlist) loot.push_back({item.itemid, item.count});
  std::ranges::sort(loot, {}, [](const ItemCount& item) { return item.itemid.str(); });
  return loot;
}

}  // namespace

// The record is stored whichever tab is open, but the rows are drawn only if the boss tab is still
// chosen, because all tabs draw through home_. A reply without a union changes nothing.
void UnionBossTab::updateUnioniBossInfo() {
  home_.refreshUnion(home_.guard([this](const pb::ResponseCommand& reply) {
    if (!reply.unioninfocommand().has_union_()) return;
    const pb::Union& record = reply.unioninfocommand().union_();
    home_.setInfo(record, std::vector<pb::UnionApply>(record.applies().begin(), record.applies().end()));
    if (home_.tab() == UnionMainScene::Tab::Boss) BuildScrollview();
  }),
                     true);
}

// Null when the union has no record for the boss. The pointer goes into the union record and is
// lost when a refresh replaces that, so look it up again instead of keeping it.
const pb::UnionBossRecord* UnionBossTab::getUnionbossByid(const std::string& bossId) {
  const auto& records = home_.unionRecord().unionboss();
  const auto found = std::ranges::find(records, bossId, &pb::UnionBossRecord::bossid);
  return found == records.end() ? nullptr : &*found;
}

int64_t UnionBossTab::getMyUnionBossCount(const std::string& bossId) const {
  const auto& own = home_.session().myCommon._unionBossRecord;
  const auto found = own.find(bossId);
  return found == own.end() ? 0 : found->second;
}

// What the union has reached towards opening the boss, to be set against its targetcount. Kills
// and spending are counted under the boss's id, not under its targetid.
int64_t UnionBossTab::progressOf(const GuildBossRow& boss) const {
  switch (boss.type) {
    case BossOpening::Kills: return unions::countOf(home_.killmonsterrecord(), boss.id);
    case BossOpening::Spending: return unions::countOf(home_.costrecord(), boss.id);
    case BossOpening::UnionPower: return home_.unionRecord().maxzhanli();
    case BossOpening::DailyHour: return 0;
  }
  return 0;
}

void UnionBossTab::BuildScrollview() {
  ListView& list = home_.list();
  list.removeAllItems();
  // The entries point at texts in the rows just removed, so they are dropped along with them.
  countdown_.clear();
  const GameData& data = home_.data();
  // Server time, read once, so that all rows are judged at the same moment and apart from the
  // device's clock.
  const int64_t now = home_.session().getCurrentServerTime();
  std::vector<const GuildBossRow*> allboss;
  // The tap handlers below keep these pointers, so the table's rows must stay in place for as long
  // as the list is shown.
  for (const GuildBossRow& boss : data.QX_GUILDBOSS) allboss.push_back(&boss);
  std::ranges::sort(allboss, {}, &GuildBossRow::id);

  for (const GuildBossRow* boss : allboss) {
    if (boss->handbook != 1) continue;
    const pb::UnionBossRecord* record = getUnionbossByid(boss->id);
    const int64_t progress = progressOf(*boss);
    const unions::BossView view =
        unions::bossView(*boss, record, getMyUnionBossCount(boss->id), progress, now);
    auto row = std::make_unique<Layout>("UnionBossListItem.layout");
    Node& item = row->child("Layout_MissionListItem");
    item.child<Text>("Text_Name").setTextBy(localized(boss->name));
    if (const EnemyRow* enemy = firstEnemy(data, boss->enemygroup))
      item.child<Button>("Button_Portrait").setImage(getCharImgPath(*enemy));

    // An open boss shows fights left, time and health bar; any other shows its condition instead.
    const bool open = view.state == unions::BossState::Open;
    auto& times = item.child<Text>("Text_Times").setVisible(open);
    times.setTextKey("getLeftTimes", view.fightsLeft);
    auto& time = item.child<Text>("Text_Time").setVisible(open);
    item.child("LoadingBar").setVisible(open);
    auto& condition = item.child<Text>("Text_Condition").setVisible(!open);
    // A missing percent is passed on as nullopt and not as 0, so that poolLeft can tell the two
    // apart.
    const unions::PoolLeft left =
        unions::poolLeft(record && record->has_percent() ? std::optional(record->percent()) : std::nullopt);
    // The share counts hundredths of a percent: 2550 sets the bar to 25.5. The cast keeps the
    // fraction.
    item.child<LoadingBar>("LoadingBar").setPercent(static_cast<double>(left.share) / 100);
    item.child<Text>("LoadingBar/Text_Num").setText(left.text);

    switch (boss->type) {
      case BossOpening::DailyHour: break;
      case BossOpening::Kills: {
        // With 3 of 10 done the line ends in "(3/10)". If the table lacks the event, only its name
        // is left out.
        const auto* event = data.MY_QX_EVENT.find(EventId(boss->targetid));
        condition.setTextBy(inEveryLanguage([&] {
          return fmt::format("{}{}({}/{})", MY_STRING("startcondition_kill"), event ? event->name.str() : "",
                             progress, boss->targetcount);
        }));
        break;
      }
      case BossOpening::Spending: {
        const auto* currency = data.QX_CURRENCY.find(ItemId(boss->targetid));
        condition.setTextBy(inEveryLanguage([&] {
          return fmt::format("{}{}({}/{})", MY_STRING("startcondition_cost"),
                             currency ? currency->name.str() : "", progress, boss->targetcount);
        }));
        break;
      }
      case BossOpening::UnionPower:
        condition.setTextBy(inEveryLanguage([&] {
          return fmt::format("{}({}/{})", MY_STRING("needunionzhanli"), progress, boss->targetcount);
        }));
        item.child("Image_Tiaozhan").show();
        break;
    }
    // Only times still ahead are added. A past one would be due in the updateCountdowns call
    // below, which asks for a refresh, which builds the rows again, and so on without end.
    if (view.closesAt && *view.closesAt > now)
      countdown_.push_back({&time, *view.closesAt, CountdownKind::Closes});
    // The countdown writes to the same text as the condition set above and so takes its place.
    if (view.opensAt && *view.opensAt > now) {
      countdown_.push_back(
          {&condition, *view.opensAt,
           view.state == unions::BossState::Beaten ? CountdownKind::Reopens : CountdownKind::DailyOpening});
    }

    const bool canFight = open && view.fightsLeft > 0;
    auto& challenge = item.child<Button>("Button_Challenge");
    challenge.setEnabled(canFight).setColor(canFight ? Color{255, 255, 255, 255} : kGrey);
    // This button can be tapped only while a fight is possible, so it passes true. The portrait
    // stays open to taps and passes canFight, which lets the player read the details with the
    // begin button disabled.
    challenge.onClick([this, boss] { bossCallback(*boss, true); });
    item.child("Button_Portrait").onClick([this, boss, canFight] { bossCallback(*boss, canFight); });
    item.child("Button_Rank").onClick([this, id = boss->id] { ShowRankList(id); });
    list.insertItem(list.itemCount(), spacedRow(std::move(row), "Boss" + boss->id));
  }
  // Writes the countdown texts at once, so that no row shows the layout's own text first.
  updateCountdowns();
}

// An entry is due only after its target has passed: for target 100 the text shows zero at 100, and
// at 101 the refresh is sent. The remaining time is held at zero, so it never shows as negative.
void UnionBossTab::updateCountdowns() {
  const int64_t now = home_.session().getCurrentServerTime();
  bool due = false;
  for (const Countdown& entry : countdown_) {
    if (Text* text = entry.text.get()) {
      const char* label = entry.kind == CountdownKind::Closes ? "lasttime" : "starttime";
      text->setTextBy(inEveryLanguage([&] {
        return MY_STRING(label) + convertTime(static_cast<double>(std::max<int64_t>(0, entry.target - now)));
      }));
    }
    due = due || entry.target - now < 0;
  }
  if (!due) return;
  // Emptied before asking, or each further call would send another request while the reply is on
  // its way.
  countdown_.clear();
  updateUnioniBossInfo();
}

// Borrows the general battle details dialog: its begin handler is set here and its give-up button
// becomes the ranking.
void UnionBossTab::bossCallback(const GuildBossRow& boss, bool canFight) {
  AppBase& app = home_.app();
  Dialog& box = showBattleDetailsScene(app, {.description = boss.des.str(),
                                             .rewards = lootOf(boss),
                                             .onBegin = {},
                                             .title = boss.name.str(),
                                             .onGiveUp = {}});
  box.child<Text>("Text_2ndTitle_Item").setTextKey("battleDetailsLoot");
  auto& begin = box.child<Button>("Button_Begin");
  begin.setEnabled(canFight);
  // The dialog closes before the fight starts. The handler keeps a reference to the boss, which
  // must therefore be a table row and not a temporary.
  begin.onClick(box.closeThen(home_.guard([this, &boss] { fightWithBoss(boss); })));
  auto& ranking = box.child<Button>("Button_Giveup").setTextKey("rankList");
  // The two buttons sit 120 to either side of the centre; in a box 600 wide that is 180 and 420.
  ranking.show().setPosition(box.child("Layout_TeamDetails").size().width / 2 - 120, begin.position().y);
  begin.setX(box.child("Layout_TeamDetails").size().width / 2 + 120);
  ranking.onClick(home_.guard([this, id = boss.id] { ShowRankList(id); }));
}

void UnionBossTab::fightWithBoss(const GuildBossRow& boss) {
  home_.fight = true;
  const pb::UnionBossRecord* record = getUnionbossByid(boss.id);
  // The record's percent is the share already taken, so this is what is left as the fight begins;
  // without a record it is the full share. It is copied into the callback because the record may
  // change during the battle.
  const int64_t before = kFullHpShare - (record ? record->percent() : 0);
  AppBase& app = home_.app();
  // The screen may be gone when the battle ends. The report therefore goes through the app and its
  // session, and only the redraw needs the screen.
  const NodeRef<UnionMainScene> home(home_);
  // For a boss opened by union power only the damage is sent, without a share.
  const bool reportsShare = boss.type != BossOpening::UnionPower;
  app.open(route::Battle{
      .enemy = foe::UnionBoss{boss.id, static_cast<int>(std::max<int64_t>(before, 0))},
      .back = [&app, home, bossId = boss.id, before, reportsShare](const BattleOutcome& outcome) {
        Session& session = app.session();
        auto request = session.netcmd.reset();
        auto& command = *request->mutable_unionbossfightcommand();
        command.set_bossid(bossId);
        // Negative damage counts as 0 and a fraction is cut off: 1234.9 is sent as 1234.
        command.set_hp(static_cast<int64_t>(std::max(0.0, outcome.damage)));
        if (reportsShare) command.set_percent(unions::takenShare(before, outcome.enemyHpShare));
        session.netcmd.postRequest(
            std::move(request), session, {.need_loading = true, .kind = PostKind::Result},
            onReply([&app, home](const pb::ResponseCommand& reply) {
              // Comes before the check for the screen, so the reward is shown even if that has
              // been closed.
              if (reply.has_rewardcommand()) showReward(app, reply);
              UnionMainScene* shown = home.get();
              if (!shown) return;
              const auto& fought = reply.unionbosscommand().unionboss();
              if (!fought.empty()) {
                auto& records = *shown->unionRecord().mutable_unionboss();
                const auto found =
                    std::ranges::find(records, fought[0].bossid(), &pb::UnionBossRecord::bossid);
                if (found != records.end()) *found = fought[0];
              }
              if (shown->tab() == UnionMainScene::Tab::Boss)
                shown->BuildScrollview(UnionMainScene::Tab::Boss);
            }));
        // Runs as soon as the battle is over, without waiting for the reply.
        app.sound().startMusic("music/BG_main.ogg");
      }});
}

void UnionBossTab::ShowRankList(const std::string& bossId) {
  AppBase& app = home_.app();
  Dialog& box = showLayoutDialog(app, "MsgBox_BossDamageRank.layout");
  const pb::UnionBossRecord* found = getUnionbossByid(bossId);
  // A copy, because a refresh may replace the union record while the dialog is open. A boss
  // without a record gives an empty ranking.
  const pb::UnionBossRecord record = found ? *found : pb::UnionBossRecord();
  auto& list = box.child<ListView>("ListView");
  // Empties and refills the one list for either tab. Box and list can be held by reference, as the
  // handlers using them belong to the box's own buttons.
  const auto fill = [&app, &box, &list, record, bossId](bool damage) {
    markTab(box.child("Button_Damage"), damage);
    markTab(box.child("Button_Reward"), !damage);
    list.removeAllItems();
    if (damage) {
      list.addSpacer(7);
      int64_t place = 0;
      for (const pb::UserRank& rank : record.ranks()) {
        // Places count from 1 in the order of the record, so ten rows are drawn and the eleventh
        // entry ends the loop.
        if (++place > static_cast<int64_t>(kRanksShown)) break;
        auto row = std::make_unique<Layout>("BossDamageRankListItem.layout");
        Node& item = row->child("Layout_MissionListItem");
        const RankColors colors = rankColors(place);
        item.child<Text>("Text_Num")
            .setText(std::to_string(place))
            .setColor(colors.text)
            .setOutline(3, colors.outline);
        const pb::UserInfo& user = rank.user();
        // Shared by the head and the whole row, so a tap on either opens the same profile.
        const auto open = [&app, id = user.id()] { queryUserInfo(app, id, {}); };
        addHead(app, item, {ItemId(user.icon()), ItemId(user.frame()), user.id()}, open);
        item.child<Text>("Text_Name").setText(user.name());
        item.child<Text>("Text_Zhanli").setText(std::to_string(rank.dps()));
        item.onClick(open);
        list.insertItem(list.itemCount(), spacedRow(std::move(row), fmt::format("Rank{}", place)));
      }
      return;
    }
    const GuildBossWinRow* win = app.data().QX_GUILDBOSSWIN.find(bossId);
    // A boss without a row in the reward table leaves this tab empty.
    if (!win) return;
    for (size_t tier = 0; tier < win->rank.size(); ++tier) {
      auto row = std::make_unique<Layout>("UnionBossRewardListItem.layout");
      Node& item = row->child("Layout_MissionListItem");
      item.child<Text>("Text_Rank").setText(unions::tierText(win->rank, tier));
      Node& rewards = item.child("Node_Rewards");
      rewards.add(createRewardRow(app, win->rank[tier].reward, {.maxWidth = rewards.size().width}))
          .setAnchor(0, .5f)
          .setPosition(0, rewards.size().height / 2);
      list.insertItem(list.itemCount(), spacedRow(std::move(row), fmt::format("Tier{}", tier + 1)));
    }
  };
  box.child("Button_Damage").onClick([fill] { fill(true); });
  box.child("Button_Reward").onClick([fill] { fill(false); });
  fill(true);
}

}  // namespace dw
