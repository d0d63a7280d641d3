/*
 * Lists unions in one of two modes: joining, with buttons to apply, quit or found a union, and
 * searching, where the rows carry no action. requestList has the session's union list refreshed
 * and sorted, and BuildScrollview draws rows from it, optionally filtered by name. Each row is
 * named after its union's id, which is how ListCallback finds the row again after a reply.
 * Applying updates the session's list rather than the screen, so the result outlasts this view.
 */
#include "areas/social/UnionListScene.h"
#include "areas/social/UnionRows.h"

#include <fmt/format.h>

#include "areas/social/UnionCreateScene.h"
#include "areas/social/UnionRules.h"
#include "core/Strings.h"
#include "kit/dialogs/TextEntry.h"
#include "kit/icons/UnionEmblem.h"
#include "platform/Ui.h"
#include "properties/world/UnionJobs.h"
#include "protocol/envelope.proto.h"
#include "protocol/unions.proto.h"
#include "session/Session.h"
#include "session/models/UnionList.h"
#include "session/net/Requests.h"
#include "shell/Host.h"
#include "shell/MsgScene.h"

namespace dw {
namespace {

constexpr float kEmblemSize = 80;
constexpr Vec2 kEmblemAt{70, 66};

}  // namespace

void UnionListScene::onCreate() {
  // The mode picks the layout, and the layouts differ: the back button has another name in each,
  // and only the joining one is asked for a create button.
  const bool joining = mode_ == Mode::Join;
  loadLayout(joining ? "UnionListScene.layout" : "UnionSearchScene.layout");
  setName(joining ? "UnionListScene" : "UnionSearchScene");
  list_ = &child<ListView>("ListView");
  child(joining ? "Button_Back" : "Button_Return").onClick([this] { onBack_(); });
  child("Button_Search").onClick([this] { searchCallback(); });
  if (joining) child("Button_Create").onClick([this] { btnCreateCallBack(); });
  // An application whose reply was lost is known only from the list.
  session().events.playerRead.connect(*this, [this] { requestList(); });
}

void UnionListScene::onEnter() {
  requestList();
}

void UnionListScene::requestList() {
  auto request = netcmd().reset();
  request->mutable_unionlistcommand();
  netcmd().postRequest(std::move(request), *this, {.need_loading = true, .kind = PostKind::Question},
                       onReply([this](const auto&) {
                         session().unions.sort();
                         // Built without a search name, so a reply that arrives after a search
                         // replaces the filtered rows with the full list.
                         BuildScrollview();
                       }));
}

void UnionListScene::BuildScrollview(const std::optional<std::string>& searchname) {
  list_->removeAllItems();
  const PlayerProfile& own = session().myCommon;
  for (const pb::Union& shown : session().unions.data) {
    // No name at all means no filter, which is different from an empty name.
    if (searchname && !unions::checkStringContain(shown.name(), *searchname)) continue;
    auto row = std::make_unique<Layout>("UnionListItem.layout");
    Node& item = row->child("Layout_MissionListItem");
    item.child<Text>("Text_Name").setText(shown.name());
    item.child<Text>("Text_Zhanli").setText(std::to_string(shown.zhanli()));
    item.child<Text>("Text_Time").setTextBy(inEveryLanguage([&] {
      return fmt::format("Lv.{}  {}({}/{})", shown.level(), MY_STRING("unionnum"), shown.count(),
                         shown.maxcount());
    }));
    item.add(createUnionEmblem(shown.icon(), kEmblemSize)).setPosition(kEmblemAt);

    // The empty check keeps a player without a union from matching a record whose id is empty.
    const bool ownUnion = !own._unionId.empty() && own._unionId == shown.id();
    const bool leaves = mode_ == Mode::Join && ownUnion && own._unionJob != job::kLeader;
    // Cannot be true together with leaves, as one needs an empty union id and the other a filled
    // one. When neither holds, as for a leader's own union, a pending application or the search
    // mode, the button is hidden.
    const bool applies = mode_ == Mode::Join && own._unionId.empty() && !shown.isapply();
    Node& button = item.child("Button_Go").setVisible(leaves || applies);
    button.child<Text>("Text_btn_text").setTextKey(leaves ? "quitunion" : "apply");
    // The id is copied because the records in the session's list can be replaced while the row is
    // still shown.
    button.onClick([this, id = shown.id()] { ListCallback(id); });

    list_->insertItem(list_->itemCount(), spacedRow(std::move(row), shown.id()));
  }
}

void UnionListScene::searchCallback() {
  showTextEntry(app(),
                {.title = MY_STRING("search"),
                 .placeholder = MY_STRING("unionsearch"),
                 .onText = closeAndTake(guard([this](const std::string& text) { btnYesCallback(text); }))});
}

void UnionListScene::btnYesCallback(const std::string& text) {
  const auto& all = session().unions.data;
  // Uses the same test as BuildScrollview, so a filtered build that gets past the checks below has
  // at least one row.
  const bool matches = std::ranges::any_of(
      all, [&](const pb::Union& shown) { return unions::checkStringContain(shown.name(), text); });
  // Empty text restores the full list when searching, but brings a message when joining. Text
  // without a match also brings only a message and leaves the rows as they are.
  if (mode_ == Mode::Search && text.empty()) return BuildScrollview();
  if (text.empty() || !matches) return showMsg(MY_STRING(mode_ == Mode::Join ? "uniontips" : "nounion"));
  BuildScrollview(text);
}

// The button goes at once, so that a second tap sends nothing. The list changes with the reply, even once
// this screen is gone; a refusal or a lost reply brings the button back.
void UnionListScene::ListCallback(const std::string& unionId) {
  if (Node* holder = list_->find(unionId)) holder->child("Button_Go").hide();
  // Looks the row up anew instead of keeping its node, since the list may have been rebuilt by the
  // time the failure arrives.
  const auto again = guard([this, unionId] {
    if (Node* holder = list_->find(unionId)) holder->child("Button_Go").show();
  });
  // One button serves both actions: a player who has a union quits it, one without applies to the
  // tapped union.
  if (!session().myCommon._unionId.empty()) {
    requestQuitUnion(session(), {}, *this, {.need_loading = true, .onFailure = again},
                     onReply([this] { BuildScrollview(); }));
    return;
  }
  auto request = netcmd().reset();
  request->mutable_applyunioncommand()->set_unionid(unionId);
  // The session owns this request, not the screen, so the reply is handled even after the screen
  // closes. For that reason the callback captures the union list and not this.
  netcmd().postRequest(
      std::move(request), session(), {.onFailure = again},
      onReply([&unions = session().unions, unionId, again](const pb::ResponseCommand& reply) {
        if (reply.has_errorcommand()) return again();
        // Marks the cached record, so later builds keep the button hidden. The lookup finds
        // nothing if the union has left the list meanwhile.
        if (pb::Union* shown = unions.getUnionbyId(unionId)) shown->set_isapply(true);
      }));
}

void UnionListScene::btnCreateCallBack() {
  add(app().createView<UnionCreateScene>([this] {
    // Fetched before remove(), because this scene and the view that holds this callback may be
    // gone afterwards; only the local reference is used from then on.
    AppBase& app = this->app();
    remove();
    if (Host* host = app.mainScene()) host->btnUnionCallback();
  }));
}

}  // namespace dw
