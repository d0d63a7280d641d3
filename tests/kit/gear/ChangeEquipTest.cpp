/*
 * Drives the dialog that changes a piece of gear and levels up its slot, and the advance box
 * reached from it, against the game's local server. Tests prepare stock and wearers through the
 * session, tap through the dialog, then read the session again to see what really changed. Heroes
 * and the leader are both wearers, addressed by a GearSlot, and some tests call requestWear()
 * directly to set up a wearer or to look at its callbacks.
 */
#include <gmock/gmock.h>

#include "kit/gear/ChangeEquipDialog.h"
#include "kit/gear/EquipAdvance.h"
#include "properties/GameData.h"
#include "protocol/envelope.proto.h"
#include "protocol/header.proto.h"
#include "protocol/heroes.proto.h"
#include "session/Session.h"
#include "session/models/HeroRoster.h"
#include "session/models/PlayerData.h"
#include "session/models/TalentModel.h"
#include "tools/drive/Harness.h"
#include "tools/drive/Loopback.h"

namespace dw {
namespace {

const ItemId kGold("1001");
const ItemId kDiamonds("1002");
const ItemId kScrap("24001");
const ItemId kAlloy("28205");
/// Every class may use it.
const ItemId kDagger("10001");

class ChangeEquip : public testing::Test {
 protected:
  int64_t owned(const ItemId& item) { return session.getCount(item); }
  // Sets the stock to exactly this count, whether that means giving or taking.
  void own(const ItemId& item, int64_t count) { game.give(item, count - owned(item)); }

  int64_t newPiece(const ItemId& kind) {
    game.give(kind, 1);
    // Reads the new piece as the one with the highest id, so it must be called right after the
    // gift.
    return session.myData.equipment.rbegin()->first;
  }
  const UserEquipment& piece(int64_t infoId) { return session.myData.equipment.at(infoId); }
  // 0 stands for an empty slot.
  int64_t wornIn(const GearSlot& slot) { return stateOf(session, slot).infoId; }
  int levelOf(const GearSlot& slot) { return stateOf(session, slot).slotLevel; }

  TalentSlot leader(int position) { return {session.myTalent.getmytalent(), position}; }
  HeroSlot slotOf(const MyHero& hero) { return {hero.heroId, hero.heroIndex}; }
  MyHero& firstHero() { return session.myHero.data.front(); }

  void open(const GearSlot& slot) {
    changeEquip(game.app(), slot, [this] { ++closed; });
    game.settle();
  }
  void choose(int64_t infoId) { game.tap("Piece" + std::to_string(infoId)); }
  // Finds the type button by its shown text, then closes the filter, since the choice is only
  // reported on closing.
  void filterBy(std::string_view typeKey) {
    game.tap("Button_Sort");
    for (Node* button : game.node("Layout_Type").children()) {
      if (button->shownText() == MY_STRING(typeKey)) game.tap(button->worldBox().center());
    }
    game.tap("Layout_Pokedexfilter/Button_Close");
  }

