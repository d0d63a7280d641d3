/*
 * Turns the recorded moments of one simulated player into figures and short reports. The queries
 * scan `moments` from the front and rely on the order of play, earliest first; the three report
 * methods build their text on these queries or on a scan of their own. Nothing here changes the
 * record, so the methods can be called in any order once it is complete.
 */
#include "tools/drive/Playthrough.h"

#include <fmt/format.h>

#include <algorithm>
#include <utility>

namespace dw {
namespace {

using Kind = Moment::Kind;

constexpr double kOpeningSeconds = 30 * 60;
constexpr double kTwoHours = 2 * 60 * 60;

// Minutes do not roll over into hours, and fractions are cut: 3725.9 gives "62:05".
std::string clockText(double seconds) {
  const int whole = static_cast<int>(seconds);
  return fmt::format("{}:{:02}", whole / 60, whole % 60);
}

std::string placeText(CampaignProgress place) {
  return fmt::format("{}-{}", place.stage, place.order);
}

}  // namespace

// The pointer leads into `moments` and holds until that vector changes; it is null if there is no
// such moment.
const Moment* Playthrough::first(Kind kind) const {
  const auto found = std::ranges::find(moments, kind, &Moment::kind);
  return found == moments.end() ? nullptr : &*found;
}

std::optional<double> Playthrough::stageDoneAt(int stage) const {
  for (const Moment& moment : moments) {
    if (moment.kind == Kind::StageDone && moment.place.stage == stage) return moment.seconds;
  }
  return std::nullopt;
}

// Measures the gaps between clears, counting from 0, and the open gap at the end. With clears at
// 300 and 1000, play ending at 1500 and a limit of 1800, the gaps are 300, 700 and 500, so the
// result is 700.
double Playthrough::longestStall(double within) const {
  double last = 0;
  double longest = 0;
  for (const Moment& moment : moments) {
    if (moment.kind != Kind::Cleared || moment.seconds > within) continue;
    longest = std::max(longest, moment.seconds - std::exchange(last, moment.seconds));
  }
  // The last gap ends at the limit or the end of play, whichever is earlier, so time not played is
  // no stall.
  return std::max(longest, std::min(within, seconds) - last);
}

std::optional<CampaignProgress> Playthrough::reachedBy(int day) const {
  std::optional<CampaignProgress> reached;
  for (const Moment& moment : moments) {
    if (moment.day <= day && moment.kind == Kind::Cleared) reached = moment.place;
  }
  return reached;
}

// Judges the first loss in the range alone, both stages included. Without a loss the answer is
// false, as it is for a loss never made good.
bool Playthrough::lossOvercome(int firstStage, int lastStage) const {
  const auto loss = std::ranges::find_if(moments, [&](const Moment& m) {
    return m.kind == Kind::Lost && m.place.stage >= firstStage && m.place.stage <= lastStage;
  });
  return loss != moments.end() && std::any_of(loss, moments.end(), [&](const Moment& m) {
           return m.kind == Kind::Cleared && m.place == loss->place;
         });
}

std::string Playthrough::figures() const {
  std::string uses;
  for (const Moment& moment : moments) {
    // Drops the first word of the text; a text without a space stays whole, because `npos + 1`
    // wraps to 0.
    if (moment.kind == Kind::FirstUse)
      uses +=
          fmt::format("{} {}, ", moment.text.substr(moment.text.find(' ') + 1), clockText(moment.seconds));
  }
  const auto at = [this](int day) {
    const auto place = reachedBy(day);
    return place ? placeText(*place) : "none";
  };
  std::string overcome;
  // One mark for each area, in order; "-" stands for no loss as well as for one not overcome.
  for (const auto& [firstStage, lastStage] : earlyAreas)
    overcome += lossOvercome(firstStage, lastStage) ? "y" : "-";
  return fmt::format(
      "first {}stall in 2 h {}, reached day 1 {} day 3 {} day 7 {}, losses overcome by area {}", uses,
      clockText(longestStall(kTwoHours)), at(1), at(3), at(7), overcome);
}

// Folds a run of losses into its first loss and the win that ends it. Losses at 100, 160 and 200
// seconds and a clear at 300 give the line of the first loss, then "wins at try 4, after 3:20".
std::string Playthrough::timeline() const {
  std::string lines;
  int losses = 0;
  double firstLoss = 0;
  for (const Moment& moment : moments) {
    const bool detail =
        moment.kind == Kind::Lost || moment.kind == Kind::Trained || moment.kind == Kind::Cleared;
    if (detail && moment.day > 1) continue;
    std::string text = moment.text;
    if (moment.kind == Kind::Lost) {
      if (losses++ > 0) continue;
      firstLoss = moment.seconds;
    } else if (moment.kind == Kind::Trained && losses > 1) {
      continue;
    } else if (moment.kind == Kind::Cleared) {
      // Resets the run at each clear that gets this far; a win at the first try prints nothing.
      const int tries = std::exchange(losses, 0) + 1;
      if (tries == 1) continue;
      text = fmt::format("wins at try {}, after {}", tries, clockText(moment.seconds - firstLoss));
    }
    lines += fmt::format("day {:<2} {:>6}  {:<5}  {}\n", moment.day, clockText(moment.seconds),
                         placeText(moment.place), text);
  }
  return lines + ending + "\n";
}

std::string Playthrough::summary() const {
  const auto when = [](std::optional<double> time) { return time ? clockText(*time) : "never"; };
  const Moment* loss = first(Kind::Lost);
  const auto earlyLosses = std::ranges::count_if(
      moments, [](const Moment& m) { return m.kind == Kind::Lost && m.seconds <= kOpeningSeconds; });
  return fmt::format(
      "first loss {}, stage 1 {}, stage 2 {}; in 30 minutes {} losses, longest stall {}; ends at {} with {} "
      "tasks done",
      loss ? clockText(loss->seconds) + " at " + placeText(loss->place) : "never", when(stageDoneAt(1)),
      when(stageDoneAt(2)), earlyLosses, clockText(longestStall(kOpeningSeconds)),
      moments.empty() ? "the start" : placeText(moments.back().place), tasksDone);
}

}  // namespace dw
