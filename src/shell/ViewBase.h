#pragma once

#include "core/Strings.h"
#include "platform/Ui.h"
#include "shell/AppBase.h"

namespace dw {

class NetCmd;

/// The visible area in design units.
float GAME_WIDTH();
float GAME_HEIGHT();
/// The part of it that screens fill: the design's width by the visible height.
Size screenSize();

/// The base of every screen, dialog and page. Its constructor only keeps arguments; `onCreate` builds it.
class ViewBase : public Node {
 public:
  AppBase& app() const { return *app_; }
  const GameData& data() const { return app_->data(); }
  /// The session that the view was made in. It outlives the view, also at logout.
  Session& session() const { return *session_; }
  NetCmd& netcmd() const;

 protected:
  virtual void onCreate() {}

  /// Adds the layout as a child and takes on its size.
  Layout& loadLayout(std::string_view file);

  template <class View, class... Args>
  View& addView(Node& parent, Args&&... args) {
    return parent.add(app_->createView<View>(std::forward<Args>(args)...));
  }

 private:
  friend class AppBase;

  AppBase* app_ = nullptr;
  Session* session_ = nullptr;
};

}  // namespace dw
