#pragma once

#include <nlohmann/json.hpp>

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace dw {

struct ObjectSettingTag;
struct PlayerProfile;
class Settings;

/// What the device keeps of one player between runs (a spend or a result whose reply was lost), read as
/// untrusted: a field is taken only when it is of its type and in its range, and a note only when it is the
/// player's own.
namespace note {

using Json = nlohmann::json;

/// Longer texts are no id, time or digest that a note keeps.
constexpr size_t kLongestText = 64;

/// A note of this player's, to which the caller adds its own fields: the server, the player and when the
/// player registered, since a server made anew may give the same ids out again.
Json of(const PlayerProfile& profile);
/// The note kept under `tag`, when it is an object that `of` began for this player; else nothing.
std::optional<Json> mine(const Settings& settings, const ObjectSettingTag& tag, const PlayerProfile& profile);

/// The field, when it is a whole number from `low` to `high`.
std::optional<int64_t> number(const Json& object, std::string_view key, int64_t low, int64_t high);
/// The field, when it is a text of one to `longest` bytes.
std::optional<std::string> text(const Json& object, std::string_view key, size_t longest = kLongestText);
std::optional<bool> flag(const Json& object, std::string_view key);
/// The field, when it is a list of at most `most` entries.
const Json* list(const Json& object, std::string_view key, size_t most);

}  // namespace note
}  // namespace dw
