#pragma once

#include "platform/render/PictureWait.h"
#include "shell/ViewBase.h"

namespace dw {

/// The first scene of a run, and the one that every logout returns to.
class LoginScene : public ViewBase {
 public:
  /// Shows the message once the screen has entered.
  void showError(std::string message) { error_ = std::move(message); }

 private:
  void onCreate() override;
  void onEnterTransitionFinish() override;
  /// On a first run, the screen shows once its pictures are made, not piece by piece.
  void drawChildren(Canvas& canvas) override;
  void btnLoginPlayerCallback();
  void btnLoginGuestCallback();
  void loginCallback(const std::string& token, const std::string& account);

  Layout* layout_ = nullptr;
  std::string error_;
  PictureWait pictures_;
  bool drawnWhole_ = false;
};

}  // namespace dw
