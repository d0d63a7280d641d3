/*
 * Tests the dialog that compares a new piece of gear with what is worn. A test gives the player a
 * piece, opens the dialog on it and then replaces, breaks down or steps through the slots that
 * could take it. The results are read from the session, and a counter in the fixture tells how
 * often the dialog reported its closing.
 */
#include <gtest/gtest.h>

#include "areas/inventory/MsgEquipCompared.h"
#include "common/Settings.h"
#include "session/Session.h"
#include "session/models/PlayerData.h"
#include "shell/routes/KitRoutes.h"
#include "tools/drive/Harness.h"
#include "tools/drive/Loopback.h"

namespace dw {
namespace {

/// Every class may use it.
const ItemId kDagger("10001");
const ItemId kHelmet("15001");

class Compare : public testing::Test {
 protected:
  // The equipment is ordered by number, so the last entry is the new piece as long as new pieces
  // get the highest number.
  int64_t newPiece(const ItemId& kind) {
    game.give(kind, 1);
    return game.session().myData.equipment.rbegin()->first;
  }
  MsgEquipCompared& open(int64_t infoId) {
    const UserEquipment& piece = game.session().myData.equipment.at(infoId);
    Node* dialog = game.app().open(route::EquipCompared{
        .equip = {.itemid = piece.equipId, .count = 1, .infoId = infoId, .type = piece.type},
        .onClose = [this] { ++closed; }});
    game.settle();
    return dynamic_cast<MsgEquipCompared&>(*dialog);
  }
  // Zero means that nothing is worn in the slot.
  int64_t wornBy(const GearSlot& slot) { return stateOf(game.session(), slot).infoId; }
  bool holds(int64_t infoId) { return game.session().myData.equipment.contains(infoId); }

  Harness game{{.player = Player::Veteran, .language = "en"}};
  int closed = 0;
};

TEST_F(Compare, APutOnPieceBreaksDownWhatCameOff) {
  const int64_t dagger = newPiece(kDagger);
  MsgEquipCompared& dialog = open(dagger);
  // A copy, because the replace closes the dialog and the slot is needed afterwards.
  const GearSlot first = dialog.candidates().front();
  const int64_t before = wornBy(first);
  // With an empty slot nothing would come off and be broken down.
  ASSERT_NE(before, 0);
  game.tap("Button_Replace");
  game.settle();
  EXPECT_EQ(wornBy(first), dagger);
  EXPECT_FALSE(holds(before));
  EXPECT_EQ(closed, 1);
}

TEST_F(Compare, WithoutAutoBreakTheOldPieceStaysUnworn) {
  const int64_t dagger = newPiece(kDagger);
  MsgEquipCompared& dialog = open(dagger);
  // Three taps turn the setting from on to off, to on and to off again, so the saved value has to
  // follow every tap.
  game.tap("Checkbox_break");
  game.tap("Checkbox_break");
  game.tap("Checkbox_break");
  EXPECT_FALSE(game.app().settings().loadSetting(setting::auto_break));
  const int64_t before = wornBy(dialog.candidates().front());
  game.tap("Button_Replace");
  game.settle();
  ASSERT_TRUE(holds(before));
  EXPECT_FALSE(game.session().myData.equipment.at(before).isWorn());
}

TEST_F(Compare, ButtonsWaitForTheReplace) {
  const int64_t dagger = newPiece(kDagger);
  open(dagger);
  // The replace stays unanswered while the other two taps arrive. Neither may act: a break would
  // destroy the piece being put on, and a second replace could close the dialog twice.
  game.network().stalled = true;
  game.tap("Button_Replace");
  game.tap("Button_Break");
  game.tap("Button_Replace");
  game.network().stalled = false;
  game.settle();
  EXPECT_TRUE(holds(dagger)) << "the piece put on is not broken down";
  EXPECT_TRUE(game.session().myData.equipment.at(dagger).isWorn());
  EXPECT_EQ(closed, 1);
}

TEST_F(Compare, BreakDecomposesTheNewPieceAndClosesAtOnce) {
  const int64_t dagger = newPiece(kDagger);
  open(dagger);
  game.tap("Button_Break");
  // Checked before settling: closing does not wait for the server.
  EXPECT_EQ(closed, 1);
  game.settle();
  EXPECT_FALSE(holds(dagger));
}

TEST_F(Compare, ArmourHasTheClassAloneAndADaggerTheWholeLineUp) {
  const int64_t helmet = newPiece(kHelmet);
  MsgEquipCompared& forHelmet = open(helmet);
  // A helmet fits only the class, at position 1, so there is nothing to step through and no arrow.
  ASSERT_EQ(forHelmet.candidates().size(), 1u);
  EXPECT_EQ(std::get<TalentSlot>(forHelmet.candidates().front()).position, 1);
  EXPECT_FALSE(game.has("Button_change_left"));
  game.tap("Button_Close");
  game.settle();

  MsgEquipCompared& forDagger = open(newPiece(kDagger));
  const size_t count = forDagger.candidates().size();
  ASSERT_GT(count, 1u);
  // The arrows wrap around: left from the first slot shows the last, and right from there the
  // first again.
  game.tap("Button_change_left");
  EXPECT_EQ(forDagger.shown(), count - 1);
  game.tap("Button_change_right");
  EXPECT_EQ(forDagger.shown(), 0u);
}

}  // namespace
}  // namespace dw
