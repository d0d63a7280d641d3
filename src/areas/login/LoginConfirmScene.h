#pragma once

#include "protocol/Pb.h"
#include "shell/ViewBase.h"

namespace dw {

struct ServerEntry;

/// Lies over the login screen after a sign-in: picks the server, and logs in to it.
class LoginConfirmScene : public ViewBase {
 private:
  void onCreate() override;
  const ServerEntry& selected() const;
  void setServer(size_t position);
  void ChooseSeverCallback();
  void btnGoCallback();
  void onLoginReply(const pb::ResponseCommand& reply);

  size_t position_ = 0;
};

}  // namespace dw
