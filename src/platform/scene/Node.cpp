/*
 * Keeps a tree of nodes in which parents own children, and carries placement, drawing, timed work
 * and life events through it. `adopt` links a child and, on a running parent, enters it at once;
 * `detach` unlinks and exits it, and `remove` adds the final `cleanup`. `visit` passes canvas
 * state down the tree, while `advance` steps one node's actions and callbacks. Handlers may change
 * the tree in the middle of these walks, so `changes_` counts edits to a child list, and
 * `running_` is tested again after calls that could take the node off the scene.
 */
#include "platform/scene/Node.h"

#include <algorithm>
#include <stdexcept>
#include <utility>

#include "core/Contained.h"
#include "core/Log.h"
#include "platform/actions/Actions.h"
#include "platform/render/Canvas.h"
#include "platform/scene/Director.h"
#include "platform/scene/Scheduler.h"

namespace dw {
namespace {

// Badges and glows stick out of a list item's box.
constexpr float kCullMargin = 120;

// With a share of .5, a parent 200 wide and an offset of 10, the result is 110.
Vec2 resolve(const Relative& relative, Size parent) {
  return Vec2{relative.share.x * parent.width, relative.share.y * parent.height} + relative.offset;
}

}  // namespace

/// What few nodes have.
struct Node::Extras {
  // A value here means that the position or size follows the parent; a plain setter clears it.
  std::optional<Relative> position, size;
  std::string property;
  std::vector<std::pair<NodeEvent, std::function<void()>>> listeners;
};

// Held by pointer, so a reference to one stays valid when an action calls `run` and `actions_`
// reallocates.
struct Node::RunningAction {
  Action action;
  int tag = 0;
  double time = 0;
  bool stopped = false;
};

Node::Node() = default;

Node::~Node() {
  endLifetime();
}

// Allocates on first use, so code that only reads tests `extras_` itself.
Node::Extras& Node::extras() {
  if (!extras_) extras_ = std::make_unique<Extras>();
  return *extras_;
}

void Node::adopt(std::unique_ptr<Node> node) {
  if (container_ != this) return container_->adopt(std::move(node));
  Node& child = *node;
  child.parent_ = this;
  child.arrival_ = ++changes_;
  // Equal z needs no sort, because the newcomer has the highest arrival number.
  if (!children_.empty() && children_.back()->z_ > child.z_) sorted_ = false;
  children_.push_back(std::move(node));
  // Relative places are resolved before entry, so `onEnter` already sees the final size.
  child.followParent();
  if (running_) {
    child.enter();
    child.finishEntering();
  }
}

std::unique_ptr<Node> Node::detach() {
  if (!parent_) return nullptr;
  auto& siblings = parent_->children_;
  // Searches from the back, where `removeAllChildren` takes its nodes.
  const auto place =
      std::find_if(siblings.rbegin(), siblings.rend(), [&](auto& n) { return n.get() == this; });
  if (place == siblings.rend()) return nullptr;  // Asked again from its own `onExit`.
  auto self = std::move(*place);
  // `base()` of a reverse iterator points one element further on, so `next` is needed to erase the
  // node itself.
  siblings.erase(std::next(place).base());
  ++parent_->changes_;
  // The parent link outlasts `exit`, so `onExit` can still reach the parent although the node has
  // left its list.
  exit();
  parent_ = nullptr;
  return self;
}

void Node::remove() {
  auto self = detach();
  if (!self) return;
  cleanup();
  // Without a director, `self` destroys the node on return, so callers must not touch it
  // afterwards.
  if (Director* director = Director::current()) director->bury(std::move(self));
}

// Rereads the list each round, so children that exit or cleanup handlers add meanwhile are removed
// too.
void Node::removeAllChildren() {
  auto& children = container_->children_;
  while (!children.empty()) children.back()->remove();
}

void Node::sortChildren() const {
  if (sorted_) return;
  // Arrival breaks ties in z, which keeps the order fixed although this sort is not stable.
  std::ranges::sort(children_, {}, [](const auto& node) { return std::pair(node->z_, node->arrival_); });
  sorted_ = true;
  // Sorting moves indices, so a `forEachChild` walk in progress must start over.
  ++changes_;
}

void Node::reorderChild(Node& child, std::size_t index) {
  auto order = children();
  std::erase(order, &child);
  order.insert(order.begin() + static_cast<std::ptrdiff_t>(std::min(index, order.size())), &child);
  // Fresh ascending arrivals record the new order. Z still sorts first, so moving C to index 0 of
  // A, B, C gives C, A, B only if their z is equal.
  for (Node* node : order) node->arrival_ = ++container_->changes_;
  container_->sorted_ = false;
}

std::vector<Node*> Node::children() const {
  container_->sortChildren();
  std::vector<Node*> nodes;
  nodes.reserve(childCount());
  for (const auto& node : container_->children_) nodes.push_back(node.get());
  return nodes;
}

// Among duplicates the first in storage order wins, and sorting can change which that is.
Node* Node::directChild(std::string_view name) const {
  for (const auto& node : container_->children_) {
    if (node->name_ == name) return node.get();
  }
  return nullptr;
}

Node* Node::childByTag(int tag) const {
  for (const auto& node : container_->children_) {
    if (node->tag_ == tag) return node.get();
  }
  return nullptr;
}

Node* Node::findName(std::string_view name) const {
  if (Node* found = directChild(name)) return found;
  for (const auto& node : container_->children_) {
    if (Node* found = node->findName(name)) return found;
  }
  return nullptr;
}

// For "Row/Icon" it finds "Row", then searches that node for "Icon"; each step accepts a
// descendant at any depth.
Node* Node::findPath(std::string_view path) const {
  const auto slash = path.find('/');
  Node* first = findName(path.substr(0, slash));
  return first && slash != path.npos ? first->findPath(path.substr(slash + 1)) : first;
}

// Searches again without the type, to tell a wrong type from a missing node.
void Node::failLookup(std::string_view path, std::source_location where) const {
  const auto message = fmt::format("{}:{}: child \"{}\" of \"{}\" {}", where.file_name(), where.line(), path,
                                   name_, findPath(path) ? "is of another type" : "does not exist");
  log::error("{}", message);
  throw std::logic_error(message);
}

Node& Node::setName(std::string name) {
  name_ = std::move(name);
  return *this;
}

Node& Node::setTag(int tag) {
  tag_ = tag;
  return *this;
}

Node& Node::setZOrder(int z) {
  if (parent_ && z != z_) parent_->sorted_ = false;
  z_ = z;
  return *this;
}

const std::string& Node::customProperty() const {
  // Gives the returned reference something lasting to refer to when there are no extras.
  static const std::string none;
  return extras_ ? extras_->property : none;
}

Node& Node::setCustomProperty(std::string text) {
  extras().property = std::move(text);
  return *this;
}

Node& Node::setPosition(Vec2 position) {
  // Otherwise the next `followParent` would overwrite the plain position.
  if (extras_) extras_->position.reset();
  position_ = position;
  return *this;
}

Node& Node::setAnchor(Vec2 anchor) {
  anchor_ = anchor;
  return *this;
}

Node& Node::setSize(Size size) {
  if (extras_) extras_->size.reset();
  requestSize(size);
  return *this;
}

void Node::resize(Size size) {
  if (size == size_) return;
  size_ = size;
  // Children follow first, so `handleResize` sees them with their new places and sizes.
  for (const auto& node : children_) node->followParent();
  handleResize();
}

Node& Node::setRelativePosition(Relative position) {
  extras().position = position;
  followParent();
  return *this;
}

Node& Node::setRelativeSize(Relative size) {
  extras().size = size;
  followParent();
  return *this;
}

Node& Node::center() {
  return setAnchor(.5, .5).setRelativePosition({{.5, .5}, {}});
}

// Writes `position_` and calls `requestSize` directly, because the public setters would drop the
// relative rule. Without a parent it does nothing; `adopt` calls it again.
void Node::followParent() {
  if (!extras_ || !parent_) return;
  if (extras_->position) position_ = resolve(*extras_->position, parent_->size_);
  if (extras_->size) {
    const Vec2 size = resolve(*extras_->size, parent_->size_);
    // A full share with an offset of -40 in a parent 30 wide gives -10, which becomes 0.
    requestSize({std::max(0.f, size.x), std::max(0.f, size.y)});
  }
}

Node& Node::setScale(float x, float y) {
  scale_ = {x, y};
  return *this;
}

Node& Node::setRotation(float degrees) {
  rotation_ = degrees;
  return *this;
}

Transform Node::transform() const {
  Transform result = Transform::of(position_, rotation_, scale_);
  // Moves the origin from the anchor to the bottom-left corner: a 100 by 40 node, unscaled and
  // unturned, anchored at its middle and placed at (200, 100), starts at (150, 80).
  const Vec2 origin = result({-anchor_.x * size_.width, -anchor_.y * size_.height});
  result.tx = origin.x;
  result.ty = origin.y;
  return result;
}

Transform Node::worldTransform() const {
  return parent_ ? parent_->worldTransform() * transform() : transform();
}

Node& Node::setVisible(bool visible) {
  visible_ = visible;
  return *this;
}

bool Node::shown() const {
  return running_ && visible_ && (!parent_ || parent_->shown());
}

Node& Node::setOpacity(int opacity) {
  // Opacity lives in the alpha of `color_`, which `setColor` therefore preserves.
  color_ = color_.withAlpha(std::clamp(opacity, 0, 255));
  return *this;
}

Node& Node::setColor(Color color) {
  color_ = color.withAlpha(color_.a);
  return *this;
}

Node& Node::setGrey(bool grey) {
  grey_ = grey;
  return *this;
}

Node& Node::setClipping(bool clipping) {
  clipping_ = clipping;
  return *this;
}

void Node::visit(Canvas& canvas) {
  if (!visible_ || color_.a == 0) return;
  arrange();
  const Canvas::State outer = canvas.state;
  Canvas::State& state = canvas.state;
  state.toPixels = outer.toPixels * transform();
  if (pressScale_ != 1) {
    // At a press scale of .9, a width of 100 shifts by 5 and covers 5 to 95, so the middle stays
    // put.
    const Vec2 shift = size_.center() * (1 - pressScale_);
    state.toPixels = state.toPixels * Transform{pressScale_, 0, 0, pressScale_, shift.x, shift.y};
  }
  // With `tints_` off, only the opacity is passed on.
  state.tint = outer.tint * (tints_ ? color_ : Color::white().withAlpha(color_.a));
  state.grey |= grey_;

  // A node of zero size is not culled, since its box says nothing about where its children are.
  const bool culled = parent_ && parent_->culls_ && size_ != Size{} &&
                      !canvas.sees({-kCullMargin, -kCullMargin, size_.width + 2 * kCullMargin,
                                    size_.height + 2 * kCullMargin});
  if (!culled) {
    std::optional<Canvas::Clip> clip;
    if (clipping_) clip.emplace(canvas, Rect{{}, size_});
    sortChildren();
    // The sort puts negative z first, so this loop stops at the first child that belongs in front.
    for (std::size_t i = 0; i < children_.size() && children_[i]->z_ < 0; ++i) children_[i]->visit(canvas);
    draw(canvas);
    if (!children_.empty()) drawChildren(canvas);
  }
  canvas.state = outer;
}

void Node::drawChildren(Canvas& canvas) {
  for (const auto& node : children_) {
    if (node->z_ >= 0) node->visit(canvas);
  }
}

Node& Node::onClick(std::function<void()> handler) {
  click_ = std::move(handler);
  // Clearing the handler leaves touch enabled as it was.
  return click_ ? setTouchEnabled(true) : *this;
}

Node& Node::onTouch(std::function<void(const Touch&)> handler) {
  touch_ = std::move(handler);
  return touch_ ? setTouchEnabled(true) : *this;
}

Node& Node::setTouchEnabled(bool enabled) {
  touchEnabled_ = enabled;
  return *this;
}

Node& Node::setSwallowsTouches(bool swallows) {
  swallows_ = swallows;
  return *this;
}

Node& Node::setEnabled(bool enabled) {
  if (std::exchange(enabled_, enabled) != enabled) handleEnabled();
  return *this;
}

void Node::click() {
  if (!enabled_) return;
  // Copied first, since `handleClick` may replace `click_` or remove the node.
  const Handler<> handler = click_;
  handleClick();
  handler();
}

Node& Node::run(Action action, int tag) {
  actions_.push_back(std::make_shared<RunningAction>(RunningAction{std::move(action), tag}));
  schedule();
  return *this;
}

Node& Node::after(float seconds, std::function<void()> call) {
  // Runs under tag 0, so `stopActions(0)` cancels it as well.
  return run(act::sequence(act::delay(seconds), act::call(std::move(call))));
}

// Stopping only marks: `advance` may be walking the list.
Node& Node::stopActions(int tag) {
  for (const auto& running : actions_) running->stopped |= running->tag == tag;
  return *this;
}

Node& Node::stopAllActions() {
  for (const auto& running : actions_) running->stopped = true;
  return *this;
}

bool Node::hasActions() const {
  return std::ranges::any_of(actions_, [](const auto& running) { return !running->stopped; });
}

bool Node::hasAction(int tag) const {
  return std::ranges::any_of(actions_,
                             [&](const auto& running) { return !running->stopped && running->tag == tag; });
}

Node& Node::setUpdate(std::function<void(float)> update) {
  update_ = std::move(update);
  schedule();
  return *this;
}

void Node::setTicking(bool ticking) {
  ticking_ = ticking;
  schedule();
}

void Node::schedule() {
  // A node off the scene is not added; `enter` calls this again.
  if (running_ && (ticking_ || update_ || !actions_.empty())) director().scheduler().add(*this);
}

bool Node::advance(float dt) {
  // Frame times are floats: three thirtieths must still count as a tenth.
  constexpr double kSlack = 1e-6;
  // The count is fixed up front, so actions started during this pass wait for the next frame.
  for (std::size_t i = 0, count = actions_.size(); i < count && running_; ++i) {
    RunningAction& running = *actions_[i];
    if (running.stopped) continue;
    running.time += dt;
    // An action without `seek` just waits out its duration.
    const bool last = running.time + kSlack >= running.action.duration;
    // A throwing action ends here, once: a call in a sequence would otherwise run again every frame.
    const bool went = !running.action.seek || contained("an action", [&] {
      running.action.seek({*this, running.time + kSlack, last, running.stopped});
    });
    running.stopped |= last || !went;
  }
  std::erase_if(actions_, [](const auto& running) { return running->stopped; });
  if (running_ && ticking_) tick(dt);
  if (running_) update_(dt);
  return ticking_ || update_ || !actions_.empty();
}

Node& Node::on(NodeEvent event, std::function<void()> handler) {
  extras().listeners.emplace_back(event, std::move(handler));
  return *this;
}

Node& Node::endWith(const Lifetime& owner) {
  // The weak reference lets the node go before its owner does.
  owner.whenEnded(*this, [self = NodeRef(*this)] { self.remove(); });
  return *this;
}

void Node::notify(NodeEvent event) {
  if (!extras_ || extras_->listeners.empty()) return;
  // Walks a copy, because a handler may add listeners; those miss this event.
  for (const auto& [wanted, handler] : std::vector(extras_->listeners)) {
    if (wanted == event && handler) contained("a node's listener", handler);
  }
}

// Handlers may add and remove children, so the walk starts over after a change; every visit is idempotent.
template <class Visit>
void Node::forEachChild(Visit visit) {
  for (std::size_t i = 0; i < children_.size();) {
    const unsigned before = changes_;
    visit(*children_[i]);
    // If visiting B in A, B, C removes A, going on to index 2 would skip C.
    i = changes_ == before ? i + 1 : 0;
  }
}

void Node::enter() {
  if (running_ || removed_) return;
  // Set before the children enter, so that a child added by a handler enters through `adopt`.
  running_ = entering_ = true;
  schedule();
  forEachChild([this](Node& node) {
    if (running_) node.enter();
  });
  // Each node's own step is contained, so that the rest of the tree still enters whole.
  if (running_) contained("a node's entry", [this] { onEnter(); });
  if (running_) notify(NodeEvent::Enter);
}

void Node::finishEntering() {
  // Runs once per entry; `exit` clears the flag, so a node that left in between is skipped.
  if (!std::exchange(entering_, false)) return;
  forEachChild([](Node& node) { node.finishEntering(); });
  if (running_) contained("a node's entry", [this] { onEnterTransitionFinish(); });
  if (running_) notify(NodeEvent::EnterTransitionFinish);
}

void Node::exit() {
  if (!running_) return;
  running_ = entering_ = false;
  // `actions_` is kept, so a detached node resumes where it paused.
  director().scheduler().remove(*this);
  forEachChild([](Node& node) { node.exit(); });
  contained("a node's exit", [this] { onExit(); });
  notify(NodeEvent::Exit);
}

void Node::cleanup() {
  if (std::exchange(removed_, true)) return;
  stopAllActions();
  contained("a node's cleanup", [this] { onCleanup(); });
  notify(NodeEvent::Cleanup);
  forEachChild([](Node& node) { node.cleanup(); });
  // Comes last, so the node's lifetime still holds during its cleanup handlers.
  endLifetime();
}

}  // namespace dw
