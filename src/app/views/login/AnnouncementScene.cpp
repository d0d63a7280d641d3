/*
 * Shows the first row of NOTICE, which must have at least one, in a dialog that Button_Ok closes.
 */
#include "app/views/login/AnnouncementScene.h"

#include "properties/GameData.h"

namespace dw {

void AnnouncementScene::onCreate() {
  loadLayout("Announcement.layout");
  const NoticeRow& notice = data().NOTICE.front();
  child<Text>("Text_title").setText(notice.title.str());
  child<Text>("Text_Main").setText(notice.content.str());
  child("Button_Ok").onClick(closeThen());
}

}  // namespace dw
