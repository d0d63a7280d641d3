#pragma once

#include <concepts>
#include <functional>
#include <memory>
#include <optional>
#include <source_location>
#include <string>
#include <string_view>
#include <vector>

#include "core/Lifetime.h"
#include "platform/actions/Action.h"
#include "platform/scene/Geometry.h"
#include "platform/scene/Handler.h"
#include "platform/scene/Touch.h"

namespace dw {

class Canvas;

/// A position or size that follows the parent's size: `share` of it plus `offset`.
struct Relative {
  Vec2 share;
  Vec2 offset;
};

enum class NodeEvent { Enter, EnterTransitionFinish, Exit, Cleanup };

/// An element of the scene graph. A parent owns its children and places them from its bottom-left corner.
/// Any node can take touches, run actions and own a request: its lifetime ends when it is removed.
class Node : public Lifetime {
 public:
  Node();
  virtual ~Node();
  Node(const Node&) = delete;
  Node& operator=(const Node&) = delete;

  // Tree

  /// Makes a child: `add<Sprite>("star.png").setPosition(40, 40)`.
  template <std::derived_from<Node> T = Node, class... Args>
  T& add(Args&&... args) {
    return add(std::make_unique<T>(std::forward<Args>(args)...));
  }
  template <std::derived_from<Node> T>
  T& add(std::unique_ptr<T> node) {
    T& added = *node;
    adopt(std::move(node));
    return added;
  }
  /// Ends the node: it leaves its parent now, its actions, requests and `NodeRef`s end, and it is destroyed
  /// at the end of the frame. So a handler may remove its own node. Does nothing without a parent.
  void remove();
  void removeAllChildren();
  /// Takes the node from its parent alive; its actions and update pause until it is on screen again.
  [[nodiscard]] std::unique_ptr<Node> detach();

  Node* parent() const { return parent_; }
  /// A snapshot in drawing order, so the loop over it may add and remove.
  std::vector<Node*> children() const;
  std::size_t childCount() const { return container_->children_.size(); }

  /// The descendant of that name (direct children first, then depth first); "Row/Icon" searches step by step.
  /// A wrong name or type logs the caller's file and line and throws `std::logic_error`.
  template <std::derived_from<Node> T = Node>
  T& child(std::string_view path, std::source_location where = std::source_location::current()) const {
    T* found = find<T>(path);
    if (!found) failLookup(path, where);
    return *found;
  }
  /// Like `child`, for a node that may be absent.
  template <std::derived_from<Node> T = Node>
  T* find(std::string_view path) const {
    return dynamic_cast<T*>(findPath(path));
  }
  Node* directChild(std::string_view name) const;
  Node* childByTag(int tag) const;

  const std::string& name() const { return name_; }
  Node& setName(std::string name);
  int tag() const { return tag_; }
  Node& setTag(int tag);
  /// Higher is drawn later, equals in the order added; below 0 goes behind the parent.
  int zOrder() const { return z_; }
  Node& setZOrder(int z);
  /// The `property` attribute in the layout file.
  const std::string& customProperty() const;
  Node& setCustomProperty(std::string text);
  /// Applies a style of res/layouts/styles, as `style="name"` does in a layout.
  Node& setStyle(std::string_view style);

  // Place

  Vec2 position() const { return position_; }
  float x() const { return position_.x; }
  float y() const { return position_.y; }
  Node& setPosition(Vec2 position);
  Node& setPosition(float x, float y) { return setPosition({x, y}); }
  Node& setX(float x) { return setPosition({x, position_.y}); }
  Node& setY(float y) { return setPosition({position_.x, y}); }
  /// The point of the node, in shares of its size, that sits at its position: (0, 0) for containers, the
  /// middle for everything else.
  Vec2 anchor() const { return anchor_; }
  Node& setAnchor(Vec2 anchor);
  Node& setAnchor(float x, float y) { return setAnchor({x, y}); }
  Size size() const { return size_; }
  float width() const { return size_.width; }
  float height() const { return size_.height; }
  Node& setSize(Size size);
  Node& setSize(float width, float height) { return setSize({width, height}); }
  /// These follow the parent's size until a plain position or size is set.
  Node& setRelativePosition(Relative position);
  Node& setRelativeSize(Relative size);
  /// Puts the node's middle on its parent's, and keeps it there.
  Node& center();
  float scale() const { return scale_.x; }
  float scaleX() const { return scale_.x; }
  float scaleY() const { return scale_.y; }
  Node& setScale(float scale) { return setScale(scale, scale); }
  Node& setScale(float x, float y);
  /// Degrees, clockwise.
  float rotation() const { return rotation_; }
  Node& setRotation(float degrees);

  /// From the node's own coordinates to its parent's.
  Transform transform() const;
  Transform worldTransform() const;
  Vec2 toWorld(Vec2 local) const { return worldTransform()(local); }
  Vec2 toLocal(Vec2 world) const { return worldTransform().inverse()(world); }
  /// The node's box in its parent's coordinates, and on screen.
  Rect box() const { return transform().bounds({{}, size_}); }
  Rect worldBox() const { return worldTransform().bounds({{}, size_}); }