  Harness game{{.player = Player::Veteran, .language = "en"}};
  Session& session = game.session();
  // Members are initialised in the order of declaration: this one reads session, which in turn
  // needs game.
  const HeroSlot hero = slotOf(firstHero());
  int closed = 0;
};

TEST_F(ChangeEquip, TheStoreListsTheSlotsPieceThenTheNewestThatFit) {
  const int64_t older = newPiece(kDagger), newer = newPiece(kDagger), expired = newPiece(ItemId("10004"));
  const int64_t helmet = newPiece(ItemId("15001"));
  // The expired piece was made after both daggers and would otherwise stand before them in the
  // list.
  session.myData.userEquipPokedeDataList.at(piece(expired).equipId).endtime = 0;
  const auto listed = [&](const GearSlot& slot, const ListFilter& filter) {
    std::vector<int64_t> ids;
    for (const auto* each : piecesFor(session, stateOf(session, slot), filter)) ids.push_back(each->infoId);
    return ids;
  };

  using namespace testing;
  const auto all = listed(hero, {});
  EXPECT_THAT(std::vector(all.begin(), all.begin() + 3), ElementsAre(wornIn(hero), newer, older));
  for (const int64_t infoId : all) {
    EXPECT_TRUE(Equiptype(game.data(), piece(infoId).type, stateOf(session, hero).wearerPosition));
  }
  // The worn piece heads the unfiltered list, but a filter that it does not match drops it too.
  EXPECT_THAT(listed(hero, {.secType = 10}), AllOf(Contains(older), Not(Contains(wornIn(hero)))));
  EXPECT_THAT(listed(hero, {.rareType = RareFilter::Red}), Not(Contains(older)));
  EXPECT_THAT(listed(leader(2), {.secType = 12}), Not(Contains(helmet)));
  // The number 10 is read by the kind of slot: it finds daggers for the hero above and helmets for
  // an armour slot, even one that takes no helmet.
  EXPECT_THAT(listed(leader(2), {.secType = 10}), AllOf(Contains(helmet), Not(Contains(older))));
}

TEST_F(ChangeEquip, APieceIsPutOnAndTakenOff) {
  for (const GearSlot& slot : {GearSlot(hero), GearSlot(leader(0))}) {
    const int64_t before = wornIn(slot), dagger = newPiece(kDagger);
    // The count belongs to the fixture and would carry over from the hero's round to the leader's.
    closed = 0;
    open(slot);
    choose(dagger);
    // Once the dagger is worn, the same button means taking it off. The second tap must not do
    // that, nor close the dialog twice.
    game.doubleTap("Button_equip");
    EXPECT_EQ(wornIn(slot), dagger);
    EXPECT_FALSE(piece(before).isWorn());
    EXPECT_EQ(closed, 1);

    open(slot);
    EXPECT_EQ(game.text("Button_equip"), "Take off");
    game.tap("Button_equip");
    EXPECT_EQ(wornIn(slot), 0);
    EXPECT_FALSE(game.has("MsgBox_ChangeEquipS"));
  }
}

TEST_F(ChangeEquip, AnothersPieceChangesHandsOnlyAfterYes) {
  const int64_t before = wornIn(hero), dagger = newPiece(kDagger);
  // Puts the dagger on the leader without the dialog, so that the hero has to take it from
  // somebody.
  requestWear(session, leader(0), dagger);
  open(hero);
  choose(dagger);
  game.tap("Button_equip");
  game.tap("Button_No");
  EXPECT_TRUE(piece(before).isWorn());
  EXPECT_EQ(wornIn(leader(0)), dagger);

  // After No the dialog is still open with the dagger chosen, so the question can be asked again.
  game.tap("Button_equip");
  game.tap("Button_Yes");
  EXPECT_EQ(wornIn(hero), dagger);
  // The hero's old piece is not handed over in exchange; the leader's slot is left empty.
  EXPECT_EQ(wornIn(leader(0)), 0);
  EXPECT_EQ(closed, 1);
}

TEST_F(ChangeEquip, APieceThatCannotBeWornStaysWithItsWearer) {
  const int64_t dagger = newPiece(kDagger);
  requestWear(session, leader(0), dagger);
  open(hero);
  // Lowered to one level below the dagger's need after the dialog has opened, so the check has to
  // read the level at the tap. It also comes before the question about the other wearer.
  firstHero().heroLv = game.data().QX_EQUIP.at(kDagger).level - 1;
  choose(dagger);
  game.tap("Button_equip");
  EXPECT_TRUE(game.sees(MY_STRING("addEquipTips")));
  EXPECT_FALSE(game.has("Button_Yes"));
  EXPECT_EQ(wornIn(leader(0)), dagger);

  const UserEquipment& exclusive = piece(newPiece(ItemId("10050")));
  EXPECT_THAT(whyNotWearable(session, leader(0), exclusive), testing::StartsWith("Only "));
}

TEST_F(ChangeEquip, AFailedChangeLeavesDialogAndWearersAsTheyWere) {
  const int64_t before = wornIn(hero), unknownToTheServer = 99'999;
  UserEquipment& stray = session.myData.equipment[unknownToTheServer];
  // Copies only the Equipment part of the worn piece; what UserEquipment adds starts from its
  // defaults. The piece exists in the session alone, so the server refuses it.
  stray = {static_cast<const Equipment&>(piece(before))};
  stray.infoId = unknownToTheServer;
  open(hero);
  choose(unknownToTheServer);
  game.tap("Button_equip");
  EXPECT_TRUE(game.sees(MY_STRING("sandboxNoSuchPiece")));
  EXPECT_TRUE(piece(before).isWorn());
  EXPECT_EQ(closed, 0);
}

// A reply that carries the wearer beside a refusal, or leaves the slot as it was, is no success.
TEST_F(ChangeEquip, AWearIsDoneOnlyWhenTheSlotHoldsThePiece) {
  const int64_t dagger = newPiece(kDagger), before = wornIn(hero);
  pb::ResponseCommand refused;
  refused.mutable_head();
  *refused.mutable_heroresultcommand()->add_heroinfo() = [&] {
    pb::HeroInfo unchanged;
    unchanged.set_heroid(hero.heroId.str());
    unchanged.set_infoid(hero.infoId);
    unchanged.set_equipid(before);
    return unchanged;
  }();
  for (const bool withError : {true, false}) {
    SCOPED_TRACE(withError);
    // The reply states the old piece in the slot. The first round adds an error to it and the
    // second does not, so in the second only the slot's content can tell that the wear failed.
    pb::ResponseCommand reply = refused;
    if (withError) reply.mutable_errorcommand()->set_message("no");
    // Captures the reply by value, as the function outlives this round of the loop.
    game.network().intercept = [reply](const HttpRequest&) {
      return std::optional<HttpResponse>({.status = 200, .body = reply.SerializeAsString()});
    };
    int done = 0, failed = 0;
    requestWear(
        session, hero, dagger, [&done] { ++done; }, [&failed] { ++failed; });
    game.settle();
    EXPECT_EQ(done, 0);
    EXPECT_EQ(failed, 1);
  }
  game.network().intercept = nullptr;
  int done = 0;
  requestWear(session, hero, dagger, [&done] { ++done; });
  // Asking for piece 0 empties the slot, and that is a success as well.
  requestWear(session, leader(0), 0, [&done] { ++done; });
  game.settle();
  EXPECT_EQ(done, 2);
  EXPECT_EQ(wornIn(hero), dagger);
}

TEST_F(ChangeEquip, ADoubleTapUpgradesTheSlotOnce) {
  own(kAlloy, 100);
  open(hero);
  game.doubleTap("Button_Level");
  EXPECT_EQ(levelOf(hero), 1);
  // The first level costs 2 alloy and the next one 3, so a second upgrade would leave 95.
  EXPECT_EQ(owned(kAlloy), 98);
  EXPECT_EQ(game.text("Text_now"), "1%");
  EXPECT_EQ(game.text("Text_Next"), "2%");
  EXPECT_EQ(game.text("Layout_cost2/Text_Exp"), "98/3");
}

TEST_F(ChangeEquip, WhatAnUpgradeLacksIsPaidInDiamonds) {
  own(kAlloy, 0);
  own(kGold, 350);
  // One diamond less than the 4 that the missing goods cost, so the first top-up must change
  // nothing.
  own(kDiamonds, 3);
  open(hero);
  game.tap("Button_Level");
  game.tap("Layout_Pay/Button_Confirm");
  EXPECT_TRUE(game.sees(MY_STRING("notEnoughMaterial")));

  const auto topUp = [&] {
    game.tap("Button_Level");
    game.tap("Layout_Pay/Button_Cancel");
    EXPECT_EQ(game.text("Layout_Pay/Text_Label"), "x4") << "150 gold and 2 alloy";
    game.doubleTap("Layout_Pay/Button_Confirm");
  };
  topUp();
  EXPECT_EQ(levelOf(hero), 0);
  EXPECT_EQ(owned(kDiamonds), 3);

  own(kDiamonds, 100);
  // Sets the gold again so that the shortfall, and with it the price of 4, is the same as before.
  own(kGold, 350);
  topUp();
  EXPECT_EQ(levelOf(hero), 1);
  EXPECT_EQ(owned(kDiamonds), 96);
}

TEST_F(ChangeEquip, TheWearersLevelAndTheLastRowEndUpgrades) {
  // Written before the dialog opens, which then shows the wearer's level 30 against the 50 that
  // the next slot level asks for.
  firstHero().slotlevel = 9;
  firstHero().heroLv = 30;
  open(hero);
  EXPECT_EQ(game.text("Layout_level/Text_level"), "30/50");
  game.tap("Button_Level");
  EXPECT_TRUE(game.sees(MY_STRING("notEnoughLevel")));
  game.tap("MsgBox_ChangeEquipS/Button_Close");

  // On the last row there is nothing left to buy: the bonus stays on show, while the button, the
  // cost and the level requirement disappear.
  firstHero().slotlevel = 100;
  open(hero);
  EXPECT_EQ(game.text("Text_Next"), "400%");
  for (const char* part : {"Button_Level", "Layout_cost1", "Text_now", "Layout_level"}) {
    EXPECT_FALSE(game.has(std::string("Layout_equip_lattice/") + part)) << part;
  }
}

// The dialog is opened for one armour slot and turned to another by the filter. The upgrade and
// the wear must then go to the slot shown, position 4 for boots and 1 for the head, and leave
// position 2 alone.
TEST_F(ChangeEquip, TheTypeFilterTurnsEveryPanelToThatSlot) {
  own(kAlloy, 100);
  const int64_t helmet = newPiece(ItemId("15001"));
  open(leader(2));
  filterBy("armorType14");
  EXPECT_EQ(game.text("Text_lattice_Level"), "Boots slot · Level 0");
  EXPECT_EQ(game.text("Layout_detail/Text_Name"), piece(wornIn(leader(4))).displayName());
  game.tap("Button_Level");
  EXPECT_EQ(levelOf(leader(4)), 1);
  EXPECT_EQ(levelOf(leader(2)), 0);

  filterBy("armorType10");
  choose(helmet);
  EXPECT_EQ(game.text("Text_lattice_Level"), "Head slot · Level 0");
  game.tap("Button_equip");
  EXPECT_EQ(wornIn(leader(1)), helmet);
}

TEST_F(ChangeEquip, APieceOfATypeThatNoSlotTakesIsNotListed) {
  const int64_t helmet = newPiece(ItemId("15001"));
  UserEquipment stranger = piece(helmet);
  // An id of its own, as emplace() would insert nothing under an id already in use.
  stranger.infoId = helmet + 1000;
  stranger.type = kLastEquipType + 6;
  session.myData.equipment.emplace(stranger.infoId, stranger);
  open(leader(2));
  filterBy("armorType10");
  // The helmet shows that the filter lets this kind through, so it is the type alone that keeps
  // its copy out.
  EXPECT_TRUE(game.has("Piece" + std::to_string(helmet)));
  EXPECT_FALSE(game.has("Piece" + std::to_string(stranger.infoId)));
}

TEST_F(ChangeEquip, AnAdvanceIsRefusedWhenShortAndPaidOnceForADoubleTap) {
  const int64_t dagger = newPiece(kDagger);
  // One short of the 200 that the advance costs.
  own(kScrap, 199);
  open(hero);
  EXPECT_FALSE(game.has("Button_Strengthen")) << "a randomly made piece has no variants";
  choose(dagger);
  game.tap("Button_Strengthen");
  game.tap("Layout_Pay/Button_Confirm");
  EXPECT_EQ(piece(dagger).order, 1);
  EXPECT_FALSE(game.has("AdvanceSummary"));

  own(kScrap, 5000);
  // The refused payment left its box open, so it is confirmed again without another tap on
  // Button_Strengthen. One advance takes 5000 down to 4800; a second would take more and raise the
  // order past 2.
  game.doubleTap("Layout_Pay/Button_Confirm");
  EXPECT_EQ(piece(dagger).order, 2);
  EXPECT_EQ(owned(kScrap), 4800);
  EXPECT_FALSE(game.has("Layout_Pay"));
  game.wait(1);
  game.tap("AdvanceSummary");
  EXPECT_EQ(game.text("Layout_detail/Text_Name"), "Can Opener Mk II");

  const int last = game.data().QX_EQUIPUP.at(kDagger).equip.back().order;
  // At the last order there is no next variant to offer, and the call says so by its result.
  EXPECT_FALSE(showEquipLevelup(game.app(), {.equipId = kDagger, .order = last}));
}

}  // namespace
}  // namespace dw
