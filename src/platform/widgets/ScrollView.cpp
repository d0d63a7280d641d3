/*
 * Keeps a scroll offset, counted from the top left, and turns it into the position of a content
 * node. Touches and the wheel change the offset or leave speed and travel behind, which tick
 * spends frame by frame; both ways end in scrollTo, which tells the handler. The list adds an
 * arrange step that sets the content's length from its items and then places them. Public getters
 * arrange first, so that they answer for the items as they are now.
 */
#include "platform/widgets/ScrollView.h"

#include <algorithm>
#include <cmath>
#include <utility>

namespace dw {
namespace {

// A finger may wander this far and still tap.
constexpr float kSlop = 12;
// A touch that stops a list faster than this is no tap on what happens to pass by.
constexpr float kCatchSpeed = 250;
constexpr float kRestSpeed = 12, kTopSpeed = 6000, kWheelStep = 110, kOverscrollGive = .5f;
// Rates of decay, per second.
constexpr float kFriction = 2.6f, kEdgeFriction = 30, kSpring = 13, kWheelEase = 20, kSpeedMemory = 30;
// Marks overlays: items() leaves out a child with exactly this z-order.
constexpr int kOverlayZ = 1 << 20;

class Content : public Node {
 public:
  Content() { cullChildren(); }
};

// The share left after dt seconds of decay. Two steps of dt / 2 multiply to the same share as one
// of dt, so motion hardly depends on the frame rate.
float remaining(float rate, float dt) {
  return std::exp(-rate * dt);
}

}  // namespace

ScrollView::ScrollView(Size size, Direction direction) : content_(&add<Content>()), direction_(direction) {
  setContainer(*content_);
  setSize(size).setClipping(true).setTouchEnabled(true);
  watchTouches();
  setTicking(true);
}

Vec2 ScrollView::alongAxes(Vec2 v) const {
  return {direction_ == Direction::Vertical ? 0 : v.x, direction_ == Direction::Horizontal ? 0 : v.y};
}

// Never negative, because handleResize makes the content at least as large as the view. std::clamp
// in clamped() needs that.
Vec2 ScrollView::range() const {
  return {content_->width() - width(), content_->height() - height()};
}

Vec2 ScrollView::clamped(Vec2 offset) const {
  return {std::clamp(offset.x, 0.f, range().x), std::clamp(offset.y, 0.f, range().y)};
}

// The offset counts down from the top while y points up. With content 1000 high in a view of 400,
// offset 0 puts the content's bottom at -600 and offset 600 puts it at 0.
void ScrollView::place() {
  content_->setPosition(-offset_.x, offset_.y - range().y);
}

void ScrollView::handleResize() {
  // The size comes first: clamped() and place() both read the range that follows from it.
  content_->setSize(std::max(wantedInner_.width, width()), std::max(wantedInner_.height, height()));
  offset_ = clamped(offset_);
  place();
}

ScrollView& ScrollView::setDirection(Direction direction) {
  direction_ = direction;
  return *this;
}

Size ScrollView::innerSize() {
  arrange();
  return content_->size();
}

ScrollView& ScrollView::setInnerSize(Size size) {
  // Compares with the size last asked for, not the actual one, so a list that arranges on each
  // tick does work here only when its length changes.
  if (std::exchange(wantedInner_, size) != size) handleResize();
  return *this;
}

Vec2 ScrollView::scrollOffset() {
  arrange();
  return offset_;
}

// Goes around scrollTo, so the scroll handler is not called. Leftover speed and wheel travel are
// dropped, or tick would carry the view on from the new place.
ScrollView& ScrollView::setScrollOffset(Vec2 offset) {
  arrange();
  velocity_ = wheelLeft_ = {};
  offset_ = clamped(offset);
  place();
  return *this;
}

Vec2 ScrollView::scrollRange() {
  arrange();
  return range();
}

Vec2 ScrollView::innerPosition() {
  arrange();
  return content_->position();
}

ScrollView& ScrollView::setInnerPosition(Vec2 position) {
  return setScrollOffset({-position.x, position.y + scrollRange().y});
}

ScrollView& ScrollView::jumpToPercent(float percent) {
  return setScrollOffset(alongAxes(scrollRange() * percent / 100));
}

ScrollView& ScrollView::reveal(const Node& node) {
  arrange();
  const Rect box = (worldTransform().inverse() * node.worldTransform()).bounds({{}, node.size()});
  // Zero when the node is already in sight. In a view 400 wide, a node from 450 to 500 needs 100,
  // and one from -30 to 20 needs -30. For a node larger than the view the left and the top edge
  // win.
  const Vec2 needed{std::min(std::max(0.f, box.right() - width()), box.x),
                    std::min(std::max(0.f, -box.y), height() - box.top())};
  return setScrollOffset(offset_ + alongAxes(needed));
}

ScrollView& ScrollView::setBounce(bool bounce) {
  bounce_ = bounce;
  return *this;
}

ScrollView& ScrollView::setScrollEnabled(bool enabled) {
  scrollEnabled_ = enabled;
  if (!enabled) velocity_ = wheelLeft_ = {};
  return *this;
}

ScrollView& ScrollView::onScroll(std::function<void()> handler) {
  scroll_ = std::move(handler);
  return *this;
}

void ScrollView::scrollTo(Vec2 offset) {
  if (!bounce_) offset = clamped(offset);
  // The handler hears only real changes, and only after the content has been placed.
  if (std::exchange(offset_, offset) == offset) return;
  place();
  scroll_();
}

void ScrollView::drag(Vec2 by) {
  dragged_ += by;
  // Beyond the ends the content follows the finger only in part.
  const Vec2 finger = clamped(offset_) + (offset_ - clamped(offset_)) / kOverscrollGive + by;
  scrollTo(clamped(finger) + (finger - clamped(finger)) * kOverscrollGive);
}

bool ScrollView::interceptTouch(const Touch& touch) {
  if (touch.finished()) return dragging_ = false;
  if (!scrollEnabled_) return dragging_;
  if (touch.began()) {
    // Catching a fast list counts as a drag at once, so the touch does not become a tap on a
    // child.
    dragging_ = velocity_.length() > kCatchSpeed;
    velocity_ = dragged_ = wheelLeft_ = {};
    return dragging_;
  }
  const auto travel = [&](Vec2 from) {
    const Vec2 local = toLocal(touch.position) - toLocal(from);
    // The content follows the finger: moving it left or up raises the offset.
    return Vec2{-local.x, local.y};
  };
  if (dragging_) {
    drag(alongAxes(travel(touch.previous)));
    return true;
  }
  // A drag across this view is left to a view around it.
  const Vec2 total = travel(touch.start), along = alongAxes(total);
  // Needs more than the slop along the list and no less along than across. In a vertical list 20
  // up and 15 sideways starts a drag; 20 up and 30 sideways does not.
  dragging_ = along.length() > kSlop && along.length() >= (total - along).length();
  // Leaves out the slop, so the content does not jump when the drag starts: of 15 travelled only 3
  // are applied.
  if (dragging_) drag(along * (1 - kSlop / along.length()));
  return dragging_;
}

bool ScrollView::handleWheel(Vec2 notches) {
  if (!scrollEnabled_ || alongAxes(scrollRange()) == Vec2{}) return false;
  // Most mice have one wheel: it moves a sideways list too.
  const Vec2 by =
      direction_ == Direction::Horizontal ? Vec2{notches.x - notches.y, 0} : Vec2{notches.x, -notches.y};
  velocity_ = {};
  // Only queued here; tick pays it out smoothly, and fast notches add up.
  wheelLeft_ += alongAxes(by) * kWheelStep;
  return true;
}

void ScrollView::tick(float dt) {
  if (shown()) arrange();
  if (dt <= 0) return;
  if (dragging_) {
    const float kept = remaining(kSpeedMemory, dt);
    // A running mean of the finger's speed. Taking the movement out of dragged_ makes a resting
    // finger count as 0, so a pause before letting go lets the speed fade instead of throwing the
    // list.
    velocity_ = velocity_ * kept + std::exchange(dragged_, {}) / dt * (1 - kept);
    if (velocity_.length() > kTopSpeed) velocity_ = velocity_ * (kTopSpeed / velocity_.length());
    return;
  }

  Vec2 offset = offset_;
  if (wheelLeft_ != Vec2{}) {
    // Each tick takes a share of what is left; the last bit below 1 goes whole, or it would never
    // end.
    const Vec2 step = wheelLeft_.length() < 1 ? wheelLeft_ : wheelLeft_ * (1 - remaining(kWheelEase, dt));
    wheelLeft_ -= step;
    offset = clamped(offset + step);
  }
  const Vec2 over = offset - clamped(offset);
  // Without bounce, speed that pushes against an end is dropped at once.
  const bool pinned = !bounce_ && clamped(offset + velocity_ * dt) == offset;
  velocity_ = velocity_ * remaining(over == Vec2{} ? kFriction : kEdgeFriction, dt);
  if (pinned || velocity_.length() < kRestSpeed) velocity_ = {};
  // Past an end the offset springs back by a share of the excess, about a fifth at 60 frames a
  // second, and settles on the end once less than half a unit remains.
  offset = over.length() < .5f ? clamped(offset) : offset - over * (1 - remaining(kSpring, dt));
  scrollTo(offset + velocity_ * dt);
}

ListView::ListView(Size size, Direction direction) {
  setDirection(direction);
  setSize(size);
}

std::vector<Node*> ListView::items() const {
  auto nodes = children();
  std::erase_if(nodes, [](const Node* node) { return node->zOrder() == kOverlayZ; });
  return nodes;
}

Node* ListView::item(std::size_t index) const {
  const auto nodes = items();
  return index < nodes.size() ? nodes[index] : nullptr;
}

Node& ListView::insertItem(std::size_t index, std::unique_ptr<Node> item) {
  Node& added = add(std::move(item));
  reorderChild(added, index);
  return added;
}

void ListView::removeItem(std::size_t index) {
  if (Node* node = item(index)) node->remove();
}

void ListView::removeAllItems() {
  // items() returns its own vector, so removing nodes does not disturb the loop.
  for (Node* node : items()) node->remove();
}

ListView& ListView::addSpacer(float length) {
  add().setSize(direction() == Direction::Horizontal ? Size{length, 0} : Size{0, length});
  return *this;
}

Node& ListView::addOverlay(std::unique_ptr<Node> node) {
  return add(std::move(node)).setZOrder(kOverlayZ);
}

ListView& ListView::setItemMargin(float margin) {
  margin_ = margin;
  return *this;
}

ListView& ListView::setPadding(Insets padding) {
  padding_ = padding;
  return *this;
}

ListView& ListView::setItemAlign(Align align) {
  align_ = align;
  return *this;
}

ListView& ListView::relayout() {
  arrange();
  return *this;
}

// Items take the room of their unscaled size, so one that pulses or pops in does not shake the list.
void ListView::arrange() {
  auto nodes = items();
  std::erase_if(nodes, [](const Node* node) { return !node->visible(); });
  const bool across = direction() == Direction::Horizontal;
  const auto length = [&](const Node* node) { return across ? node->width() : node->height(); };

  float total = across ? padding_.left + padding_.right : padding_.top + padding_.bottom;
  // Margins go between items only: three items of 50 with a margin of 10 and padding of 5 at both
  // ends make 180.
  for (const Node* node : nodes) total += length(node) + (node == nodes.front() ? 0 : margin_);
  // Must come before the content's height is read below, since it may change it. The 0 across the
  // list is widened to the view's own size.
  setInnerSize(across ? Size{total, 0} : Size{0, total});

  const Size room{width() - padding_.left - padding_.right, height() - padding_.top - padding_.bottom};
  const float side = static_cast<float>(align_) / 2, top = content().height() - padding_.top;
  float done = 0;
  for (Node* node : nodes) {
    const Vec2 inset = across ? Vec2{done, (room.height - node->height()) * side}
                              : Vec2{(room.width - node->width()) * side, done};
    // A position is where the anchor goes, so the anchor's share of the size is added from the
    // left and, as y points up, taken off from the top. With top at 400, a first item 50 high and
    // anchored in its middle lands at 375.
    node->setPosition(padding_.left + inset.x + node->anchor().x * node->width(),
                      top - inset.y - (1 - node->anchor().y) * node->height());
    done += length(node) + margin_;
  }
}

}  // namespace dw
