/*
 * Runs the sandbox server from command-line options until a stop signal arrives. The main function
 * parses the options and turns an exception into a message and exit code 1, while serve builds the
 * data, the clock, the server and its HTTP front, each needing the ones before it, and then
 * sleeps. Leaving serve destroys them in reverse, so the front goes before the server that it
 * uses.
 */
#include <CLI/App.hpp>
#include <CLI/Config.hpp>
#include <CLI/Formatter.hpp>
#include <csignal>
#include <cstdio>
#include <random>

#include "core/Clock.h"
#include "core/Log.h"
#include "core/Strings.h"
#include "properties/propertiesLoader.h"
#include "sandbox/HttpFront.h"
#include "sandbox/Server.h"

namespace {

using namespace dw;

GameData loadQuietly(const SearchPaths& paths) {
  // Has to be a named local: an unnamed temporary would be gone before the load began.
  const log::Capture timings;
  return loadGameData(paths);
}

// Flushed at once: whoever started the sandbox waits for these lines on a pipe.
void announce(const std::string& line) {
  std::puts(line.c_str());
  std::fflush(stdout);
}

void serve(int port, const Path& dataDir, const std::string& language) {
  // Blocked before any thread starts, so that only the wait below sees them.
  sigset_t stopSignals;
  sigemptyset(&stopSignals);
  for (const int signal : {SIGINT, SIGTERM, SIGHUP}) sigaddset(&stopSignals, signal);
  pthread_sigmask(SIG_BLOCK, &stopSignals, nullptr);
  // Writing to a connection that the client has closed would otherwise end the process; now the
  // write just fails with an error.
  std::signal(SIGPIPE, SIG_IGN);

  const SearchPaths paths = SearchPaths::shipped();
  stringStore().load(paths);
  stringStore().setLanguage(language);
  const GameData data = loadQuietly(paths);
  const SystemClock clock;
  // Set apart, since the game's own log runs on in the same terminal.
  const auto printCode = [](const std::string& mobile, const std::string& code) {
    announce(fmt::format("\n*** verification code for {}: {} ***\n", mobile, code));
  };
  sandbox::Server server(data, clock,
                         {.dataDir = dataDir, .seed = std::random_device()(), .sendCode = printCode});
  const sandbox::HttpFront front(server, port);
  // Takes the port from the front, since an option of 0 does not tell which one was chosen.
  announce(fmt::format("listening on http://127.0.0.1:{}", front.port()));

  int received = 0;
  // A blocked signal stays pending, so a stop sent during loading is still taken here.
  sigwait(&stopSignals, &received);
}

}  // namespace

int main(int argc, char** argv) {
  int port = 8720;
  std::string dataDir = WritableDir::defaultPath("dawnward-sandbox");
  std::string language = "ch";
  CLI::App options("A local stand-in for Dawnward's game server and account service.", "dawnward-sandbox");
  options.add_option("--port", port, "Loopback port; 0 takes a free one")
      ->check(CLI::Range(0, 65535))
      ->capture_default_str();
  options.add_option("--data-dir", dataDir, "Where players and accounts are kept")->capture_default_str();
  options.add_option("--language", language, "Of the messages that players see")
      ->check(CLI::IsMember({"ch", "en"}));
  // This macro returns from main by itself on a bad option or a call for help.
  CLI11_PARSE(options, argc, argv);

  try {
    serve(port, dataDir, language);
  } catch (const std::exception& error) {
    fmt::print(stderr, "dawnward-sandbox: {}\n", error.what());
    return 1;
  }
  return 0;
}
