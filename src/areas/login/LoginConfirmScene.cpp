/*
 * Keeps the chosen server as a position in SERVERLIST and logs in to it. The last or default
 * server starts out selected, the server dialog can replace it through `setServer`, and
 * `btnGoCallback` sends an empty login command whose reply decides the next scene. Each choice
 * goes to the session at once, but it is saved as the last server only when a reply arrives.
 */
#include "areas/login/LoginConfirmScene.h"

#include "areas/login/SelectServerScene.h"
#include "core/Strings.h"
#include "protocol/account.proto.h"
#include "protocol/envelope.proto.h"
#include "protocol/header.proto.h"
#include "session/Session.h"
#include "session/net/ServerChoice.h"
#include "session/net/Telemetry.h"
#include "shell/MsgScene.h"
#include "shell/Sound.h"
#include "version/BuildConfig.h"

namespace dw {

void LoginConfirmScene::onCreate() {
  loadLayout("LoginConfirmScene.layout");
  child("Layout_LastServer").onClick([this] { ChooseSeverCallback(); });
  child("Button_Go").onClick([this] { btnGoCallback(); });
  // The only way on for a player whose sign-in the server refuses.
  child("Button_Switch").onClick([this] { app().logout(); });

  const std::optional<size_t> last = lastServer(session());
  // With no last server the default is preselected all the same, while Text_Server shows "--".
  setServer(last.value_or(defaultServer(app().config().SERVERLIST)));
  child<Text>("Text_Server").setTextBy(inEveryLanguage([&] {
    return last ? getString(selected().name) : "--";
  }));
}

// The index is not checked: `position_` must lie below the size of the server list.
const ServerEntry& LoginConfirmScene::selected() const {
  return app().config().SERVERLIST.server[position_];
}

void LoginConfirmScene::setServer(size_t position) {
  // Comes first, because the text and the session both read it through `selected()`.
  position_ = position;
  child<Text>("Text_Last").setTextBy(inEveryLanguage([&] { return getString(selected().name); }));
  dw::setServer(session(), selected());
}

void LoginConfirmScene::ChooseSeverCallback() {
  openDialog<SelectServerScene>(app(), position_, guard([this](size_t position) { setServer(position); }));
}

void LoginConfirmScene::btnGoCallback() {
  const ServerList& list = app().config().SERVERLIST;
  // A closed server gets the list's own message, and no request is sent.
  if (!isOpen(list, selected())) return showMsg(list.content);

  sendLoginLog(session(), LoginStep::ServerConfirmed);
  Request request = netcmd().reset();
  request->mutable_logincommand();
  netcmd().postRequest(std::move(request), *this, {.need_loading = true},
                       onReply([this](const auto& reply) { onLoginReply(reply); }));
}

void LoginConfirmScene::onLoginReply(const pb::ResponseCommand& reply) {
  // Before the reply names the account: the next sign-in looks for the file without knowing it.
  saveLastServer(session(), selected());
  // Of the errors only `kNoPlayer` leads on, to the first fight. Any other code leaves the player
  // here.
  if (reply.has_errorcommand()) {
    if (reply.errorcommand().code() == NetCmd::kNoPlayer) app().enterScene("FirstFightScene");
    return;
  }
  // Noise can pass for a message, but it names no player.
  if (session().myCommon._id <= 0) return showMsg(MY_STRING("network_error"));

  if (!reply.head().account().empty()) netcmd().setAccount(reply.head().account());
  sendLoginLog(session(), LoginStep::Completed);
  app().enterScene("MainFightScene");
  app().sound().startMusic();
}

}  // namespace dw
