/*
 * Checks the text forms in which a team and a set of skills are stored, mostly by parsing a text,
 * encoding it again and comparing. Damaged input is never an error here: it is dropped or replaced
 * by empty entries.
 */
#include "properties/LineUpText.h"

#include <gmock/gmock.h>

namespace dw {
namespace {

TEST(LineUpText, TeamInfoKeepsOnlyFilledSlots) {
  const std::pair<const char*, const char*> cases[] = {
      {"5,2|,0|12,7|", "5,2|,0|12,7|"},
      {"5,2|,-1|,0|", "5,2|,0|"},
      {"", ",0|"},
      {",-1|", ",0|"},
      {"5,x|7|9,3", "9,3|"},
  };
  for (const auto& [text, kept] : cases) EXPECT_EQ(encodeTeamInfo(parseTeamInfo(text)), kept) << text;

  EXPECT_EQ(rolePositionOf(parseTeamInfo("5,2|,0|12,7|")), 2);
  EXPECT_EQ(rolePositionOf(parseTeamInfo("5,2|")), 0);
}

TEST(LineUpText, SkillSetReadsItsFields) {
  // Only the first two underscores separate fields, so the name keeps its own.
  const ComposeSkillSet set = parseComposeSkill("5,2,501|,0,|,0,|12,7,1201|,0,_18003_my_best_set");
  EXPECT_EQ(set.entries[3], (ComposeSkillSet::Entry{HeroId("12"), 7, SkillId("1201")}));
  EXPECT_FALSE(set.entries[1].hasSkill());
  EXPECT_EQ(set.icon, "18003");
  EXPECT_EQ(set.name, "my_best_set");
  EXPECT_EQ(parseComposeSkill(encodeComposeSkill(set)), set);
}

TEST(LineUpText, DamagedSkillSetsEncodeWhole) {
  const std::pair<const char*, const char*> cases[] = {
      {"", ",0,|,0,|,0,|,0,|,0,_0_"},
      {"_0_", ",0,|,0,|,0,|,0,|,0,_0_"},
      {"5,x,501|5,2|5,2,0", "5,0,501|,0,|,0,|,0,|,0,_0_"},
      {"||||1,1,1|2,2,2_18001", ",0,|,0,|,0,|,0,|1,1,1_18001_"},
  };
  for (const auto& [text, whole] : cases)
    EXPECT_EQ(encodeComposeSkill(parseComposeSkill(text)), whole) << text;
}

}  // namespace
}  // namespace dw
