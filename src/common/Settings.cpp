#include "common/Settings.h"

#include <nlohmann/json.hpp>

#include <vector>

#include "core/Files.h"
#include "core/Log.h"

namespace dw {
namespace {

using Json = nlohmann::json;
constexpr std::string_view kFileName = "local_config";

template <class T>
bool holds(const Json& value) {
  if constexpr (std::is_same_v<T, bool>) return value.is_boolean();
  if constexpr (std::is_same_v<T, int>) return value.is_number_integer();
  if constexpr (std::is_same_v<T, double>) return value.is_number();
  return value.is_string();
}

template <class T>
bool fits(const SettingTag<T>&, const Json& value) {
  return holds<T>(value);
}

/// Deeper than any record that the client keeps.
constexpr int kDeepest = 32;

bool fits(const ObjectSettingTag&, const Json& value) {
  if (!value.is_object()) return false;
  // Counted without recursion, which is what such a value would overflow.
  std::vector<std::pair<const Json*, int>> open{{&value, 1}};
  while (!open.empty()) {
    const auto [at, depth] = open.back();
    open.pop_back();
    if (!at->is_structured()) continue;
    if (depth > kDeepest) return false;
    for (const Json& inner : *at) open.emplace_back(&inner, depth + 1);
  }
  return true;
}

}  // namespace

Settings::Settings(const WritableDir& dir) : dir_(dir) {
  using namespace setting;
  const Json file = Json::parse(dir.readContent(kFileName).value_or("{}"), nullptr, false);
  bool damaged = !file.is_object();
  if (!damaged) {
    // Only the game's own keys are kept: nothing reads the others, and one nested deep enough would overflow
    // the stack when written.
    size_t kept = 0;
    const auto keep = [&](const auto& tag) {
      const auto found = file.find(std::string(tag.name));
      if (found == file.end() || !fits(tag, *found)) return;
      values_[std::string(tag.name)] = found->dump();
      ++kept;
    };
    for (const auto& tag : {AUTO_TEAMSKILL, AUTO_SKILL, AUTO_ATTACK, SOUND_CONTROL, MUSIC_CONTROL,
                            PUSH_CONTROL, auto_break, iscreatehero})
      keep(tag);
    keep(SORT_TAG_ITEM);
    keep(SORT_TAG);
    keep(GAME_SPEED);
    keep(resultInDoubt);
    keep(spendsInDoubt);
    damaged = kept < file.size();
  }
  for (const auto& tag :
       {AUTO_TEAMSKILL, AUTO_SKILL, AUTO_ATTACK, SOUND_CONTROL, MUSIC_CONTROL, PUSH_CONTROL})
    loadSetting(tag);
  loadSetting(SORT_TAG_ITEM);
  loadSetting(SORT_TAG);  // the others are filled in when first asked for

  // What was damaged would otherwise stay so until some screen saves, and hide what is saved beside it.
  if (damaged) save("");
}

std::optional<std::string> Settings::loadSetting(const ObjectSettingTag& tag) const {
  const auto found = values_.find(tag.name);
  return found == values_.end() ? std::nullopt : std::optional(found->second);
}

bool Settings::saveSetting(const ObjectSettingTag& tag, const std::optional<std::string_view>& object) {
  if (!object) {
    const auto found = values_.find(tag.name);
    if (found == values_.end()) return true;
    values_.erase(found);
  } else {
    const Json value = Json::parse(*object, nullptr, false);
    if (!fits(tag, value)) return false;
    values_[std::string(tag.name)] = value.dump();
  }
  save(tag.name);
  return true;
}

template <class T>
T Settings::loadSetting(const SettingTag<T>& tag) {
  if (const auto found = values_.find(tag.name); found != values_.end()) {
    if (const Json value = Json::parse(found->second); holds<T>(value)) return value.get<T>();
  }
  set(tag, tag.fallback);
  return tag.fallback;
}

template <class T>
void Settings::set(const SettingTag<T>& tag, const std::type_identity_t<T>& value) {
  values_[std::string(tag.name)] = Json(value).dump();
}

void Settings::save(std::string_view changed) const {
  log::info("saveSetting\t{}", changed);
  Json file = Json::object();
  for (const auto& [name, value] : values_) file[name] = Json::parse(value);
  // What a login leaves in doubt is kept here too.
  dir_.writeContent(kFileName, file.dump(), FileAccess::OwnerOnly);
}

template bool Settings::loadSetting(const SettingTag<bool>&);
template int Settings::loadSetting(const SettingTag<int>&);
template double Settings::loadSetting(const SettingTag<double>&);
template std::string Settings::loadSetting(const SettingTag<std::string>&);
template void Settings::set(const SettingTag<bool>&, const bool&);
template void Settings::set(const SettingTag<int>&, const int&);
template void Settings::set(const SettingTag<double>&, const double&);
template void Settings::set(const SettingTag<std::string>&, const std::string&);

}  // namespace dw
