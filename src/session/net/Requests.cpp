/*
 * Builds requests for several screens and hands each to the session's `netcmd`. Apart from the
 * helper that joins two failure callbacks, the functions share one path: `reset` yields a request,
 * a `mutable_` accessor selects the command, the arguments fill it, and `postRequest` takes it by
 * move. Nothing is returned, so an outcome reaches the caller only through the handler or the
 * failure callback in the options. Three functions wrap a plainer callback and run it only when
 * the reply holds the part that the caller waits for.
 */
#include "session/net/Requests.h"

#include "battle/FightBase.h"
#include "core/Format.h"
#include "protocol/account.proto.h"
#include "protocol/activities.proto.h"
#include "protocol/boards.proto.h"
#include "protocol/envelope.proto.h"
#include "protocol/heroes.proto.h"
#include "protocol/items.proto.h"
#include "protocol/ladder.proto.h"
#include "protocol/mail.proto.h"
#include "protocol/raids.proto.h"
#include "protocol/unions.proto.h"
#include "session/Session.h"
#include "session/rules/Battles.h"

namespace dw {

// An empty `first` gives back `then` itself, so two empty arguments yield an empty function that a
// caller can still test for. With a `first`, the result is never empty, and a missing `then` is
// skipped, because calling an empty `std::function` throws.
std::function<void()> alsoOnFailure(std::function<void()> first, std::function<void()> then) {
  if (!first) return then;
  return [first = std::move(first), then = std::move(then)] {
    first();
    if (then) then();
  };
}

void requestLadderInfo(Session& session, const Lifetime& owner, ReplyHandler handler) {
  Request request = session.netcmd.reset();
  // The call matters though its result is dropped: a `mutable_` accessor creates the sub-message
  // and marks it present. Without it the request would name no command.
  request->mutable_ladderinfocommand();
  session.netcmd.postRequest(std::move(request), owner, {.kind = PostKind::Question}, std::move(handler));
}

void requestGetLadderEnemy(Session& session, ContestMode mode, const Lifetime& owner, ReplyHandler handler) {
  Request request = session.netcmd.reset();
  request->mutable_ladderenemycommand()->set_type(static_cast<int>(mode));
  session.netcmd.postRequest(std::move(request), owner, {.kind = PostKind::Question}, std::move(handler));
}

void requestRefreshLadderEnemy(Session& session, ContestMode mode, const Lifetime& owner,
                               RequestOptions options, ReplyHandler handler) {
  Request request = session.netcmd.reset();
  request->mutable_refreshladderenemycommand()->set_type(static_cast<int>(mode));
  // The options are the caller's here, while the two ladder questions above fix theirs to
  // `PostKind::Question`.
  session.netcmd.postRequest(std::move(request), owner, std::move(options), std::move(handler));
}

void requestSubmitLadderResult(Session& session, FightBase& fight, int64_t position, ContestResult result,
                               ContestMode mode, const Lifetime& owner, ReplyHandler handler) {
  Request request = session.netcmd.reset();
  auto& command = *request->mutable_submitladderresultcommand();
  command.set_position(position);
  // The enumerator's number is what is sent, and a win is the zero: Won sends 0, Lost 1, Draw 2. A
  // plain "won" flag in its place would turn the meaning round.
  command.set_ret(static_cast<int>(result));
  command.set_type(static_cast<int>(mode));
  // This takes the whole request, not just the ladder command, and has to come before the request
  // is moved into `postRequest`.
  useSkilTicket(*request, fight);
  session.netcmd.postRequest(std::move(request), owner, {.kind = PostKind::Result}, std::move(handler));
}

void requestLadderTaskReward(Session& session, const Lifetime& owner, ReplyHandler handler) {
  Request request = session.netcmd.reset();
  request->mutable_laddertaskrewardcommand();
  session.netcmd.postRequest(std::move(request), owner, {}, std::move(handler));
}

void requestLadderSeasonReward(Session& session, const Lifetime& owner, ReplyHandler handler) {
  Request request = session.netcmd.reset();
  request->mutable_ladderseasonrewardcommand();
  session.netcmd.postRequest(std::move(request), owner, {}, std::move(handler));
}

void requestByHeroLimit(Session& session, Capacity kind, const Lifetime& owner, ReplyHandler handler) {
  Request request = session.netcmd.reset();
  // Heroes sends 1 and Equipment 2, so renumbering the enumerators would change what is bought.
  request->mutable_buyheropackagecommand()->set_type(static_cast<int>(kind));
  session.netcmd.postRequest(std::move(request), owner, {}, std::move(handler));
}

void requestBySavingBox(Session& session, SavingBox box, const Lifetime& owner, RequestOptions options,
                        ReplyHandler handler) {
  Request request = session.netcmd.reset();
  // The type is text in this command, unlike the numeric types elsewhere. `SavingBox::Exp` sends
  // "1000" and any other value "1001", so a third kind of box would need a case of its own.
  request->mutable_buysavingboxcommand()->set_type(box == SavingBox::Exp ? "1000" : "1001");
  session.netcmd.postRequest(std::move(request), owner, std::move(options), std::move(handler));
}

// One command serves both kinds of slot, told apart by the fields that are set: a hero's slot
// fills `infoid` and `heroid`, a talent's slot `talentid` and `position`. The ids of heroes and
// talents travel as text.
void requestEquipStrengthen(Session& session, const std::variant<HeroSlot, TalentSlot>& slot,
                            const Lifetime& owner, ReplyHandler handler) {
  Request request = session.netcmd.reset();
  auto& command = *request->mutable_equipstrenthencommand();
  if (const auto* hero = std::get_if<HeroSlot>(&slot)) {
    command.set_infoid(hero->infoId);
    command.set_heroid(hero->heroId.str());
  } else {
    // With only two alternatives, a slot that is no `HeroSlot` must hold a `TalentSlot`. A third
    // alternative would make this `std::get` throw.
    const auto& talent = std::get<TalentSlot>(slot);
    command.set_talentid(talent.talentId.str());
    command.set_position(talent.position);
  }
  session.netcmd.postRequest(std::move(request), owner, {.need_loading = true}, std::move(handler));
}

void requestEquipup(Session& session, int64_t infoId, const Lifetime& owner, ReplyHandler handler) {
  Request request = session.netcmd.reset();
  request->mutable_equipupcommand()->set_infoid(infoId);
  // The loading layer takes a second tap, which would pay for the step after this one.
  session.netcmd.postRequest(std::move(request), owner, {.need_loading = true}, std::move(handler));
}

void requestRankList(Session& session, RankKind kind, const Lifetime& owner, RequestOptions options,
                     ReplyHandler handler) {
  Request request = session.netcmd.reset();
  request->mutable_rankcommand()->set_type(static_cast<int>(kind));
  session.netcmd.postRequest(std::move(request), owner, std::move(options), std::move(handler));
}

// Success is judged by content: the reply has to carry the talents. A refusal reaches an `onReply`
// handler as well, and without talents it takes the failure branch, so the caller hears of it.
void changeTalentEquip(Session& session, const TalentSlot& slot, int64_t infoId, const ItemId& itemId,
                       const Lifetime& owner, std::function<void()> callback, RequestOptions options) {
  Request request = session.netcmd.reset();
  auto& command = *request->mutable_talentchangeequipcommand();
  command.set_id(slot.talentId.str());
  // Positions follow `TalentSlot`: the weapon is 0, and armour of type 12 is at 2.
  command.set_position(slot.position);
  command.set_infoid(infoId);
  command.set_itemid(itemId.str());
  // Copied before `options` is moved from in the call below. The options keep their own
  // `onFailure`, and the handler needs this second one for a reply that arrives without talents.
  const std::function<void()> failed = options.onFailure;
  session.netcmd.postRequest(std::move(request), owner, std::move(options),
                             onReply([callback = std::move(callback), failed](const auto& reply) {
                               if (reply.has_usertalentcommand()) {
                                 if (callback) callback();
                               } else if (failed) {
                                 failed();
                               }
                             }));
}

void requestRaidResult(Session& session, const std::string& raidId, int index, const RaidFightResult& result,
                       const Lifetime& owner, RequestOptions options, ReplyHandler handler) {
  Request request = session.netcmd.reset();
  auto& command = *request->mutable_startraidcommand();
  command.set_id(raidId);
  command.set_index(index);
  // A win is true here, the reverse of the ladder result, where it is 0.
  command.set_ret(result.won);
  // Ticks become whole seconds with the fraction dropped: a fight that lasted 2.9 seconds is
  // reported as 2.
  command.set_time(truncateToInteger(result.costTicks / kTicksPerSecond));
  command.set_teaminfo("");
  command.set_fightinfo("");
  // `fight` may be null, and the result is then reported without a ticket.
  if (result.fight) useSkilTicket(*request, *result.fight);
  // Replaces whatever kind the caller put in the options, so a raid result is posted as a result
  // from every screen. The other options stay the caller's.
  options.kind = PostKind::Result;
  session.netcmd.postRequest(std::move(request), owner, std::move(options), std::move(handler));
}

void requestChangePosition(Session& session, int position1, int position2, int index, const Lifetime& owner,
                           ReplyCallback callback) {
  Request request = session.netcmd.reset();
  auto& command = *request->mutable_changepositioncommand();
  command.set_position1(position1);
  command.set_position2(position2);
  command.set_index(index);
  // The options are empty and a reply without the room is dropped silently, so the caller gets no
  // sign of a refused swap.
  session.netcmd.postRequest(std::move(request), owner, {},
                             onReply([callback = std::move(callback)](const auto& reply) {
                               if (callback && reply.has_userrewardtaskroomcommand()) callback(reply);
                             }));
}

void requestJoinRoom(Session& session, int64_t index, int64_t createUserId, const Lifetime& owner,
                     std::function<void()> joined) {
  Request request = session.netcmd.reset();
  auto& command = *request->mutable_invitetorewardtaskroomcommand();
  command.set_index(index);
  command.set_createuserid(createUserId);
  // `onSuccess` keeps refusals away from the handler, and `joined` also needs the reward tasks in
  // the reply. It receives no reply, so it has to read the outcome elsewhere.
  session.netcmd.postRequest(std::move(request), owner, {.need_loading = true},
                             onSuccess([joined = std::move(joined)](const auto& reply) {
                               if (joined && reply.has_userrewardtaskcommand()) joined();
                             }));
}

void requestAddFriend(Session& session, const std::string& name, const Lifetime& owner,
                      RequestOptions options, ReplyHandler handler) {
  Request request = session.netcmd.reset();
  request->mutable_addfriendcommand()->set_username(name);
  session.netcmd.postRequest(std::move(request), owner, std::move(options), std::move(handler));
}

void requestQuitUnion(Session& session, std::optional<int64_t> member, const Lifetime& owner,
                      RequestOptions options, ReplyHandler handler) {
  Request request = session.netcmd.reset();
  auto& command = *request->mutable_quitunioncommand();
  // Left unset for a player who leaves. Sending a placeholder id instead would blur leaving with
  // expelling.
  if (member) command.set_id(*member);
  session.netcmd.postRequest(std::move(request), owner, std::move(options), std::move(handler));
}

void requestUnionInfo(Session& session, const Lifetime& owner, RequestOptions options, ReplyHandler handler,
                      bool withChannel) {
  // The channel is board 2 of the union's message boards.
  constexpr int64_t kChannel = 2;
  Request request = session.netcmd.reset();
  request->mutable_unioninfocommand();
  // Added to the same request, so one post asks for both the union and the posts.
  if (withChannel) request->mutable_messageboardlistcommand()->set_type(kChannel);
  session.netcmd.postRequest(std::move(request), owner, std::move(options), std::move(handler));
}

}  // namespace dw
