/*
 * Keeps the open path and its views in step and moves both through sync, which closes what the new
 * path lacks and opens what it adds. Opening, closing, jumping and going back differ only in the
 * target path that they hand over. Popups stay outside the path.
 */
#include "shell/SceneManager.h"

#include <fmt/ranges.h>

#include <algorithm>
#include <stdexcept>

#include "core/Log.h"
#include "core/Strings.h"
#include "platform/actions/Actions.h"
#include "platform/scene/Director.h"
#include "shell/AppBase.h"
#include "shell/Host.h"
#include "shell/MsgScene.h"

namespace dw {

bool SceneManager::known(const std::string& name) const {
  if (!has(name)) showMsg(MY_STRING("notopenyet"));
  return has(name);
}

Node* SceneManager::open(const std::string& name) {
  if (!known(name)) return nullptr;
  ScenePath target;
  // Climbs from the kind to its root, putting each parent in front, so the path comes out root
  // first.
  for (std::string kind = name; !kind.empty(); kind = kinds_.at(kind).parent)
    target.insert(target.begin(), kind);
  sync(std::move(target));
  return top();
}

Node* SceneManager::popup(const std::string& name, std::function<void()> onClose) {
  return known(name) ? kinds_.at(name).popup(std::move(onClose)) : nullptr;
}

void SceneManager::close(const std::string& name) {
  // The target ends just before the name. For a name that is not open, find gives the end, the
  // target equals the path and nothing closes.
  sync({path_.begin(), std::ranges::find(path_, name)});
}

void SceneManager::close() {
  sync({path_.begin(), path_.end() - (path_.empty() ? 0 : 1)});
}

SceneManager::SceneManager(AppBase& app) : app_(app) {
  languageChanged_ = stringStore().languageChanged.connect([this] {
    if (path_.empty()) return;
    // Copied first, because closing everything empties the path.
    ScenePath path = path_;
    sync({});
    // The kept views that closing hid drop out on the same signal; the path opens again after it.
    director().nextScene().run(act::call([this, path = std::move(path)] { sync(path); }));
  });
}

void SceneManager::closeAll() {
  sync({});
  if (Host* host = app_.mainScene()) host->initNavigation();
}

Node* SceneManager::get(const std::string& name) const {
  const auto found = std::ranges::find(path_, name);
  return found == path_.end() ? nullptr : views_[found - path_.begin()].get();
}

Node* SceneManager::jump(const std::string& name) {
  kept_.push_back(path_);
  return open(name);
}

void SceneManager::back() {
  if (kept_.empty()) throw std::logic_error("root level");
  ScenePath target = std::move(kept_.back());
  kept_.pop_back();
  sync(std::move(target));
}

void SceneManager::sync(ScenePath target) {
  // Length of the common start. Going from A > B > C to A > D gives 1: C closes, then B, and D
  // opens under the A that stayed.
  const size_t shared = std::ranges::mismatch(path_, target).in1 - path_.begin();
  while (path_.size() > shared) {
    // Off the path before its handler runs, which may navigate in turn.
    const SceneInfo& kind = kinds_.at(path_.back());
    Node* view = top();
    path_.pop_back();
    views_.pop_back();
    // After the pop, top is the view's parent, or null at the root.
    if (view) kind.close(*view, top());
  }
  for (size_t depth = path_.size(); depth < target.size(); ++depth) {
    views_.emplace_back(kinds_.at(target[depth]).open(top()));
    path_.push_back(target[depth]);
  }
  log::info("Sync scene: [{}]", fmt::join(target, " > "));
}

void dropWhenHiddenOnNewLanguage(Node& view) {
  stringStore().languageChanged.connect(view, [&view] {
    if (!view.visible()) view.remove();
  });
}

}  // namespace dw
