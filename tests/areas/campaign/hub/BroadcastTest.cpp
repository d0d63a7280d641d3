/*
 * Parses marquee lines into coloured runs of text and compares them with the expected runs,
 * malformed lines included.
 */
#include "areas/campaign/hub/Broadcast.h"

#include <gtest/gtest.h>

namespace dw {
namespace {

TEST(Broadcast, ColorsItsValuesAndSurvivesAnyLine) {
  constexpr Color kBase = kMarqueeColor, kOrange{255, 138, 0}, kRed{255, 0, 0};
  // After the text come pairs of a number, which picks the colour, and a value: in "Got %s
  // today,5,Axe" the 5 makes Axe orange. A value that is filled in is not scanned again, so "$r%s"
  // stays as it is and Axe goes to the second placeholder.
  const std::pair<const char*, std::vector<MarkupRun>> cases[] = {
      {"服务器维护", {{"服务器维护", kBase}}},
      {"Got %s today,5,Axe", {{"Got ", kBase}, {"Axe", kOrange}, {" today", kBase}}},
      {"%s got %s!,5,Ann,6,Axe", {{"Ann got ", kOrange}, {"Axe", kRed}, {"!", kBase}}},
      {"%s got %s!,9,Ann,3,Axe", {{" got !", kBase}}},
      {"Got %s,3,Axe", {}},
      {"Hello %s, world", {{"Hello %s", kBase}}},
      {"$rHot$w news$", {{"Hot", kRed}, {" news", kBase}}},
      {"$yHot$wnews$害!", {{"Hot", Color::white()}, {"news", kBase}, {"!", Color::white()}}},
      {"100%d %n %s %s,6,x", {{"100%d %n ", kBase}, {"x", kRed}, {" %s", kBase}}},
      {"Got %s!,5", {{"Got !", kBase}}},
      {"%s got %s!,1,Ann,6", {{"Ann got !", kBase}}},
      {"%s: %s,1,$r%s,5,Axe", {{"$r%s: ", kBase}, {"Axe", kOrange}}},
      {"", {}},
  };
  for (const auto& [line, runs] : cases) EXPECT_EQ(parseBroadcast(line), runs) << line;
}

}  // namespace
}  // namespace dw
