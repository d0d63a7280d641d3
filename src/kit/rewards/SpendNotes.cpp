#include "kit/rewards/SpendNotes.h"

#include <limits>

#include "common/Settings.h"
#include "kit/rewards/Rewards.h"
#include "properties/items/ItemInfo.h"
#include "properties/world/Campaign.h"
#include "protocol/boards.proto.h"
#include "protocol/campaign.proto.h"
#include "protocol/envelope.proto.h"
#include "session/DeviceNote.h"
#include "session/Session.h"
#include "session/models/CampaignState.h"
#include "session/rules/Battles.h"
#include "session/rules/NotedSpends.h"
#include "shell/AppBase.h"

namespace dw {
namespace {

using note::Json;

// What the device may hold is read as untrusted: a note out of these bounds is dropped.
constexpr size_t kMostSpends = 16;
constexpr size_t kMostResults = 16;
/// A fight's record with its steps, in hex digits, is well within it.
constexpr size_t kLongestResult = 1 << 20;
constexpr size_t kMostRewards = 16;
/// The stacks of a summon's pool, with room to spare.
constexpr size_t kMostStacks = 512;
constexpr size_t kLongestText = 32;
constexpr int64_t kLargest = std::numeric_limits<int64_t>::max();

/// More than any reward gives, by far.
constexpr int64_t kMostOfOne = 10'000'000'000;

/// One of the chests that a spend opens, whose file the client loads.
bool isChest(const std::string& text) {
  return text == kGearChest || text == kGoldChest || text == kStoneChest;
}

/// A mark is all three fields or none.
bool readMark(const Json& entry, SpendNote& note) {
  if (!entry.contains("figure") && !entry.contains("bound") && !entry.contains("falls")) return true;
  const auto figure = note::text(entry, "figure", kLongestText);
  const auto bound = note::number(entry, "bound", std::numeric_limits<int64_t>::min(), kLargest);
  const auto falls = note::flag(entry, "falls");
  if (!figure || !bound || !falls) return false;
  note.mark = SpendMark{*figure, *bound, *falls};
  return true;
}

bool readHeld(const Json& entry, SpendNote& note) {
  if (!entry.contains("held")) return true;
  const Json& held = entry["held"];
  const auto pieces = note::flag(held, "pieces");
  const Json* ids = note::list(held, "ids", kMostHeldIds);
  if (!pieces || !ids) return false;
  HeldIds kept{.pieces = *pieces};
  for (const Json& id : *ids) {
    if (!id.is_number_integer()) return false;
    kept.ids.push_back(id.get<int64_t>());
  }
  note.held = std::move(kept);
  return true;
}

/// What a note holds of stacks, counts or amounts: each of an item that the game has, within any reward.
std::optional<std::vector<ItemCount>> readCounts(const GameData& data, const Json& list, int64_t least) {
  std::vector<ItemCount> counts;
  for (const Json& entry : list) {
    const auto item = note::text(entry, "item", kLongestText);
    const auto count = note::number(entry, "count", least, kMostOfOne);
    if (!entry.is_object() || !item || !count || itemKind(data, ItemId(*item)) == ItemKind::None)
      return std::nullopt;
    counts.push_back({ItemId(*item), *count});
  }
  return counts;
}

std::optional<SpendNote> readSpend(const GameData& data, const Json& entry) {
  if (!entry.is_object()) return std::nullopt;
  const Json* rewards = note::list(entry, "rewards", kMostRewards);
  SpendNote note;
  if (!rewards || !readMark(entry, note) || !readHeld(entry, note)) return std::nullopt;
  // Without a mark, only what is new beside what was held tells.
  if (!note.mark && !note.held) return std::nullopt;
  if (entry.contains("ask")) {
    const auto ask = note::text(entry, "ask");
    if (!ask || !questionNamed(*ask)) return std::nullopt;
    note.ask = *ask;
  }
  if (entry.contains("chest")) {
    const auto chest = note::text(entry, "chest");
    if (!chest || !isChest(*chest)) return std::nullopt;
    note.chest = *chest;
  }
  std::optional<std::vector<ItemCount>> given = readCounts(data, *rewards, 1);
  if (!given) return std::nullopt;
  note.rewards = std::move(*given);
  // What a summon's pool held before it; a note without them tells by the ids alone.
  if (entry.contains("stacks")) {
    const Json* stacks = note::list(entry, "stacks", kMostStacks);
    std::optional<std::vector<ItemCount>> held = stacks ? readCounts(data, *stacks, 0) : std::nullopt;
    if (!held || !note.held) return std::nullopt;
    note.stacks = std::move(*held);
  }
  return note;
}

std::string hexOf(const std::string& bytes) {
  constexpr std::string_view kDigits = "0123456789abcdef";
  std::string hex;
  hex.reserve(bytes.size() * 2);
  for (const unsigned char byte : bytes) {
    hex.push_back(kDigits[byte >> 4]);
    hex.push_back(kDigits[byte & 15]);
  }
  return hex;
}

std::optional<std::string> bytesOf(const std::string& hex) {
  const auto digit = [](char c) {
    return c >= '0' && c <= '9' ? c - '0' : c >= 'a' && c <= 'f' ? c - 'a' + 10 : -1;
  };
  if (hex.size() % 2 != 0) return std::nullopt;
  std::string bytes;
  for (size_t i = 0; i < hex.size(); i += 2) {
    const int high = digit(hex[i]);
    const int low = digit(hex[i + 1]);
    if (high < 0 || low < 0) return std::nullopt;
    bytes.push_back(static_cast<char>(high << 4 | low));
  }
  return bytes;
}

/// A result that waits for a read, and the stage where the squad stood, which tells whether the strip's
/// event result still applies.
Json noteResult(const Session& session, const pb::RequestCommand& result) {
  return {{"request", hexOf(result.SerializeAsString())}, {"stage", session.campaign.userLevel.unlockDaguan}};
}

/// The result, when it is whole, holds no head, and still applies as the login's read shows the squad.
std::optional<pb::RequestCommand> readResult(const Session& session, const Json& entry) {
  const auto hex = note::text(entry, "request", kLongestResult);
  const std::optional<std::string> bytes = hex ? bytesOf(*hex) : std::nullopt;
  pb::RequestCommand result;
  if (!bytes || !result.ParseFromString(*bytes) || result.has_head()) return std::nullopt;
  // Where the squad has moved on, the strip's event is no longer the one fought; the bag's the server finds.
  const int64_t order = result.eventresultcommand().order();
  if (result.has_eventresultcommand() && order < kFirstBagOrder) {
    const UserLevel& level = session.campaign.userLevel;
    if (note::number(entry, "stage", 0, kLargest) != level.unlockDaguan || level.unlockOrder + 1 != order)
      return std::nullopt;
  }
  return result;
}

}  // namespace

void noteSpendsInDoubt(AppBase& app) {
  const Session& session = app.session();
  const PlayerProfile& profile = session.myCommon;
  Settings& settings = app.settings();
  const std::vector<SpendNote> notes = session.netcmd.notesInDoubt();
  const std::vector<pb::RequestCommand> waiting = session.netcmd.resultsWaiting();
  if (notes.empty() && waiting.empty()) {
    settings.saveSetting(setting::spendsInDoubt, std::nullopt);
    return;
  }
  Json spends = Json::array();
  for (const SpendNote& note : notes) {
    const auto counts = [](const std::vector<ItemCount>& items) {
      Json list = Json::array();
      for (const ItemCount& item : items)
        list.push_back({{"item", item.itemid.str()}, {"count", item.count}});
      return list;
    };
    Json spend = {{"rewards", counts(note.rewards)}};
    if (!note.stacks.empty()) spend["stacks"] = counts(note.stacks);
    if (note.mark) {
      spend["figure"] = note.mark->figure;
      spend["bound"] = note.mark->bound;
      spend["falls"] = note.mark->falls;
    }
    if (note.held) spend["held"] = {{"pieces", note.held->pieces}, {"ids", note.held->ids}};
    if (!note.ask.empty()) spend["ask"] = note.ask;
    if (!note.chest.empty()) spend["chest"] = note.chest;
    spends.push_back(std::move(spend));
  }
  Json noted = note::of(profile);
  noted["spends"] = std::move(spends);
  Json results = Json::array();
  for (const pb::RequestCommand& result : waiting) results.push_back(noteResult(session, result));
  noted["results"] = std::move(results);
  settings.saveSetting(setting::spendsInDoubt, noted.dump(-1, ' ', false, Json::error_handler_t::replace));
}

void settleNotedSpends(AppBase& app) {
  Session& session = app.session();
  Settings& settings = app.settings();
  const std::optional<Json> noted = note::mine(settings, setting::spendsInDoubt, session.myCommon);
  // Whatever it holds, it is told once: another player's, or one of a server that gave the id out anew, too.
  settings.saveSetting(setting::spendsInDoubt, std::nullopt);
  const Json* results = noted ? note::list(*noted, "results", kMostResults) : nullptr;
  std::vector<pb::RequestCommand> waiting;
  for (size_t i = 0; results && i < results->size(); ++i) {
    if (std::optional<pb::RequestCommand> result = readResult(session, (*results)[i]))
      waiting.push_back(std::move(*result));
  }
  // The strip shows the reward of a fight that leads to a tour itself, before the tour, from a note of its
  // own.
  const UserLevel& level = session.campaign.userLevel;
  session.netcmd.sendNoted(std::move(waiting), [&](const pb::RequestCommand& result) {
    if (!result.has_eventresultcommand()) return false;
    const pb::RequestEventResultCommand& event = result.eventresultcommand();
    const int failedBefore = result.has_greenhandcommand()
                                 ? static_cast<int>(result.greenhandcommand().failed()) - 1
                                 : kTaughtDefeats;
    return resultAsksForTour(session.context.data, level.unlockDaguan, static_cast<int>(event.order()),
                             event.ret(), failedBefore);
  });
  const Json* spends = noted ? note::list(*noted, "spends", kMostSpends) : nullptr;
  if (!spends) return;
  std::vector<Spend> told;
  for (const Json& entry : *spends) {
    if (std::optional<SpendNote> note = readSpend(session.context.data, entry))
      told.push_back(notedSpend(std::move(*note)));
  }
  session.netcmd.settleNoted(std::move(told));
}

}  // namespace dw
