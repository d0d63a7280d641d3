#pragma once

#include <cstdint>
#include <memory>

#include "core/Lifetime.h"
#include "session/SessionEvents.h"
#include "session/models/PlayerProfile.h"
#include "session/net/NetCmd.h"
#include "session/net/ServerClock.h"

namespace dw {

class AdData;
class CombatTeam;
class Feedback;
class FreeDraws;
class HeroRoster;
class ItemBag;
class NativeHttpClient;
class PlayerData;
class PropBag;
class TalentModel;
class UnlockState;
class WritableDir;
struct BoardCache;
struct BuildConfig;
struct CampaignState;
struct DeviceInfo;
struct FriendList;
struct GameData;
struct Mailbox;
struct NoticeState;
struct PvpState;
struct RaidState;
struct ShopCache;
struct TeamModel;
struct TelemetryState;
struct TitleHolders;
struct UnionList;

/// What a session uses but does not own: all of it survives a logout.
struct SessionContext {
  const GameData& data;
  const BuildConfig& config;
  const DeviceInfo& device;
  /// The device's clock; see `Session::serverClock`.
  const Clock& clock;
  const WritableDir& files;
  NativeHttpClient& transport;
  TelemetryState& telemetry;
  Feedback& feedback;
};

/// Everything that belongs to one account. A logout calls `endLifetime()`, from which on replies are
/// dropped, and puts a new session in its place.
///
/// Each model is declared in models/<its type>.h; the rules that span several are in rules/.
class Session : public Lifetime {
 public:
  explicit Session(const SessionContext& context);
  ~Session();

  int64_t getCurrentServerTime() const { return serverClock.seconds(); }
  /// How many of a currency, prop or bag item the player owns; 0 for every other kind of item.
  int64_t getCount(const ItemId& itemid) const;

  const SessionContext context;
  ServerClock serverClock;
  NetCmd netcmd;
  SessionEvents events;
  PlayerProfile myCommon;

 private:
  struct Models;
  std::unique_ptr<Models> models_;

 public:
  PlayerData& myData;
  HeroRoster& myHero;
  TalentModel& myTalent;
  TeamModel& myTeam;
  ItemBag& myItem;
  PropBag& myProp;

  CampaignState& campaign;
  UnlockState& unlocks;
  RaidState& raids;
  PvpState& pvp;
  ShopCache& shops;
  AdData& ads;

  NoticeState& notices;
  Mailbox& myMail;
  FriendList& myFriend;
  UnionList& unions;
  BoardCache& boards;
  TitleHolders& titles;
  FreeDraws& freeDraws;

  /// The line-up in use as a combat team, built anew after every exchange; null before the first.
  std::shared_ptr<CombatTeam> USER_TEAM;
  /// The same for the player last looked up; see `setOtherTeam`.
  std::shared_ptr<CombatTeam> OTHER_TEAM;
};

}  // namespace dw
