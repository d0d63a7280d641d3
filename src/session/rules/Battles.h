#pragma once

#include "protocol/Pb.h"

namespace com::kelro::vondu::protoc {
class Team;
}

// Where the session meets the battle.
namespace dw {

class FightBase;
struct GameData;
class Session;

/// So many lost fights of the strip each have a tour.
constexpr int kTaughtDefeats = 3;
/// Whether the reply to a result of the strip asks for a tour: a won event of its chain that the tours name,
/// or one of the first lost fights, `failedBefore` being the defeats before it.
bool resultAsksForTour(const GameData& data, int stage, int order, bool won, int failedBefore);

/// Builds the player's side from the line-up in use. Against monsters the third hormone adds damage.
void create_playerUsingTeam(const Session& session, FightBase& fight, bool isPvp = false);
/// Builds both sides of a battle against another player's line-up, with the defence buff of such battles.
void preparePvpBattle(const Session& session, FightBase& fight, const pb::Team& opponent);

/// Posts the record of the battle just fought; nothing for a replay. It goes before the mode's own result.
void saveFight(Session& session, const FightBase& fight);
/// With a month card or a skip ticket.
bool maySkipBattle(const Session& session);
/// Adds the skip ticket to the result request of a battle that was skipped and won, once.
void useSkilTicket(pb::RequestCommand& request, FightBase& fight);

}  // namespace dw
