#pragma once

#include <functional>
#include <map>
#include <string>
#include <vector>

#include "core/Signal.h"
#include "platform/scene/Node.h"

namespace dw {

class AppBase;

/// How one kind of sub-screen opens and closes. `parent` in the callbacks is null at the root level.
struct SceneInfo {
  std::string parent{};
  std::function<Node&(Node* parent)> open{};
  std::function<void(Node& view, Node* parent)> close{};
  /// Shows the kind as a dialog, off the path.
  std::function<Node*(std::function<void()> onClose)> popup{};
};

/// Navigation between the sub-screens of the main screen. The kinds form a tree, and one path from its root
/// is open: going elsewhere closes deepest first, then opens root first.
class SceneManager {
 public:
  /// At a change of language the open path closes and opens again, so that its views are built anew.
  explicit SceneManager(AppBase& app);

  void define(std::string name, SceneInfo info) { kinds_[std::move(name)] = std::move(info); }
  bool has(const std::string& name) const { return kinds_.contains(name); }

  /// Like a route, a kind that no area has defined yet shows a toast and gives null.
  Node* open(const std::string& name);
  Node* popup(const std::string& name, std::function<void()> onClose = {});
  /// Closes that view, if it is open, and every one above it.
  void close(const std::string& name);
  /// Closes the top view.
  void close();
  void closeAll();
  /// The open view of that name, or null.
  Node* get(const std::string& name) const;

  /// Opens `name` and remembers the present path for `back`.
  Node* jump(const std::string& name);
  void back();

 private:
  using ScenePath = std::vector<std::string>;

  bool known(const std::string& name) const;
  Node* top() const { return views_.empty() ? nullptr : views_.back().get(); }
  void sync(ScenePath target);

  AppBase& app_;
  Connection languageChanged_;
  std::map<std::string, SceneInfo> kinds_;
  ScenePath path_;
  std::vector<NodeRef<>> views_;
  std::vector<ScenePath> kept_;
};

/// For a sub-screen that closing only hides: hidden at a change of language, it goes, so that its next
/// opening builds it in the new one. The scene manager's reopening comes after.
void dropWhenHiddenOnNewLanguage(Node& view);

}  // namespace dw
