#include "app/views/kit/KitViews.h"

#include "packages/mvc/AppBase.h"

namespace dw {

void registerKitViews(AppBase&) {}

}  // namespace dw
