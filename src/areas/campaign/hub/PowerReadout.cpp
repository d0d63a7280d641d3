/*
 * Shows the power and the badge of the fight level, and explains the next level on a tap.
 * onCreate() sets the first value from the profile, and from then on the zhanliUpdated signal
 * brings each new one to updateZhanli().
 */
#include "areas/campaign/hub/PowerReadout.h"

#include <fmt/format.h>

#include "areas/campaign/hub/ProgressToasts.h"
#include "kit/dialogs/SkillTips.h"
#include "properties/world/Campaign.h"
#include "session/Session.h"

namespace dw {

void PowerReadout::onCreate() {
  loadLayout("PowerReadout.layout");
  child("icon_fightlevel").onClick([this] { showFightLevelTip(); });
  session().events.zhanliUpdated.connect(*this, [this](int64_t power) { updateZhanli(power); });
  updateZhanli(std::max<int64_t>(0, session().myCommon._zhanli));
}

void PowerReadout::updateZhanli(int64_t power) {
  // At 0 nothing has been shown yet, so the first value raises no toast. From 1200 to 1350 the
  // toast says +150; a drop changes the number silently.
  if (shown_ > 0 && power > shown_) ZhanliScene::createMsg(power, power - shown_);
  shown_ = power;
  child<Text>("Text_PowerValue").setText(std::to_string(power));
  const int level = session().myCommon._merlevel;
  // A level without a row keeps the badge that is on show.
  if (getMercenaryByLevel(data(), level)) {
    child<Image>("icon_fightlevel").setImage(fmt::format("zhandoudengji_{}_quvex.png", level));
  }
}

void PowerReadout::showFightLevelTip() {
  // No row for the next level means that the top is reached, which has a text of its own.
  const MercenaryRow* next = getMercenaryByLevel(data(), session().myCommon._merlevel + 1);
  showMercenaryTips(app(), next ? MY_STRING("merTips", next->score, next->des) : MY_STRING("merMaxTips"));
}

}  // namespace dw
