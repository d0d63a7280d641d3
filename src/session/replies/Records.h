#pragma once

#include <string_view>
#include <vector>

#include "protocol/Pb.h"
#include "protocol/records.proto.h"
#include "session/models/MyHero.h"

// The records that describe the player's own possessions and other players' alike, in the client's form.
namespace dw {

EquipmentRecord toEquipmentRecord(const pb::UserEquipment& piece);

/// `heroId` is given apart because one reply names it once for all of its entries.
MyHero toHero(const GameData& tables, const HeroId& heroId, const pb::HeroInfo& info);

/// Lays the fields that `update` carries over `talent`, and unlocks it.
void mergeTalent(const GameData& tables, UserTalent& talent, const pb::UserTalent& update);

/// "101,102" as skill ids, without empty ones.
std::vector<SkillId> parseFetters(std::string_view text);

}  // namespace dw