  // Look. Opacity, colour and grey carry over to the children.

  bool visible() const { return visible_; }
  Node& setVisible(bool visible);
  Node& show() { return setVisible(true); }
  Node& hide() { return setVisible(false); }
  /// On the running scene, and neither it nor an ancestor is hidden.
  bool shown() const;
  /// 0 to 255.
  int opacity() const { return color_.a; }
  Node& setOpacity(int opacity);
  Color color() const { return color_.withAlpha(255); }
  /// A tint; its alpha is ignored.
  Node& setColor(Color color);
  /// Draws without saturation.
  bool grey() const { return grey_; }
  Node& setGrey(bool grey);
  /// Cuts the children, and their touches, to the node's box.
  bool clipping() const { return clipping_; }
  Node& setClipping(bool clipping);

  // Touch. The topmost shown, touch-enabled node under the finger takes the touch, whatever its opacity.

  /// Both switch touches on, and replace the earlier handler.
  Node& onClick(std::function<void()> handler);
  Node& onTouch(std::function<void(const Touch&)> handler);
  bool touchEnabled() const { return touchEnabled_; }
  Node& setTouchEnabled(bool enabled);
  /// When false, what lies below gets the touch as well.
  Node& setSwallowsTouches(bool swallows);
  /// A disabled node still stops touches, but answers none; a button also turns grey.
  bool enabled() const { return enabled_; }
  Node& setEnabled(bool enabled);
  bool clickable() const { return static_cast<bool>(click_); }
  /// Does what a tap does, without the hit test.
  void click();

  // Time. Actions and the update run only while the node is on the running scene, hidden or not.

  Node& run(Action action, int tag = 0);
  /// Runs `call` once after `seconds`, unless the node ends first.
  Node& after(float seconds, std::function<void()> call);
  Node& stopActions(int tag);
  Node& stopAllActions();
  bool hasActions() const;
  bool hasAction(int tag) const;
  /// The node's one per-frame callback; a new one replaces it and `nullptr` ends it.
  Node& setUpdate(std::function<void(float dt)> update);

  // Life

  /// Whether the node is part of the running scene.
  bool running() const { return running_; }
  bool removed() const { return removed_; }
  /// Removes this node when `owner` ends: for what lives elsewhere but refers to the owner, such as a dialog
  /// or a mask on the dialog layer. At once if the owner has ended.
  Node& endWith(const Lifetime& owner);
  /// Listens to a node that has no class of its own to override `onEnter` and the like.
  Node& on(NodeEvent event, std::function<void()> handler);

  /// The text that the node shows, for scripts and tests.
  virtual std::optional<std::string> shownText() const { return std::nullopt; }
  /// Whether that text leaves its box.
  virtual bool overflows() const { return false; }

 protected:
  /// Called inside the `add` that puts the node on the running scene, after its children entered.
  virtual void onEnter() {}
  /// Called once everything that entered with the node has entered.
  virtual void onEnterTransitionFinish() {}
  virtual void onExit() {}
  /// Called once, when the node, an ancestor or the scene is removed.
  virtual void onCleanup() {}

  /// Draws the node itself, in its own coordinates.
  virtual void draw(Canvas&) {}
  /// A class's own per-frame step, apart from `setUpdate`; on after `setTicking(true)`.
  virtual void tick(float /*dt*/) {}
  void setTicking(bool ticking);
  /// Answers `setSize`; an override ends in `resize`.
  virtual void requestSize(Size size) { resize(size); }
  void resize(Size size);
  virtual void handleResize() {}
  virtual void handleTouch(const Touch&) {}
  virtual void handleClick() {}
  /// For nodes that `watchTouches`: sees every touch on itself or a descendant, and takes it from them by
  /// returning true.
  virtual bool interceptTouch(const Touch&) { return false; }
  void watchTouches() { watchesTouches_ = true; }
  /// Returns whether the wheel was used; otherwise the parent is asked.
  virtual bool handleWheel(Vec2 /*notches*/) { return false; }
  /// Brings the children's places up to date before they are drawn or hit.
  virtual void arrange() {}
  virtual void drawChildren(Canvas& canvas);
  /// Makes `add`, `children` and `removeAllChildren` work on an inner node.
  void setContainer(Node& container) { container_ = &container; }
  /// Keeps `color` from tinting the children and the node's own drawing, which then applies it by itself.
  void keepColorToSelf() { tints_ = false; }
  /// Shrinks the drawing about its middle without moving the box.
  void setPressScale(float scale) { pressScale_ = scale; }
  virtual void handleEnabled() {}
  /// Skips drawing the children whose boxes are well out of sight.
  void cullChildren() { culls_ = true; }
  /// Moves a child to that place among its siblings of the same z-order.
  void reorderChild(Node& child, std::size_t index);

 private:
  friend class Director;
  friend class Scheduler;
  friend class TouchRouter;
  struct Extras;
  struct RunningAction;

