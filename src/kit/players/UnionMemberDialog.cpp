/*
 * Shows a member of the player's union, with buttons to fight, befriend, promote or expel them.
 * `queryUnionMemberInfo` copies the member, fetches the line-up and opens the dialog on the reply.
 * The dialog then works on its own copy: a job change is written there once the server accepts it,
 * and `showJob` derives the officer buttons from it again. The caller learns of changes only
 * through `onChange` when the dialog closes.
 */
#include "kit/players/UnionMemberDialog.h"

#include "kit/dialogs/MsgBox.h"
#include "properties/world/UnionJobs.h"
#include "protocol/envelope.proto.h"
#include "protocol/header.proto.h"
#include "protocol/mail.proto.h"
#include "protocol/unions.proto.h"
#include "session/Session.h"
#include "session/models/FriendList.h"
#include "session/net/Requests.h"
#include "shell/MsgScene.h"
#include "shell/routes/BattleRoutes.h"

namespace dw {
namespace {

// A job that has no string of its own falls back to the name under "job0".
std::string jobName(int64_t unionJob) {
  const std::string key = fmt::format("job{}", unionJob);
  return MY_STRING(hasString(key) ? key : "job0");
}

class UnionMemberDialog : public DialogView {
 public:
  UnionMemberDialog(const pb::UserInfo& member, const pb::Team& team) : member_(member), team_(team) {}

 private:
  void onCreate() override {
    loadLayout("MsgBox_UnionMemberInfo.layout");
    fillPlayerCard(app(), child("Layout_Detail"), member_, team_);
    addJobMenu();

    const bool isSelf = member_.name() == session().myCommon._name;
    // The player is recognized by name, here and in `showJob`. On the player's own card the
    // buttons to fight, befriend and expel are hidden.
    child("Button_Play").setVisible(!isSelf).onClick([this] { battleWithPersion(app(), team_); });
    child("Button_Add").setVisible(!isSelf && !session().myFriend.IsMyFriend(member_.name()));
    child("Button_Add").onClick([this] { addFriend(); });
    child("Button_Fire").onClick([this] { ask("firetips", [this] { expel(); }); });
    // Runs after the visibility of the buttons is set, because hidden ones are left out of the
    // row.
    centerButtons(child("Layout_Buttons"));
    showJob();
  }

  void addJobMenu() {
    Node& menu = child("Layout_Sort");
    menu.onClick([&menu] { menu.hide(); });
    child("Button_Sort").onClick([&menu] { menu.show(); });
    // Pairs the jobs in `job::kAll` with "Button_sort1", "Button_sort2" and so on, so the layout
    // needs a button for each entry.
    for (int row = 1; const int unionJob : job::kAll) {
      menu.child<Button>(fmt::format("Button_sort{}", row++))
          .setText(jobName(unionJob))
          .onClick([this, &menu, unionJob] {
            menu.hide();
            // Any other job is assigned at once; only handing over the leadership asks first.
            if (unionJob != job::kLeader) return assign(unionJob);
            ask("unionleaderconfirm", [this] { assign(job::kLeader); });
          });
    }
  }

  // Runs on creation and after each accepted job change, since both permissions depend on the
  // member's current job as well as on the player's.
  void showJob() {
    const PlayerProfile& own = session().myCommon;
    const bool isSelf = member_.name() == own._name;
    child<Text>("Text_Sort").setTextBy(inEveryLanguage([&] {
      return MY_STRING("unionjob") + jobName(member_.unionjob());
    }));
    child("Button_Sort").setVisible(job::mayAssign(own._unionJob, member_.unionjob()));
    child("Button_Fire").setVisible(!isSelf && job::mayExpel(own._unionJob, member_.unionjob()));
    centerButtons(child("Layout_Officer"));
  }

  // The question is a separate box that may be answered after this dialog has gone, so the
  // callback, which uses `this`, is guarded.
  void ask(std::string_view question, Callback onYes) {
    showMsgBox(app(), {.content = MY_STRING(question), .callback = guard(std::move(onYes))});
  }

  void assign(int unionJob) {
    auto request = netcmd().reset();
    request->mutable_handleunionmembercommand()->set_id(member_.id());
    request->mutable_handleunionmembercommand()->set_job(unionJob);
    netcmd().postRequest(std::move(request), *this, {}, onSuccess([this, unionJob] {
                           // Updated only on success, so a refused change leaves the shown job and
                           // the buttons as they were.
                           member_.set_unionjob(unionJob);
                           showJob();
                         }));
  }

  void expel() {
    // The member is gone from the union after this, so the dialog closes, which also runs the
    // caller's `onChange`.
    requestQuitUnion(session(), member_.id(), *this, {}, onReply([this] { close(); }));
  }

  void addFriend() {
    requestAddFriend(session(), member_.name(), *this, {.gate = this}, onSuccess([this](const auto& reply) {
                       if (reply.has_messagecommand()) showMsg(reply.messagecommand().msg());
                       // Hidden without waiting for the friend list to change, so the request is
                       // not sent again from this dialog.
                       child("Button_Add").hide();
                       centerButtons(child("Layout_Buttons"));
                     }));
  }

  pb::UserInfo member_;
  pb::Team team_;
};

}  // namespace

void queryUnionMemberInfo(AppBase& app, const pb::Union& ownUnion, int memberIndex, Callback onChange) {
  // Copied because the reply comes later, when `ownUnion` may have changed. `memberIndex` must be
  // a valid index into its members at the time of the call.
  pb::UserInfo member = ownUnion.members(memberIndex);
  // The card reads the union's name from the user, so it is filled in from the union here.
  member.set_unionname(ownUnion.name());
  member.clear_title();
  lookUpTeam(app.session(), member.id(), [&app, member, onChange](const pb::Team& team) {
    openDialog<UnionMemberDialog>(app, member, team).onClose(onChange);
  });
}

}  // namespace dw
