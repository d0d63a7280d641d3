/*
 * Offers four subcommands on one command line: playing a script, picturing the views, tapping at
 * random, and timing the sensible player. The first three drive the app through a `Harness`, while
 * the last needs only the game data. Options are parsed into variables in `main`, which the
 * subcommands' callbacks read by reference once parsing has filled them. The work therefore
 * happens inside `program.parse`, and whatever a callback throws ends up in the handlers there and
 * decides the exit status.
 */
#include <CLI/CLI.hpp>
#include <algorithm>
#include <cstdio>
#include <fstream>
#include <iostream>
#include <ranges>

#include <fmt/ranges.h>

#include "app/CommandLine.h"
#include "app/MyApp.h"
#include "core/Strings.h"
#include "core/TextHelpers.h"
#include "platform/render/Device.h"
#include "properties/GameData.h"
#include "properties/propertiesLoader.h"
#include "tools/drive/DriveError.h"
#include "tools/drive/Gallery.h"
#include "tools/drive/Monkey.h"
#include "tools/drive/Script.h"
#include "tools/drive/SensiblePlayer.h"

namespace dw {
namespace {

// Plays the `first` lines and then the script on the same game, so the script starts from whatever
// state those lines leave.
void run(const HarnessOptions& options, const std::string& file, const std::vector<std::string>& first) {
  const auto script =
      file == "-" ? std::string(std::istreambuf_iterator<char>(std::cin), {}) : readFile(file);
  // Only a named file can fail here; standard input always gives a string, even if an empty one.
  // The check comes before the game is built.
  if (!script) throw DriveError("cannot read " + file);
  // The optional lets the game be built inside the guarded call and still live on after it.
  std::optional<Harness> game;
  failOnLoggedError([&] { game.emplace(options); });
  for (const std::string& line : first) playLine(*game, line);
  playScript(*game, *script);
  // Before the leak checker speaks at exit, so that a run which passed says so first.
  fmt::print("Played {} through.\n", file == "-" ? "the script" : file);
  std::fflush(stdout);
}

void gallery(const HarnessOptions& options, const Path& folder, const std::vector<std::string>& only,
             const std::string& switchTo) {
  std::filesystem::create_directories(folder);
  int shown = 0;
  int failed = 0;
  for (const auto& [name, sample] : gallerySamples()) {
    const auto wanted = [&](const std::string& piece) { return checkStringContain(name, piece); };
    // Without `--only` every view is shown; with it, a name needs to contain just one of the
    // pieces.
    if (!only.empty() && std::ranges::none_of(only, wanted)) continue;
    // A view that fails with a `DriveError` is reported and counted, and the rest are still
    // pictured. Any other exception ends the run.
    try {
      showSample(sample, options, folder / (name + ".png"), switchTo);
      ++shown;
    } catch (const DriveError& error) {
      fmt::print(stderr, "{}: {}\n", name, error.what());
      ++failed;
    }
  }
  // Picturing nothing counts as failure too, so an `--only` that matches no name is not taken for
  // success. With 40 views shown and 2 failed, the message says 2 of 42.
  if (failed > 0 || shown == 0)
    throw DriveError(fmt::format("{} of {} views failed", failed, failed + shown));
  fmt::print("{} views pictured in {}\n", shown, folder.string());
}

// Read in both directions: the command line turns a name into its value, and `monkey` looks the
// name up by value. Every value that `options.player` can hold, its default included, therefore
// needs an entry.
const std::map<std::string, Player> kPlayers{
    {"none", Player::None}, {"new", Player::New}, {"veteran", Player::Veteran}};

void monkey(const HarnessOptions& options, int steps, bool trouble, const std::string& file) {
  std::ofstream script(file);
  if (!script) throw DriveError("cannot write " + file);
  const auto player =
      std::ranges::find(kPlayers, options.player, [](const auto& entry) { return entry.second; });
  // Records the options that shaped this run ahead of its steps, because the same steps repeat the
  // run only with the same player, seed, language and size.
  script << fmt::format("# dawnward-drive run {} --player {} --seed {} --language {} --size {:.0f}x{:.0f}\n",
                        file, player->first, options.seed, options.language, options.size.width,
                        options.size.height);
  std::optional<Harness> game;
  failOnLoggedError([&] { game.emplace(options); });
  Monkey monkey(*game, options.seed, script, trouble);
  // The hint is printed only for a `DriveError`, which is then passed on so that the program still
  // ends with status 1.
  try {
    monkey.play(steps);
  } catch (const DriveError&) {
    fmt::print("To repeat it, play {} as its first line says.\n", file);
    throw;
  }
  for (const auto& [view, count] : game->app().viewCounts()) fmt::print("{:6} {}\n", count, view);
  fmt::print("The steps are in {}.\n", file);
}

/// One run tells its whole story; several give a line each.
void balance(PlayPlan plan, const std::vector<std::string>& classes, int runs) {
  stringStore().load(SearchPaths::shipped());
  const GameData data = loadGameData(SearchPaths::shipped());
  // The loop below counts in `plan.seed` itself, so the first seed is kept aside and every class
  // meets the same ones: seed 5 with 3 runs plays 5, 6 and 7 for each class.
  const uint64_t firstSeed = plan.seed;
  for (const std::string& talent : classes) {
    // Each class is checked when its turn comes, so a wrong second name is reported only after the
    // first class has been played.
    plan.talent = TalentId(talent);
    // The sandbox refuses any other, and a player who never starts would play on for ever.
    if (std::ranges::count(data.QX_CHOOSE, plan.talent, &StartingChoice::id) == 0) {
      throw DriveError(fmt::format("there is no starting class \"{}\"; there are {}", talent,
                                   fmt::join(data.QX_CHOOSE | std::views::transform([](const auto& choice) {
                                               return choice.id.str();
                                             }),
                                             ", ")));
    }
    for (plan.seed = firstSeed; plan.seed < firstSeed + runs; ++plan.seed) {
      const Playthrough story = playSensibly(data, plan);
      if (runs == 1 && classes.size() == 1) fmt::print("{}", story.timeline());
      fmt::print("class {} seed {:<2} {}\n  {}\n", talent, plan.seed, story.summary(), story.figures());
    }
  }
}

}  // namespace
}  // namespace dw

