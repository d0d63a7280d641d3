#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/scene/Node.h"

// What a player can see and reach on the running scene.
namespace dw::screen {

/// Every node that is not hidden, in drawing order.
std::vector<Node*> shownNodes();

/// The shown nodes at a path: a name, or names joined by "/" of which each lies anywhere below the one
/// before. "name[n]" keeps only the n-th match, counted from 1.
std::vector<Node*> findAll(std::string_view path);

/// A point at which a finger would reach the node, something in it, or the button that it is a part of.
std::optional<Vec2> reach(Node& node);

/// The node's own text, or else the first one inside it.
std::string textOf(const Node& node);

/// The names from the scene down to the node.
std::string pathOf(const Node& node);

/// The shown nodes that have a name or a text, one a line, indented, with their boxes.
std::string tree();

}  // namespace dw::screen