  void adopt(std::unique_ptr<Node> node);
  Node* findPath(std::string_view path) const;
  Node* findName(std::string_view name) const;
  [[noreturn]] void failLookup(std::string_view path, std::source_location where) const;
  Extras& extras();
  void followParent();
  void sortChildren() const;
  template <class Visit>
  void forEachChild(Visit visit);
  void enter();
  void finishEntering();
  void exit();
  void cleanup();
  void notify(NodeEvent event);
  void visit(Canvas& canvas);
  void schedule();
  bool advance(float dt);

  Node* parent_ = nullptr;
  Node* container_ = this;
  mutable std::vector<std::unique_ptr<Node>> children_;  // Sorted on demand.
  Vec2 position_, anchor_, scale_{1, 1};
  Size size_;
  float rotation_ = 0, pressScale_ = 1;
  Color color_;
  int z_ = 0, tag_ = 0;
  unsigned arrival_ = 0;
  mutable unsigned changes_ = 0;  // Counts changes to `children_`, and so numbers their arrivals.
  mutable bool sorted_ = true;
  int schedulerSlot_ = -1;
  bool visible_ = true, grey_ = false, clipping_ = false, tints_ = true, culls_ = false;
  bool touchEnabled_ = false, swallows_ = true, enabled_ = true, watchesTouches_ = false;
  bool running_ = false, entering_ = false, removed_ = false, ticking_ = false;
  std::vector<std::shared_ptr<RunningAction>> actions_;
  Handler<float> update_;
  Handler<> click_;
  Handler<const Touch&> touch_;
  std::string name_;
  std::unique_ptr<Extras> extras_;
};

/// A weak pointer to a node: null once the node is removed or destroyed.
template <class T = Node>
class NodeRef {
 public:
  NodeRef() = default;
  NodeRef(std::nullptr_t) {}
  NodeRef(T& node) : node_(&node), token_(node.token()) {}
  NodeRef(T* node) {
    if (node) *this = NodeRef(*node);
  }

  T* get() const { return node_ && token_.alive() ? node_ : nullptr; }
  explicit operator bool() const { return get() != nullptr; }
  T* operator->() const { return get(); }
  T& operator*() const { return *get(); }
  /// Removes the node, if it is still there.
  void remove() const {
    if (T* node = get()) node->remove();
  }

 private:
  T* node_ = nullptr;
  LifetimeToken token_;
};

/// Derive as `class Badge : public Fluent<Badge, Panel>` to keep the class through a chain of setters.
template <class Self, class Base = Node>
class Fluent : public Base {
 public:
  using Base::Base;

  Self& setName(std::string name) { return self(Node::setName(std::move(name))); }
  Self& setTag(int tag) { return self(Node::setTag(tag)); }
  Self& setZOrder(int z) { return self(Node::setZOrder(z)); }
  Self& setStyle(std::string_view style) { return self(Node::setStyle(style)); }
  Self& setPosition(Vec2 position) { return self(Node::setPosition(position)); }
  Self& setPosition(float x, float y) { return self(Node::setPosition(x, y)); }
  Self& setX(float x) { return self(Node::setX(x)); }
  Self& setY(float y) { return self(Node::setY(y)); }
  Self& setAnchor(Vec2 anchor) { return self(Node::setAnchor(anchor)); }
  Self& setAnchor(float x, float y) { return self(Node::setAnchor(x, y)); }
  Self& setSize(Size size) { return self(Node::setSize(size)); }
  Self& setSize(float width, float height) { return self(Node::setSize(width, height)); }
  Self& center() { return self(Node::center()); }
  Self& setScale(float scale) { return self(Node::setScale(scale)); }
  Self& setScale(float x, float y) { return self(Node::setScale(x, y)); }
  Self& setRotation(float degrees) { return self(Node::setRotation(degrees)); }
  Self& setVisible(bool visible) { return self(Node::setVisible(visible)); }
  Self& show() { return self(Node::show()); }
  Self& hide() { return self(Node::hide()); }
  Self& setOpacity(int opacity) { return self(Node::setOpacity(opacity)); }
  Self& setColor(Color color) { return self(Node::setColor(color)); }
  Self& setGrey(bool grey) { return self(Node::setGrey(grey)); }
  Self& setClipping(bool clipping) { return self(Node::setClipping(clipping)); }
  Self& setTouchEnabled(bool enabled) { return self(Node::setTouchEnabled(enabled)); }
  Self& setEnabled(bool enabled) { return self(Node::setEnabled(enabled)); }
  Self& onClick(std::function<void()> handler) { return self(Node::onClick(std::move(handler))); }
  Self& onTouch(std::function<void(const Touch&)> handler) { return self(Node::onTouch(std::move(handler))); }
  Self& run(Action action, int tag = 0) { return self(Node::run(std::move(action), tag)); }

 private:
  static Self& self(Node& node) { return static_cast<Self&>(node); }
};

}  // namespace dw
