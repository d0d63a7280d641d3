/*
 * Produces one script line per step, writes it out and then plays it through the same interpreter
 * that replays scripts. A step first asks whether the sandbox should enter or leave trouble;
 * otherwise it gathers a few reachable nodes at random and acts on the one touched least. The
 * choices come from the seeded generator and the state of the screen, so their order matters for
 * repeating a run.
 */
#include "tools/drive/Monkey.h"

#include <algorithm>
#include <ostream>

#include "core/Strings.h"
#include "kit/dialogs/Dialog.h"
#include "platform/scene/Director.h"
#include "platform/widgets/ScrollView.h"
#include "platform/widgets/TextField.h"
#include "tools/drive/Harness.h"
#include "tools/drive/Loopback.h"
#include "tools/drive/Screen.h"
#include "tools/drive/Script.h"

namespace dw {
namespace {

constexpr int kLongestIdleSeconds = 180;
constexpr size_t kCandidates = 4;
/// How often a stretch of trouble begins, and how often a single reply is spoilt, among the steps.
constexpr double kTroubleChance = 0.015;
constexpr double kSpoilChance = 0.02;
constexpr int64_t kLongestTroubleSteps = 12;
constexpr const char* kSpoilt[] = {"drop", "cut", "empty", "late"};
constexpr const char* kTexts[] = {
    "",       "Rook",    "破晓小队", "13800000000", "-1.5",
    "%s%d%n", "a|b_c,d", "$r@icon@", "../../x",     "a very long text that fits nowhere"};

struct Target {
  Node* node;
  Vec2 point;
  std::string path;
  std::string key;
};

}  // namespace

// The depth counts visible dialogs among the siblings up to and including the node's own: in the
// second of two open dialogs, the key ends in `#2`.
std::string targetKey(const Node& node) {
  std::string key = screen::pathOf(node);
  const Dialog* frame = Dialog::around(node);
  if (!frame) return key;
  int depth = 0;
  for (const Node* below : frame->parent()->children()) {
    if (below->visible() && dynamic_cast<const Dialog*>(below)) ++depth;
    if (below == frame) break;
  }
  return fmt::format("{} in {}#{}", key, screen::pathOf(frame->layoutRoot()), depth);
}

void Monkey::play(int steps) {
  for (int i = 0; i < steps; ++i) {
    const std::string line = nextLine();
    // Flushed, so that the steps up to a crash are there to replay.
    script_ << line << std::endl;
    playLine(game_, line);
  }
}

// Counts down a running stretch before it rolls for new trouble, so stretches never overlap and no
// reply is spoilt during one. With 3 steps drawn, the next two calls return nothing and the third
// gives "server up".
std::optional<std::string> Monkey::troubleLine() {
  if (!trouble_) return std::nullopt;
  if (troubleSteps_ > 0) return --troubleSteps_ == 0 ? std::optional<std::string>("server up") : std::nullopt;
  if (random_.chance(kSpoilChance)) return fmt::format("spoil {}", random_.pick(kSpoilt));
  // Reached when no reply is spoilt, so a stretch begins in about 0.98 * 0.015 = 1.47% of the
  // steps outside one.
  if (!random_.chance(kTroubleChance)) return std::nullopt;
  troubleSteps_ = random_.between(1, kLongestTroubleSteps);
  const auto deadline = static_cast<int64_t>(Loopback::kDeadline);
  const std::string stretches[] = {
      "server down", "server hung",
      fmt::format("server slow {}", random_.between(deadline + 1, 2 * deadline))};
  return random_.pick(stretches);
}

std::string Monkey::nextLine() {
  if (auto line = troubleLine()) return *std::move(line);
  std::vector<Node*> nodes = screen::shownNodes();
  std::erase_if(nodes, [](const Node* node) { return !node->touchEnabled() || !node->enabled(); });
  // Shuffled before the cut to `kCandidates`, so that nodes late in the tree get their turn;
  // `reach` then runs on no more nodes than needed.
  random_.shuffle(nodes);
  std::vector<Target> targets;
  for (size_t i = 0; i < nodes.size() && targets.size() < kCandidates; ++i) {
    if (nodes[i]->name() == "Loading") continue;
    if (const auto point = screen::reach(*nodes[i]))
      targets.push_back({nodes[i], *point, screen::pathOf(*nodes[i]), targetKey(*nodes[i])});
  }
  if (targets.empty()) {
    // 180 such waits in a row are allowed and the next one throws. Trouble lines in between
    // neither count nor reset the tally.
    if (++idleSeconds_ > kLongestIdleSeconds) throw DriveError("the screen takes no touch");
    return "wait 1";
  }
  idleSeconds_ = 0;
  if (random_.chance(0.04)) return fmt::format("wait {}", random_.between(1, 4));
  if (random_.chance(0.01)) return fmt::format("skip {}", random_.between(60, 30000));
  if (random_.chance(0.01)) {
    std::vector<std::string_view> others(LOCALIZATION_LANGUAGES.begin(), LOCALIZATION_LANGUAGES.end());
    // Without the current language, so that the step really switches.
    std::erase(others, stringStore().getLanguage());
    return fmt::format("language {}", random_.pick(others));
  }

  // The least worn of a few, so that it finds its way into the far corners.
  const Target& target =
      *std::ranges::min_element(targets, {}, [&](const Target& t) { return touches_[t.key]; });
  // Counts of 3, 1, 1 and 2 pick the second target; a key not seen before starts at 0 and so goes
  // first. The touch is counted whichever gesture follows.
  ++touches_[target.key];
  const Vec2 at = target.point;
  if (dynamic_cast<ScrollView*>(target.node) || random_.chance(0.03)) {
    const auto dx = static_cast<float>(random_.between(-150, 150));
    const auto dy = static_cast<float>(random_.between(-400, 400));
    return fmt::format("drag {:.0f} {:.0f} {:.0f} {:.0f}", at.x, at.y, at.x + dx, at.y + dy);
  }
  // A path goes into the script only if it finds this very node and no other; otherwise the
  // gesture falls back on coordinates.
  if (const auto same = screen::findAll(target.path); same.size() == 1 && same[0] == target.node) {
    // Spaces separate the parts of a script line, so a path that holds one would blur where it
    // ends.
    const bool spellable = target.path.find(' ') == std::string::npos;
    if (spellable && dynamic_cast<TextField*>(target.node)) {
      return fmt::format("type {} {}", target.path, random_.pick(kTexts));
    }
    if (spellable && random_.chance(0.04)) return fmt::format("hold {} 1.5", target.path);
  }
  return fmt::format("tap {:.0f} {:.0f}", at.x, at.y);
}

}  // namespace dw
