/*
 * Gives a modal dialog its dim frame, its opening and closing animation and its close callbacks.
 * The framed content is either a bare layout or a DialogView. A framed view hands its close to the
 * frame, and the frame tells the view in turn, so both lists of callbacks run, the view's first.
 * The frame is removed only after the shrink, so the callbacks run before that.
 */
#include "kit/dialogs/Dialog.h"

#include <limits>
#include <utility>

#include "platform/scene/Director.h"
#include "shell/Host.h"

namespace dw {
namespace {

// Empties the list before the first call, so a callback that leads back here finds nothing to run
// twice. Empty callbacks are skipped, because the constructor stores its argument even when none
// was given.
void runOnce(std::vector<Callback>& callbacks) {
  for (const Callback& callback : std::exchange(callbacks, {})) {
    if (callback) callback();
  }
}

template <class Closable>
Callback closerOf(Closable& dialog, Callback action) {
  return [&dialog, action = std::move(action)] {
    // Once the dialog is closing, a tap must not act: of several buttons wired this way, only the
    // first one tapped runs its action.
    if (dialog.closing()) return;
    dialog.close();
    if (action) action();
  };
}

template <class Closable>
void wireCloseButton(const Node& layout, Closable& dialog) {
  if (Node* button = layout.find("Button_Close")) button->onClick(dialog.closeThen());
}

}  // namespace

Dialog::Dialog(std::unique_ptr<Node> content, Callback onClose)
    : Panel(screenSize(), Color::black().withAlpha(220)),
      content_(&add(std::move(content))),
      animated_(content_),
      onClose_{std::move(onClose)} {
  setName("Background");
  onClick([this] {
    // The flag is read at the tap, so the view may set it before or after it is framed.
    const auto* view = dynamic_cast<DialogView*>(content_);
    if (!view || !view->keptOnOutsideTap_) close();
  });
  // Content without a size has no middle to scale around, so its first child is centred and
  // animated in its place.
  if (content_->size() == Size{} && content_->childCount() > 0) animated_ = content_->children().front();
  animated_->setAnchor(.5f, .5f).setPosition(size().center()).setScale(.8f);
  animated_->run(act::backOut(act::scaleTo(.2, 1)));
}

Dialog* Dialog::around(const Node& node) {
  for (const Node* at = &node; at; at = at->parent()) {
    if (const auto* dialog = dynamic_cast<const Dialog*>(at)) return const_cast<Dialog*>(dialog);
  }
  return nullptr;
}

void Dialog::close() {
  constexpr double kShrinkSeconds = .12;
  // Set before the callbacks run, so one that calls close() again ends here.
  if (std::exchange(closing_, true)) return;
  // Takes the second half of a double tap, which would press a button again.
  add().setSize(size()).setZOrder(std::numeric_limits<int>::max()).setTouchEnabled(true);
  animated_->run(act::scaleTo(kShrinkSeconds, .5f));
  after(kShrinkSeconds, [this] { remove(); });
  if (auto* view = dynamic_cast<DialogView*>(content_)) view->startClosing();
  runOnce(onClose_);
}

Dialog& Dialog::onClose(Callback callback) {
  onClose_.push_back(std::move(callback));
  return *this;
}

Callback Dialog::closeThen(Callback action) {
  return closerOf(*this, std::move(action));
}

Dialog& Dialog::keepOnOutsideTap() {
  // Replaces the handler from the constructor, and with it the check of the view's own flag.
  onClick([] {});
  return *this;
}

Node& dialogLayer(AppBase& app) {
  constexpr const char* kName = "SceneDialogs";
  constexpr int kBelowToasts = 10;
  if (Host* host = app.mainScene()) return host->DIALOG();
  Node& scene = director().nextScene();
  // Found by name, so later dialogs over the same scene share the layer that the first one
  // created.
  if (Node* layer = scene.directChild(kName)) return *layer;
  return scene.add().setName(kName).setSize(screenSize()).center().setZOrder(kBelowToasts);
}

Dialog& show_dialog(AppBase& app, std::unique_ptr<Node> content, Callback onClose) {
  return dialogLayer(app).add<Dialog>(std::move(content), std::move(onClose));
}

Dialog& showLayoutDialog(AppBase& app, std::string_view layoutFile, Callback onClose) {
  return dialogLayer(app).add(createLayoutWithBg(layoutFile, std::move(onClose)));
}

std::unique_ptr<Dialog> createLayoutWithBg(std::string_view layoutFile, Callback onClose) {
  auto dialog = std::make_unique<Dialog>(std::make_unique<Layout>(layoutFile), std::move(onClose));
  wireCloseButton(dialog->layoutRoot(), *dialog);
  return dialog;
}

void DialogView::close() {
  // The frame calls startClosing() on its view, so a framed view must not also do so here.
  if (auto* frame = dynamic_cast<Dialog*>(parent())) return frame->close();
  startClosing();
  remove();
}

DialogView& DialogView::endWith(const Lifetime& owner) {
  // Ending the view alone would leave its frame dimming the screen.
  Node* frame = dynamic_cast<Dialog*>(parent());
  (frame ? *frame : static_cast<Node&>(*this)).endWith(owner);
  return *this;
}

DialogView& DialogView::onClose(Callback callback) {
  onClose_.push_back(std::move(callback));
  return *this;
}

Callback DialogView::closeThen(Callback action) {
  return closerOf(*this, std::move(action));
}

Layout& DialogView::loadLayout(std::string_view file) {
  Layout& layout = ViewBase::loadLayout(file);
  wireCloseButton(layout, *this);
  return layout;
}

void DialogView::startClosing() {
  closing_ = true;
  runOnce(onClose_);
}

}  // namespace dw
