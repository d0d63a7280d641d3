/*
 * Runs the ladder screen for one contest mode. The first load, a refresh and a submitted battle
 * result all end in `update`, which redraws the parts that the reply mentions. Enemies and player
 * are drawn from the session's ladder data, not from the reply, so that data must be current
 * before `update` runs. `challenge` starts a battle whose result can come back after this screen
 * has gone.
 */
#include "areas/pvp/ContestScene.h"

#include <ranges>

#include "kit/dialogs/RuleDialog.h"
#include "kit/icons/HeadIcon.h"
#include "kit/icons/Icons.h"
#include "kit/players/PlayerCard.h"
#include "kit/players/RankList.h"
#include "kit/players/UserDetailDialog.h"
#include "kit/rewards/Rewards.h"
#include "properties/GameData.h"
#include "properties/items/ItemInfo.h"
#include "properties/world/Ladder.h"
#include "protocol/envelope.proto.h"
#include "protocol/ladder.proto.h"
#include "session/Session.h"
#include "session/models/PvpState.h"
#include "session/net/Requests.h"
#include "shell/Host.h"
#include "shell/routes/BattleRoutes.h"

namespace dw {
namespace {

constexpr int kSlots = 3;
constexpr ContestMode kMode = ContestMode::Normal;

// Null while the session has no record for this mode. The pointer leads into the session's own
// map, so fetch it anew rather than keep it.
const pb::UserLadder* ownRecord(const Session& session) {
  const auto& records = session.pvp.LADDER_DATA.userLadderCommand;
  const auto found = records.find(kMode);
  return found == records.end() ? nullptr : &found->second;
}

// Narrows a 64-bit score without wrapping: -5 becomes 0, and 3000000000 becomes 2147483647.
int clampToInt(int64_t value) {
  return static_cast<int>(std::clamp<int64_t>(value, 0, INT32_MAX));
}

}  // namespace

// Finds the first step above the grade, which is the nearest one only if the rows ascend. With
// steps at 3, 5 and 8, grade 4 gives step 5 and false. Grade 8 gives step 8 and true, as nothing
// is left to reach. An empty table gives null and true, so test the pointer as well.
std::pair<const LadderEquipRow*, bool> getTargetGrade(const GameData& data, int grade) {
  const auto& steps = data.MY_QX_LADDEREQUIP;
  for (const LadderEquipRow& step : steps) {
    if (step.ladder > grade) return {&step, false};
  }
  return {steps.empty() ? nullptr : &*std::prev(steps.end()), true};
}

int64_t getSeasonRewardInfo(const std::map<ContestMode, pb::UserLadder>& records,
                            int64_t (pb::UserLadder::*field)() const) {
  // Starts below any real score, so that a caller can tell "no records" (-1) from a best of 0.
  int64_t best = -1;
  for (const pb::UserLadder& record : std::views::values(records)) best = std::max(best, (record.*field)());
  return best;
}

// The goal is the count of the season's last task: tasks of 5, 10 and 20 give 20. There is none
// for a record whose type is not 0, an unknown season or a season without tasks.
std::optional<int> seasonTaskTarget(const GameData& data, const pb::UserLadder& record) {
  const SeasonRow* season = data.MY_SEASON.find(static_cast<int>(record.season()));
  if (record.type() != 0 || !season || season->task.empty()) return std::nullopt;
  return season->task.back().targetcount;
}

void ContestScene::onCreate() {
  loadLayout("ContestScene.layout");
  child("Button_Info").onClick([this] { btnInfoCallback(); });
  child("Button_Rank").onClick([this] {
    requestRankList(
        session(), RankKind::Contest, *this, {.gate = this},
        onSuccess([this](const pb::ResponseCommand& reply) { showRank(app(), reply.rankcommand()); }));
  });
  child("Button_Refresh").onClick([this] {
    requestRefreshLadderEnemy(session(), kMode, *this, {.gate = this},
                              onReply([this](const auto& reply) { update(reply); }));
  });
  child("Button_Exchange").onClick([this] { app().mainScene()->btnShopCallback("honor"); });
  child<LoadingBar>("LoadingBar").setPercent(0);
  // Starts hidden. `showPlayer` finds it by this name and shows it once no higher grade step
  // remains.
  child("Reward_Node")
      .add<Text>(MY_STRING("hasget"))
      .setName("Text_Hasget")
      .setPosition(38, -52)
      .setVisible(false);
  seasonReward_ = &child("Node_Season");
  targetReward_ = &child("Node_Target");
  requestGetLadderEnemy(session(), kMode, *this, onReply([this](const auto& reply) { update(reply); }));
}

void ContestScene::update(const pb::ResponseCommand& reply) {
  // A reply without enemies leaves the present rows as they are.
  if (!reply.enemyladdercommand().enemy().empty()) showEnemies();
  if (reply.has_userladdercommand()) showPlayer();
  if (reply.has_rewardcommand()) showReward(app(), reply);
}

void ContestScene::showEnemies() {
  const auto& enemies = session().pvp.LADDER_DATA.LadderEnemy[kMode];
  // Rows are made once and then reused. All are hidden first, so when two enemies follow three,
  // the third row stays out of sight.
  for (const Row& row : rows_) row.node->setVisible(false);
  for (int slot = 0; slot < std::min<int>(kSlots, std::ssize(enemies)); ++slot) {
    const pb::UserLadder& enemy = enemies[slot];
    const pb::UserInfo& user = enemy.team().user();
    // Slots are filled in order, so a new row always lands at the index `slot`.
    if (slot >= std::ssize(rows_)) {
      auto row = std::make_unique<Layout>("PVPTiantiListItem.layout");
      row->setName(fmt::format("Rival_{}", slot + 1));
      row->setSize(row->width(), row->height() + 7);
      HeadIcon& head = row->child("Image_Icon").add(getHeadIcon(app(), {}));
      head.center();
      // Holds the slot and not the enemy, because the row will show other enemies after a refresh.
      row->child("Button_Challenge").onClick([this, slot] { challenge(slot); });
      rows_.push_back({&child<ListView>("ListView").add(std::move(row)), &head});
    }
    Node& row = *rows_[slot].node;
    row.setVisible(true);
    row.child("Text_Rank").setVisible(false);
    // The team is copied into the callback, since the session's list may have changed by the time
    // of the tap.
    rows_[slot].head->updateHeadIcon(headOf(user),
                                     [this, team = enemy.team()] { showUserDetail(app(), team); });
    row.child<Image>("Image_Level")
        .setImage(fmt::format("icon_contest_{}.png", enemy.grade()))
        .setVisible(true);
    row.child<Text>("Text_Name").setText(user.name());
    row.child<Text>("Text_Zhanli").setText(std::to_string(user.zhanli()));
  }
  child<ListView>("ListView").relayout();
}

void ContestScene::showPlayer() {
  // Without a record, or with one that has no grade, the player counts as grade 1, and the rewards
  // below can still be looked up.
  int grade = 1;
  if (const pb::UserLadder* record = ownRecord(session())) {
    grade = record->has_grade() ? static_cast<int>(record->grade()) : 1;
    const std::optional<int> target = seasonTaskTarget(data(), *record);
    // A missing or zero target gives 0 and avoids a division by zero. 15 of 20 fills the bar to 75
    // percent, and 30 of 20 stops at 100.
    const double done =
        target && *target > 0 ? std::min(1.0, static_cast<double>(record->taskprocess()) / *target) : 0;
    child<LoadingBar>("LoadingBar").setPercent(done * 100);
    if (const LadderModeRow* mode = getLadderMode(data(), grade)) {
      const int level = getLadderModeLv(mode, clampToInt(record->score()));
      child<Text>("Text_Level").setTextBy(inEveryLanguage([&] {
        return fmt::format("{} {}", mode->name.str(), MY_STRING(fmt::format("ROMAN_NUM_{}", level)));
      }));
    }
    child<Text>("Text_Score").setTextBy(inEveryLanguage([&] {
      return MY_STRING("currentScore") + std::to_string(record->score());
    }));
    child<Image>("Image_Level").setImage(fmt::format("icon_contest_{}.png", grade));
  }

  // The running season's reward of the grade that the best score of all modes falls in.
  std::string rewardText;
  const SeasonRow* season = getCurrentSeason(data(), session().getCurrentServerTime());
  const int64_t best =
      getSeasonRewardInfo(session().pvp.LADDER_DATA.userLadderCommand, &pb::UserLadder::score);
  // Without a season or any record the reward node keeps its content and `rewardText` stays empty.
  if (season && best >= 0) {
    const LadderModeRow* held = getGradeByScore(data(), clampToInt(best));
    // An unknown grade is turned into `end()`, so one test below covers it together with a season
    // that has no reward for that mode.
    const auto entry =
        held ? std::ranges::find(season->ladder, held->mode, &SeasonReward::ladder) : season->ladder.end();
    if (entry != season->ladder.end() && !entry->reward.empty()) {
      const ItemCount& first = entry->reward.front();
      seasonReward_->removeAllChildren();
      keepLabelsReadable(seasonReward_->add(createTouchImageViewById(app(), first.itemid, first.count)),
                         seasonReward_->scale());
      rewardText = fmt::format("{} {}", first.count, getInfoByItem(data(), first.itemid).name);
    }
  }

  const auto [step, reached] = getTargetGrade(data(), grade);
  const LadderModeRow* own = getLadderMode(data(), grade);
  // When the last step is already reached, `step` is that last step, and the text names it as the
  // next one.
  const LadderModeRow* next = step ? getLadderMode(data(), step->ladder) : nullptr;
  const SeasonEquipment* equip = nullptr;
  if (season) {
    const auto found = std::ranges::find(season->qx, std::string("1"), &SeasonEquipment::targetid);
    if (found != season->qx.end()) equip = &*found;
  }
  targetReward_->removeAllChildren();
  std::string equipName;
  // Needs both the season's equipment and a grade step, whose grade sets the order of the item
  // shown. Otherwise an empty slot fills the place and the name stays empty.
  if (equip && step) {
    keepLabelsReadable(
        targetReward_->add(createTouchImageViewById(app(), equip->equipid, 1, {.order = step->grade})),
        targetReward_->scale());
    equipName = getInfoByItem(data(), equip->equipid, step->grade).name;
  } else {
    targetReward_->add<Image>().setStyle("slot");
  }
  if (reached) child("Text_Hasget").setVisible(true);
  child<Text>("Text_Rule").setTextBy(inEveryLanguage([&] {
    return MY_STRING("contestTips", own ? own->name.str() : "", rewardText, next ? next->name.str() : "",
                     equipName);
  }));
}

void ContestScene::challenge(int slot) {
  const auto& enemies = session().pvp.LADDER_DATA.LadderEnemy[kMode];
  // The list may have become shorter since the row was made. The position is needed to submit the
  // result, so an enemy without one cannot be challenged.
  if (slot >= std::ssize(enemies) || !enemies[slot].has_position()) return;
  const pb::UserLadder& enemy = enemies[slot];
  // The battle can outlast this screen. The position is therefore copied, and the screen is held
  // by a `NodeRef` that is tested before use.
  battleWithPersion(app(), enemy.team(),
                    [&app = app(), position = enemy.position(),
                     screen = NodeRef<ContestScene>(this)](const BattleOutcome& outcome) {
                      // With no fight to report, nothing is submitted.
                      if (!outcome.fight) return;
                      // Passes the session where the other requests here pass the screen, so the
                      // reply does not depend on the screen. If the screen is still there,
                      // `update` handles the reply; if not, the reward at least is shown.
                      requestSubmitLadderResult(app.session(), *outcome.fight, position,
                                                outcome.won ? ContestResult::Won : ContestResult::Lost, kMode,
                                                app.session(),
                                                onReply([&app, screen](const pb::ResponseCommand& reply) {
                                                  if (screen) return screen->update(reply);
                                                  if (reply.has_rewardcommand()) showReward(app, reply);
                                                }));
                    });
}

void ContestScene::btnInfoCallback() {
  showRuleDialog(app(), data().QX_DESARENA.at("1").des.str());
}

}  // namespace dw
