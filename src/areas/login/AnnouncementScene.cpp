#include "areas/login/AnnouncementScene.h"

#include "properties/GameData.h"

namespace dw {

void AnnouncementScene::onCreate() {
  loadLayout("Announcement.layout");
  const NoticeRow& notice = data().NOTICE.front();
  child<Text>("Text_title").setText(notice.title.str());
  child<Text>("Text_Main").setText(notice.content.str());
  for (const char* button : {"Button_Close", "Button_Ok"}) {
    child(button).onClick([this] { Dialog::around(*this)->remove(); });
  }
}

}  // namespace dw
