#pragma once

#include <string>

#include "protocol/records.proto.h"
#include "sandbox/Context.h"
#include "sandbox/state/society.pb.h"

// The bosses that a union opens together, and fights with one shared pool.
namespace dw::sandbox {

/// Opens each listed boss whose condition is met and whose last opening is over or due again, and pays the
/// ranks of an opening that has closed.
void refreshBosses(Context& context, state::Union& joined);

/// Mails each member's rank reward once the opening has closed, beaten or not. Once only.
void payRanks(Context& context, state::UnionBoss& opening);

/// The last opening of that boss, or null.
state::UnionBoss* openingOf(state::Union& joined, const std::string& bossId);
/// Neither beaten nor past its end.
bool isOpen(const state::UnionBoss& opening, int64_t now);

/// The share of the whole pool, in 1/10000, that so much damage is.
int64_t shareOfPool(const GameData& data, const std::string& bossId, int64_t damage);
/// One member's fight: its damage and share go to the opening, and the union gains experience.
void recordBossFight(Context& context, state::Union& joined, state::UnionBoss& opening, int64_t member,
                     int64_t damage, int64_t share);

/// As the client reads it: times as date texts, the ranks best first.
pb::UnionBossRecord describeBoss(Context& context, const state::UnionBoss& opening);
/// The member's fights in each opening that is still on.
void sendOwnBossCounts(Context& context, state::Union& joined);

}  // namespace dw::sandbox
