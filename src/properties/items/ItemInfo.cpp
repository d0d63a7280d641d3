#include "properties/items/ItemInfo.h"

namespace dw {

std::string itemImagePath(std::string_view img) {
  return fmt::format("skill/{}.png", img);
}

}  // namespace dw
