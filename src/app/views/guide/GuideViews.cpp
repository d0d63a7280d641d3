/*
 * Provides the guide's registration hook, which is empty and registers nothing.
 */
#include "app/views/guide/GuideViews.h"

#include "packages/mvc/AppBase.h"

namespace dw {

void registerGuideViews(AppBase&) {}

}  // namespace dw
