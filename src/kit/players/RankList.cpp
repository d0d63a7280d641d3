/*
 * Turns a ranking reply into a dialog with one row per entry. `showRank` does the listing, while
 * `createRankItem` builds a row that depends on nothing in that dialog, so it can be placed in
 * another list.
 */
#include "kit/players/RankList.h"

#include <limits>

#include "kit/players/UserDetailDialog.h"
#include "kit/text/Titles.h"
#include "properties/world/Ladder.h"
#include "protocol/activities.proto.h"

namespace dw {

Dialog& showRank(AppBase& app, const pb::ResponseRankCommand& ranking) {
  Dialog& box = showLayoutDialog(app, "MsgBox_Record.layout");
  box.child<Text>("Text_Title").setTextKey("rankList");
  Node& list = box.child("ListView");
  for (const pb::UserRank& entry : ranking.userrank()) list.add(createRankItem(app, entry));
  return box;
}

std::unique_ptr<Node> createRankItem(AppBase& app, const pb::UserRank& entry) {
  const pb::UserInfo& user = entry.user();
  auto row = std::make_unique<Layout>("RankListItemNormal.layout");
  // The tap handler captures the id by value, as `entry` belongs to the caller and may be gone by
  // then.
  row->child("Image_Icon")
      .add(getHeadIcon(app, headOf(user), [&app, id = user.id()] { showQueryUser(app, id); }))
      .center();
  row->child("Text_Name")
      .add(CreateNameTitle(app.data(), user.name(), ItemId(user.title())))
      .setMaxWidth(320);
  row->child<Text>("Text_Zhanli").setTextKey("jifen", entry.zhanli());

  // The grade lookup takes an int, so the 64-bit score is clamped before the cast: 3,000,000,000
  // becomes 2,147,483,647 and -5 becomes 0. The text above shows the score unclamped.
  const auto score = std::clamp<int64_t>(entry.zhanli(), 0, std::numeric_limits<int>::max());
  // A score without a grade leaves the picture as the layout has it.
  if (const LadderModeRow* grade = getGradeByScore(app.data(), static_cast<int>(score))) {
    row->child<Image>("Image_Grade").setImage(fmt::format("icon_contest_{}.png", grade->mode));
  }
  return row;
}

}  // namespace dw
