/*
 * Shows the player's head, currencies, income rates and shortcuts, and keeps them up to date by
 * being asked again and again. onCreate() builds the parts and has to run before refresh(), which
 * uses the pointers it stores. As refresh() is made for each frame, the head, rates, VIP badge and
 * dots are compared with what is on show and touched only on a change; the three currency texts
 * are set each time.
 */
#include "areas/campaign/hub/StatusBar.h"

#include <fmt/format.h>

#include "core/TextHelpers.h"
#include "kit/dialogs/SkillTips.h"
#include "kit/icons/Icons.h"
#include "properties/GameData.h"
#include "session/Session.h"
#include "shell/Host.h"
#include "shell/Sound.h"
#include "shell/routes/MainScreenRoutes.h"

namespace dw {
namespace {

// Pairs the path of a dot with the field that lights it. onCreate() and updateRedDots() both walk
// this list, so a new dot needs one line here and its field in RedDots.
constexpr std::pair<const char*, bool RedDots::*> kDots[] = {
    {"Button_menu/redopoint", &RedDots::menu},          {"Button_Vip/redopoint", &RedDots::vip},
    {"Button_Activity/redopoint", &RedDots::activity},  {"Button_Mission/redopoint", &RedDots::missions},
    {"Button_Sendhero/redopoint", &RedDots::sevenDays}, {"Button_Sign/redopoint", &RedDots::sign},
};

std::string perSecond(int64_t rate) {
  return fmt::format("+{}/s", formatNum(static_cast<double>(rate)));
}

}  // namespace

void StatusBar::onCreate() {
  loadLayout("StatusBar.layout");
  // Looked up once and kept, since refresh() uses them constantly.
  gold_ = &child<Text>("Text_Gold");
  exp_ = &child<Text>("Text_Exp");
  diamonds_ = &child<Text>("Text_Diamond");
  vipBadge_ = &child<Image>("playerinfo/Image_1");
  sevenDays_ = &child("Button_Sendhero");
  // Kept so that updatePlayer() can tell when the icon or frame has changed.
  headInfo_ = ownHead(session());
  head_ = &child("ImageFile")
               .add<HeadIcon>(app(), headInfo_, [this] { app().open(route::HeadPicker{}); })
               .center();
  for (const auto& [path, lit] : kDots) createRedTips(child<Image>(path));
  bindButtons();
  arrangeLeftColumn();
}

void StatusBar::bindButtons() {
  const auto opens = [this](const char* name, auto route) {
    child(name).onClick([this, route] { app().open(route); });
  };
  opens("currency_1", route::SavingsBox{ItemId("1001")});
  opens("currency_2", route::SavingsBox{ItemId("1000")});
  opens("Button_Firstcharge", route::FirstCharge{});
  opens("Button_Activity", route::Activities{});
  opens("Button_Sendhero", route::SevenDayGift{});
  opens("Button_Sign", route::SignIn{});
  // Reads the VIP level at the tap. Through `opens` it would be fixed at the value it had when the
  // buttons were bound.
  child("Button_Vip").onClick([this] { app().open(route::Vip{session().myCommon._vip}); });
  child("Button_Shop").onClick([this] { app().mainScene()->btnShopCallback(); });
  child("currency_3").onClick([this] {
    app().sound().playSoundClick();
    app().mainScene()->btnShopCallback("chongzhi");
  });
  // Also read at the tap, so the tip names the bonus that updateRates() stored last.
  child("Image_Bonus").onClick([this] { showMercenaryTips(app(), MY_STRING("expLoot", rates_.expBonus)); });
}

void StatusBar::refresh(const RedDots& dots) {
  updateGDE();
  updateRates(incomeRates(session()));
  updatePlayer();
  updateRedDots(dots);
  // The column is arranged anew only when the gift's button comes or goes, as that is when the
  // buttons below it have to move.
  if (const bool offered = offersSevenDayGift(session()); offered != sevenDays_->visible()) {
    sevenDays_->setVisible(offered);
    arrangeLeftColumn();
  }
}

void StatusBar::updateGDE() {
  const PlayerProfile& profile = session().myCommon;
  gold_->setText(formatNum(static_cast<double>(profile._coin)));
  exp_->setText(formatNum(static_cast<double>(profile._exp)));
  diamonds_->setText(std::to_string(profile._jewel));
}

void StatusBar::updateRates(const IncomeRates& rates) {
  // Stores the new rates and compares the old ones in one step. `rates_` starts at zero, so the
  // labels stay as the layout has them until a rate differs from that.
  if (std::exchange(rates_, rates) == rates) return;
  child<Text>("currency_1/Text_add").setText(perSecond(rates.gold));
  child<Text>("currency_2/Text_add").setText(perSecond(rates.exp));
  child("Image_Bonus").setVisible(rates.expBonus > 0);
}

void StatusBar::updatePlayer() {
  const PlayerProfile& profile = session().myCommon;
  // Comparing the two fields first avoids building a HeadInfo in each frame.
  if (profile._icon != headInfo_.icon || profile._frame != headInfo_.frame) {
    headInfo_ = ownHead(session());
    head_->updateHeadIcon(headInfo_);
  }
  // Ends the method for an unchanged level, so whatever must be checked each time belongs above
  // it.
  if (std::exchange(vip_, profile._vip) == profile._vip) return;
  // The badge needs a level above 0 that has a row in the table; otherwise it is hidden.
  const bool ranked = vip_ > 0 && data().QX_VIP.find(vip_);
  vipBadge_->setImage(ranked ? fmt::format("v{}.png", vip_) : "").setVisible(ranked);
}

void StatusBar::updateRedDots(const RedDots& dots) {
  if (std::exchange(dots_, dots) == dots) return;
  // `lit` is a pointer to a member, so `dots.*lit` reads the field that belongs to this path.
  for (const auto& [path, lit] : kDots) child(path).setVisible(dots.*lit);
}

void StatusBar::arrangeLeftColumn() {
  // A label keeps clear of the circle below it.
  constexpr float kPitch = 84;
  float y = 0;
  for (Node* button : child("layout_left").children()) {
    // A hidden button takes no place, so the others close up: three visible ones stand at 0, -84
    // and -168.
    if (!button->visible()) continue;
    button->setPosition(0, y);
    y -= kPitch;
  }
}

}  // namespace dw
