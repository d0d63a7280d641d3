/*
 * Shows a mine in a single dialog that is reused while it stays open. `showMineInfo` finds the
 * open dialog or creates one, and `showMine` then fills it: the site's own data first, unless this
 * is a refresh, then the holder, the buttons and finally the layout. The layout comes last because
 * it measures which rows and buttons the earlier steps left visible.
 */
#include "kit/players/MineDialog.h"

#include "kit/players/CallForHelp.h"
#include "kit/players/UserDetailDialog.h"
#include "protocol/pvp_map.proto.h"
#include "session/Session.h"

namespace dw {
namespace {

constexpr int kHealthPercentPerLevel = 5;

class MineDialog : public DialogView {
 public:
  void showMine(const pb::PVPMine& mine, const MineOptions& options) {
    // A refresh keeps the site's texts and the handlers for help and refresh from the earlier
    // call, so its options need only carry `onAttack`.
    if (!options.isRefresh) showSite(mine, options);
    showHolder(mine);

    const bool attackable = static_cast<bool>(options.onAttack);
    child("Button_Attack").setVisible(attackable).onClick(options.onAttack);
    child("Layout_Plunder").setVisible(attackable);
    // A mine that carries no `pvpyield` shows a plunder of 1.
    child<Text>("Text_Plunder").setText(std::to_string(mine.has_pvpyield() ? mine.pvpyield() : 1));
    child<Text>("Text_Time").setTextKey("refreshCount", session().myCommon._PVPMineLeftTime);
    arrangeRows();
  }

 private:
  void onCreate() override { loadLayout("MsgBox_MineInfo.layout"); }

  void showSite(const pb::PVPMine& mine, const MineOptions& options) {
    child<Text>("Text_Income_num").setTextKey("yield", mine.yield());
    child<Text>("Text_Defence_num").setText(std::to_string(mine.level()));
    // Each level adds five percent, so a level 3 mine shows 15.
    child<Text>("Text_Defencebuf")
        .setTextKey("defendbuf", static_cast<double>(mine.level()) * kHealthPercentPerLevel);
    // The id is captured by value, since `mine` is only a reference for the length of this call.
    child("Button_Help").setVisible(options.mayCallHelp).onClick([this, id = mine.id()] {
      callBigBrother(app(), {.parent = this, .relatedId = id});
    });
    const bool refreshable = static_cast<bool>(options.onRefresh);
    child("Button_Refresh").setVisible(refreshable).onClick(options.onRefresh);
    child("Text_Time").setVisible(refreshable);
  }

  // A mine without an owner, or one owned by the player, gets the player's own head, which then
  // opens no profile. An absent `owner` reads as a default message with id 0 and empty strings,
  // which the name and union lines below rely on.
  void showHolder(const pb::PVPMine& mine) {
    const PlayerProfile& own = session().myCommon;
    const pb::UserInfo& holder = mine.owner();
    const bool isOther = mine.has_owner() && holder.id() != own._id;

    Node& slot = child("Image_Item");
    // The dialog is filled again in place, so the earlier head has to go or the two would lie on
    // each other.
    slot.removeAllChildren();
    const HeadInfo look = mine.has_owner() ? headOf(holder) : HeadInfo{.icon = own._icon, .userId = own._id};
    Node& head = slot.add(getHeadIcon(app(), look)).center();
    if (isOther) head.onClick([this, id = holder.id()] { showQueryUser(app(), id); });

    child<Text>("Text_Name").setText(holder.id() > 0 && !holder.name().empty() ? holder.name() : own._name);
    child<Text>("Text_Union").setTextBy(inEveryLanguage([&] {
      return holder.unionname().empty() ? "" : MY_STRING("unionname") + holder.unionname();
    }));
    child("layout_right").setVisible(isOther);
    child<Text>("Text_Zhanli").setText(std::to_string(holder.zhanli()));
    child<Image>("Image_Fightlevel").setImage(fightLevelBadge(holder));
  }

  /// The box is as tall as the rows that it shows.
  void arrangeRows() {
    Node& buttons = child("Layout_Buttons");
    // Hidden buttons take no space here, so their visibility must be settled before this call.
    centerButtons(buttons);
    buttons.setVisible(std::ranges::any_of(buttons.children(), &Node::visible));

    const auto& rows = child<ListView>("Rows");
    Node& box = child("Layout_Detail");
    // Box height minus list height is the frame around the rows. One margin is taken off up front
    // because n rows have n - 1 gaps: with a box of 400, a list of 300, a margin of 10 and three
    // visible rows of 60, the result is 400 - 300 - 10 + 3 * 70 = 300.
    float height = box.height() - rows.height() - rows.itemMargin();
    for (const Node* row : rows.items()) height += row->visible() ? row->height() + rows.itemMargin() : 0;
    box.setSize(box.width(), height);
  }
};

// Finds the dialog by its name directly under a frame of the dialog layer. One that is already
// closing does not count, so a new mine opens a fresh dialog instead of filling one that is about
// to vanish.
MineDialog* openMineDialog(AppBase& app) {
  for (const Node* frame : dialogLayer(app).children()) {
    auto* dialog = dynamic_cast<MineDialog*>(frame->directChild("MineDialog"));
    if (dialog && !dialog->closing()) return dialog;
  }
  return nullptr;
}

}  // namespace

void showMineInfo(AppBase& app, const pb::PVPMine& mine, const MineOptions& options) {
  MineDialog* dialog = openMineDialog(app);
  // A new defender may arrive after the player has closed the dialog.
  if (!dialog && !options.isRefresh) dialog = &openDialog<MineDialog>(app);
  if (dialog) dialog->showMine(mine, options);
}

void closeMineInfo(AppBase& app) {
  if (MineDialog* dialog = openMineDialog(app)) dialog->close();
}

}  // namespace dw
