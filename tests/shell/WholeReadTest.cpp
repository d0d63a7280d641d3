/*
 * Checks that open screens survive a full replacement of the player's data. For each row of a
 * table, a fresh game picks a piece, a hero and a stack to lose, opens the screen, has the server
 * drop the three and forces a whole read through a lost reply. The lists are then scrolled so that
 * their cells are drawn from the new data, and the row's expectations are checked. Openers run
 * before the read, so they may still look up what is about to vanish; the checks run after it and
 * see only the new state.
 */
#include <fmt/format.h>
#include <gtest/gtest.h>

#include <algorithm>

#include "areas/inventory/EquipList.h"
#include "areas/inventory/EquipListScene.h"
#include "areas/inventory/SellEquipScene.h"
#include "kit/gear/ChangeEquipDialog.h"
#include "platform/widgets/ScrollView.h"
#include "protocol/envelope.proto.h"
#include "protocol/unions.proto.h"
#include "sandbox/Context.h"
#include "sandbox/Server.h"
#include "session/Session.h"
#include "session/models/HeroRoster.h"
#include "session/models/ItemBag.h"
#include "session/models/PlayerData.h"
#include "session/models/TeamModel.h"
#include "session/net/Requests.h"
#include "shell/routes/HeroRoutes.h"
#include "shell/routes/KitRoutes.h"
#include "shell/routes/TeamRoutes.h"
#include "tools/drive/Harness.h"
#include "tools/drive/Loopback.h"
#include "tools/drive/Screen.h"

