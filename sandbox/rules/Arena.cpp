// The graded arena: three opponents, score and grade, the season task and the season's end.
#include "core/Calendar.h"
#include "properties/world/Ladder.h"
#include "protocol/ladder.proto.h"
#include "sandbox/Goods.h"
#include "sandbox/Population.h"
#include "sandbox/Progress.h"
#include "sandbox/Roster.h"
#include "sandbox/Rulebook.h"
#include "sandbox/state/pvp.pb.h"

namespace dw::sandbox {
namespace {

constexpr int kOpponents = 3;
constexpr int kGradesDroppedAtSeasonEnd = 2;

int gradeOf(const GameData& data, int64_t score) {
  const LadderModeRow* mode = getGradeByScore(data, static_cast<int>(std::min<int64_t>(score, INT32_MAX)));
  return mode ? mode->mode : 1;
}

/// Three of the eight bots whose scores come nearest the player's.
void drawOpponents(Context& context, state::Contest& contest) {
  constexpr size_t kNearest = 8;
  const int64_t score = contest.record().score();
  std::vector<int64_t> bots(kBotCount);
  std::iota(bots.begin(), bots.end(), 1);
  std::ranges::stable_sort(bots, {}, [score](int64_t bot) { return std::abs(botContestScore(bot) - score); });
  bots.resize(kNearest);
  context.random.shuffle(bots);
  contest.clear_opponents();
  for (const int64_t bot : bots | std::views::take(kOpponents)) contest.add_opponents(bot);
}

/// Pays the grade's reward of a season that has ended, and starts the new one two grades lower.
void endSeason(Context& context, state::Contest& contest, const SeasonRow& now) {
  pb::UserLadder& record = *contest.mutable_record();
  if (const SeasonRow* ended = context.data.QX_LADDERSEASON.find(asKey(record.season()))) {
    const auto reward = std::ranges::find(ended->ladder, record.grade(), &SeasonReward::ladder);
    if (reward != ended->ladder.end()) grant(context, reward->reward);
  }
  const LadderModeRow* start =
      getLadderMode(context.data, std::max(1, static_cast<int>(record.grade()) - kGradesDroppedAtSeasonEnd));
  record.set_score(start ? start->score : 0);
  record.set_grade(gradeOf(context.data, record.score()));
  record.set_season(now.season);
  record.set_taskprocess(0);
}

state::Contest& contestOf(Context& context) {
  auto& contest = context.state<state::Contest>();
  // The season is the table's row whose days hold today, as the client's calendar reads it.
  const SeasonRow* now = getCurrentSeason(context.data, context.now);
  require(now != nullptr, "sandboxModeLocked");
  if (!contest.has_record()) {
    pb::UserLadder& record = *contest.mutable_record();
    record.set_type(0);
    record.set_score(0);
    record.set_grade(1);
    record.set_season(now->season);
    record.set_taskprocess(0);
    drawOpponents(context, contest);
  } else if (contest.record().season() != now->season) {
    endSeason(context, contest, *now);
  }
  return contest;
}

/// The player's record and the opponents; the client ignores records without a type, so it is always set.
void sendContest(Context& context) {
  state::Contest& contest = contestOf(context);
  *context.reply.mutable_userladdercommand()->add_user() = contest.record();
  auto& enemies = *context.reply.mutable_enemyladdercommand();
  enemies.Clear();
  for (int slot = 0; slot < contest.opponents_size(); ++slot) {
    Context bot = context.other(contest.opponents(slot));
    trainBot(bot);
    pb::UserLadder& enemy = *enemies.add_enemy();
    enemy.set_type(0);
    enemy.set_position(slot + 1);
    enemy.set_score(botContestScore(bot.id));
    enemy.set_grade(gradeOf(context.data, enemy.score()));
    *enemy.mutable_team() = publicTeam(bot);
  }
}

void requireOpen(Context& context, int64_t type) {
  require(type == 0, "sandboxBadRequest");
  require(hasUnlocked(context, unlock::kLadder), "sandboxModeLocked");
}

void ladderEnemy(Context& context, const pb::RequestLadderEnemyCommand& command) {
  requireOpen(context, command.type());
  sendContest(context);
}

void refreshLadderEnemy(Context& context, const pb::RequestRefreshLadderEnemyCommand& command) {
  requireOpen(context, command.type());
  drawOpponents(context, contestOf(context));
  sendContest(context);
}

// A win adds the grade's `k` to the score; a loss takes `k` times its `losepercent`, which only the top two
// grades have. The season task counts the wins.
void submitLadderResult(Context& context, const pb::RequestSubmitLadderResultCommand& command) {
  requireOpen(context, command.type());
  state::Contest& contest = contestOf(context);
  require(command.position() >= 1 && command.position() <= contest.opponents_size(), "sandboxBadRequest");
  pb::UserLadder& record = *contest.mutable_record();
  const LadderModeRow* grade = getLadderMode(context.data, gradeOf(context.data, record.score()));
  const int64_t k = grade ? grade->k : 0;
  if (command.ret() == 0) {
    record.set_score(record.score() + k);
    record.set_taskprocess(record.taskprocess() + 1);
    if (const SeasonRow* season = context.data.QX_LADDERSEASON.find(asKey(record.season()))) {
      for (const LadderTask& step : season->task) {
        if (step.targetcount == record.taskprocess()) grant(context, step.reward);
      }
    }
  } else if (command.ret() == 1) {
    const auto lost =
        static_cast<int64_t>(std::floor(static_cast<double>(k) * (grade ? grade->losepercent : 0)));
    record.set_score(std::max<int64_t>(0, record.score() - lost));
  }
  record.set_grade(gradeOf(context.data, record.score()));
  drawOpponents(context, contest);
  sendContest(context);
}

}  // namespace

void addArenaRules(Rulebook& rules) {
  rules.on(ladderEnemy);
  rules.on(refreshLadderEnemy);
  rules.on(submitLadderResult);
}

}  // namespace dw::sandbox
