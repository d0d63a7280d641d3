#include "app/views/social/SocialViews.h"

#include "app/views/social/FriendViews.h"

namespace dw {

void registerSocialViews(AppBase& app) {
  registerFriendViews(app);
}

}  // namespace dw
