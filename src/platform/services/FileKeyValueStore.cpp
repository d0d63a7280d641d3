/*
 * Loads the file into a map once, answers reads from that map, and writes all of it back on each
 * set.
 */
#include "platform/services/FileKeyValueStore.h"

#include <nlohmann/json.hpp>

#include "core/Utf8.h"

namespace dw {

constexpr std::string_view kFileName = "user_values";

FileKeyValueStore::FileKeyValueStore(const WritableDir& dir) : dir_(dir) {
  // With exceptions off, broken text parses to a discarded value, which is not an object.
  const auto file = nlohmann::json::parse(dir.readContent(kFileName).value_or("{}"), nullptr, false);
  if (!file.is_object()) return;
  for (const auto& [key, value] : file.items()) {
    if (value.is_string()) values_[key] = value;
  }
}

std::optional<std::string> FileKeyValueStore::get(std::string_view key) const {
  const auto found = values_.find(utf8Repair(key));
  return found == values_.end() ? std::nullopt : std::optional(found->second);
}

void FileKeyValueStore::set(std::string_view key, std::string_view value) {
  // get repairs its key the same way, so a malformed key finds its entry again. dump would throw
  // on invalid UTF-8.
  values_[utf8Repair(key)] = utf8Repair(value);
  // The device id in it signs a guest in.
  dir_.writeContent(kFileName, nlohmann::json(values_).dump(), FileAccess::OwnerOnly);
}

}  // namespace dw
