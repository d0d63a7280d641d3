#pragma once

#include <functional>
#include <map>
#include <memory>
#include <string>

#include "platform/layout/LayoutFiles.h"
#include "platform/scene/Node.h"

namespace dw {

/// What the game has added to the layout language.
struct LayoutRegistry {
  /// The director's.
  static LayoutRegistry& current();

  std::map<std::string, std::function<void(Node&)>> behaviours;
  std::map<std::string, std::function<std::unique_ptr<Node>()>> elements;
};

/// Gives a node the styles, attributes, children and behaviour of an element.
void buildElement(Node& node, const LayoutElement& element);

/// The colour of a style, for code that colours a part of a text; one without a colour is logged and gives
/// white.
Color styleColor(std::string_view style);

}  // namespace dw
