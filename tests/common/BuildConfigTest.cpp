/*
 * Checks how the build configuration is read from search paths or from plain text, which defaults
 * fill its gaps, and that a configuration beyond use throws an error naming the cause.
 */
#include "version/BuildConfig.h"

#include <gmock/gmock.h>

#include "core/Files.h"
#include "core/Log.h"

namespace dw {

using testing::HasSubstr;
using testing::ThrowsMessage;

TEST(BuildConfig, ABadConfigurationFallsBackToTheSandbox) {
  const TemporaryDir temp;
  const WritableDir dir(temp.path());
  dir.makeFolder("config");
  dir.writeContent("config/config.json", "{ not json");
  SearchPaths paths = SearchPaths::shipped();
  // The unreadable config.json lies in the appended folder; the sandbox configuration still comes
  // from the shipped paths, and its server address is built on the URL passed in.
  paths.append(temp.path());

  const log::Capture console;
  const BuildConfig config = BuildConfig::loadShipped(paths, "http://localhost:5");
  EXPECT_TRUE(console.contains("require config-develop"));
  EXPECT_EQ(config.SERVERLIST.server.at(0).addr, "http://localhost:5/game");
  EXPECT_TRUE(config.addressLookup.empty());

  // With the temporary folder as the only path there is no sandbox file to fall back on, so
  // loading throws.
  EXPECT_THAT([&] { BuildConfig::loadShipped(SearchPaths({temp.path()}), ""); },
              ThrowsMessage<std::runtime_error>(HasSubstr("config-develop.json is missing")));
}

TEST(BuildConfig, TakesABareServerListAndNamesWhatIsWrong) {
  const auto parse = [](const std::string& servers) {
    return BuildConfig::parse(R"({"VX_INIT":{"accessKeyId":"k","platformUrl":"u"},"SERVERLIST":)" + servers +
                              "}");
  };
  // A plain array is accepted as the server list itself, and the absent patch version becomes
  // "1.0.0".
  const BuildConfig config = parse(R"([{"id":7,"status":100,"date":0,"name":"n","addr":"a"}])");
  EXPECT_EQ(config.SERVERLIST.server.at(0).id, 7);
  EXPECT_EQ(config.patchVersion, "1.0.0");
  EXPECT_THAT([&] { parse("[]"); }, ThrowsMessage<std::runtime_error>(HasSubstr("no server")));
  EXPECT_THAT([&] { parse(R"([{"id":7,"status":100}])"); },
              ThrowsMessage<std::runtime_error>(HasSubstr("date")));
}

}  // namespace dw
