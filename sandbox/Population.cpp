/*
 * Creates the records of players and bots, and answers questions about who exists and under which
 * name. `createPlayer` fills an empty record, and `makeVeteran` and `createBot` build on a filled
 * one through `outfit`. A bot counts as existing, and holds its name, before it has a record. Its
 * id alone settles its place in strength, from which its stage, its contest score and the mines it
 * holds follow.
 */
#include "sandbox/Population.h"

#include <cmath>

#include "battle/TeamBuilder.h"
#include "core/Calendar.h"
#include "properties/items/Equipment.h"
#include "properties/items/ItemInfo.h"
#include "sandbox/Draw.h"
#include "sandbox/Gear.h"
#include "sandbox/Goods.h"
#include "sandbox/Input.h"
#include "sandbox/Outfit.h"
#include "sandbox/Progress.h"
#include "sandbox/Roster.h"
#include "sandbox/Society.h"
#include "sandbox/Store.h"
#include "sandbox/state/pvp.pb.h"

namespace dw::sandbox {
namespace {

constexpr int kTeams = 5;
constexpr int kHormones = 3;
constexpr int kStartingPlaces = 100;
constexpr int64_t kTopUpStep = 6;
constexpr int kSecondClassLevel = 12;

// The number keeps the names apart from each other, and from the random names that players are offered.
std::string botName(const GameData& data, int64_t id) {
  // The remainder starts at 0 and the table's keys at 1, hence the + 1. As 101 is prime, the ids 1
  // to 100 give a hundred different numbers: id 15 gives 105 % 101 = 4.
  return fmt::format("{}{}", data.QX_NAME1.at(asKey(id * 37 % data.QX_NAME1.count()) + 1).name.str(),
                     id * 7 % 101);
}

/// The client keeps its old value for an absent field, and some screens hide for one, so zeros are set too.
void setAllToZero(google::protobuf::Message& record) {
  using google::protobuf::FieldDescriptor;
  // Fields of other types are left as they are. The reflection setters take singular fields only,
  // so a record passed here must have no repeated int64 or string field.
  for (int i = 0; i < record.GetDescriptor()->field_count(); ++i) {
    const FieldDescriptor* field = record.GetDescriptor()->field(i);
    if (field->cpp_type() == FieldDescriptor::CPPTYPE_INT64)
      record.GetReflection()->SetInt64(&record, field, 0);
    if (field->cpp_type() == FieldDescriptor::CPPTYPE_STRING)
      record.GetReflection()->SetString(&record, field, "");
  }
}

void fillUser(Context& context, const std::string& name, const TalentId& talent) {
  pb::UserInfo& user = context.user;
  setAllToZero(user);
  // After the zeros, so that the session stays absent instead of being present and empty.
  user.clear_session();
  // From here on `playerExists` finds the player, since it asks whether the id is set.
  user.set_id(context.id);
  user.set_name(name);
  user.set_serverid(1);
  user.set_icon("61001");
  user.set_frame("65001");
  user.set_registertime(dateText(context.now));
  user.set_lastlogintime(dateText(context.now));
  user.set_lastsigntime(dateText(0));
  user.set_herolimit(kStartingPlaces);
  user.set_equiplimit(kStartingPlaces);
  user.set_composeskill("1");
  user.set_firstgetheroid(talent.str());
  user.set_usetalentid(talent.str());
  user.set_merlevel(1);
  user.set_goldsavingbox(1);
  user.set_expsavingbox(1);
}

void fillLevel(Context& context) {
  pb::UserLevel& level = *context.player.mutable_level();
  setAllToZero(level);
  level.set_unlockdaguan(1);
  level.set_lootdaguan(1);
  // The first random event is there from the start, so the bag is never empty when it is introduced.
  level.set_eventtime(context.now);
  for (int i = 0; i < kHormones; ++i) {
    pb::Upgrade& hormone = *level.add_hormone();
    hormone.set_level(1);
    hormone.set_exp(0);
  }
}

void fillTeams(Context& context) {
  // A default member is the protagonist, so each team starts with that one alone.
  const TeamMember protagonist[1];
  for (int id = 1; id <= kTeams; ++id) {
    pb::UserTeam& team = *context.player.add_teams();
    team.set_id(id);
    team.set_teaminfo(encodeTeamInfo(protagonist));
    for (size_t slot = 0; slot < kEnginesPerTeam; ++slot)
      team.add_teamengine()->set_composeskill(encodeComposeSkill({}));
  }
}

/// The stage after the one that opens the last mode.
int veteranStage(const GameData& data) {
  int stage = 1;
  for (const int target : {unlock::kPvpFields, unlock::kEquipment, unlock::kLadder, unlock::kUnion,
                           unlock::kRewardTasks, unlock::kEventBag, unlock::kEngines, unlock::kRaid + 1,
                           unlock::kRewardTask + 1, unlock::kRewardTask + 2}) {
    // The furthest stage among the targets decides, whatever their order in the list.
    stage = std::max(stage, unlockPlace(data, target).value_or(CampaignProgress{}).stage);
  }
  // `outfit` enters its stage with no event cleared, so the stage of the last unlocking event must
  // lie behind it: if that is 12, the result is 13.
  return stage + 1;
}

void giveSpares(Context& context) {
  const GameData& data = context.data;
  for (int i = 0; i < 12; ++i) {
    // The stars run 1, 2, 3 and start over, while the pieces alternate between weapon and armor.
    addHero(context, randomHero(context).id, 1 + i % 3);
    addPiece(context, i % 2 == 0 ? EQUIPMENT_ID : ARMOR_ID);
  }
  addPiece(context, data.QX_EQUIP.front().id);
  addPiece(context, data.QX_ARMOR.front().id);
  // Takes the first rows of the table without a check, so it must hold at least `kEnginesPerTeam`
  // engines.
  for (const EngineRow& engine : std::span(data.QX_ENGINE.begin(), kEnginesPerTeam))
    add(context, ItemId(engine.id.str()), 1);
  for (const MaterialBase& material : data.QX_MATERIAL) add(context, material.itemid, 500);
  // After the spare heroes are added, so that they bring chips too. It goes by hero and not by
  // kind: two of one kind bring 300 of its chip.
  for (const auto& [number, hero] : context.player.heroes()) add(context, kindOf(context, hero).chip, 150);
  for (const PackageRow& package : data.QX_PACKAGE) {
    if (!package.autoopen) add(context, package.itemid, 3);
  }
  for (const auto& [item, count] :
       std::initializer_list<std::pair<std::string_view, int64_t>>{{"1000", 5'000'000},
                                                                   {"1001", 2'000'000},
                                                                   {"1002", 20'000},
                                                                   {"1003", 10'000},
                                                                   {"1005", 10'000},
                                                                   {"1009", 100}}) {
    add(context, ItemId(item), count);
  }
}

}  // namespace

bool playerExists(const Transaction& transaction, int64_t id) {
  // A bot needs no record to exist. For an id that nobody has, the record comes back empty and has
  // no user id.
  return isBot(id) || transaction.records.get<state::Player>(id).user().has_id();
}

std::vector<int64_t> everyone(const Transaction& transaction) {
  std::vector<int64_t> ids(kBotCount);
  std::iota(ids.begin(), ids.end(), 1);
  for (const int64_t id : transaction.store.players()) ids.push_back(id);
  return ids;
}

std::optional<int64_t> playerNamed(const Transaction& transaction, const std::string& name) {
  // The store answers for the names of players; the bots are compared one by one below, as one
  // that was never met is not stored.
  if (const auto player = transaction.store.playerNamed(name)) return player;
  const std::string key = nameKey(name);
  for (int64_t id = 1; id <= kBotCount; ++id) {
    // A bot keeps the name of the language in which it was first met.
    const pb::UserInfo& met = transaction.records.get<state::Player>(id).user();
    // For a bot without a record this is the name it would get, so no player can take that name
    // beforehand.
    if (key == nameKey(met.has_id() ? met.name() : botName(transaction.data, id))) return id;
  }
  return std::nullopt;
}

int64_t botOfMine(int64_t mineId) {
  constexpr int64_t kBotsPerField = 16;
  // The fields are clamped to 1 to 100 / 16 = 6, and later ones share the bots of the sixth.
  const int64_t field = std::clamp<int64_t>(mineId / 100, 1, kBotCount / kBotsPerField);
  // Mine 205 is number 5 of field 2: 100 - 16 - 15 = 69. Number 6 of the last field gives 100 - 80
  // - 18 = 2, still a bot; higher numbers there would leave the range.
  return kBotCount - (field - 1) * kBotsPerField - (mineId % 100) * 3;
}

int64_t anyBot(Random& random) {
  // The larger of two rolls: a weak bot is likelier than a strong one.
  return std::max(random.between(1, kBotCount), random.between(1, kBotCount));
}

state::Ladder& ladderOf(Context& context) {
  auto& ladder = context.shared<state::Ladder>();
  if (ladder.holders().empty()) {
    for (int64_t id = 1; id <= kBotCount; ++id) ladder.add_holders(id);
  }
  // A bot is found among the ids filled in above, so only a player is added here, and only once.
  if (std::ranges::find(ladder.holders(), context.id) == ladder.holders().end())
    ladder.add_holders(context.id);
  return ladder;
}

void trainBot(Context& bot) {
  if (!isBot(bot.id)) return;
  auto& training = bot.state<state::Training>();
  const int64_t today = serverDay(bot.now);
  // The first training counts from the day the bot was made, so the days until it is first met as
  // a rival are caught up at once.
  if (!training.has_day()) training.set_day(serverDay(convertTimeStringToTimestamp(bot.user.registertime())));
  const int64_t days = today - training.day();
  // A second call on the same day ends here, so meeting a bot often does not train it faster.
  if (days <= 0) return;
  training.set_day(today);
  const auto maxLevel = static_cast<int64_t>(bot.data.QX_UPGRADE.count());
  for (const TeamMember& member : membersInUse(bot)) {
    if (member.isProtagonist()) continue;
    pb::HeroInfo& hero = heroOf(bot, member.heroId.str(), member.infoId);
    // A bot last trained on day 10 and met on day 13 gains 3 levels; with a cap of 100, level 98
    // stops at 100.
    hero.set_level(std::min(maxLevel, hero.level() + days));
  }
  // After the levels, since the power is computed from them.
  setPower(bot, lineUpPower(bot.data, lineUpOf(publicTeam(bot))));
}

int64_t botContestScore(int64_t id) {
  constexpr int64_t kScoreStep = 35;
  // The extra is at most 29, less than one step of 35, so a stronger bot always scores higher: id
  // 100 gets 0 + 10 and id 99 gets 35 + 3.
  return (kBotCount - id) * kScoreStep + id * 7 % 30;
}

std::string requireFreeName(const Transaction& transaction, const std::string& name) {
  std::string kept = requireText(transaction.data, name, kPlayerName);
  // Checks the text that will be kept, not the one that was typed.
  require(!playerNamed(transaction, kept), "sandboxNameTaken");
  return kept;
}

void createPlayer(Context& context, const std::string& name, const TalentId& talent) {
  // Before anything is written, so a refused class leaves the record empty.
  require(std::ranges::count(context.data.QX_CHOOSE, talent, &StartingChoice::id) > 0, "sandboxNoSuchTalent");
  fillUser(context, name, talent);
  fillLevel(context);
  fillTeams(context);
  unlockTalent(context, talent);
}

void makeVeteran(Context& context) {
  outfit(context, veteranStage(context.data));
  giveSpares(context);
  giveCompany(context);
  context.user.set_failed(kTaughtDefeats);
  // A second class has been played for a while, far enough to learn the skills of its second row.
  for (pb::UserTalent& talent : *context.player.mutable_talents()) {
    // The class in use was trained by `outfit`; the first other one is raised, and no more than
    // one.
    if (talent.id() == context.user.usetalentid()) continue;
    talent.set_level(kSecondClassLevel);
    break;
  }
}

void createBot(const Transaction& transaction, int64_t id) {
  const GameData& data = transaction.data;
  // Seeded by the id, so a bot's draws repeat. Their order is part of the result: a draw added in
  // between changes what follows for bots that are not yet made.
  Random random(id);
  Context bot({data, transaction.rules, transaction.store, transaction.records, random, transaction.now,
               transaction.told},
              id);
  createPlayer(bot, botName(data, id), anyRow(random, data.QX_CHOOSE).id);
  // Most bots are early in the campaign, where players meet them first.
  const double strength = std::pow(static_cast<double>(kBotCount - id) / (kBotCount - 1), 3);
  // The cube keeps most bots low. Id 1 has strength 1 and gets the last stage, id 100 has 0 and
  // gets stage 1; id 50 has about 0.129, which is stage 26 of 200.
  outfit(bot, 1 + static_cast<int>(strength * (data.QX_DAGUAN.count() - 1)));
  // From here on the values replace those that `fillUser` gave every new player.
  bot.user.set_icon(anyRow(random, data.QX_TOUXIANG).id.str());
  if (const TitleRow* title = titleOfBot(data, id)) bot.user.set_title(title->itemid.str());
  bot.user.set_vip(random.between(0, 2 + std::lround(strength * 8)));
  // What the leaderboard of top-ups shows: the strongest bots have paid.
  bot.user.set_rechargerecord(std::lround(strength * strength * 600) * kTopUpStep);
  bot.user.set_lastlogintime(dateText(transaction.now - random.between(0, kSecondsPerDay)));
}

}  // namespace dw::sandbox
