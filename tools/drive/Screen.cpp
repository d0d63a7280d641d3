/*
 * Finds, names and lists the nodes of the current scene for code that drives the client by paths.
 * Lookups share one walk that visits a parent before its children and leaves out a hidden node
 * with all below it, so order and numbering agree between them. The nodes returned are plain
 * pointers into the live scene, so they should be looked up again after the scene changes.
 */
#include "tools/drive/Screen.h"

#include <fmt/format.h>

#include <algorithm>

#include "core/Format.h"
#include "core/TextHelpers.h"
#include "platform/scene/Director.h"

namespace dw::screen {
namespace {

void collect(const Node& parent, std::vector<Node*>& nodes) {
  for (Node* child : parent.children()) {
    if (!child->visible()) continue;
    nodes.push_back(child);
    collect(*child, nodes);
  }
}

std::vector<Node*> shownBelow(const Node& root) {
  std::vector<Node*> nodes;
  collect(root, nodes);
  return nodes;
}

// A node counts as within itself.
bool isWithin(const Node* node, const Node& ancestor) {
  while (node && node != &ancestor) node = node->parent();
  return node != nullptr;
}

void describe(const Node& parent, int depth, std::string& out) {
  for (const Node* node : parent.children()) {
    if (!node->visible()) continue;
    const auto text = node->shownText();
    const bool listed = !node->name().empty() || text || node->clickable();
    if (listed) {
      const Rect box = node->worldBox();
      out += fmt::format("{:{}}{}", "", depth, node->name().empty() ? "-" : node->name());
      if (text) out += fmt::format(" \"{}\"", replaceAll(*text, "\n", "\\n"));
      out += fmt::format(" ({:.0f} {:.0f} {:.0f}x{:.0f}){}\n", box.x, box.y, box.width, box.height,
                         node->enabled() ? "" : " disabled");
    }
    // A node with text speaks for its children, which are not listed. An unlisted node adds no
    // indent, so its children appear at its own level.
    if (!text) describe(*node, depth + listed, out);
  }
}

}  // namespace

std::vector<Node*> shownNodes() {
  return shownBelow(director().scene());
}

// Each name may lie at any depth below a match of the name before it, so "Shop/Buy" also finds a
// Buy several levels down.
std::vector<Node*> findAll(std::string_view path) {
  std::vector<Node*> matches{&director().scene()};
  for (std::string name : split(path, '/')) {
    std::optional<int64_t> nth;
    if (const size_t bracket = name.rfind('['); bracket != std::string::npos && name.ends_with(']')) {
      // "Row[2]" becomes the name "Row" and the number 2, counted from 1 over all matches of this
      // step, not per parent. A number that does not parse becomes 0, which matches nothing.
      nth = parseInteger(name.substr(bracket + 1, name.size() - bracket - 2)).value_or(0);
      name.erase(bracket);
    }
    std::vector<Node*> next;
    for (const Node* parent : matches) {
      for (Node* node : shownBelow(*parent)) {
        // Nested matches reach the same node more than once; a repeat would shift the numbers and
        // make a unique path look ambiguous.
        if (node->name() == name && std::ranges::find(next, node) == next.end()) next.push_back(node);
      }
    }
    if (nth)
      next = *nth >= 1 && *nth <= std::ssize(next) ? std::vector{next[*nth - 1]} : std::vector<Node*>{};
    matches = std::move(next);
  }
  return matches;
}

// Tries the centre, then points towards the edges, since another node may cover the middle. On a
// node of 200 by 100 the first two are (100, 50) and (30, 50) in its own coordinates.
std::optional<Vec2> reach(Node& node) {
  const Size visible = director().visibleSize();
  const auto firstPoint = [&](auto accepts) -> std::optional<Vec2> {
    for (const Vec2 share : {Vec2{.5f, .5f}, Vec2{.15f, .5f}, Vec2{.85f, .5f}, Vec2{.5f, .1f}, Vec2{.5f, .9f},
                             Vec2{.03f, .03f}, Vec2{.97f, .97f}}) {
      const Vec2 point = node.toWorld({node.width() * share.x, node.height() * share.y});
      if (point.x < 0 || point.y < 0 || point.x > visible.width || point.y > visible.height) continue;
      if (std::ranges::any_of(director().hitTestAll(point), accepts)) return point;
    }
    return std::nullopt;
  };
  if (const auto own = firstPoint([&](Node* hit) { return hit == &node; })) return own;
  // A clickable node must be hit itself. Any other node may also be reached through a node inside
  // it or a touchable ancestor, as with a label on a button.
  if (node.clickable()) return std::nullopt;
  return firstPoint(
      [&](Node* hit) { return isWithin(hit, node) || (hit->touchEnabled() && isWithin(&node, *hit)); });
}

std::string textOf(const Node& node) {
  if (auto own = node.shownText()) return *own;
  for (const Node* inner : shownBelow(node)) {
    if (auto text = inner->shownText()) return *text;
  }
  return "";
}

// Nodes without a name are skipped, so different nodes can share a path.
std::string pathOf(const Node& node) {
  std::string path;
  for (const Node* step = &node; step; step = step->parent()) {
    if (!step->name().empty()) path = path.empty() ? step->name() : step->name() + "/" + path;
  }
  return path;
}

std::string tree() {
  std::string out;
  describe(director().scene(), 0, out);
  return out;
}

}  // namespace dw::screen
