/*
 * Builds portraits and figures from a row that has just a model and a skin column. An empty skin
 * gives the plain portrait, "2" adds "-2" to its file name.
 */
#include "kit/stage/Figures.h"

#include <gtest/gtest.h>

#include "core/Log.h"
#include "platform/scene/Director.h"

namespace dw {
namespace {

struct Row {
  std::string skeleton_model, skeleton_skin;
};

TEST(FiguresTest, ARowGivesItsPortraitAndAStillFigureInItsSkin) {
  const Director director({.resources = SearchPaths::shipped(), .headless = true});
  EXPECT_EQ(createCharImg(Row{"ak", ""})->image(), "avatar/ak.png");
  EXPECT_EQ(createCharImg(Row{"corpse", "2"})->image(), "avatar/corpse-2.png");

  const log::Capture log;
  const auto rifleman = loadFigure(Row{"ak", ""});
  EXPECT_TRUE(log.contains("char/ak"));
  EXPECT_FLOAT_EQ(rifleman->scale(), 0.35f);
  EXPECT_FALSE(rifleman->playing());
  // The two skins hold the head bone at different heights, which shows that the skin was really
  // applied.
  EXPECT_LT(loadFigure(Row{"ak", "lulu"})->bonePosition("headend").y, rifleman->bonePosition("headend").y);
  EXPECT_TRUE(log.errors().empty());
}

}  // namespace
}  // namespace dw
