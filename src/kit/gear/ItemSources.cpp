/*
 * Turns the loot entries of a material or shard into named places, with the reason when the player
 * cannot go there yet, and carries out the jump to such a place. `sourcesOf` picks the table row
 * and passes its entries one by one to `describe`, which leans on the small text helpers. Unlock
 * progress is read from the session at the time of the call, so a list built earlier does not
 * follow later progress.
 */
#include "kit/gear/ItemSources.h"

#include "core/Strings.h"
#include "properties/GameData.h"
#include "session/Session.h"
#include "session/models/CampaignState.h"
#include "session/models/UnlockState.h"
#include "shell/AppBase.h"
#include "shell/Host.h"
#include "shell/SceneManager.h"
#include "shell/routes/MailRoutes.h"

namespace dw {
namespace {

std::string joined(const std::string& heading, const std::string& name) {
  return heading + " · " + name;
}

template <class Row>
std::string withName(const std::string& heading, const Row* row) {
  return row ? joined(heading, row->name.str()) : heading;
}

std::string unless(bool reached, std::string_view obstacleKey) {
  return reached ? "" : MY_STRING(obstacleKey);
}

// `lootid` picks the kind of place and `lootvalue` the row within it. An unknown id, or a stage
// entry whose value is 0 or less, falls through to the empty result, which `sourcesOf` drops.
std::optional<ItemSource> describe(const Session& session, const LootSource& source) {
  const GameData& data = session.context.data;
  const int value = source.lootvalue;
  if (source.lootid == "1" && value > 0) {
    // The last unlocked stage itself counts as open: with `unlockDaguan` at 12, stage 12 has no
    // obstacle and stage 13 has one.
    return ItemSource{Place::Stage, withName(MY_STRING("dijiguan", value), data.QX_DAGUAN.find(value)),
                      unless(value <= session.campaign.userLevel.unlockDaguan, "islock")};
  }
  if (source.lootid == "2") return ItemSource{Place::LadderShop, MY_STRING("tiantishop")};
  if (source.lootid == "3") {
    return ItemSource{Place::PvpField, withName(MY_STRING("guajipvp"), data.QX_PVPFIELD.find(value)),
                      unless(session.unlocks.getUnlockPVP(value), "islock")};
  }
  if (source.lootid == "4") {
    return ItemSource{Place::Raid, withName(MY_STRING("raid"), data.RAID.find(std::to_string(value))),
                      unless(session.unlocks.getUnlockRaid(value), "islock")};
  }
  if (source.lootid != "5") return {};
  return ItemSource{Place::Abyss, joined(MY_STRING("reward"), MY_STRING("shenyuan"))};
}

}  // namespace

std::vector<ItemSource> sourcesOf(const Session& session, const ItemId& itemid) {
  const GameData& data = session.context.data;
  std::span<const LootSource> loot;
  if (const MaterialBase* material = data.MY_QX_MATERIAL.find(itemid)) loot = material->loot;
  // An id found in both tables takes the shard's loot, since this lookup comes second. An id in
  // neither leaves the span empty.
  if (const ChipBase* shard = data.QX_M_CHIP.find(itemid)) loot = shard->loot;

  std::vector<ItemSource> sources;
  for (const LootSource& entry : loot) {
    if (auto source = describe(session, entry)) sources.push_back(std::move(*source));
  }
  return sources;
}

void jumpTo(AppBase& app, Place place) {
  constexpr int kRaidJump = 33;
  constexpr int kBountyJump = 34;
  Host* host = app.mainScene();
  if (!host) return;
  // Clearing comes before the switch, or it would take away the screen just opened. For a stage,
  // clearing is the whole jump.
  app.sceneManager().closeAll();
  host->DIALOG().removeAllChildren();
  switch (place) {
    case Place::Stage: break;
    case Place::LadderShop: host->btnShopCallback(); break;
    case Place::PvpField: app.open(route::PvpFieldSelection{}); break;
    case Place::Raid: host->Transition(kRaidJump); break;
    case Place::Abyss: host->Transition(kBountyJump); break;
  }
}

}  // namespace dw
