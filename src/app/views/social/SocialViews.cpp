#include "app/views/social/SocialViews.h"

#include "app/views/social/UnionViews.h"

namespace dw {

void registerSocialViews(AppBase& app) {
  registerUnionViews(app);
}

}  // namespace dw