namespace dw {
namespace {

// A whole read of the player, which follows a lost reply, replaces the heroes, the equipment and the stacks.
// Whatever is open at the time draws and scrolls afterwards on what the read brought, and a list of pieces
// lists what the read brought.

/// What the server takes away before the read, which then leaves it out: a piece that nobody wears, a hero
/// outside every line-up and a stack. Some screens are opened on these.
struct Taken {
  // Stays 0 when no piece qualifies; the test asserts on this and on the other two before going
  // on.
  int64_t piece = 0;
  TeamMember hero{};
  ItemId stack{};
};

// Chooses from the client's own session, so it has to run before the read. The loops do not stop
// at a match: the last fitting piece and hero win, while the stack is the first in the bag.
Taken toTake(const Session& session) {
  Taken taken;
  for (const auto& [infoId, piece] : session.myData.equipment) {
    if (!piece.isWorn()) taken.piece = infoId;
  }
  for (const MyHero& each : session.myHero.data) {
    // The hero must also carry no equipment, so taking it leaves no piece worn by a hero who is
    // gone.
    if (each.equipId == 0 && !session.myTeam.checkInTeam(each.heroId, each.heroIndex))
      taken.hero = {each.heroId, each.heroIndex};
  }
  if (!session.myItem.data.empty()) taken.stack = session.myItem.data.begin()->first;
  return taken;
}

/// The server takes it away, a reply is lost, and the player is read whole.
void readWhole(Harness& game, const Taken& taken) {
  // This changes the server's copy alone. The session keeps the three until the read replaces its
  // data.
  game.server().edit(Harness::kGuest, [&](sandbox::Context& context) {
    context.player.mutable_equipment()->erase(taken.piece);
    context.player.mutable_heroes()->erase(taken.hero.infoId);
    context.player.mutable_stacks()->erase(taken.stack.str());
  });
  Session& session = game.session();
  // The list is held by reference and grows as requests go out, so by the end it must contain
  // exactly one login, the whole read.
  const auto& reads = game.requestsWith(&pb::RequestCommand::has_logincommand);
  // The fault has to be in place before the request is posted. The union list serves only as a
  // request whose reply can be lost.
  game.network().spoil(Loopback::Fault::Drop, Loopback::carrying("unionListCommand"));
  Request request = session.netcmd.reset();
  request->mutable_unionlistcommand()->set_type(1);
  session.netcmd.postRequest(std::move(request), session, {});
  // Waiting for the read to begin comes first; otherwise the next wait could pass at once, before
  // there was any read.
  game.waitUntil([&] { return session.netcmd.reading(); }, 1, "the lost reply");
  game.waitUntil([&] { return !session.netcmd.reading(); }, 10, "the read");
  // A failed assertion here leaves this function only, and the calling test carries on with its
  // remaining steps.
  ASSERT_EQ(reads.size(), 1u);
  ASSERT_FALSE(session.netcmd.stale());
}

/// Scrolls every shown list from top to bottom, a frame for each new cell.
void scrollEverything(Harness& game) {
  for (const float percent : {0.f, 25.f, 50.f, 75.f, 100.f}) {
    // The nodes are looked up afresh at each stop, since the frames in between may add or remove
    // some.
    for (Node* node : screen::shownNodes()) {
      if (auto* view = dynamic_cast<ScrollView*>(node)) view->jumpToPercent(percent);
    }
    // Half a second is about thirty frames, which gives lists that fill a cell at a time the
    // chance to catch up.
    game.wait(.5);
  }
}

using Opener = std::function<void(Harness&, const Taken&)>;

// The closure owns a copy of the paths because the table keeps it long after this call returns.
// With no paths it does nothing, which leaves the main screen open.
Opener tapping(std::vector<std::string> taps) {
  return [taps](Harness& game, const Taken&) {
    for (const std::string& path : taps) game.tap(path);
  };
}

Opener hub(int tab, std::vector<std::string> taps = {}) {
  // The way to the tab goes in front of the caller's taps. For example, hub(3,
  // {"HeroListLayer/ButtonHero"}) taps Button_Team, then Button_3 of the tab layer, then the hero.
  taps.insert(taps.begin(),
              {"NavigationBottumLayerS/Button_Team", fmt::format("TeamSceneS/Tab/TabLayer/Button_{}", tab)});
  return tapping(std::move(taps));
}

// Opens a screen by its route instead of by taps. The route is made when the opener runs, because
// the table is built before any session exists. Callers must spell out the route type, as it
// cannot be deduced from a lambda.
template <class Route>
Opener opening(std::function<Route(const Session&, const Taken&)> make) {
  return [make](Harness& game, const Taken& taken) {
    game.app().open(make(game.session(), taken));
    game.settle();
  };
}

/// The storehouse with the stack taken chosen, and then `taps`.
Opener stackTaken(std::vector<std::string> taps) {
  return [taps](Harness& game, const Taken& taken) {
    game.tap("Button_StoreHouse");
    // The item is found by the stack's id, so the stack must still be in the bag at this point.
    game.tap("Item_" + taken.stack.str());
    for (const std::string& path : taps) game.tap(path);
  };
}

// Opens the equipment dialog for a slot worked out from the live session, calling changeEquip
// directly where the other openers use taps or routes.
Opener gearSlot(std::function<GearSlot(const Session&, const Taken&)> slot) {
  return [slot](Harness& game, const Taken& taken) {
    changeEquip(game.app(), slot(game.session(), taken));
    game.settle();
  };
}

/// The page of the hero taken, and then `taps`.
Opener detailOfTaken(std::vector<std::string> taps) {
  return [taps](Harness& game, const Taken& taken) {
    // The result of find is dereferenced unchecked, which relies on the hero still being in the
    // roster: openers run before the read.
    game.app().open(
        route::HeroDetail{.hero = *game.session().myHero.find(taken.hero.heroId, taken.hero.infoId)});
    game.settle();
    for (const std::string& path : taps) game.tap(path);
  };
}

// The roster must not be empty. The reference points into data that the read replaces, so use it
// at once and do not keep it.
const MyHero& firstHero(const Session& session) {
  return session.myHero.data.front();
}

// Finds a named layout and climbs the given number of parents to the page object that owns it:
// with 2, the grandparent. If that node is not a Page, the cast to a reference throws instead of
// giving null.
template <class Page>
const Page& view(Harness& game, std::string_view layout, int up) {
  const Node* node = &game.node(layout);
  for (; up > 0; --up) node = node->parent();
  return dynamic_cast<const Page&>(*node);
}

// One row of the table: how to reach a screen and what must be true after the read. Where the
// subject itself was taken, shows names the screen left underneath, and check makes sure that the
// window on top is gone.
struct Open {
  const char* name;
  Opener open;
  /// Still there once the read has been drawn.
  const char* shows;
  // Optional: left empty, it is skipped and the row only asks that shows is present.
  std::function<void(Harness&)> check = {};
};

const Open kScreens[] = {
    {"main screen", tapping({}), "TeamScene"},
    {"squad", hub(1), "BattleTeamScene"},
    {"squad's engines", hub(1, {"Image_Engine1"}), "Layout_ChooseEngine"},
    {"leader", hub(2), "TalentScene"},
    {"heroes", hub(3), "HeroListScene"},
    {"gear", hub(4), "EquipListScene",
     [](Harness& game) {
       // The expected list is worked out afresh from the session after the read, so a page still
       // holding its old list would differ.
       EXPECT_EQ(view<EquipListScene>(game, "EquipStrengthenLayerS", 2).listed(),
                 equipmentOnPage(game.session(), EquipPage::Weapons, {}));
     }},
    {"armour", hub(4, {"EquipStrengthenLayerS/Button_Armor"}), "EquipListScene",
     [](Harness& game) {
       // This page starts out with a filter, so the expected list needs the same one; the weapons
       // above are compared with an empty filter.
       EXPECT_EQ(view<EquipListScene>(game, "EquipStrengthenLayerS", 2).listed(),
                 equipmentOnPage(game.session(), EquipPage::Armour, {.secType = 10}));
     }},
    {"scrap, all chosen", hub(4, {"EquipStrengthenLayerS/Button_Break", "Layout_SellHero/Button_All"}),
     "SellEquipScene",
     [](Harness& game) {
       const auto& scrap = view<SellEquipScene>(game, "Layout_SellHero", 2);
       EXPECT_EQ(scrap.listed(), scrappableEquipment(game.session(), EquipPage::Weapons, {}));
       // Both lists are sorted copies, so the comparison does not depend on the order in which
       // pieces were chosen or shown.
       std::vector<int64_t> chosen = scrap.selected();
       std::ranges::sort(chosen);
       std::vector<int64_t> listed = scrap.listed();
       std::ranges::sort(listed);
       // Everything was chosen before the read, so afterwards the choice must equal the new list:
       // nothing dropped that remains, and nothing kept that is gone.
       EXPECT_EQ(chosen, listed) << "what is still there stays chosen";
       // Counts the marks actually drawn, so that the cells agree with the stored choice.
       EXPECT_EQ(screen::findAll("Layout_SellHero/Image_Selected").size(), chosen.size());
     }},
    {"collection", hub(5), "PokedexScene"},
    {"hero sale", hub(3, {"HeroListLayer/Button_Break"}), "HeroBatchDialog"},
    {"hero reset", hub(3, {"HeroListLayer/Button_Reset"}), "HeroBatchDialog"},
    {"hero detail", hub(3, {"HeroListLayer/ButtonHero"}), "HeroDetailScene"},
    {"skills of a hero", hub(3, {"HeroListLayer/ButtonHero", "Button_SkillLevelup"}), "Msg_Skilllevelup"},
    // What shows a hero no longer the player's closes.
    {"detail of the hero taken", opening<route::HeroDetail>([](const Session& session, const Taken& taken) {
       // The route is given the hero itself, looked up while the player still has it.
       return route::HeroDetail{.hero = *session.myHero.find(taken.hero.heroId, taken.hero.infoId)};
     }),
     "TeamScene", [](Harness& game) { EXPECT_FALSE(game.has("HeroDetailScene")); }},
    {"star up of the hero taken", opening<route::StarUp>([](const Session&, const Taken& taken) {
       // Here the route takes just the id pair, so no lookup is needed.
       return route::StarUp{.hero = taken.hero};
     }),
     "TeamScene", [](Harness& game) { EXPECT_FALSE(game.has("StarUp")); }},
    {"skills of the hero taken", detailOfTaken({"Button_SkillLevelup"}), "TeamScene",
     [](Harness& game) { EXPECT_FALSE(game.has("Msg_Skilllevelup")); }},
    {"figures of the hero taken", detailOfTaken({"Button_Detail"}), "TeamScene",
     [](Harness& game) { EXPECT_FALSE(game.has("HeroDetail")); }},
    {"weapon slot of the hero taken", gearSlot([](const Session&, const Taken& taken) {
       return HeroSlot{taken.hero.heroId, taken.hero.infoId};
     }),
     "TeamScene", [](Harness& game) { EXPECT_FALSE(game.has("ChangeEquipDialog")); }},
    {"weapon slot", gearSlot([](const Session& session, const Taken&) {
       return HeroSlot{firstHero(session).heroId, firstHero(session).heroIndex};
     }),
     "ChangeEquipDialog"},
    {"leader's armour slot", gearSlot([](const Session& session, const Taken&) {
       return TalentSlot{session.myCommon._useTalentId, 1};
     }),
     "ChangeEquipDialog"},
    {"the piece taken", opening<route::ItemDetail>([](const Session& session, const Taken& taken) {
       // The piece's kind comes from the session and its own id from what was picked. The lookup
       // would find nothing after the read.
       return route::ItemDetail{.itemid = session.myData.findEquipment(taken.piece)->equipId,
                                .infoId = taken.piece};
     }),
     "TeamScene", [](Harness& game) { EXPECT_FALSE(game.has("EquipDetailDialog")); }},
    {"the stack taken", stackTaken({"Button_Detail"}), "StoreHouseScene",
     [](Harness& game) { EXPECT_FALSE(game.has("ItemDetailDialog")); }},
    {"sale of the stack taken", stackTaken({"Button_Detail", "Button_Sell"}), "StoreHouseScene",
     [](Harness& game) { EXPECT_FALSE(game.has("StoreQuantityDialog")); }},
    {"hero picker",
     opening<route::HeroPicker>([](const Session&, const Taken&) { return route::HeroPicker{}; }),
     "HeroListScene"},
    {"line-up sheet",
     opening<route::OwnTeamDetail>([](const Session&, const Taken&) { return route::OwnTeamDetail{}; }),
     "TeamDetailScene"},
    {"storehouse", tapping({"Button_StoreHouse"}), "StoreHouseScene"},
    {"summon", tapping({"NavigationBottumLayerS/Button_Shop"}), "GachaScene"},
    {"shop", tapping({"layout_top/Button_Shop"}), "ShopScene"},
    {"mail", tapping({"layout_top/Button_menu", "Button_Mails"}), "MailsScene"},
    {"friends", tapping({"layout_top/Button_menu", "Button_Friends"}), "FriendListScene"},
    {"missions", tapping({"Button_Mission"}), "MissionScene"},
    {"sign-in", tapping({"Button_Sign"}), "SignScene"},
    {"eight days", tapping({"Button_Sendhero"}), "SevenDayGift"},
    {"specials", tapping({"Button_Activity"}), "ActivityScene"},
    {"arena", tapping({"Button_PVP"}), "PvpScene"},
    {"raid", tapping({"Button_Raid"}), "NewPVEScene"},
};

TEST(WholeRead, WhatIsOpenDrawsWhatTheReadBrought) {
  for (const Open& screen : kScreens) {
    SCOPED_TRACE(screen.name);
    // Each screen gets its own game, because the read takes things away for good and leaves
    // windows open.
    Harness game{{.player = Player::Veteran, .language = "en"}};
    const Taken taken = toTake(game.session());
    // Without these, a player who had nothing to take would let the rows pass with nothing
    // removed.
    ASSERT_GT(taken.piece, 0);
    ASSERT_FALSE(taken.hero.heroId.empty());
    ASSERT_FALSE(taken.stack.empty());
    // The order matters: the screen must be open when its data is replaced, and the scrolling must
    // follow, since that is what makes the lists draw cells from the new data.
    screen.open(game, taken);
    readWhole(game, taken);
    scrollEverything(game);
    EXPECT_TRUE(game.has(screen.shows));
    if (screen.check) screen.check(game);
  }
}

}  // namespace
}  // namespace dw
