/*
 * Registers the friend and union views with the app in one call.
 */
#include "app/views/social/SocialViews.h"

#include "app/views/social/FriendViews.h"
#include "app/views/social/UnionViews.h"

namespace dw {

void registerSocialViews(AppBase& app) {
  registerFriendViews(app);
  registerUnionViews(app);
}

}  // namespace dw
