/*
 * Registers samples of the PvP hub, its fields, ladder and arena, the rankings, the bounty rooms
 * and the raid list. Most tap their way in from the main screen and then wait for a node that
 * appears once the lists are there. Where the sandbox cannot give the state wanted, a sample
 * changes the server's data and logs in again, or intercepts the network and answers the request
 * itself. Both have to be in place before the screen that asks for the data is opened.
 */
#include "tools/drive/samples/Bounties.h"

#include "areas/pvp/older/PVPBossScene.h"
#include "properties/world/Campaign.h"
#include "protocol/envelope.proto.h"
#include "protocol/raids.proto.h"
#include "sandbox/Context.h"
#include "sandbox/Roster.h"
#include "sandbox/Server.h"
#include "sandbox/state/raids.pb.h"
#include "shell/SceneManager.h"
#include "tools/drive/Gallery.h"
#include "tools/drive/Loopback.h"

namespace dw {
namespace {

/// The sandbox has no rules for the rooms screen, so its lists are answered here: the player's bounties, the
/// first one for three, with a room of three that is the player's when `inRoom`.
void answerBounties(Harness& game, bool inRoom) {
  pb::ResponseCommand tasks;
  pb::ResponseCommand rooms;
  // Makes an empty head present in both replies.
  tasks.mutable_head();
  rooms.mutable_head();
  game.server().edit(Harness::kGuest, [&](sandbox::Context& context) {
    auto& list = *tasks.mutable_userrewardtaskcommand()->mutable_userrewardtask();
    // Copies the server's bounties into the reply, so the changes below alter only what is sent
    // and not the server's state. At least one bounty must exist, since the first is used by
    // index.
    list = context.state<sandbox::state::Raids>().bounties();
    list[0].mutable_task()->set_members(3);
    if (inRoom) *list[0].mutable_roominfo()->mutable_user() = sandbox::publicProfile(context);
    pb::UserRoom& room = *rooms.mutable_userrewardtaskroomcommand()->add_room();
    room.set_createuserid(context.id);
    room.set_index(list[0].index());
    // The room holds the player and the users 40 and 72.
    for (const int64_t id : {context.id, int64_t{40}, int64_t{72}}) {
      pb::RoomInfo& member = *room.add_roominfo();
      member.set_index(list[0].index());
      // The size already counts the entry just added, so positions run 1, 2, 3 and the player
      // comes first.
      member.set_position(room.roominfo_size());
      *member.mutable_user() = sandbox::publicProfile(context.other(id));
    }
  });
  // Captures both replies by value, because the handler is called long after this function has
  // returned.
  game.network().intercept = [tasks, rooms](const HttpRequest& http) -> std::optional<HttpResponse> {
    pb::RequestCommand request;
    // An empty result means no answer from here, which leaves the request to its usual handling.
    // That goes for bodies that do not parse and for commands other than these two.
    if (!request.ParseFromString(http.body)) return std::nullopt;
    const pb::ResponseCommand* reply = request.has_userrewardtaskroomcommand() ? &rooms
                                       : request.has_userrewardtaskcommand()   ? &tasks
                                                                               : nullptr;
    if (!reply) return std::nullopt;
    return HttpResponse{.status = 200, .body = reply->SerializeAsString(), .error = {}};
  };
}

// Ends only when the first field's button is there, so callers can tap a field straight away.
void openFields(Harness& game) {
  game.tap("Button_PVP");
  game.tap("Layout_Zhengzhan/Button_go");
  game.waitFor("Button_Map1");
}

/// The later fields open further into the campaign than the veteran has come.
void reachField(Harness& game, int position) {
  // Positions count from 1, so position 1 asks for kPvpField itself and position 3 for kPvpField +
  // 2. If no place is found, progress is left alone and there is no new login.
  if (const auto place = unlockPlace(game.data(), unlock::kPvpField + position - 1)) {
    // Sets progress one stage past the unlocking one: a field unlocked at stage 40 would give 41.
    // The new login then brings it to the client.
    game.server().setProgress(Harness::kGuest, place->stage + 1, 0);
    game.relogin();
  }
}

void openField(Harness& game, int position) {
  openFields(game);
  game.tap(fmt::format("Button_Map{}", position));
  // Waits for the field's first mine, whose name starts with the field's number: Mine_301 for
  // field 3.
  game.waitFor(fmt::format("Mine_{}01", position));
}

}  // namespace

// The answers are installed before the popup opens, so its first request already gets them. The
// cast gives null if the popup is not a PVPBossScene, and then the choice is skipped; it is also
// skipped when `chosen` is empty.
void openBounties(Harness& game, std::optional<int64_t> chosen, bool inRoom) {
  answerBounties(game, inRoom);
  auto* screen = dynamic_cast<PVPBossScene*>(game.app().sceneManager().popup("PVPBossScene"));
  if (screen && chosen) screen->setRewardTeamid(*chosen);
  game.waitFor("Bounty_1");
}

GALLERY_SAMPLE(PvpHub, Player::Veteran) {
  game.tap("Button_PVP");
}

GALLERY_SAMPLE(PvpHubLocked, Player::New) {
  game.tap("Button_PVP");
}

GALLERY_SAMPLE(PvpFields, Player::Veteran) {
  openFields(game);
}

GALLERY_SAMPLE(PvpFieldsReset, Player::Veteran) {
  openFields(game);
  game.tap("Button_Reset");
}

// The list is lost on its way.
GALLERY_SAMPLE(PvpFieldsUnloaded, Player::Veteran) {
  // Fails only the request for the field list and lets the others through, so the hub still works
  // and the screen ends up offering a retry.
  game.network().intercept = [](const HttpRequest& http) -> std::optional<HttpResponse> {
    pb::RequestCommand request;
    if (!request.ParseFromString(http.body) || !request.has_pvpmaplistcommand()) return std::nullopt;
    return HttpResponse{.error = "cut short"};
  };
  game.tap("Button_PVP");
  game.tap("Layout_Zhengzhan/Button_go");
  game.waitFor("Button_Retry");
}

GALLERY_SAMPLE(PvpFieldMap1, Player::Veteran) {
  openField(game, 1);
}

// The later fields need progress changed and a new login, which is done here so that the sample
// begins after it. Field 1 has no such step.
GALLERY_SET_UP(PvpFieldMap2) {
  reachField(game, 2);
}

GALLERY_SAMPLE_AFTER_SET_UP(PvpFieldMap2, Player::Veteran) {
  openField(game, 2);
}

GALLERY_SET_UP(PvpFieldMap3) {
  reachField(game, 3);
}

GALLERY_SAMPLE_AFTER_SET_UP(PvpFieldMap3, Player::Veteran) {
  openField(game, 3);
}

GALLERY_SET_UP(PvpFieldMap4) {
  reachField(game, 4);
}

GALLERY_SAMPLE_AFTER_SET_UP(PvpFieldMap4, Player::Veteran) {
  openField(game, 4);
}

GALLERY_SET_UP(PvpFieldMap5) {
  reachField(game, 5);
}

GALLERY_SAMPLE_AFTER_SET_UP(PvpFieldMap5, Player::Veteran) {
  openField(game, 5);
}

GALLERY_SAMPLE(PvpMine, Player::Veteran) {
  openField(game, 1);
  game.tap("Mine_101");
}

GALLERY_SAMPLE(PvpMonster, Player::Veteran) {
  openField(game, 1);
  game.tap("Monster_1");
}

GALLERY_SAMPLE(PvpRobList, Player::Veteran) {
  openField(game, 1);
  game.tap("Button_Exchange");
  game.waitFor("Button_Challenge");
}

GALLERY_SET_UP(PvpRobListSpent) {
  // Sets the counter to 0 on the server; the login after it makes the client load the new value.
  // The sample then takes the same steps as PvpRobList.
  game.server().edit(Harness::kGuest, [](sandbox::Context& context) { context.user.set_pvpinbreaktime(0); });
  game.relogin();
}

GALLERY_SAMPLE_AFTER_SET_UP(PvpRobListSpent, Player::Veteran) {
  openField(game, 1);
  game.tap("Button_Exchange");
  game.waitFor("Button_Challenge");
}

GALLERY_SAMPLE(PvpLadder, Player::Veteran) {
  game.tap("Button_PVP");
  game.tap("Layout_Tianti/Button_go");
  game.waitFor("Rank_1");
}

GALLERY_SAMPLE(PvpLadderRules, Player::Veteran) {
  game.tap("Button_PVP");
  game.tap("Layout_Tianti/Button_go");
  game.tap("Button_Info");
}

GALLERY_SAMPLE(PvpLadderBuy, Player::Veteran) {
  game.tap("Button_PVP");
  game.tap("Layout_Tianti/Button_go");
  game.tap("Button_Add");
}

GALLERY_SAMPLE(PvpArena, Player::Veteran) {
  game.tap("Button_PVP");
  game.tap("Layout_Jinjichang/Button_go");
  game.waitFor("Rival_1");
}

GALLERY_SAMPLE(PvpArenaRanking, Player::Veteran) {
  game.tap("Button_PVP");
  game.tap("Layout_Jinjichang/Button_go");
  game.tap("Button_Rank");
  game.waitFor("Text_Title");
}

GALLERY_SAMPLE(Rankings, Player::Veteran) {
  game.tap("Button_menu");
  game.tap("Button_Rank");
  game.waitFor("Place_1");
}

GALLERY_SAMPLE(RankingsUnions, Player::Veteran) {
  game.tap("Button_menu");
  game.tap("Button_Rank");
  // This tap is the only step that differs from the Rankings sample.
  game.tap("Button_Help");
  game.waitFor("Place_1");
}

GALLERY_SAMPLE(BountyRooms, Player::Veteran) {
  openBounties(game);
}

GALLERY_SAMPLE(BountyRoomDetails, Player::Veteran) {
  openBounties(game, 1);
}

GALLERY_SAMPLE(BountyRoom, Player::Veteran) {
  openBounties(game, 1);
  game.tap("Button_Help");
  // The third member can appear because answerBounties puts three in the room.
  game.waitFor("Member_3");
}

GALLERY_SAMPLE(BountyRoomMenu, Player::Veteran) {
  openBounties(game, 1);
  game.tap("Button_Help");
  // The second member is user 40, not the player, who was added first.
  game.tap("Member_2/HeadIcon");
}

GALLERY_SAMPLE(RaidList, Player::Veteran) {
  game.app().sceneManager().popup("PVPRaidScene");
  game.settle();
}

GALLERY_SAMPLE(RaidListOpen, Player::Veteran) {
  // The items are given before the popup opens, ahead of the challenge that follows.
  game.give(ItemId("28001"), 5);
  game.app().sceneManager().popup("PVPRaidScene");
  game.settle();
  game.tap("Raid_1/Button_Challenge");
  game.tap("Button_Sort");
}

// Gives the items in the set-up, where RaidListOpen does so within the sample; no new login is
// made for them.
GALLERY_SET_UP(RaidListRanking) {
  game.give(ItemId("28001"), 5);
}

GALLERY_SAMPLE_AFTER_SET_UP(RaidListRanking, Player::Veteran) {
  game.app().sceneManager().popup("PVPRaidScene");
  game.settle();
  game.tap("Raid_1/Button_Challenge");
  game.tap("Button_Rank");
}

GALLERY_SAMPLE(RaidListLadder, Player::Veteran) {
  game.give(ItemId("28001"), 5);
  game.app().sceneManager().popup("PVPRaidScene");
  game.settle();
  game.tap("Raid_1/Button_Challenge");
  game.tap("Button_Begin");
  // The wait is for the first enemy, which shows that the ladder has been filled.
  game.waitFor("Enemy_1");
}

}  // namespace dw
