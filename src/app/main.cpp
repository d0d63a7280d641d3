/*
 * Reads the command line into Options, then builds what the client runs on and keeps it running
 * until the window closes. play() owns the files, clock, HTTP client and credentials, and lends
 * them to MyApp by reference. The game's tables load on a second thread, and MyApp collects them
 * through a callback while it is being built. Exceptions from any of this end up in main().
 */
#include <future>

#include "app/CommandLine.h"
#include "app/MyApp.h"
#include "core/Log.h"
#include "core/Strings.h"
#include "platform/services/Credentials.h"
#include "platform/services/CurlHttpClient.h"
#include "properties/propertiesLoader.h"

namespace dw {
namespace {

// The values here stand unless an option replaces them.
struct Options {
  std::optional<Path> config;
  std::string sandboxUrl;
  Path dataDir = WritableDir::defaultPath(MyApp::kApplication);
  std::string language = "ch";
  std::optional<Size> size;
};

void play(const Options& options) {
  const SearchPaths resources = SearchPaths::shipped();
  BuildConfig config = options.config ? BuildConfig::load(*options.config)
                                      : BuildConfig::loadShipped(resources, options.sandboxUrl);
  stringStore().load(resources);
  stringStore().setLanguage(options.language);

  // On another thread, since opening the window takes as long.
  auto data = std::async(std::launch::async,
                         [&resources] { return std::make_shared<const GameData>(loadGameData(resources)); });
  const WritableDir files(options.dataDir);
  const SystemClock clock;
  CurlHttpClient http;
  DesktopCredentials credentials(MyApp::kApplication, files);
  // Everything lent to the app is declared before it and so outlives it. A future gives its value
  // once, so `data` may be called a single time; if loading failed, get() throws here, on the main
  // thread.
  MyApp app({.data = [&data] { return data.get(); },
             .config = std::move(config),
             .resources = resources,
             .files = files,
             .clock = clock,
             .http = http,
             .credentials = credentials,
             .seed = static_cast<uint64_t>(clock.seconds()),
             .frame = options.size,
             .rasterCache = WritableDir::cachePath(MyApp::kApplication)});
  app.start();
  app.run();
}

}  // namespace
}  // namespace dw

int main(int argc, char** argv) {
  using namespace dw;
  Options options;
  CLI::App program("Dawnward: a mercenary squad walks through a zombie outbreak.");
  program.set_version_flag("--version", fmt::format("{} {}", MyApp::kApplication, MyApp::kVersion));
  program.add_option("--config", options.config, "The build configuration, which names the servers")
      ->option_text("FILE");
  program
      .add_option("--sandbox", options.sandboxUrl, "Where the development configuration finds the sandbox")
      ->option_text("URL");
  program.add_option("--data-dir", options.dataDir, "Where settings and other files are kept")
      ->option_text("DIR");
  addDisplayOptions(program, options.language, [&](Size size) { options.size = size; });
  // This macro returns from main() itself on a bad option, and also after --help or --version, so
  // no window opens then.
  CLI11_PARSE(program, argc, argv);

  try {
    play(options);
  } catch (const std::exception& error) {
    // A failed start is logged and gives exit code 1; a normal end gives 0.
    log::error("{}", error.what());
    return 1;
  }
}
