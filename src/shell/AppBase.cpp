#include "shell/AppBase.h"

#include <cxxabi.h>
#include <fmt/format.h>

#include <cstdlib>
#include <stdexcept>

#include "common/Constants.h"
#include "platform/scene/Director.h"
#include "shell/ViewBase.h"

namespace dw {

std::string AppBase::viewName(const std::type_info& type) {
  const std::unique_ptr<char, decltype(&std::free)> full(
      abi::__cxa_demangle(type.name(), nullptr, nullptr, nullptr), std::free);
  const std::string_view name = full.get();
  return std::string(name.substr(name.rfind(':') + 1));
}

void AppBase::build(ViewBase& view, const std::type_info& type) {
  view.app_ = this;
  view.session_ = &session();
  view.setName(viewName(type));
  ++viewCounts_[view.name()];
  view.onCreate();
}

ViewBase& AppBase::enterScene(const std::string& name) {
  const auto found = scenes_.find(name);
  if (found == scenes_.end()) {
    throw std::logic_error(
        fmt::format(R"(AppBase:createView() - not found view "{}" in search paths "app.views")", name));
  }
  hostNode_ = nullptr;
  // The scene comes first, so that a toast or a wait that the view starts lands on it and not on the old one.
  Node& scene = director().replaceScene(std::make_unique<Node>());
  // On a wide screen the game is a column in the middle, and nothing spills over its sides.
  Node& column = scene.add<Node>().setSize(screenSize()).setClipping(GAME_WIDTH() > kDesignWidth);
  column.setX((GAME_WIDTH() - kDesignWidth) / 2);
  ViewBase& view = column.add(found->second());
  view.setSize(screenSize());
  return view;
}

}  // namespace dw
