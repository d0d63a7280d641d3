/*
 * Lets the player pick an avatar or a frame from a grid and sends the pick when the dialog closes.
 * changeUserHead finds or opens the picker and turns it to a page; showPage then loads the value
 * in use into choice_ and rebuilds the grid through fill and addEntry. A tap only changes choice_
 * and moves the marker. submit reads page_ and choice_ as a pair, so the two have to change
 * together.
 */
#include "areas/campaign/popups/HeadPicker.h"

#include "kit/icons/HeadIcon.h"
#include "kit/icons/IconGrid.h"
#include "kit/icons/Icons.h"
#include "properties/Catalogue.h"
#include "properties/GameData.h"
#include "protocol/envelope.proto.h"
#include "protocol/recharge.proto.h"
#include "session/Session.h"
#include "shell/PageTabs.h"

namespace dw {
namespace {

constexpr int kColumns = 4;
constexpr float kPitch = 125;

}  // namespace

// No page is filled here: the grid stays empty until showPage is called, which changeUserHead does
// right after opening.
void HeadPicker::onCreate() {
  loadLayout("MsgBox_HeadIcon.layout");
  child("Button_Head").onClick([this] { showPage(Page::Avatars); });
  child("Button_Kuang").onClick([this] { showPage(Page::Frames); });
  onClose([this] { submit(); });
}

void HeadPicker::fill(const auto& rows) {
  auto& grid = child<ScrollView>("ScrollView");
  grid.removeAllChildren();
  const std::vector<Vec2> places = iconGridPlaces(grid, rows.size(), kColumns, kPitch);
  grid.jumpToTop();
  for (size_t i = 0; i < rows.size(); ++i) addEntry(rows[i]->id, rows[i]->img, rows[i]->des.str(), places[i]);
}

void HeadPicker::showPage(Page page) {
  page_ = page;
  const bool frames = page == Page::Frames;
  // Has to be set before fill, because addEntry marks the entry whose id equals choice_. This also
  // drops an unsent pick from the page being left.
  choice_ = frames ? session().myCommon._frame : session().myCommon._icon;
  // The bubble is a child of the dialog and not of the grid, so clearing the grid would leave it
  // standing.
  bubble_.remove();
  markTab(child("Button_Head"), !frames);
  markTab(child("Button_Kuang"), frames);
  frames ? fill(TouxiangkuangList(data())) : fill(TouxiangList(data()));
}

void HeadPicker::addEntry(const ItemId& id, const std::string& img, std::string hint, Vec2 position) {
  Node& entry = child("ScrollView").add<Button>(img + ".png");
  entry.setName(img).setSize(kIconSize, kIconSize).setPosition(position);
  if (page_ == Page::Frames) {
    const std::string avatar = getHeadIconNameById(data(), session().myCommon._icon);
    entry.add<Image>(avatar).setSize(kIconSize, kIconSize).center().setZOrder(-1);
  }

  // An entry that is neither free nor owned gets a lock and no click handler, so a tap cannot
  // choose it. Its hint still works.
  if (isFreeHead(id.str()) || session().myCommon._headDataList.contains(id)) {
    entry.onClick([this, &entry, id] { choose(entry, id); });
  } else {
    entry.add<Image>("lock.png").setName("Image_Lock").setSize(36, 36).setPosition(kIconSize - 6, 8);
  }
  // Runs for locked entries too, so the value in use is marked even when the owned list lacks it.
  if (id == choice_) choose(entry, id);

  if (hint.empty()) return;
  entry.onTouch([this, &entry, hint = std::move(hint)](const Touch& touch) {
    if (touch.began()) showHint(entry, hint);
    if (touch.finished()) bubble_.remove();
  });
}

void HeadPicker::choose(Node& entry, const ItemId& id) {
  choice_ = id;
  marker_.remove();
  marker_ = entry.add<Image>("hero_kuang2a_quvex.png").setName("Image_Choice").setSize(112, 112).center();
}

void HeadPicker::showHint(const Node& entry, const std::string& hint) {
  constexpr float kMargin = 24;
  bubble_.remove();
  Node& bubble = add<Layout>("HeadHint.layout");
  bubble_ = bubble;
  auto& text = bubble.child<Text>("Text_Hint").setText(hint);
  bubble.setSize(bubble.width(), text.height() + kMargin);
  const Vec2 top = toLocal(entry.toWorld({kIconSize / 2, kIconSize + 12}));
  // Centres the bubble on the icon but keeps 24 units free at both sides. In a dialog 600 wide, a
  // bubble 200 wide may start from 24 to 376; an icon centred at 60 would give -40 and so gets 24.
  // The bubble must be no wider than the dialog less 48, or the bounds of the clamp cross.
  bubble.setPosition(std::clamp(top.x - bubble.width() / 2, kMargin, width() - bubble.width() - kMargin),
                     top.y);
}

// The status bar's head follows the player record by itself.
void HeadPicker::submit() {
  bubble_.remove();
  Request request = netcmd().reset();
  auto& command = *request->mutable_submiticoncommand();
  // Sets one field only, the one of the page shown. A choice that was not changed is sent as well.
  page_ == Page::Frames ? command.set_frame(choice_.str()) : command.set_icon(choice_.str());
  netcmd().postRequest(std::move(request));
}

void changeUserHead(AppBase& app, HeadPicker::Page page) {
  auto* picker = dialogLayer(app).find<HeadPicker>("HeadPicker");
  // A picker that is already closing is not reused, since it would go away together with the new
  // page.
  if (!picker || picker->closing()) picker = &openDialog<HeadPicker>(app);
  picker->showPage(page);
}

}  // namespace dw
