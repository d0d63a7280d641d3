// Lines for the main screen's marquee.
#include <fmt/format.h>

#include "core/Strings.h"
#include "core/TextHelpers.h"
#include "protocol/boards.proto.h"
#include "sandbox/Progress.h"
#include "sandbox/Roster.h"
#include "sandbox/Rulebook.h"

namespace dw::sandbox {
namespace {

constexpr int kPlain = 1;
// Serves both as the rarity shown for a new stage and as the lowest hero quality that is
// announced.
constexpr int kLegendary = 5;

/// The sentence's two marks take the player's name and `subject`.
void broadcast(Context& context, std::string_view sentence, std::string_view subject, int rarity) {
  // Commas part the five fields of a message, so a comma inside a text becomes a space; left in,
  // it would shift the fields after it.
  const auto field = [](std::string_view text) { return replaceAll(text, ",", " "); };
  context.reply.mutable_noticecommand()->add_message(fmt::format(
      "{},{},{},{},{}", field(sentence), kPlain, field(context.user.name()), rarity, field(subject)));
}

void broadcastFeats(Context& context) {
  if (context.loggingIn) return;
  const state::Player& before = context.known();
  // A feat is a difference between `before` and the current state, so a reply that changes neither
  // stage nor hero book adds no line.
  if (progressOf(context).stage > before.level().unlockdaguan()) {
    broadcast(context, MY_STRING("broadcastStage"), highestStage(context).name.str(), kLegendary);
  }
  for (const auto& [id, best] : context.player.hero_book()) {
    // A hero already in the book is not news, so further copies stay silent.
    if (before.hero_book().contains(id)) continue;
    const HeroBase& kind = context.data.QX_HERO.at(HeroId(id));
    if (kind.quality >= kLegendary)
      broadcast(context, MY_STRING("broadcastHero"), kind.name.str(), kind.quality);
  }
}

}  // namespace

void addBroadcastsRules(Rulebook& rules) {
  rules.onReply.push_back(broadcastFeats);
}

}  // namespace dw::sandbox
