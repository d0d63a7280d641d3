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
  if (file.is_object()) {
    for (const auto& [name, value] : file.items()) values_[name] = value.dump();
  }
  using namespace setting;
  for (const auto& tag :
       {AUTO_TEAMSKILL, AUTO_SKILL, AUTO_ATTACK, SOUND_CONTROL, MUSIC_CONTROL, PUSH_CONTROL}) {
    loadSetting(tag);
  }
  loadSetting(SORT_TAG_ITEM);
  loadSetting(SORT_TAG);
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

std::string Settings::loadObject(std::string_view name) const {
  const auto found = values_.find(name);
  if (found == values_.end()) return "{}";
  const Json value = Json::parse(found->second, nullptr, false);
  return value.is_object() ? value.dump() : "{}";
}

void Settings::saveObject(std::string_view name, const std::string& object) {
  const Json value = Json::parse(object, nullptr, false);
  if (value.is_object()) {
    values_[std::string(name)] = value.dump();
  } else if (const auto found = values_.find(name); found != values_.end()) {
    values_.erase(found);
  }
  save(name);
}

void Settings::save(std::string_view changed) const {
  log::info("saveSetting\t{}", changed);
  Json file = Json::object();
  for (const auto& [name, value] : values_) file[name] = Json::parse(value);
  dir_.writeContent(kFileName, file.dump());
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
