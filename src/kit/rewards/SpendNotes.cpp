#include "kit/rewards/SpendNotes.h"

#include <nlohmann/json.hpp>

#include "common/Settings.h"
#include "kit/rewards/Rewards.h"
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

std::optional<SpendNote> readSpend(const Json& entry) {
  if (!entry.is_object()) return std::nullopt;
  const Json& rewards = entry.value("rewards", Json());
  const Json& figure = entry.value("figure", Json());
  const Json& bound = entry.value("bound", Json());
  const Json& falls = entry.value("falls", Json());
  if (!rewards.is_array() || rewards.size() > kMostRewards || !isText(figure) || !bound.is_number_integer() ||
      !falls.is_boolean())
    return std::nullopt;
  SpendNote note{.mark = {figure.get<std::string>(), bound.get<int64_t>(), falls.get<bool>()}};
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
    spends.push_back({{"rewards", rewards},
                      {"figure", note.mark.figure},
                      {"bound", note.mark.bound},
                      {"falls", note.mark.falls}});
  }
  const Json noted = {{"server", profile._serverId},
                      {"player", profile._id},
                      {"registered", profile._registerTime},
                      {"spends", spends}};
  settings.saveSetting(setting::spendsInDoubt, noted.dump());
}

void settleNotedSpends(AppBase& app) {
  const Session& session = app.session();
  Settings& settings = app.settings();
  const std::optional<std::string> text = settings.loadSetting(setting::spendsInDoubt);
  if (!text) return;
  // Whatever it holds, it is told once: another player's, or one of a server that gave the id out anew, too.
  settings.saveSetting(setting::spendsInDoubt, std::nullopt);
  const Json noted = Json::parse(*text, nullptr, false);
  if (!ofPlayer(noted, session.myCommon)) return;
  const Json& spends = noted.value("spends", Json());
  if (!spends.is_array() || spends.size() > kMostSpends) return;
  RewardList gave;
  for (const Json& entry : spends) {
    const std::optional<SpendNote> note = readSpend(entry);
    if (!note || !reached(session, note->mark)) continue;
    for (const ItemCount& item : note->rewards)
      gave.loot.push_back({.itemid = item.itemid, .count = item.count});
  }
  if (!gave.loot.empty()) showReward(app, gave);
}

}  // namespace dw
