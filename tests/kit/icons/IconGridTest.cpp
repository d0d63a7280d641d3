#include "kit/icons/IconGrid.h"

#include <gmock/gmock.h>

#include "platform/Ui.h"

namespace dw {
namespace {

struct GridCase {
  size_t count;
  float leastHeight;
  float height;
  Vec2 first, last;
};

// Five columns 102 apart in a view 530 wide leave 61 on either side; rows are 122 apart from the top.
TEST(IconGrid, CentresTheColumnsRunsRowsDownFromTheTopAndKeepsTheLeastHeight) {
  for (const auto& [count, leastHeight, height, first, last] : std::initializer_list<GridCase>{
           {3, 0, 200, {61, 139}, {265, 139}},    // a short list starts at the top of the view
           {11, 0, 366, {61, 305}, {61, 61}},     // the eleventh opens the third row
           {3, 400, 400, {61, 339}, {265, 339}},  // a panel that was taller stays as tall
           {11, 300, 366, {61, 305}, {61, 61}},   // more rows than the least height
       }) {
    ScrollView grid({530, 200});
    const std::vector<Vec2> places = iconGridPlaces(grid, count, 5, Vec2{102, 122}, leastHeight);
    SCOPED_TRACE(testing::Message() << count << " cells, at least " << leastHeight);
    ASSERT_EQ(places.size(), count);
    EXPECT_EQ(grid.innerSize().height, height);
    EXPECT_EQ(places.front(), first);
    EXPECT_EQ(places.back(), last);
  }
}

}  // namespace
}  // namespace dw
