/*
 * Builds a head icon in layers: the button carries the avatar, a border child carries the frame,
 * and the title hangs on the border. The constructor and later refreshes share `updateHeadIcon`,
 * which needs the border to exist already.
 */
#include "kit/icons/HeadIcon.h"

#include "kit/icons/Icons.h"
#include "kit/text/Titles.h"
#include "properties/GameData.h"
#include "properties/units/Look.h"
#include "session/Session.h"

namespace dw {

HeadInfo ownHead(const Session& session) {
  return {session.myCommon._icon, session.myCommon._frame, session.myCommon._id};
}

std::string getHeadIconNameById(const GameData& data, const ItemId& icon) {
  const AvatarRow* avatar = data.QX_TOUXIANG.find(icon);
  // An unknown avatar falls back to the picture of hero "1", so that row has to stay in the table.
  return avatar ? avatar->img + ".png" : getCharImgPath(data.QX_HERO.at(HeroId("1")));
}

HeadIcon::HeadIcon(AppBase& app, const HeadInfo& user, std::function<void()> onClick)
    : app_(app), border_(&add<Image>().setName("Image_Frame").setSize(kIconSize, kIconSize).center()) {
  setName("HeadIcon").setSize(kIconSize, kIconSize);
  updateHeadIcon(user, std::move(onClick));
}

void HeadIcon::updateHeadIcon(const HeadInfo& user, std::function<void()> callback) {
  const GameData& data = app_.data();
  if (callback) onClick(std::move(callback));
  setImage(getHeadIconNameById(data, user.icon));

  const AvatarFrameRow* frame = data.QX_TOUXIANGKUANG.find(user.frame);
  if (!frame) frame = &data.QX_TOUXIANGKUANG.at(ItemId("65001"));
  // Dropping the children here removes the earlier title, even when the new player has none and
  // the function returns early.
  border_->setImage(frame->img + ".png").removeAllChildren();

  const std::vector<int> titles = getTitleList(app_.session(), user.userId);
  if (titles.empty()) return;
  if (auto title = getTitleIcon(data, titles.front())) border_->add(std::move(title)).setPosition(73, 60);
}

}  // namespace dw
