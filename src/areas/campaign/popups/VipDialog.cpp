/*
 * Shows the player's VIP progress above two pages, perks and gift pack, for a level that the
 * arrows change. level_ is fixed at opening and drives the header, while vipshow_ is the level
 * being browsed. browse sets vipshow_ before it updates both pages and the claim button, since all
 * three read it. The tabs only switch visibility, so the hidden page is already filled when it is
 * shown.
 */
#include "areas/campaign/popups/VipDialog.h"

#include "areas/campaign/hub/RedDots.h"
#include "kit/icons/IconGrid.h"
#include "kit/icons/Icons.h"
#include "kit/players/AccountDialogs.h"
#include "kit/rewards/Rewards.h"
#include "kit/text/Markup.h"
#include "properties/GameData.h"
#include "properties/items/ItemInfo.h"
#include "protocol/envelope.proto.h"
#include "protocol/recharge.proto.h"
#include "session/Session.h"
#include "shell/PageTabs.h"
#include "shell/Sound.h"

namespace dw {
namespace {

/// The levels above this one are kept from those who have not reached it.
constexpr int kPublicLevels = 9;

/// In markup. A perk of 0 has no line.
std::vector<std::string> perkLines(const VipRow& vip) {
  // The lines appear in the order of this list.
  const std::pair<const char*, int64_t> perks[] = {
      {"tianti_vip", vip.tianti},         {"pvprefresh_vip", vip.pvprefresh},
      {"pvpinbreak_vip", vip.pvpinbreak}, {"shopchipbox_vip", vip.shopchipbox},
      {"shopbaohu_vip", vip.shopbaohu},   {"skip_vip", vip.skip.count}};
  std::vector<std::string> lines;
  for (const auto& [key, amount] : perks) {
    // An amount of 3 is passed as "$r3", which puts the number under the r tag that addPerk gives
    // a colour.
    if (amount > 0) lines.push_back(MY_STRING(key, fmt::format("$r{}", amount)));
  }
  // Added without a test, so a level has at least this one line.
  lines.push_back(MY_STRING("des_vip", "$r" + vip.des.str()));
  return lines;
}

// The markup's pure red is hard to read on the dark page.
void addPerk(RichText& label, std::string_view line) {
  constexpr TagColor kPerkTags[] = {{'b', {239, 201, 135}}, {'r', {255, 107, 122}}};
  for (const MarkupRun& run : readTags(line, Color::white(), kPerkTags)) label.addText(run.text, run.color);
}

}  // namespace

void VipDialog::onCreate() {
  loadLayout("MsgBox_Vip.layout");
  child("Button_Pay").onClick(closeThen([this] { showRecommend(app()); }));
  child("Button_Des").onClick([this] { showPackagePage(false); });
  child("Button_Package").onClick([this] { showPackagePage(true); });
  child("Button_Left").onClick([this] { browse(vipshow_ - 1); });
  child("Button_Right").onClick([this] { browse(vipshow_ + 1); });
  child("Button_Get1").onClick([this] { getVipPackage(); });
  fillHeader();
  showPackagePage(false);
  // A level that has no row starts the browsing at 1, because updateVipdes reads the row with
  // at().
  browse(data().QX_VIP.contains(level_) ? level_ : 1);
  // A claim whose reply was lost is known only from this.
  session().events.playerRead.connect(*this, [this] {
    fillHeader();
    refreshVipBtns();
  });
}

void VipDialog::fillHeader() {
  const int64_t exp = session().myCommon._vipExp;
  // Levels of 0 and below lead to row 1, and level 3 leads to row 4. At the top level there is no
  // such row and next is null.
  const VipRow* next = data().QX_VIP.find(std::max(level_, 0) + 1);
  const int64_t goal = (next ? *next : data().QX_VIP.back()).zuanshi;
  child<Text>("Text_currentVip").setTextKey("title_vip", level_).setVisible(level_ > 0);
  child<Text>("Text_num").setText(fmt::format("{}/{}", exp, goal));
  // With 300 of 1200 the bar stands at 25 percent and Text_Des1 below names the missing 900.
  // Without a next level the last row's figure is the goal and the bar is simply full.
  child<LoadingBar>("LoadingBar").setPercent(next ? 100.0 * exp / goal : 100);
  child("Layout_Next").setVisible(next != nullptr);
  if (!next) return;
  child<Text>("Text_targetVip").setTextKey("title_vip", next->vip);
  child<Text>("Text_Des1").setTextKey("recharge", goal - exp);
}

void VipDialog::showPackagePage(bool package) {
  markTab(child("Button_Des"), !package);
  markTab(child("Button_Package"), package);
  child("Layout_Des").setVisible(!package);
  child("Layout_Package").setVisible(package);
}

void VipDialog::browse(int level) {
  vipshow_ = level;
  // A player at 8 can browse up to 9, and one at 9 or more through the whole table. The table must
  // therefore have rows for at least the public levels.
  const int limit = session().myCommon._vip < kPublicLevels ? kPublicLevels : data().QX_VIP.count();
  // browse does not check its argument. Hiding the arrows at both ends is what keeps vipshow_
  // within 1 and the limit.
  child("Button_Left").setVisible(level > 1);
  child("Button_Right").setVisible(level < limit);
  updateVipdes();
  updateVipPackage();
  refreshVipBtns();
}

void VipDialog::updateVipdes() {
  const VipRow& vip = data().QX_VIP.at(vipshow_);
  child<Text>("Sprite_2ndtitle").setTextKey("title_vip", vipshow_);
  auto& list = child<ListView>("ListView");
  list.removeAllItems();
  list.jumpToTop();
  list.add<Text>(MY_STRING("leiji_vip", vip.zuanshi)).setStyle("vip_lead");
  // Level 1 has no lower level whose perks it could include.
  if (vipshow_ > 1) list.add<Text>(MY_STRING("baohan_vip", vipshow_ - 1)).setStyle("vip_lead");
  for (const std::string& line : perkLines(vip)) addPerk(list.add<RichText>().setStyle("vip_perk"), line);
}

void VipDialog::updateVipPackage() {
  constexpr int kColumns = 4;
  constexpr Vec2 kPitch{132, 148};
  child<Text>("Text_Package1").setTextKey("vipPackage", vipshow_);
  Node& icons = child("Layout_Icons");
  icons.removeAllChildren();
  const GiftPackRow* pack = data().QX_LIBAO.find(data().QX_VIP.at(vipshow_).libao.itemid);
  // The icons are already cleared here, so a level without a pack shows an empty area and not the
  // pack of the level browsed before.
  if (!pack) return;

  // Counts the icons shown and not the rewards read, so a skipped reward leaves no gap: counts of
  // 5, 0 and 2 fill places 0 and 1.
  size_t place = 0;
  for (const ItemCount& reward : pack->reward) {
    if (reward.count <= 0) continue;
    Node& icon = icons.add(createTouchImageViewById(app(), reward.itemid, reward.count));
    icon.setPosition(gridPlace(place, kColumns, kPitch, {0, 0}));
    icon.add<Text>(getInfoByItem(data(), reward.itemid).name).setStyle("vip_item_name");
    ++place;
  }
}

// Gives the claim button three states: visible but disabled below the level, enabled once it is
// reached, and replaced by Text_Claimed after the claim.
void VipDialog::refreshVipBtns() {
  const PlayerProfile& profile = session().myCommon;
  const bool reached = profile._vip >= vipshow_;
  // Bit 0 stands for level 1. A value of 5, binary 101, means that the packs of levels 1 and 3 are
  // claimed and that of level 2 is not.
  const bool claimed = reached && (profile._vipLibao1 >> (vipshow_ - 1) & 1);
  child("Button_Get1").setVisible(!claimed).setEnabled(reached);
  child("Text_Claimed").setVisible(claimed);
  setRedTips(child("Button_Package"), redDots(session()).vip);
}

void VipDialog::getVipPackage() {
  Request request = netcmd().reset();
  request->mutable_purchaseviplibaocommand()->set_vip(vipshow_);
  // The handler holds the app for the reward and the sound, and reaches the dialog only through
  // the guarded refresh. That refresh also runs when the reply carries no reward.
  netcmd().postRequest(
      std::move(request), session(), {.need_loading = true},
      onReply([&app = app(), refresh = guard([this] { refreshVipBtns(); })](const auto& reply) {
        showReward(app, reply);
        if (reply.has_rewardcommand()) app.sound().playSoundBouns();
        refresh();
      }));
}

}  // namespace dw
