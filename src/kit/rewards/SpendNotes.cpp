#include "kit/rewards/SpendNotes.h"

#include <nlohmann/json.hpp>

#include <cctype>

#include "common/Settings.h"
#include "session/Session.h"
#include "shell/AppBase.h"

namespace dw {
namespace {

using Json = nlohmann::json;

// What the device may hold is read as untrusted: a note out of these bounds is dropped.
constexpr size_t kMostSpends = 16;
constexpr size_t kMostRewards = 16;
constexpr size_t kLongestText = 32;

bool isText(const Json& value) {
  return value.is_string() && !value.get<std::string>().empty() &&
         value.get<std::string>().size() <= kLongestText;
}

/// One of the chests that a spend opens, whose file the client loads.
bool isChest(const Json& value) {
  constexpr std::string_view kChest = "skeleton_fx/TreasureChest";
  if (!value.is_string()) return false;
  const std::string& text = value.get_ref<const std::string&>();
  return text.size() == kChest.size() + 1 && text.starts_with(kChest) && std::isdigit(text.back());
}

/// A mark is all three fields or none.
bool readMark(const Json& entry, SpendNote& note) {
  const Json& figure = entry.value("figure", Json());
  const Json& bound = entry.value("bound", Json());
  const Json& falls = entry.value("falls", Json());
  if (figure.is_null() && bound.is_null() && falls.is_null()) return true;
  if (!isText(figure) || !bound.is_number_integer() || !falls.is_boolean()) return false;
  note.mark = SpendMark{figure.get<std::string>(), bound.get<int64_t>(), falls.get<bool>()};
  return true;
}

bool readHeld(const Json& entry, SpendNote& note) {
  if (!entry.contains("held")) return true;
  const Json& held = entry["held"];
  if (!held.is_object()) return false;
  const Json& pieces = held.value("pieces", Json());
  const Json& ids = held.value("ids", Json());
  if (!pieces.is_boolean() || !ids.is_array() || ids.size() > kMostHeldIds) return false;
  HeldIds kept{.pieces = pieces.get<bool>()};
  for (const Json& id : ids) {
    if (!id.is_number_integer()) return false;
    kept.ids.push_back(id.get<int64_t>());
  }
  note.held = std::move(kept);
  return true;
}

std::optional<SpendNote> readSpend(const Json& entry) {
  if (!entry.is_object()) return std::nullopt;
  const Json& rewards = entry.value("rewards", Json());
  const Json& ask = entry.value("ask", Json(""));
  const Json& chest = entry.value("chest", Json(""));
  SpendNote note;
  if (!rewards.is_array() || rewards.size() > kMostRewards || !readMark(entry, note) ||
      !readHeld(entry, note))
    return std::nullopt;
  // Without a mark, only what is new beside what was held tells.
  if (!note.mark && !note.held) return std::nullopt;
  if (!ask.is_string() || (!ask.get<std::string>().empty() && !questionNamed(ask.get<std::string>())))
    return std::nullopt;
  if (!chest.is_string() || (!chest.get<std::string>().empty() && !isChest(chest))) return std::nullopt;
  note.ask = ask.get<std::string>();
  note.chest = chest.get<std::string>();
  for (const Json& reward : rewards) {
    if (!reward.is_object()) return std::nullopt;
    const Json& item = reward.value("item", Json());
    const Json& count = reward.value("count", Json());
    if (!isText(item) || !count.is_number_integer() || count.get<int64_t>() <= 0) return std::nullopt;
    note.rewards.push_back({ItemId(item.get<std::string>()), count.get<int64_t>()});
  }
  return note;
}

/// Whether the object is of this player, on this server, which may have been made anew with the same ids.
bool ofPlayer(const Json& noted, const PlayerProfile& profile) {
  return noted.is_object() && noted.value("server", Json()) == Json(profile._serverId) &&
         noted.value("player", Json()) == Json(profile._id) &&
         noted.value("registered", Json()) == Json(profile._registerTime);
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
  const Json noted = {{"server", profile._serverId},
                      {"player", profile._id},
                      {"registered", profile._registerTime},
                      {"spends", spends}};
  settings.saveSetting(setting::spendsInDoubt, noted.dump());
}

void settleNotedSpends(AppBase& app) {
  Session& session = app.session();
  Settings& settings = app.settings();
  const std::optional<std::string> text = settings.loadSetting(setting::spendsInDoubt);
  if (!text) return;
  // Whatever it holds, it is told once: another player's, or one of a server that gave the id out anew, too.
  settings.saveSetting(setting::spendsInDoubt, std::nullopt);
  const Json noted = Json::parse(*text, nullptr, false);
  if (!ofPlayer(noted, session.myCommon)) return;
  const Json& spends = noted.value("spends", Json());
  if (!spends.is_array() || spends.size() > kMostSpends) return;
  std::vector<SpendNote> notes;
  for (const Json& entry : spends) {
    if (std::optional<SpendNote> note = readSpend(entry)) notes.push_back(std::move(*note));
  }
  session.netcmd.settleNoted(notes);
}

}  // namespace dw
