/*
 * Builds the account platform's forms for sign-in, registration, password reset and certification.
 * AccountForm wires the button and the Enter key to submit, which each screen defines, and
 * VerifiedForm adds the code field and the repeated password. The forms send their fields through
 * AccountClient and move on in its callbacks. Registration and reset open over the sign-in form; a
 * token from registration passes through the sign-in form's own callback, so that form goes too
 * before the caller gets the token.
 */
#include "areas/login/AccountScreens.h"

#include <algorithm>

#include "areas/login/Overlay.h"
#include "shell/MsgScene.h"
#include "shell/ViewBase.h"

namespace dw {
namespace {

using LoginCallback = AccountClient::LoginCallback;

// Hands ownership of the new screen to the overlay; the arguments go to its constructor.
template <class Screen, class... Args>
void showScreen(AppBase& app, Args&&... args) {
  addOverlay(app.createView<Screen>(std::forward<Args>(args)...), OverlayLevel::AccountScreen);
}

// At least six characters, each an ASCII digit or letter: "abc123" passes, "abc12" and "abc_123"
// do not.
bool isGoodAccountName(std::string_view name) {
  constexpr size_t kShortest = 6;
  const auto plain = [](char c) {
    return (c >= '0' && c <= '9') || (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z');
  };
  return name.size() >= kShortest && std::ranges::all_of(name, plain);
}

/// Text fields with one action, which "Button_Login" and the Enter key start.
class AccountForm : public ViewBase {
 protected:
  virtual void submit() = 0;

  void loadForm(std::string_view file) {
    loadLayout(file).playTimeline("show");
    child("Button_Login").onClick([this] { submit(); });
    // Looked up with find because a layout may lack it; such a form offers no way back. The text
    // fields below are optional in the same way.
    if (Node* back = find("Button_Back")) back->onClick([this] { remove(); });
    for (const char* name : {"ID", "Password", "Password2", "Mobile", "VCode"}) {
      if (auto* input = find<TextField>(std::string("TextField_") + name))
        input->onSubmit([this] { submit(); });
    }
  }

  AccountClient& account() const { return app().account(); }
  TextField& field(std::string_view name) const { return child<TextField>(name); }
  // A reference to the field's own text, so it shows what the field holds now. Use it at once or
  // copy it.
  const std::string& value(std::string_view name) const { return field(name).text(); }
};

/// A form that is sent a verification code and takes a new password twice.
class VerifiedForm : public AccountForm {
 protected:
  // Hides the base version rather than overriding it, so a derived form that calls loadForm gets
  // the password check as well.
  void loadForm(std::string_view file) {
    AccountForm::loadForm(file);
    field("TextField_Password2").onChange([this] {
      // Only the second field is watched, so the hint is updated as the player types the
      // repetition.
      child("Text_Password_Tips").setVisible(!passwordsMatch());
    });
  }

  void openCodeField() { field("TextField_VCode").setEnabled(true).setOpacity(255); }

  /// Tells the player when the two differ.
  bool checkPasswords() const {
    if (!passwordsMatch()) showMsg(MY_STRING("accountPasswordsDiffer"));
    return passwordsMatch();
  }

 private:
  bool passwordsMatch() const { return value("TextField_Password") == value("TextField_Password2"); }
};

// Registers in two stages with one button: until codeSent_ is set, submit asks for a code, and
// after that it creates the account.
class VXSDKRegisterScene : public VerifiedForm {
 public:
  explicit VXSDKRegisterScene(LoginCallback signedIn) : signedIn_(std::move(signedIn)) {}

 private:
  void onCreate() override {
    loadForm("VXSDKRegisterScene.layout");
    field("TextField_ID").onChange([this] {
      child("Text_ID_Tips").setVisible(!isGoodAccountName(value("TextField_ID")));
    });
  }

  void submit() override { codeSent_ ? createAccount() : requestCode(); }

  void requestCode() {
    account().requestRegisterCode(value("TextField_Mobile"), *this, [this] {
      // Set only in the callback, so until that runs another submit asks for a code again.
      codeSent_ = true;
      openCodeField();
      child("Text_Get_VCode").hide();
      child("Text_Login").show();
    });
  }

  void createAccount() {
    // Nothing is sent while the passwords differ; the player has been told by then.
    if (!checkPasswords()) return;
    const AccountClient::Registration form = {.username = value("TextField_ID"),
                                              .password = value("TextField_Password"),
                                              .mobile = value("TextField_Mobile"),
                                              .vacode = value("TextField_VCode")};
    account().registerAccount(form, *this, [this](const std::string& token) {
      remove();
      signedIn_(token);
    });
  }

  LoginCallback signedIn_;
  bool codeSent_ = false;
};

// Resets a password in three steps, each started by submit: send a code to the mobile, validate
// it, set the new password. The callbacks of the first two requests move the step forward, and
// nothing moves it back.
class VXSDKFindBackScene : public VerifiedForm {
  enum class Step { Mobile, Code, NewPassword };

  void onCreate() override { loadForm("VXSDKFindBackScene.layout"); }

  void submit() override {
    switch (step_) {
      case Step::Mobile: return requestCode();
      case Step::Code: return validateCode();
      case Step::NewPassword: return resetPassword();
    }
  }

  // Keeps step_ and the visible parts in agreement. It is called only for Code and NewPassword, so
  // the look of the Mobile step comes from the layout and must match step_'s initial value.
  void setStep(Step step) {
    step_ = step;
    child("Text_Get_VCode").setVisible(step == Step::Mobile);
    child("Text_Next").setVisible(step == Step::Code);
    child("Text_Login").setVisible(step == Step::NewPassword);
    child("Layout_Code").setVisible(step != Step::NewPassword);
    child("Layout_Passwords").setVisible(step == Step::NewPassword);
  }

  void requestCode() {
    account().requestResetCode(value("TextField_Mobile"), *this, [this] {
      openCodeField();
      setStep(Step::Code);
    });
  }

  void validateCode() {
    const auto validated = [this](const std::string& ticket) {
      // The ticket is stored before the step changes, because resetPassword has to send it along
      // with the new password.
      tempTicket_ = ticket;
      setStep(Step::NewPassword);
    };
    account().validateResetCode(value("TextField_Mobile"), value("TextField_VCode"), *this, validated);
  }

  void resetPassword() {
    if (!checkPasswords()) return;
    account().resetPassword(value("TextField_Mobile"), value("TextField_Password"), tempTicket_, *this,
                            [this] {
                              remove();
                              showMsg(MY_STRING("accountPasswordChanged"));
                            });
  }

  Step step_ = Step::Mobile;
  std::string tempTicket_;
};

class VXSDKLoginScene : public AccountForm {
 public:
  explicit VXSDKLoginScene(LoginCallback callback) : callback_(std::move(callback)) {}

 private:
  void onCreate() override {
    loadForm("VXSDKLoginScene.layout");
    // Prefills the last sign-in, so that a returning player need only press the button.
    field("TextField_ID").setText(account().lastLoginAccount());
    field("TextField_Password").setText(account().lastLoginPassword());
    child("Text_FindBack").onClick([this] { showScreen<VXSDKFindBackScene>(app()); });
    child("Text_Register").onClick([this] { showScreen<VXSDKRegisterScene>(app(), signedIn()); });
  }

  void submit() override {
    account().login(value("TextField_ID"), value("TextField_Password"), *this, signedIn());
  }

  // Serves both a login from this form and a registration opened from it: either way this form
  // closes and the caller's callback receives the token.
  LoginCallback signedIn() {
    return guard([this](const std::string& token) {
      remove();
      callback_(token);
    });
  }

  LoginCallback callback_;
};

class VXSDKAuthScene : public AccountForm {
  void onCreate() override { loadForm("VXSDKAuthScene.layout"); }

  void submit() override {
    // The form closes only in the callback of certify, so until then it stays for another try.
    account().certify(value("TextField_ID"), value("TextField_Password"), *this, [this] { remove(); });
  }
};

}  // namespace

void showLoginScene(AppBase& app, LoginCallback callback) {
  showScreen<VXSDKLoginScene>(app, std::move(callback));
}

void showAuthScene(AppBase& app) {
  showScreen<VXSDKAuthScene>(app);
}

}  // namespace dw
