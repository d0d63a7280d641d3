/*
 * Turns lines of text into calls on a `Harness`. A cursor cuts the line into words from the left,
 * and each command takes its own arguments from it. `playLine` runs one command, turns logged
 * errors into failures and rejects words that the command left unread. `playScript` does so for a
 * whole text and adds the line number to a failure. `repeat` and `if` hand the rest of their line
 * back to `playLine`, so commands can nest.
 */
#include "tools/drive/Script.h"

#include <utility>

#include "core/Format.h"
#include "core/Log.h"
#include "sandbox/Server.h"
#include "session/Session.h"
#include "tools/drive/Harness.h"
#include "tools/drive/Loopback.h"
#include "tools/drive/Screen.h"

namespace dw {

const char* const kScriptHelp = R"(A script has one command a line; "#" starts a comment line.
  tap PATH | tap X Y     hold PATH SECONDS     drag X1 Y1 X2 Y2     type PATH TEXT
  wait SECONDS           run frames
  await PATH [SECONDS]   run frames until the node shows (at most 10 s by default)
  skip SECONDS           move the clocks without frames
  reach STAGE [EVENTS]   move the player on the sandbox to that stage, as if played so far
  give ITEM COUNT        change what the player owns on the sandbox; a negative count takes away
  restart [SECONDS]      end client and sandbox, move the clock, start both on the same data
  language ch|en         switch the client's language, as the settings do
  server down|hung|up    the sandbox is not there, takes requests and never answers, or is there again
  server slow SECONDS    the sandbox answers each request so late
  spoil FAULT [COMMAND]  the next request (carrying the command, as "lotteryCommand") is applied, and its
                         reply is dropped, cut, empty or late (FAULT drop|cut|empty|late); kill: the sandbox
                         is down from then on
  expect PATH [TEXT]     the node shows, and its text contains TEXT
  repeat N A; B; ...     play the commands A, B, ... so many times
  if PATH COMMAND        play the command only if the node shows, as for a popup that chance brings
  tree                   print the visible nodes with name, text and box
  shot FILE.png
PATH is a node's name, or names joined by "/"; "name[n]" is the n-th match, from 1. y points up.)";

namespace {

// The names are repeated by hand in the help and in the error text of `spoil`, so a new fault has
// to be added in all three places.
constexpr std::pair<std::string_view, Loopback::Fault> kFaults[] = {{"drop", Loopback::Fault::Drop},
                                                                    {"cut", Loopback::Fault::Cut},
                                                                    {"empty", Loopback::Fault::Empty},
                                                                    {"late", Loopback::Fault::Late},
                                                                    {"kill", Loopback::Fault::Kill}};

// A cursor over one line. It holds only a view, so the text must outlive it. `rest_` never starts
// with a space, which is why `empty()` means that no argument is left. Only the space separates
// words.
class Words {
 public:
  explicit Words(std::string_view line) : rest_(line) { skipBlanks(); }

  bool empty() const { return rest_.empty(); }
  // Looks at the next word without taking it. At the last word `find` gives `npos`, and `substr`
  // then takes all that remains.
  bool atNumber() const { return parseNumber(rest_.substr(0, rest_.find(' '))).has_value(); }
  // Takes everything that is left, spaces included, and leaves the cursor empty so that `playLine`
  // finds no leftover words.
  std::string_view rest() { return std::exchange(rest_, {}); }

  std::string_view word() {
    if (empty()) throw DriveError("an argument is missing");
    const std::string_view word = rest_.substr(0, rest_.find(' '));
    rest_.remove_prefix(word.size());
    skipBlanks();
    return word;
  }

  double number() {
    const std::string_view text = word();
    const auto value = parseNumber(text);
    if (!value) throw DriveError(fmt::format("\"{}\" is no number", text));
    return *value;
  }

  Vec2 point() {
    const auto x = static_cast<float>(number());
    return {x, static_cast<float>(number())};
  }

 private:
  // If only spaces are left, the search gives `npos`, and `min` cuts that to the length: two
  // trailing spaces remove two characters.
  void skipBlanks() { rest_.remove_prefix(std::min(rest_.find_first_not_of(' '), rest_.size())); }

