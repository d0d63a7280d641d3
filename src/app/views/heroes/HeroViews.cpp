#include "app/views/heroes/HeroViews.h"

#include "packages/mvc/AppBase.h"

namespace dw {

void registerHeroViews(AppBase&) {}

}  // namespace dw
