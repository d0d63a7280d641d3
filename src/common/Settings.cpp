#include "common/Settings.h"

#include <nlohmann/json.hpp>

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

}  // namespace

Settings::Settings(const WritableDir& dir) : dir_(dir) {
  const Json file = Json::parse(dir.readContent(kFileName).value_or("{}"), nullptr, false);
  bool damaged = !file.is_object();
  if (!damaged) {
    for (const auto& [name, value] : file.items()) values_[name] = value.dump();
  }
  using namespace setting;
  for (const auto& tag :
       {AUTO_TEAMSKILL, AUTO_SKILL, AUTO_ATTACK, SOUND_CONTROL, MUSIC_CONTROL, PUSH_CONTROL}) {
    damaged |= dropWrong(tag);
    loadSetting(tag);
  }
  damaged |= dropWrong(SORT_TAG_ITEM);
  loadSetting(SORT_TAG_ITEM);
  damaged |= dropWrong(SORT_TAG);
  loadSetting(SORT_TAG);
  // Filled in when first asked for.
  damaged |= dropWrong(GAME_SPEED);
  damaged |= dropWrong(auto_break);
  damaged |= dropWrong(iscreatehero);
  damaged |= dropWrong(resultInDoubt);
  damaged |= dropWrong(spendsInDoubt);
  // What was damaged would otherwise stay so until some screen saves, and hide what is saved beside it.
  if (damaged) save("");
}

template <class T>
bool Settings::dropWrong(const SettingTag<T>& tag) {
  const auto found = values_.find(tag.name);
  if (found == values_.end() || holds<T>(Json::parse(found->second))) return false;
  values_.erase(found);
  return true;
}

bool Settings::dropWrong(const ObjectSettingTag& tag) {
  const auto found = values_.find(tag.name);
  if (found == values_.end() || Json::parse(found->second).is_object()) return false;
  values_.erase(found);
  return true;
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
    if (!value.is_object()) return false;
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