int main(int argc, char** argv) {
  using namespace dw;
  CLI::App program("Plays the Dawnward client without a window.");
  program.require_subcommand(1);
  HarnessOptions options{.rasterCache = WritableDir::cachePath(MyApp::kApplication)};
  std::string file;
  std::vector<std::string> only;
  int steps = 1000;

  // Adds a subcommand with the display options, which all write to the one `options`. The player
  // and the seed are added only where the subcommand plays.
  const auto command = [&](const char* name, const char* description, bool plays) -> CLI::App& {
    CLI::App& added = *program.add_subcommand(name, description);
    addDisplayOptions(added, options.language, [&](Size size) { options.size = size; });
    if (!plays) return added;
    added
        .add_option("--player", options.player,
                    "Start at the login screen, or on the main screen as this player")
        ->transform(CLI::CheckedTransformer(kPlayers))
        ->option_text("none|new|veteran");
    added.add_option("--seed", options.seed, "Decides every chance");
    return added;
  };

  CLI::App& runCommand = command("run", "Play a script", true);
  std::vector<std::string> first;
  runCommand.footer(kScriptHelp)->callback([&] { run(options, file, first); });
  runCommand.add_option("SCRIPT", file, "A file, or - for standard input")->required();
  runCommand.add_option("--first", first, "Play this line before the script, such as \"server slow 3\"");
  runCommand.add_option("--config", options.config, "Talk real HTTP to the servers of this configuration");
  runCommand.add_option("--data-dir", options.dataDir, "Keep the client's and the sandbox's files here");

  CLI::App& galleryCommand = command("gallery", "Write a picture of every view", false);
  galleryCommand.add_option("DIR", file)->required();
  galleryCommand.add_option("--only", only, "Only the views whose names contain one of these");
  std::string switchTo;
  galleryCommand.add_option("--switch-to", switchTo, "Change to this language once each view is open")
      ->check(CLI::IsMember({"ch", "en"}));
  galleryCommand.callback([&] { gallery(options, file, only, switchTo); });

  CLI::App& monkeyCommand = command("monkey", "Tap, drag and type at random", true);
  // Into the build folder, so that a run leaves nothing in the folder it starts from.
  std::string monkeyScript =
      (std::filesystem::read_symlink("/proc/self/exe").parent_path().parent_path() / "monkey.drive").string();
  monkeyCommand.add_option("--steps", steps);
  bool trouble = false;
  monkeyCommand.add_flag(
      "--trouble", trouble,
      "Now and then the server is down, hung or slow past the deadline, or a reply is spoilt");
  // The help shows the path worked out above: a program at `build/bin/tool` writes to
  // `build/monkey.drive` by default.
  monkeyCommand.add_option("--script", monkeyScript, "Write the steps here as they are taken, for \"run\"")
      ->capture_default_str();
  monkeyCommand.callback([&] { monkey(options, steps, trouble, monkeyScript); });

  PlayPlan plan;
  // Holds the plan's own class until `--class` replaces it, so there is always a class to play.
  std::vector<std::string> classes{plan.talent.str()};
  int runs = 1;
  CLI::App& balanceCommand =
      *program.add_subcommand("balance", "Time a sensible player through the campaign");
  balanceCommand.add_option("--class", classes, "One or more starting classes");
  balanceCommand.add_option("--seed", plan.seed, "Decides every chance");
  balanceCommand.add_option("--runs", runs, "Play so many seeds")->check(CLI::PositiveNumber);
  balanceCommand.add_option("--minutes", plan.minutes, "The length of the first sitting");
  balanceCommand.add_option("--days", plan.days, "Come back three times on each of so many more days");
  // Here the guard spans the whole of the play, while `run` and `monkey` put only the building of
  // the game under it.
  balanceCommand.callback([&] { failOnLoggedError([&] { balance(plan, classes, runs); }); });

  int status = 0;
  try {
    // `ParseError` must be caught before `std::exception`, from which it derives. It also carries
    // a request for help, for which `program.exit` prints the text and returns 0.
    program.parse(argc, argv);
  } catch (const CLI::ParseError& error) {
    status = program.exit(error);
  } catch (const std::exception& error) {
    fmt::print(stderr, "dawnward-drive: {}\n", error.what());
    status = 1;
  }
  // Reached after success and failure alike. Any game was local to its callback and is already
  // destroyed by now.
  Device::closeOffscreen();
  return status;
}