  std::string_view rest_;
};

// One matching node is enough. An empty text is found in every string, so without TEXT any shown
// node at the path passes.
void expect(Harness& game, std::string_view path, std::string_view text) {
  for (const Node* node : screen::findAll(path)) {
    if (screen::textOf(*node).find(text) != std::string::npos) return;
  }
  throw DriveError(fmt::format("{} reads \"{}\"", path, game.text(path)));
}

// Needs at least one word, which `playLine` checks first. Only `tree`, `repeat` and `if` can
// return text.
std::string play(Harness& game, Words& words) {
  const std::string_view command = words.word();
  if (command == "tree") return screen::tree();
  if (command == "tap") {
    // A first word that parses as a number makes this a point, so a node with a number for a name
    // is not reached by that name alone.
    words.atNumber() ? game.tap(words.point()) : game.tap(words.word());
  } else if (command == "drag") {
    const Vec2 from = words.point();
    game.drag(from, words.point());
  } else if (command == "wait") {
    game.wait(words.number());
  } else if (command == "skip") {
    game.skip(words.number());
  } else if (command == "reach") {
    const auto stage = static_cast<int>(words.number());
    game.server().setProgress(Harness::kGuest, stage, words.empty() ? 0 : static_cast<int>(words.number()));
    // Posted after the sandbox has the new progress, so the answer is built from it; `settle` then
    // follows before the next command.
    game.session().netcmd.postRequest(game.session().netcmd.reset());
    game.settle();
  } else if (command == "give") {
    const ItemId item(words.word());
    game.give(item, static_cast<int64_t>(words.number()));
  } else if (command == "restart") {
    game.restart(words.empty() ? 0 : words.number());
  } else if (command == "language") {
    game.setLanguage(words.word());
  } else if (command == "server") {
    const std::string_view state = words.word();
    // Checked before any setting changes, so an unknown state leaves the network as it was.
    if (state != "down" && state != "hung" && state != "slow" && state != "up")
      throw DriveError("the server is \"down\", \"hung\", \"slow SECONDS\" or \"up\"");
    // All three settings are written each time, so the states replace one another: `server hung`
    // after `server slow 2` sets the delay back to 0.
    game.network().down = state == "down";
    game.network().hung = state == "hung";
    game.network().slow = state == "slow" ? words.number() : 0;
  } else if (command == "spoil") {
    const std::string_view name = words.word();
    const auto fault = std::ranges::find(kFaults, name, &std::pair<std::string_view, Loopback::Fault>::first);
    if (fault == std::end(kFaults))
      throw DriveError("a reply is spoilt by \"drop\", \"cut\", \"empty\", \"late\" or \"kill\"");
    // Without a command name the fault strikes the next request, whatever it carries.
    std::function<bool(const HttpRequest&)> picks = [](const HttpRequest&) { return true; };
    if (!words.empty()) picks = Loopback::carrying(std::string(words.word()));
    game.network().spoil(fault->second, std::move(picks));
  } else if (command == "shot") {
    game.shot(words.rest());
  } else if (command == "hold") {
    // Taken in a statement of its own, because C++ does not fix the order in which the arguments
    // of a call are evaluated.
    const auto path = words.word();
    game.hold(path, words.number());
  } else if (command == "type") {
    const auto path = words.word();
    game.type(path, words.rest());
  } else if (command == "await") {
    const auto path = words.word();
    game.waitFor(path, words.empty() ? 10 : words.number());
  } else if (command == "repeat") {
    const auto times = static_cast<int>(words.number());
    // Every ";" splits, also those meant for an inner `repeat`: "repeat 2 repeat 3 A; B" plays A
    // three times and B once, and all that twice.
    const auto commands = split(words.rest(), ';');
    std::string output;
    for (int round = 0; round < times; ++round) {
      for (const std::string& each : commands) output += playLine(game, each);
    }
    return output;
  } else if (command == "if") {
    const auto path = words.word();
    // Taken before the test, so that a skipped command does not count as leftover words.
    const std::string_view then = words.rest();
    if (game.has(path)) return playLine(game, then);
  } else if (command == "expect") {
    const auto path = words.word();
    expect(game, path, words.rest());
  } else {
    throw DriveError(fmt::format("there is no command \"{}\"", command));
  }
  return "";
}

}  // namespace

// "#" marks a comment only as the very first character of the line.
std::string playLine(Harness& game, std::string_view line) {
  Words words(line);
  if (words.empty() || line.starts_with('#')) return "";
  std::string output;
  failOnLoggedError([&] { output = play(game, words); });
  // Checked after the command has run: "wait 1 2" waits one second and then fails on "2".
  if (!words.empty()) throw DriveError(fmt::format("\"{}\" is one argument too many", words.word()));
  return output;
}

void playScript(Harness& game, std::string_view script) {
  int number = 0;
  for (const std::string& line : split(script, '\n')) {
    ++number;
    // Whatever exception a line throws leaves here as a `DriveError`, and the lines after it are
    // not played.
    try {
      fmt::print("{}", playLine(game, line));
    } catch (const std::exception& error) {
      throw DriveError(fmt::format("line {}, \"{}\": {}", number, line, error.what()));
    }
  }
}

}  // namespace dw
