/*
 * Holds the shipped figures to what the battle expects of them. forEveryFigure builds a skeleton
 * for each row of the hero, talent and enemy tables, puts on the row's skin and hands both to the
 * check of the test. The name sets at the top decide which models are let off a check and which
 * need more animations.
 */
#include <gmock/gmock.h>

#include <set>

#include "platform/scene/Director.h"
#include "platform/skeleton/Skeleton.h"
#include "properties/units/Look.h"
#include "tests/support/ShippedData.h"

namespace dw {
namespace {

using Names = std::set<std::string>;

const Names kGiants = {"titan", "bombard"};
// These need neither a bullet picture nor a "gunfire" bone.
const Names kMelee = {"corpse", "wushujia", "shouqiang", "sibada", "swordsman", "xiaofangyuan", "titan"};
const Names kCastSkills = {"ak", "chongfengqiang", "bigsoldier", "titan", "bombard"};

// The animations that a model must have. "ak" needs the seven common ones and "skill", while
// "titan", being both a caster and a giant, needs 7 + 1 + 6 = 14.
Names animationsOf(const std::string& model) {
  Names names = {"idle", "walk", "down", "death", "attack", "hurt", "hurt_down"};
  if (kCastSkills.contains(model)) names.insert("skill");
  if (model == "corpse") names.insert("runaway");
  if (model == "corpse" || kGiants.contains(model)) {
    names.insert({"state_2", "state_3", "state_4", "state2_show", "state3_show", "state4_show"});
  }
  return names;
}

class FigureContractTest : public ::testing::Test {
 protected:
  // The three tables have different row types, so the check must be a generic lambda.
  static void forEveryFigure(const auto& check) {
    const auto each = [&](const auto& table) {
      // An empty table would pass unchecked. The assertion leaves only the lambda, and the other
      // tables are still gone through.
      ASSERT_FALSE(table.empty());
      for (const auto& row : table) {
        SCOPED_TRACE(getCharImgPath(row));
        // A new skeleton for each row, so that no skin or pose carries over from the row before.
        Skeleton figure("char/" + row.skeleton_model);
        check(row, figure.setSkin(row.skeleton_skin));
      }
    };
    each(test::shippedData().QX_HERO);
    each(test::shippedData().QX_TALENT);
    each(test::shippedData().QX_ENEMY);
  }

  Director director_{{.resources = SearchPaths::shipped(), .headless = true}};
};

TEST_F(FigureContractTest, EveryRowHasItsSkinPortraitBulletAndBones) {
  forEveryFigure([](const auto& row, const Skeleton& figure) {
    EXPECT_NE(figure.data().skin(row.skeleton_skin), nullptr);
    EXPECT_TRUE(imageExists(getCharImgPath(row)));
    EXPECT_GT(figure.bonePosition("head").y, 80);
    // Anything from 195 to 305 will do.
    EXPECT_NEAR(figure.bonePosition("headend").y, 250, 55);
    // Ends the check of this row only. The next row is still checked.
    if (kMelee.contains(row.skeleton_model)) return;
    EXPECT_TRUE(imageExists(row.bullet + ".png")) << row.bullet;
    EXPECT_GT(figure.bonePosition("gunfire").x, 40);
    EXPECT_GT(figure.bonePosition("gunfire").y, 40);
  });
}

// A missing "attack" event delays the hit until the next turn, a second one fires a blank, and any other
// event would be played as a sound.
TEST_F(FigureContractTest, EveryModelHasItsAnimationsAndStrikesOncePerAttack) {
  forEveryFigure([](const auto& row, const Skeleton& figure) {
    for (const std::string& name : animationsOf(row.skeleton_model)) {
      const auto* animation = figure.data().animation(name);
      ASSERT_NE(animation, nullptr) << name;
      // Only these two may carry an event, and they must carry exactly one. The count is asserted
      // first, so front() has something to return.
      const bool strikes = name == "attack" || name == "skill";
      ASSERT_EQ(animation->events.size(), strikes ? 1u : 0u) << name;
      if (strikes) {
        EXPECT_EQ(animation->events.front().name, "attack");
      }
      // The battle never clears these tracks, so a held frame would freeze the figure's arms or face.
      EXPECT_EQ(animation->release, strikes || name.starts_with("hurt") || name.ends_with("_show")) << name;
    }
  });
}

TEST_F(FigureContractTest, TheZombieBossCanDropItsPieces) {
  for (const char* path : {"char/corpse_hand", "char/corpse_dao"}) {
    Skeleton piece(path);
    EXPECT_TRUE(piece.setSkin("2").play(0, "show").playing());
  }
}

}  // namespace
}  // namespace dw
