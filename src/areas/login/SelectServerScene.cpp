/*
 * Lists the configured servers from last to first and hands the position of the tapped one to
 * `onPick_`.
 */
#include "areas/login/SelectServerScene.h"

#include "core/Strings.h"
#include "version/BuildConfig.h"

namespace dw {

void SelectServerScene::onCreate() {
  constexpr size_t kRecommended = 2;
  loadLayout("SelectServerScene.layout");
  auto& list = child<ListView>("ListView");
  const std::vector<ServerEntry>& entries = app().config().SERVERLIST.server;
  // Tests before it decrements, so the unsigned position stays in range: three entries give 2, 1,
  // 0, and an empty list gives no row.
  for (size_t position = entries.size(); position-- > 0;) {
    // Counted before the row is added, so the first two rows are the recommended ones.
    const bool recommended = list.itemCount() < kRecommended;
    Node& row = list.add<Layout>("ServerListItem.layout").child("Layout_MissionListItem");
    if (position == selected_) row.setStyle("row_selected");
    row.child<Text>("Text_ServerName").setTextBy(inEveryLanguage([&] {
      return getString(entries[position].name);
    }));
    row.child("Text_Recommend").setVisible(recommended);
    row.child("Text_State").setVisible(!recommended);
    row.onClick(closeThen([this, position] { onPick_(position); }));
  }
}

}  // namespace dw
