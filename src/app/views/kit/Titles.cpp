/*
 * Finds which titles a player holds and makes the icon for one of them.
 */
#include "app/views/kit/Titles.h"

#include "app/logic/session/Session.h"
#include "app/logic/session/models/TitleHolders.h"
#include "platform/scene/Sprite.h"
#include "properties/GameData.h"
#include "properties/items/ItemInfo.h"

namespace dw {

std::vector<int> getTitleList(const Session& session, int64_t userId) {
  std::vector<int> titles;
  // Nothing is sorted afterwards: the ascending order promised to callers is the iteration order
  // of _title.
  for (const auto& [title, holders] : session.titles._title) {
    if (holders.contains(userId)) titles.push_back(title);
  }
  return titles;
}

std::unique_ptr<Image> getTitleIcon(const GameData& data, int titleId) {
  const TitleRow* title = data.QX_TITLE.find(titleId);
  if (!title) return nullptr;
  // The caller owns the icon and has to check for null before adding it.
  auto icon = std::make_unique<Image>(itemImagePath(title->img));
  icon->setName("Image_Title").setScale(.5f);
  return icon;
}

}  // namespace dw
