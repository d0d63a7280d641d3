/*
 * Checks how the lookup of an equipment definition settles on its order, name, title and engine
 * when it is given an item id, an optional order and an optional owned piece.
 */
#include "session/rules/EquipDefinition.h"

#include <gtest/gtest.h>

#include "core/Strings.h"
#include "session/Session.h"
#include "session/models/PlayerData.h"
#include "tools/drive/Harness.h"

namespace dw {

TEST(EquipDefinition, AnExplicitOrderWinsOverThatOfThePiece) {
  Harness game;
  const Session& session = game.session();
  const ItemId weapon("10001");
  session.myData.equipment[7].order = 3;
  session.myData.equipment[7].name = "Rusty";

  EXPECT_EQ(getEquipByid(session, weapon).equipment->order, 1);
  // An empty order falls back to the 3 stored on piece 7, the explicit 2 below beats it, and with
  // neither the answer is 1.
  EXPECT_EQ(getEquipByid(session, weapon, {}, 7).equipment->order, 3);
  EXPECT_EQ(getEquipByid(session, weapon, 2, 7).equipment->order, 2);
  EXPECT_EQ(getEquipByid(session, ARMOR_ID, {}, 7).equipment->name, "Rusty");
  EXPECT_EQ(getEquipByid(session, ARMOR_ID).title, MY_STRING("armortitle"));
  EXPECT_TRUE(getEquipByid(session, ItemId("18001")).engine);
  EXPECT_EQ(getEquipByid(session, ItemId("1001")).title, "");
}

}  // namespace dw
