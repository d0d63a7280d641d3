#pragma once

#include "kit/dialogs/Dialog.h"
#include "shell/routes/KitRoutes.h"

namespace dw {

/// Opens the detail of an item or of one piece of equipment; this is what `route::ItemDetail` does.
DialogView& ShowDetail(AppBase& app, const route::ItemDetail& item);

/// Goods that bring their own words and picture.
struct CustomDetail {
  std::string name{};
  std::string des{};
  std::string img{};
};

Dialog& showDetailCustom(AppBase& app, const CustomDetail& goods);

}  // namespace dw
