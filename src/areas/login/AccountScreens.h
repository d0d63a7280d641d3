#pragma once

#include "session/account/AccountClient.h"

// The account platform's own screens. Each covers the running scene, and goes with it.
namespace dw {

class AppBase;

/// Sign-in, from which registration and the password reset open. Backing out calls nothing.
void showLoginScene(AppBase& app, AccountClient::LoginCallback callback);

/// Real-name certification, which has no other way out.
void showAuthScene(AppBase& app);

}  // namespace dw
