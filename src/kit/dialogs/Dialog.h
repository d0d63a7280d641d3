#pragma once

#include "shell/ViewBase.h"

namespace dw {

using Callback = std::function<void()>;

/// The dim frame around every modal dialog. It pops its content in, and a tap beside the content closes it.
class Dialog : public Panel {
 public:
  explicit Dialog(std::unique_ptr<Node> content, Callback onClose = {});

  /// The frame that `node` is, or is inside of; null when there is none.
  static Dialog* around(const Node& node);

  Node& layoutRoot() const { return *content_; }
  /// Runs the close callbacks at once and shrinks away, deaf to touches. Only the first call counts.
  /// `remove()` ends a dialog without the shrink and without its callbacks.
  void close();
  bool closing() const { return closing_; }
  /// Adds a close callback; they run in the order given.
  Dialog& onClose(Callback callback);
  /// A handler for a button that closes the dialog and then acts: `yes.onClick(dialog.closeThen(buy))`.
  Callback closeThen(Callback action = {});
  /// For a dialog that must be answered: a tap beside it does nothing.
  Dialog& keepOnOutsideTap();

 private:
  Node* content_;
  Node* animated_;
  std::vector<Callback> onClose_;
  bool closing_ = false;
};

/// Where dialogs go: the main screen's `DIALOG`, or a layer over a scene that has no main screen.
Node& dialogLayer(AppBase& app);

/// Frames the node and puts it on top of the dialog layer.
Dialog& show_dialog(AppBase& app, std::unique_ptr<Node> content, Callback onClose = {});
/// The same for a layout file, as a dialog without a class. Its "Button_Close", if it has one, closes it.
Dialog& showLayoutDialog(AppBase& app, std::string_view layoutFile, Callback onClose = {});
/// That frame, for a caller that places it elsewhere.
std::unique_ptr<Dialog> createLayoutWithBg(std::string_view layoutFile, Callback onClose = {});

/// A view that is shown as a dialog, by `openDialog`. The "Button_Close" of its layout closes it.
///
///   class MottoDialog : public DialogView {
///     void onCreate() override {
///       loadLayout("MsgBox_Motto.layout");
///       child<Button>("Button_Ok").onClick([this] { close(); });
///     }
///   };
///   openDialog<MottoDialog>(app).onClose([] { ... });
class DialogView : public ViewBase {
 public:
  /// See `Dialog::close`. Outside a frame, the view removes itself.
  void close();
  bool closing() const { return closing_; }
  /// Adds a callback for the start of the close, however that comes about. May be called from `onCreate`.
  DialogView& onClose(Callback callback);
  /// A handler for a button that closes the dialog and then acts.
  Callback closeThen(Callback action = {});
  /// For a dialog that must be answered: a tap beside it does nothing. May be called from `onCreate`.
  void keepOnOutsideTap() { keptOnOutsideTap_ = true; }
  /// Removes the dialog, frame and all, when `owner` ends: for one whose handlers refer to the owner.
  DialogView& endWith(const Lifetime& owner);

 protected:
  Layout& loadLayout(std::string_view file);

 private:
  friend class Dialog;

  void startClosing();

  std::vector<Callback> onClose_;
  bool closing_ = false;
  bool keptOnOutsideTap_ = false;
};

namespace detail {

/// A dialog may keep what it was given: one given a node (its opener, most often) or another lifetime ends
/// with it. A temporary is only read.
template <class Given>
void endWithArgument(Dialog& frame, const std::remove_reference_t<Given>& arg) {
  using Arg = std::remove_cvref_t<Given>;
  if constexpr (std::derived_from<Arg, Lifetime> && std::is_lvalue_reference_v<Given>) {
    frame.endWith(arg);
  } else if constexpr (std::is_pointer_v<Arg>) {
    if constexpr (std::derived_from<std::remove_cv_t<std::remove_pointer_t<Arg>>, Lifetime>) {
      if (arg) frame.endWith(*arg);
    }
  }
}

}  // namespace detail

/// Creates the view with these arguments and shows it as a dialog, which ends with any node or other lifetime
/// among them.
template <std::derived_from<ViewBase> View, class... Args>
View& openDialog(AppBase& app, Args&&... args) {
  Dialog& frame = show_dialog(app, app.createView<View>(std::forward<Args>(args)...));
  (detail::endWithArgument<Args>(frame, args), ...);
  return static_cast<View&>(frame.layoutRoot());
}

}  // namespace dw
