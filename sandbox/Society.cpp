/*
 * Runs friendships and unions, those of the bots included. A union's members, applications and
 * bosses are in shared state, while each member's user record repeats the union's id, name and
 * job; joinUnion and leaveUnion therefore change both sides. unionById creates the bots' unions on
 * first use. From there tendUnion catches up with the time that has passed: it answers
 * applications, refreshes the bosses and lets the bots fight and talk.
 */
#include "sandbox/Society.h"

#include <fmt/format.h>

#include <algorithm>

#include "battle/FightBase.h"
#include "core/Calendar.h"
#include "core/Strings.h"
#include "properties/GameData.h"
#include "properties/world/UnionJobs.h"
#include "sandbox/Boards.h"
#include "sandbox/Outfit.h"
#include "sandbox/Population.h"
#include "sandbox/Roster.h"
#include "sandbox/UnionBosses.h"

namespace dw::sandbox {
namespace {

/// A bot leader answers an application after this long.
constexpr int64_t kBotAnswerDelay = 10 * kSecondsPerMinute;
/// Each bot member fights an open boss so often, up to its allowance.
constexpr int64_t kBotFightInterval = 2 * kSecondsPerHour;
constexpr int kFirstLevel = 1;
/// A bot of the union says something so often, and shares a battle a third as often.
constexpr int64_t kBotChatInterval = 3 * kSecondsPerHour;
constexpr int kBotShareEvery = 3;
/// Caught up after a long absence, the channel gets no more than this at once.
constexpr int64_t kMostBotPosts = 3;
// botsTalk draws a number from 1 to this and looks up the text by it, so a higher value needs more
// sandboxUnionChat texts.
constexpr int kBotLines = 8;

/// The bots' own unions: the leader's id, so many members after it with the ids that follow, the level, the
/// emblem and the least power that the leader takes in.
struct BotUnion {
  int64_t leader;
  // Counts the leader too: leader 2 with 6 members takes bots 2 to 7.
  int64_t members;
  int64_t level;
  int64_t icon;
  int64_t minZhanli;
};
constexpr std::array kBotUnions = {BotUnion{2, 6, 12, 1704, 40000}, BotUnion{8, 5, 9, 2212, 20000},
                                   BotUnion{14, 5, 7, 603, 0},      BotUnion{20, 4, 5, 1109, 0},
                                   BotUnion{26, 4, 3, 2017, 0},     BotUnion{32, 3, 2, 415, 0}};

/// What the bots of a union do follows from the union and the time alone, so that it never shifts the chances
/// of the player's own requests.
Random botChances(const Context& context, const std::string& unionId) {
  return Random(std::hash<std::string>()(unionId) ^ static_cast<uint64_t>(context.now));
}

// The first id is 1001, then 1002 and so on. The last id is kept apart from the unions, so the id
// of a dissolved union is not given out again.
std::string newUnionId(Context& context) {
  auto& unions = context.shared<state::Unions>();
  unions.set_last_id(std::max<int64_t>(unions.last_id(), 1000) + 1);
  return std::to_string(unions.last_id());
}

// Needs an unused id, since an existing union under it would be overwritten in part. The union has
// no members until joinUnion adds one.
state::Union& createUnion(Context& context, const std::string& unionId, const std::string& name,
                          int64_t icon) {
  state::Union& created = allUnions(context)[unionId];
  created.set_name(name);
  created.set_icon(icon);
  created.set_level(kFirstLevel);
  created.set_founded_at(context.now);
  // botsTalk counts its posts from this time. Left at 0, it would make a new union look neglected
  // for ages and bring the most posts at look after look.
  created.set_tended_at(context.now);
  return created;
}

pb::FightInfo botBattle(Context& context, Context& bot, Random& random);

/// A union's channel starts with a greeting and a battle that its bot shared.
void welcome(Context& context, int64_t speakerId) {
  // The speaker must have joined already, as the chances are drawn from the union id in its user
  // record.
  Context speaker = context.other(speakerId);
  postToChannel(speaker, MY_STRING("sandboxUnionChat1"));
  Random random = botChances(context, speaker.user.unionid());
  const pb::FightInfo record = botBattle(context, speaker, random);
  if (!record.fightinfo().empty()) shareToChannel(speaker, record);
}

void seedBotUnions(Context& context) {
  auto& unions = context.shared<state::Unions>();
  if (unions.seeded()) return;
  // Set before the work, so that a unionById call reached during it does not start the seeding
  // again.
  unions.set_seeded(true);
  for (int number = 1; const BotUnion& seed : kBotUnions) {
    const std::string unionId = newUnionId(context);
    state::Union& created =
        createUnion(context, unionId, MY_STRING(fmt::format("sandboxBotUnion{}", number++)), seed.icon);
    created.set_level(seed.level);
    created.set_min_zhanli(seed.minZhanli);
    for (int64_t id = seed.leader; id < seed.leader + seed.members; ++id) {
      Context bot = context.other(id);
      // A bot that is already in a union stays there, since joinUnion would not take it out of the
      // old one.
      if (!unionOf(bot)) joinUnion(bot, unionId, id == seed.leader ? job::kLeader : job::kMember);
    }
    welcome(context, seed.leader);
  }
}

std::optional<int64_t> leaderOf(Context& context, const state::Union& joined) {
  for (const int64_t member : joined.members()) {
    if (context.other(member).user.unionjob() == job::kLeader) return member;
  }
  return std::nullopt;
}

// Acts only for a union led by a bot; a player who leads decides on applications alone.
void answerApplications(Context& context, const std::string& unionId, state::Union& joined) {
  const auto leader = leaderOf(context, joined);
  if (!leader || !isBot(*leader)) return;
  auto& applications = *joined.mutable_applications();
  for (int index = 0; index < applications.size();) {
    const state::Application application = applications[index];
    // An application made at 12:00 waits until 12:10. The index moves on only here, because a
    // deletion brings the next application to the same place.
    if (application.at() + kBotAnswerDelay > context.now) {
      ++index;
      continue;
    }
    // Removed before it is judged, so it is answered once, whether the applicant gets in or not.
    // The copy above stays usable after the deletion.
    applications.DeleteSubrange(index, 1);
    Context applicant = context.other(application.user());
    // Checked at the time of the answer, not of the application: by then the applicant may have
    // joined elsewhere or the union may have filled up, perhaps through an earlier turn of this
    // loop.
    if (unionOf(applicant) || memberCount(joined) >= memberLimit(context, joined) ||
        applicant.user.zhanli() < joined.min_zhanli())
      continue;
    joinUnion(applicant, unionId, job::kMember);
  }
}

void botsFightBosses(Context& context, state::Union& joined, Random& random) {
  for (state::UnionBoss& opening : *joined.mutable_bosses()) {
    const GuildBossRow* boss = context.data.QX_GUILDBOSS.find(opening.boss_id());
    if (!boss) continue;
    for (const int64_t member : joined.members()) {
      if (!isBot(member)) continue;
      // The first fight is due at the opening and another after every two hours. Five hours in,
      // that makes 1 + 2 = 3, unless the boss allows fewer.
      const int64_t due = std::min<int64_t>(
          boss->count, 1 + (std::min(context.now, opening.end()) - opening.start()) / kBotFightInterval);
      const int64_t power = context.other(member).user.zhanli();
      // Both conditions are asked again before each fight, as recordBossFight works on this
      // opening. The loop ends only because that call adds to the fights or closes the opening.
      while (isOpen(opening, context.now) && countIn(opening.fights(), member) < due) {
        // Between 20 and 21 times the bot's power: 1000 gives 20000 to 21000.
        const int64_t damage = power * 20 + static_cast<int64_t>(random.between(0, power));
        // For other kinds of boss the share follows power within bounds: 1000 gives 10, raised to
        // 20; 12000 gives 120; 50000 gives 500, cut to 300.
        const int64_t share = boss->type == BossOpening::UnionPower
                                  ? shareOfPool(context.data, boss->id, damage)
                                  : std::clamp<int64_t>(power / 100, 20, 300);
        recordBossFight(context, joined, opening, member, damage, share);
      }
    }
  }
}

std::vector<int64_t> botsOf(const state::Union& joined) {
  std::vector<int64_t> bots;
  for (const int64_t member : joined.members()) {
    if (isBot(member)) bots.push_back(member);
  }
  return bots;
}

/// A bot member against another bot, played to the end, as the bot would share it.
pb::FightInfo botBattle(Context& context, Context& bot, Random& random) {
  int64_t rival = random.between(1, kBotCount);
  // A bot that drew itself meets the next one, and the last bot meets bot 1.
  if (rival == bot.id) rival = rival % kBotCount + 1;
  Context other = context.other(rival);
  FightBase fight(context.data);
  fight.create_playerTeam(lineUpOf(publicTeam(bot)), {bot.user.name(), bot.id});
  fight.create_enemyTeam(lineUpOf(publicTeam(other)), {other.user.name(), other.id});
  fight.start();
  fight.playToEnd();
  pb::FightInfo record;
  record.set_time(context.now);
  record.set_win(fight.won());
  // Without a report, fightinfo stays empty, which the callers take as nothing to share.
  if (const auto report = fight.saveFight()) {
    record.set_fightinfo(report->fightInfo);
    record.set_fightdata(report->fightData);
  }
  *record.mutable_enemy() = publicProfile(other);
  return record;
}

void botsTalk(Context& context, state::Union& joined, Random& random) {
  const std::vector<int64_t> bots = botsOf(joined);
  if (bots.empty()) return;
  // Seven hours give two posts, and the odd hour is kept for the next look. Thirty hours would
  // give ten, but three are made and 21 hours stay on the count.
  const int64_t due = std::min(kMostBotPosts, (context.now - joined.tended_at()) / kBotChatInterval);
  for (int64_t post = 0; post < due; ++post) {
    Context bot = context.other(bots[random.between(0, std::ssize(bots) - 1)]);
    if (random.between(1, kBotShareEvery) == 1) {
      const pb::FightInfo record = botBattle(context, bot, random);
      if (!record.fightinfo().empty()) shareToChannel(bot, record);
    } else {
      postToChannel(bot, MY_STRING(fmt::format("sandboxUnionChat{}", random.between(1, kBotLines))));
    }
  }
  // What is not yet due stays due: the next look counts from the last post, not from now.
  joined.set_tended_at(joined.tended_at() + due * kBotChatInterval);
}

}  // namespace

// Being friends means having an entry in each other's map, so both sides are written. insert keeps
// an existing entry, so befriending twice does not reset its value.
void befriend(Context& one, Context& other) {
  one.state<state::Friends>().mutable_may_ask_at()->insert({other.id, 0});
  other.state<state::Friends>().mutable_may_ask_at()->insert({one.id, 0});
}

bool areFriends(Context& context, int64_t otherId) {
  return context.state<state::Friends>().may_ask_at().contains(otherId);
}

google::protobuf::Map<std::string, state::Union>& allUnions(Context& context) {
  return *context.shared<state::Unions>().mutable_by_id();
}

state::Union* unionById(Context& context, const std::string& unionId) {
  // Comes before the search, or the first look for a bot union would find nothing.
  seedBotUnions(context);
  auto& unions = allUnions(context);
  const auto found = unions.find(unionId);
  return found == unions.end() ? nullptr : &found->second;
}

// Unlike unionById, this does not seed: seedBotUnions itself calls it for each bot. Null means
// that the player has no union or that its id is no longer listed.
state::Union* unionOf(Context& context) {
  if (context.user.unionid().empty()) return nullptr;
  auto& unions = allUnions(context);
  const auto found = unions.find(context.user.unionid());
  return found == unions.end() ? nullptr : &found->second;
}

// The union must exist before joinUnion, which copies its name into the founder's record. Whether
// the founder is free to join is for the caller to check.
std::string foundUnion(Context& context, const std::string& name, int64_t icon) {
  const std::string unionId = newUnionId(context);
  createUnion(context, unionId, name, icon);
  joinUnion(context, unionId, job::kLeader);
  return unionId;
}

// Checks neither the member limit nor an earlier union; callers do that first. The id must exist,
// because the lookup by [] would otherwise create a union without a name.
void joinUnion(Context& context, const std::string& unionId, int unionJob) {
  for (auto& [id, other] : allUnions(context)) {
    auto& applications = *other.mutable_applications();
    // Clears the player's applications in every union, so that no other leader can later admit
    // someone who has already joined here.
    const auto [first, last] = std::ranges::remove(applications, context.id, &state::Application::user);
    applications.erase(first, last);
  }
  state::Union& joined = allUnions(context)[unionId];
  joined.add_members(context.id);
  context.user.set_unionid(unionId);
  context.user.set_unionname(joined.name());
  context.user.set_unionjob(unionJob);
  // Called for its side effect: the newcomer may lift the union's highest power.
  unionPower(context, joined);
}

void leaveUnion(Context& context) {
  // A copy, because the field is cleared below and the id is still needed to erase an empty union.
  const std::string unionId = context.user.unionid();
  state::Union& left = need(unionOf(context));
  auto& members = *left.mutable_members();
  members.erase(std::ranges::find(members, context.id));
  // Read before the job is reset, as it decides whether an heir is needed.
  const bool ledIt = context.user.unionjob() == job::kLeader;
  context.user.set_unionid("");
  context.user.set_unionname("");
  context.user.set_unionjob(job::kMember);
  context.user.clear_unionbossrecord();
  if (members.empty()) {
    // This destroys what `left` and `members` refer to, so nothing may use them afterwards.
    allUnions(context).erase(unionId);
    return;
  }
  if (!ledIt) return;
  // The highest job, then the greatest power, takes over.
  Context heir = context.other(*std::ranges::max_element(members, {}, [&](int64_t member) {
    const pb::UserInfo& user = context.other(member).user;
    // Pairs compare the job first, so power only decides between members of equal job.
    return std::pair{user.unionjob(), user.zhanli()};
  }));
  heir.user.set_unionjob(job::kLeader);
}

int unionLevelOf(Context& context) {
  const state::Union* joined = unionOf(context);
  return joined ? asKey(joined->level()) : 0;
}

// The row of the next level holds the cost of reaching it. At level 3 with 50 exp, a gain of 100
// against a cost of 120 leads to level 4 with 30 left. A negative gain counts as 0.
void gainUnionExp(Context& context, state::Union& joined, int64_t exp) {
  joined.set_exp(joined.exp() + std::max<int64_t>(exp, 0));
  while (const UnionLevelRow* next = context.data.QX_UNIONEXP.find(asKey(joined.level() + 1))) {
    if (joined.exp() < next->exp) return;
    joined.set_exp(joined.exp() - next->exp);
    joined.set_level(next->level);
  }
  // Reached only when there is no next level, where exp does not pile up.
  joined.set_exp(0);
}

// Returns the present sum, while max_zhanli keeps the highest one seen: a union that drops from
// 1000 to 900 returns 900 and keeps 1000.
int64_t unionPower(Context& context, state::Union& joined) {
  int64_t power = 0;
  for (const int64_t member : joined.members()) {
    power += member == context.id ? context.user.zhanli() : context.other(member).user.zhanli();
  }
  joined.set_max_zhanli(std::max(joined.max_zhanli(), power));
  return power;
}

int64_t memberCount(const state::Union& joined) {
  return joined.members_size();
}

// A level without a row gives 0, which makes answerApplications turn everyone down.
int64_t memberLimit(const Context& context, const state::Union& joined) {
  const UnionLevelRow* row = context.data.QX_UNIONEXP.find(asKey(joined.level()));
  return row ? row->unionsize : 0;
}

// The amount counts in full towards each boss that this currency opens, not just the first.
void noteUnionSpending(Context& context, const ItemId& currency, int64_t amount) {
  state::Union* joined = unionOf(context);
  if (!joined || amount <= 0) return;
  for (const GuildBossRow& boss : context.data.QX_GUILDBOSS) {
    if (boss.type == BossOpening::Spending && boss.targetid == currency.str())
      (*joined->mutable_spent())[boss.id] += amount;
  }
}

void countUnionKill(Context& context, const std::string& eventId) {
  state::Union* joined = unionOf(context);
  if (!joined) return;
  for (const GuildBossRow& boss : context.data.QX_GUILDBOSS) {
    if (boss.type == BossOpening::Kills && boss.targetid == eventId) (*joined->mutable_kills())[boss.id] += 1;
  }
}

// Applications come first, so that newcomers count in the power and can take part in what follows.
// The bosses are refreshed before the bots fight them. Fights and talk draw from one Random in
// turn, so changing the draws of the first shifts those of the second.
void tendUnion(Context& context, const std::string& unionId) {
  state::Union* joined = unionById(context, unionId);
  if (!joined) return;
  answerApplications(context, unionId, *joined);
  unionPower(context, *joined);
  refreshBosses(context, *joined);
  Random random = botChances(context, unionId);
  botsFightBosses(context, *joined, random);
  botsTalk(context, *joined, random);
}

// Expects a player without a union. Of the friends, bot 16 belongs to a bots' union, while 45, 60
// and 75 also join the player's own.
void giveCompany(Context& veteran) {
  for (const int64_t id : {16, 45, 60, 75}) {
    Context bot = veteran.other(id);
    befriend(veteran, bot);
  }

  const std::string unionId = foundUnion(veteran, MY_STRING("sandboxUnionName"), 1203);
  for (const auto& [id, unionJob] : {std::pair{45, job::kDeputy},
                                     {60, job::kElite},
                                     {70, job::kMember},
                                     {75, job::kMember},
                                     {90, job::kMember}}) {
    Context bot = veteran.other(id);
    if (!unionOf(bot)) joinUnion(bot, unionId, unionJob);
  }
  state::Union& led = *unionOf(veteran);
  led.set_level(6);
  led.set_exp(900);
  led.set_announce(MY_STRING("sandboxUnionNotice"));
  // The channel has a greeting, a shared battle and a newcomer waiting.
  welcome(veteran, 45);
  // Bot 38 is in none of the bots' unions. As a player leads this one, answerApplications leaves
  // the request for that player to decide.
  led.add_applications()->set_user(38);
  led.mutable_applications(0)->set_at(veteran.now);
}

// Hands out titles in table order, each to as many bots as its count. With counts 1 and 3, bot 1
// gets the first, bots 2 to 4 the second, and bot 5 none.
const TitleRow* titleOfBot(const GameData& data, int64_t botId) {
  int64_t holders = 0;
  for (const TitleRow& title : data.QX_TITLE) {
    holders += title.count;
    if (botId <= holders) return &title;
  }
  return nullptr;
}

}  // namespace dw::sandbox
