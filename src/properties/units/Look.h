#pragma once

#include <string>

namespace dw {

/// The portrait of a hero, class or enemy: "avatar/corpse-2.png".
template <class Row>
std::string getCharImgPath(const Row& row) {
  return "avatar/" + row.skeleton_model + (row.skeleton_skin.empty() ? "" : "-" + row.skeleton_skin) + ".png";
}

}  // namespace dw
