#include "kit/rewards/SpendNotes.h"

#include <cctype>
#include <limits>

#include "common/Settings.h"
#include "session/DeviceNote.h"
#include "session/Session.h"
#include "shell/AppBase.h"

namespace dw {
namespace {

using note::Json;

// What the device may hold is read as untrusted: a note out of these bounds is dropped.
constexpr size_t kMostSpends = 16;
constexpr size_t kMostRewards = 16;
constexpr size_t kLongestText = 32;
constexpr int64_t kLargest = std::numeric_limits<int64_t>::max();

/// One of the chests that a spend opens, whose file the client loads.
bool isChest(const std::string& text) {
  constexpr std::string_view kChest = "skeleton_fx/TreasureChest";
  return text.size() == kChest.size() + 1 && text.starts_with(kChest) && std::isdigit(text.back());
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

std::optional<SpendNote> readSpend(const Json& entry) {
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
  for (const Json& reward : *rewards) {
    const auto item = note::text(reward, "item", kLongestText);
    const auto count = note::number(reward, "count", 1, kLargest);
    if (!reward.is_object() || !item || !count) return std::nullopt;
    note.rewards.push_back({ItemId(*item), *count});
  }
  return note;
}

}  // namespace

void noteSpendsInDoubt(AppBase& app) {
  const Session& session = app.session();
  const PlayerProfile& profile = session.myCommon;
  Settings& settings = app.settings();
  const std::vector<SpendNote> notes = session.netcmd.notesInDoubt();
  if (notes.empty()) {
    settings.saveSetting(setting::spendsInDoubt, std::nullopt);
    return;
  }
  Json spends = Json::array();
  for (const SpendNote& note : notes) {
    Json rewards = Json::array();
    for (const ItemCount& item : note.rewards)
      rewards.push_back({{"item", item.itemid.str()}, {"count", item.count}});
    Json spend = {{"rewards", rewards}};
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
  settings.saveSetting(setting::spendsInDoubt, noted.dump());
}

void settleNotedSpends(AppBase& app) {
  Session& session = app.session();
  Settings& settings = app.settings();
  const std::optional<Json> noted = note::mine(settings, setting::spendsInDoubt, session.myCommon);
  // Whatever it holds, it is told once: another player's, or one of a server that gave the id out anew, too.
  settings.saveSetting(setting::spendsInDoubt, std::nullopt);
  const Json* spends = noted ? note::list(*noted, "spends", kMostSpends) : nullptr;
  if (!spends) return;
  std::vector<SpendNote> notes;
  for (const Json& entry : *spends) {
    if (std::optional<SpendNote> note = readSpend(entry)) notes.push_back(std::move(*note));
  }
  session.netcmd.settleNoted(notes);
}

}  // namespace dw
