/*
 * Lists the mines that may be robbed and leads from a row to a battle over that mine. A small
 * value object holding the application and the dialog is copied into the handlers. load asks for
 * the list and build draws it, and after a battle the result's reply brings the list that build
 * draws again.
 */
#include "areas/pvp/RobList.h"

#include "areas/pvp/PVPFirstModeScene.h"
#include "kit/dialogs/Dialog.h"
#include "kit/icons/HeadIcon.h"
#include "kit/players/PlayerCard.h"
#include "kit/players/UserDetailDialog.h"
#include "kit/rewards/AdButton.h"
#include "protocol/envelope.proto.h"
#include "session/Session.h"
#include "shell/MsgScene.h"
#include "shell/routes/BattleRoutes.h"

namespace dw {
namespace {

// Holds just two references and is meant to be copied. A copy is usable only while the dialog
// exists, so a handler that can outlive it, such as the one after a battle, must keep a NodeRef
// instead.
class RobList {
 public:
  RobList(AppBase& app, Dialog& box) : app_(app), box_(box) {}

  void load() const {
    auto request = session().netcmd.reset();
    request->mutable_pvpinbreaklistcommand();
    session().netcmd.postRequest(
        std::move(request), box_, {.kind = PostKind::Question},
        onReply([*this](const auto& reply) { build(reply.pvpinbreaklistcommand()); }));
  }

  void build(const pb::ResponsePVPInbreakListCommand& list) const {
    auto& view = box_.child<ListView>("ListView");
    // build also runs for a dialog already filled, after a reload or a battle, so the old rows
    // must go first.
    view.removeAllItems();
    for (const pb::PVPMine& entry : list.kuangdian()) {
      auto row = std::make_unique<Layout>("PVPRobListItem.layout");
      const pb::UserInfo& holder = entry.owner();
      row->child<Text>("Text_Name").setText(holder.name());
      row->child<Text>("Text_Zhanli").setText(std::to_string(entry.pvpyield()));
      row->child("Image_Icon")
          .add(getHeadIcon(app_, headOf(holder),
                           // The list itself is a copy that ends with this reply: the row keeps the app.
                           [&app = app_, id = holder.id()] {
                             lookUpTeam(app.session(), id,
                                        [&app](const pb::Team& team) { showUserDetail(app, team); });
                           }))
          .center();
      // The row keeps a copy of this object and of the mine's id, as the entry goes with the
      // reply.
      row->child("Button_Challenge").onClick([*this, id = entry.id()] { challenge(id); });
      row->setSize(row->width(), row->height() + 3);
      view.add(std::move(row));
    }
    // The number is read from the session, not from the list, so it is as fresh as the last player
    // data.
    box_.child<Text>("Text_ResetTimes").setTextBy(inEveryLanguage([&] {
      return MY_STRING("Robtimes") + std::to_string(tries());
    }));
  }

 private:
  Session& session() const { return app_.session(); }
  int tries() const { return session().myCommon._PVPInbreakTime; }

  // Without tries left it only shows the count and sends nothing. Otherwise it first asks who
  // holds the mine now, since the list may be out of date, and a reply without a team starts no
  // battle.
  void challenge(int64_t id) const {
    if (tries() <= 0) return showMsg(MY_STRING("Robtimes") + std::to_string(tries()));
    auto request = session().netcmd.reset();
    request->mutable_pvpmineinfocommand()->set_id(id);
    session().netcmd.postRequest(
        std::move(request), box_, {.need_loading = true}, onReply([*this, id](const auto& reply) {
          if (!reply.pvpmineinfocommand().has_team()) return;
          // The dialog may be gone by the time the battle ends. The result is reported in either
          // case, and only the redrawing depends on the box.
          battleWithPersion(app_, reply.pvpmineinfocommand().team(),
                            [app = &app_, box = NodeRef<Dialog>(box_), id](const BattleOutcome& outcome) {
                              btnMineBattleCallback(
                                  *app, id, outcome, [app, box](const pb::ResponseCommand& reply) {
                                    if (box) RobList(*app, *box).build(reply.pvpinbreaklistcommand());
                                  });
                            });
        }));
  }

  AppBase& app_;
  Dialog& box_;
};

}  // namespace

void showRobList(AppBase& app) {
  Dialog& box = showLayoutDialog(app, "MsgBox_PVPRob.layout");
  const RobList list(app, box);
  // This button asks for the list anew; a battle starts from the button of a row.
  box.child("Button_Attack").onClick([list] { list.load(); });
  // A video gives one more try once they are spent.
  box.child<AdButton>("Button_Ad").addPlayedEventListener([list](const pb::ResponseCommand&) {
    list.load();
  });
  list.load();
}

}  // namespace dw
