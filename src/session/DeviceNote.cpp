/*
 * Starts, checks and reads the JSON notes kept for one player. A note begins with the three
 * identity fields from of, and mine accepts a stored one only if the same three match the profile.
 * The field readers number, text, flag and list answer with nothing or null when a field is
 * absent, of another type or out of bounds, so callers need no exception handling for these cases.
 */
#include "session/DeviceNote.h"

#include <limits>

#include "common/Settings.h"
#include "session/models/PlayerProfile.h"

namespace dw::note {

Json of(const PlayerProfile& profile) {
  return {{"server", profile._serverId}, {"player", profile._id}, {"registered", profile._registerTime}};
}

std::optional<Json> mine(const Settings& settings, const ObjectSettingTag& tag,
                         const PlayerProfile& profile) {
  const std::optional<std::string> kept = settings.loadSetting(tag);
  if (!kept) return std::nullopt;
  // The last argument turns exceptions off: broken text gives a discarded value, which the
  // is_object check below rejects.
  Json noted = Json::parse(*kept, nullptr, false);
  constexpr int64_t kLargest = std::numeric_limits<int64_t>::max();
  // The lower bound of 1 means that a profile whose server or player id is still 0 matches no
  // note, not even one that says 0.
  if (!noted.is_object() || number(noted, "server", 1, kLargest) != profile._serverId ||
      number(noted, "player", 1, kLargest) != profile._id)
    return std::nullopt;
  const auto registered = noted.find("registered");
  if (registered == noted.end() || !registered->is_string() || *registered != profile._registerTime)
    return std::nullopt;
  return noted;
}

std::optional<int64_t> number(const Json& object, std::string_view key, int64_t low, int64_t high) {
  const auto found = object.find(key);
  if (found == object.end() || !found->is_number_integer()) return std::nullopt;
  // Checked before the signed read, where a huge value would wrap: 18446744073709551615 would come
  // out as -1 and pass a negative low.
  if (found->is_number_unsigned() && found->get<uint64_t>() > static_cast<uint64_t>(high))
    return std::nullopt;
  const auto value = found->get<int64_t>();
  return value < low || value > high ? std::nullopt : std::optional(value);
}

std::optional<std::string> text(const Json& object, std::string_view key, size_t longest) {
  const auto found = object.find(key);
  if (found == object.end() || !found->is_string()) return std::nullopt;
  const auto& value = found->get_ref<const std::string&>();
  return value.empty() || value.size() > longest ? std::nullopt : std::optional(value);
}

std::optional<bool> flag(const Json& object, std::string_view key) {
  const auto found = object.find(key);
  return found != object.end() && found->is_boolean() ? std::optional(found->get<bool>()) : std::nullopt;
}

const Json* list(const Json& object, std::string_view key, size_t most) {
  const auto found = object.find(key);
  // The pointer leads into object, so it must not outlive it.
  return found != object.end() && found->is_array() && found->size() <= most ? &*found : nullptr;
}

}  // namespace dw::note
