/*
 * Turns the JSON configuration into a BuildConfig and reports failures as one-line runtime errors.
 * Both loaders go through parse, which checks required entries and fills in defaults. The shipped
 * loader tries the main file first, then the development one, whose placeholder it replaces before
 * the final parse.
 */
#include "version/BuildConfig.h"

#include <nlohmann/json.hpp>
#include <stdexcept>

#include "core/Files.h"
#include "core/Log.h"
#include "core/TextHelpers.h"

namespace dw {
namespace {

using Json = nlohmann::json;

ServerList readServers(const Json& block) {
  ServerList list;
  if (block.is_object()) {
    list.status = block.value("status", 0);
    list.content = block.value("content", "");
  }
  // Takes two forms: an object with its list under "server", or a bare array, which leaves the
  // status at 0.
  for (const Json& entry : block.is_object() ? block.at("server") : block) {
    list.server.push_back({.id = entry.at("id"),
                           .status = entry.at("status"),
                           .date = entry.at("date"),
                           .name = entry.at("name"),
                           .addr = entry.at("addr"),
                           .addr_ip = entry.value("addr_ip", "")});
  }
  if (list.server.empty()) throw std::runtime_error("SERVERLIST lists no server");
  return list;
}

std::string readShipped(const SearchPaths& paths, std::string_view name) {
  auto text = paths.read(name);
  if (!text) throw std::runtime_error(fmt::format("{} is missing", name));
  return *std::move(text);
}

}  // namespace

BuildConfig BuildConfig::parse(std::string_view json) try {
  const Json file = Json::parse(json);
  const Json& platform = file.at("VX_INIT");
  // Entries read with at must exist; those read with value fall back to a default when absent, but
  // still fail on a wrong type.
  return {.DEBUG = file.value("DEBUG", 0),
          .SHOW_FPS = file.value("SHOW_FPS", false),
          .VX_INIT = {platform.at("accessKeyId"), platform.at("platformUrl"), platform.dump()},
          .SERVERLIST = readServers(file.at("SERVERLIST")),
          .patchVersion = file.value("patchVersion", "1.0.0"),
          .AD_INIT = file.value("AD_INIT", Json::object()).dump(),
          .AD_PLACEMENT_ID = file.value("AD_PLACEMENT_ID", ""),
          .addressLookup = file.value("addressLookup", std::vector<std::string>()),
          .sandboxPayUrl = file.value("sandboxPayUrl", "")};
} catch (const Json::parse_error& error) {
  // The library's message quotes the text that it was reading, which may be a key.
  throw std::runtime_error(fmt::format("not valid JSON near byte {}", error.byte));
} catch (const Json::exception& error) {
  // Cuts the library's bracketed prefix: "[json.exception.out_of_range.403] key 'X' not found"
  // becomes "key 'X' not found".
  const std::string_view message = error.what();
  throw std::runtime_error(std::string(message.substr(message.find(']') + 2)));
}

BuildConfig BuildConfig::load(const Path& file) try {
  const auto text = readFile(file);
  // Caught by this function's own handler, which puts the file's name in front.
  if (!text) throw std::runtime_error("cannot be read");
  return parse(*text);
} catch (const std::runtime_error& error) {
  throw std::runtime_error(fmt::format("{}: {}", file.string(), error.what()));
}

BuildConfig BuildConfig::loadShipped(const SearchPaths& paths, std::string_view sandboxUrl) {
  try {
    return parse(readShipped(paths, "config/config.json"));
  } catch (const std::runtime_error&) {
    log::info("require config-develop");
  }
  constexpr std::string_view kDevelop = "config/config-develop.json";
  // Read outside the try, since its message names the file already.
  const std::string text = readShipped(paths, kDevelop);
  try {
    // Checked for its errors alone: bad JSON fails here with parse's own message, before the
    // library's, which quotes the text, could come from the line after.
    parse(text);
    const std::string url =
        sandboxUrl.empty() ? Json::parse(text).value("sandbox", "") : std::string(sandboxUrl);
    return parse(replaceAll(text, "{sandbox}", url));
  } catch (const std::exception& error) {
    throw std::runtime_error(fmt::format("{}: {}", kDevelop, error.what()));
  }
}

}  // namespace dw
