#pragma once

#include <string>
#include <vector>

#include "sandbox/Context.h"

// Where players come from: new ones, the ready-made veteran, and the bots that stand in for everyone else.
namespace dw::sandbox {

namespace state {
class Ladder;
}

/// Bots have the user ids from 1 to this; the lower the id, the stronger the bot.
inline constexpr int64_t kBotCount = 100;
/// So many lost battles come with a lesson.
inline constexpr int64_t kTaughtDefeats = 3;

constexpr bool isBot(int64_t id) {
  return id >= 1 && id <= kBotCount;
}

bool playerExists(const Transaction& transaction, int64_t id);
/// The bots, then the players.
std::vector<int64_t> everyone(const Transaction& transaction);
/// Names that differ only by case or by the form of a letter are one name.
std::optional<int64_t> playerNamed(const Transaction& transaction, const std::string& name);
/// Refuses a name that is malformed or that somebody has; returns it as it is kept.
std::string requireFreeName(const Transaction& transaction, const std::string& name);

/// The bot that holds a mine of a PvP field before any player takes it: the later the field (the mine id's
/// hundreds), the stronger the bot.
int64_t botOfMine(int64_t mineId);
/// A bot for the player to meet, the weaker ones more often.
int64_t anyBot(Random& random);

/// The rank ladder, best first. The bots hold it at first, the strongest on top; a player joins at the foot
/// when first asking for it.
state::Ladder& ladderOf(Context& context);

/// A bot trains: every server day since it was made, each hero of its line-up gains a level while there are
/// levels to gain, and its power follows. Call it when a bot is met as a rival.
void trainBot(Context& bot);

/// A bot's score in the graded arena: the stronger, the higher.
int64_t botContestScore(int64_t id);

/// Fills an empty record. Refuses a class that is not a starting choice.
void createPlayer(Context& context, const std::string& name, const TalentId& talent);
void makeVeteran(Context& context);
/// A bot is made when it is first met, always the same, and stored like any player from then on.
void createBot(const Transaction& transaction, int64_t id);

}  // namespace dw::sandbox
