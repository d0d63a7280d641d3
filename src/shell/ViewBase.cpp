/*
 * Gives views their screen measures, their session's network commands and their layout; the sizes
 * are asked of the director at each call, so they follow its visible area.
 */
#include "shell/ViewBase.h"

#include "common/Constants.h"
#include "platform/scene/Director.h"
#include "session/Session.h"

namespace dw {

float GAME_WIDTH() {
  return director().visibleSize().width;
}

float GAME_HEIGHT() {
  return director().visibleSize().height;
}

Size screenSize() {
  return {kDesignWidth, GAME_HEIGHT()};
}

NetCmd& ViewBase::netcmd() const {
  return session_->netcmd;
}

Layout& ViewBase::loadLayout(std::string_view file) {
  Layout& layout = add<Layout>(file);
  setSize(layout.size());
  return layout;
}

}  // namespace dw
