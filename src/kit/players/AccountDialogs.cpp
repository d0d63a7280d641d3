/*
 * Runs three account dialogs in which the player types one text and sends it to the server: a
 * referrer's id, a new name or a gift code. Their common base passes a submitted text to the
 * dialog's `send`, which checks it and posts a request through `post`; the reply handler then
 * writes the outcome into the dialog. Rename and gift code open at once, while the referrer dialog
 * opens only after a first request has brought its data.
 */
#include "kit/players/AccountDialogs.h"

#include "core/Random.h"
#include "kit/dialogs/MsgBox.h"
#include "kit/dialogs/TextEntry.h"
#include "kit/icons/Icons.h"
#include "kit/rewards/Rewards.h"
#include "properties/items/Prices.h"
#include "protocol/account.proto.h"
#include "protocol/envelope.proto.h"
#include "protocol/recharge.proto.h"
#include "session/Session.h"
#include "shell/Host.h"
#include "shell/MsgScene.h"

namespace dw {
namespace {

/// An entry whose text "Button_Send", or Enter, submits: one request at a time.
class InputDialog : public TextEntryDialog {
 protected:
  explicit InputDialog(std::string_view layout, bool refuseFiltered = false)
      : TextEntryDialog(
            {.layout = std::string(layout), .button = "Button_Send", .refuseFiltered = refuseFiltered}) {}

  virtual void send(const std::string& text) = 0;

  void post(Request request, ReplyHandler handler) {
    netcmd().postRequest(std::move(request), *this, {.gate = this}, std::move(handler));
  }

  /// Puts the outcome in place of the field and its button.
  void finish(std::string_view outcome) {
    // The field is removed for good, so the dialog takes no further entry after this.
    child("TextField").remove();
    child("Button_Send").hide();
    child<Text>("Text_Result").setText(outcome);
  }

 private:
  // Drops a submit while a request posted by this dialog is still under way, so a double press
  // cannot send the same text twice. `post` passes the same `*this` that is asked about here.
  void submit(const std::string& text) final {
    if (!netcmd().inFlight(*this)) send(text);
  }
};

class ReferrerDialog : public InputDialog {
 public:
  explicit ReferrerDialog(const pb::ResponseRecommandCommand& referral)
      : InputDialog("MsgBox_Sales.layout"), referral_(referral) {}

 private:
  void onCreate() override {
    TextEntryDialog::onCreate();
    child<Text>("Text_OwnId").setText(std::to_string(session().myCommon._id));
    child<Text>("Text_Person").setTextBy(inEveryLanguage([&] {
      return MY_STRING("myperson") + std::to_string(referral_.count());
    }));
    child("Button_Confirm").onClick(closeThen());
    // Closes first, then opens the shop at "chongzhi"; without a main scene it only closes.
    child("Button_Cancel").onClick(closeThen([this] {
      if (Host* host = app().mainScene()) host->btnShopCallback("chongzhi");
    }));
    // A player who already has a referrer sees the name at once and gets no entry; an empty name
    // leaves the field open.
    showReferrer(referral_.user().name());
  }

  void showReferrer(const std::string& name) {
    if (!name.empty()) finish(MY_STRING("myrecommend") + name);
  }

  void send(const std::string& text) override {
    // Refuses signs, spaces and letters, so "-5" or "12a" never reaches `parseInteger`. An empty
    // text passes this test and is left to the parser.
    const bool onlyDigits = text.find_first_not_of("0123456789") == std::string::npos;
    const std::optional<int64_t> userId = onlyDigits ? parseInteger(text) : std::nullopt;
    if (!userId) return showMsg(MY_STRING("not_right_id"));

    auto request = netcmd().reset();
    request->mutable_bindrecommandcommand()->set_userid(*userId);
    post(std::move(request), onReply([this](const auto& reply) {
           showReferrer(reply.recommandcommand().user().name());
           showReward(app(), reply);
         }));
  }

  pb::ResponseRecommandCommand referral_;
};

class RenameDialog : public InputDialog {
 public:
  RenameDialog() : InputDialog("MsgBox_Rename.layout", true) {}

 private:
  void onCreate() override {
    TextEntryDialog::onCreate();
    child<Text>("Text_Name").setTextBy(inEveryLanguage([&] {
      return MY_STRING("myusedname") + session().myCommon._name;
    }));
    child("Image_Price")
        .add(createImageViewById(app(), kRenamePrice.itemid, {.label = countLabel(kRenamePrice.count)}))
        .center();
    child("Button_Cancel").onClick(closeThen());
  }

  void send(const std::string& name) override {
    if (name.empty()) return showMsg(MY_STRING("newname"));

    auto request = netcmd().reset();
    request->mutable_changeusernamecommand()->set_newname(name);
    // The name shown is read from the session, not from what was typed, so the session must hold
    // the new one before this handler runs.
    post(std::move(request), onSuccess([this] {
           finish(MY_STRING("mynewname") + session().myCommon._name);
           keepOnlyButton(child<Button>("Button_Cancel").setTextKey("close"), child("Button_Send"));
         }));
  }
};

class GiftCodeDialog : public InputDialog {
 public:
  GiftCodeDialog() : InputDialog("MsgBox_Cipher.layout") {}

 private:
  void onCreate() override {
    TextEntryDialog::onCreate();
    child("Button_Cancel").onClick(closeThen());
  }

  void send(const std::string& code) override {
    if (code.empty()) return showMsg(MY_STRING("cipherinput"));

    auto request = netcmd().reset();
    request->mutable_cdkeycommand()->set_cdkey(code);
    post(std::move(request), onReply([this](const auto& reply) {
           // A code may grant only leader experience, which comes without a reward command, so
           // both signs of success are tested. The field stays in either case, and another code
           // can be entered.
           const bool accepted = reply.has_rewardcommand() || netcmd().tookLeaderExp();
           const std::string line =
               accepted ? "ciphertext" : fmt::format("ciphererrortext{}", app().random().between(1, 2));
           child<Text>("Text_Dialog").setTextKey(line);
           showReward(app(), reply);
         }));
  }
};

}  // namespace

void showRecommend(AppBase& app) {
  Session& session = app.session();
  auto request = session.netcmd.reset();
  // Called for its effect: it creates the empty command inside the request, which marks it as
  // present.
  request->mutable_recommandcommand();
  // The session stands as the owner of this request, since the dialog does not exist until the
  // reply arrives.
  session.netcmd.postRequest(std::move(request), session, {}, onReply([&app](const auto& reply) {
                               openDialog<ReferrerDialog>(app, reply.recommandcommand());
                             }));
}

DialogView& showRename(AppBase& app) {
  return openDialog<RenameDialog>(app);
}

DialogView& showCipher(AppBase& app) {
  return openDialog<GiftCodeDialog>(app);
}

}  // namespace dw
