/*
 * Registers the area's views by calling the registration of each part.
 */
#include "areas/social/SocialViews.h"

#include "areas/social/FriendViews.h"
#include "areas/social/UnionViews.h"

namespace dw {

void registerSocialViews(AppBase& app) {
  registerFriendViews(app);
  registerUnionViews(app);
}

}  // namespace dw
