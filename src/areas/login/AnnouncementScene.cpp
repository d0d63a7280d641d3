/*
 * Shows the first notice in the NOTICE table, with two buttons that both close the dialog.
 */
#include "areas/login/AnnouncementScene.h"

#include "properties/GameData.h"

namespace dw {

void AnnouncementScene::onCreate() {
  loadLayout("Announcement.layout");
  // The table must hold at least one row.
  const NoticeRow& notice = data().NOTICE.front();
  child<Text>("Text_title").setTextBy(localized(notice.title));
  child<Text>("Text_Main").setTextBy(localized(notice.content));
  for (const char* button : {"Button_Close", "Button_Ok"}) {
    child(button).onClick([this] { Dialog::around(*this)->remove(); });
  }
}

}  // namespace dw
