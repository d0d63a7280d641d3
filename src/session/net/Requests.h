#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <variant>

#include "core/Ids.h"
#include "session/models/ContestMode.h"
#include "session/net/NetCmd.h"

// Requests that several screens send. Each handler may be empty, and runs only while `owner` lives; the
// caller says with `onSuccess` or `onReply` whether a refusal reaches it. A request that a tap sends names
// its `gate`.
namespace dw {

class FightBase;

/// The failure path of a request that has one of its own beside the caller's: `first`, when there is one,
/// then `then`.
std::function<void()> alsoOnFailure(std::function<void()> first, std::function<void()> then);

// The graded arena. By the time a handler runs, `pvp.LADDER_DATA` holds the records and opponents of the
// reply.

enum class ContestResult { Won = 0, Lost = 1, Draw = 2 };

void requestLadderInfo(Session& session, const Lifetime& owner, ReplyHandler handler);
void requestGetLadderEnemy(Session& session, ContestMode mode, const Lifetime& owner, ReplyHandler handler);
void requestRefreshLadderEnemy(Session& session, ContestMode mode, const Lifetime& owner,
                               RequestOptions options, ReplyHandler handler);
/// `position` is that of the opponent's record. The skip ticket of `fight` rides along.
void requestSubmitLadderResult(Session& session, FightBase& fight, int64_t position, ContestResult result,
                               ContestMode mode, const Lifetime& owner, ReplyHandler handler);
void requestLadderTaskReward(Session& session, const Lifetime& owner, ReplyHandler handler);
void requestLadderSeasonReward(Session& session, const Lifetime& owner, ReplyHandler handler);

enum class Capacity { Heroes = 1, Equipment = 2 };
enum class SavingBox { Exp, Gold };
enum class RankKind { Arena = 1, Power = 2, TopUp = 3, Brothers = 4, Tower = 5, Contest = 6 };

struct HeroSlot {
  HeroId heroId;
  int64_t infoId = 0;
};

struct TalentSlot {
  TalentId talentId;
  /// 0 is the weapon; for armour, its type minus 10.
  int position = 0;
};

void requestByHeroLimit(Session& session, Capacity kind, const Lifetime& owner, ReplyHandler handler);
void requestBySavingBox(Session& session, SavingBox box, const Lifetime& owner, RequestOptions options,
                        ReplyHandler handler);
void requestEquipStrengthen(Session& session, const std::variant<HeroSlot, TalentSlot>& slot,
                            const Lifetime& owner, ReplyHandler handler);
void requestEquipup(Session& session, int64_t infoId, const Lifetime& owner, ReplyHandler handler);
void requestRankList(Session& session, RankKind kind, const Lifetime& owner, RequestOptions options,
                     ReplyHandler handler);
/// `infoId` 0 and an empty `itemId` take the slot's piece off. `callback` runs once the reply holds the
/// talents, the `onFailure` of `options` on a refusal or no reply.
void changeTalentEquip(Session& session, const TalentSlot& slot, int64_t infoId, const ItemId& itemId,
                       const Lifetime& owner, std::function<void()> callback, RequestOptions options = {});
/// How a fight of a raid run ended. `fight`, when there is one, carries its skip ticket along.
struct RaidFightResult {
  bool won = false;
  /// Battle time, in ticks.
  double costTicks = 0;
  FightBase* fight = nullptr;
};

/// Reports fight `index` of the raid run `raidId`.
void requestRaidResult(Session& session, const std::string& raidId, int index, const RaidFightResult& result,
                       const Lifetime& owner, RequestOptions options, ReplyHandler handler);
/// Swaps two members of the co-op room of reward task `index`. `callback` runs once the reply holds the room.
void requestChangePosition(Session& session, int position1, int position2, int index, const Lifetime& owner,
                           ReplyCallback callback);
/// Joins the co-op room of reward task `index` that `createUserId` invited the player to. `joined` runs once
/// the reply holds the player's reward tasks, the joined one first.
void requestJoinRoom(Session& session, int64_t index, int64_t createUserId, const Lifetime& owner,
                     std::function<void()> joined);

// Friends and unions. The reply to a friend request says in its `messageCommand` what came of it.

void requestAddFriend(Session& session, const std::string& name, const Lifetime& owner,
                      RequestOptions options, ReplyHandler handler);
/// Without a member, the player leaves the union; with one, an officer expels that member.
void requestQuitUnion(Session& session, std::optional<int64_t> member, const Lifetime& owner,
                      RequestOptions options, ReplyHandler handler);
/// The player's union; the reply holds no `unionInfoCommand` while the player has none. `withChannel` asks
/// for the posts of the union's channel too.
void requestUnionInfo(Session& session, const Lifetime& owner, RequestOptions options, ReplyHandler handler,
                      bool withChannel = false);

}  // namespace dw
