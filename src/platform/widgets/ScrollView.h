#pragma once

#include "platform/widgets/Panel.h"

namespace dw {

enum class Direction { Vertical, Horizontal, Both };

/// A clipped window on a larger content node, moved by drag and wheel, with inertia and bounce. `add`,
/// `children` and `removeAllChildren` work on the content. Its `onTouch` handler also hears touches on
/// children.
class ScrollView : public Fluent<ScrollView, Panel> {
 public:
  explicit ScrollView(Size size = {}, Direction direction = Direction::Vertical);

  Node& content() { return *content_; }
  Direction direction() const { return direction_; }
  ScrollView& setDirection(Direction direction);
  /// Never less than the view's size. Changing it keeps the distance from the top.
  Size innerSize();
  ScrollView& setInnerSize(Size size);
  /// How far the view is scrolled from the left and from the top; outside `scrollRange` while overscrolled.
  Vec2 scrollOffset();
  ScrollView& setScrollOffset(Vec2 offset);
  Vec2 scrollRange();
  /// The content's bottom-left corner in the view: y runs from minus the range (top) to 0 (bottom).
  Vec2 innerPosition();
  ScrollView& setInnerPosition(Vec2 position);
  /// 0 is the top or the left end.
  ScrollView& jumpToPercent(float percent);
  ScrollView& jumpToTop() { return jumpToPercent(0); }
  ScrollView& jumpToBottom() { return jumpToPercent(100); }
  /// Scrolls as little as it takes to show a descendant.
  ScrollView& reveal(const Node& node);

  ScrollView& setBounce(bool bounce);
  /// May be switched off in the middle of a touch, which then stays with the child.
  ScrollView& setScrollEnabled(bool enabled);
  /// After every move by the player or by inertia.
  ScrollView& onScroll(std::function<void()> handler);
  bool dragging() const { return dragging_; }

 protected:
  void tick(float dt) override;
  void handleResize() override;
  bool interceptTouch(const Touch& touch) override;
  bool handleWheel(Vec2 notches) override;

 private:
  Vec2 range() const;
  Vec2 clamped(Vec2 offset) const;
  Vec2 alongAxes(Vec2 v) const;
  void place();
  void scrollTo(Vec2 offset);
  void drag(Vec2 by);

  Node* content_;
  Direction direction_;
  Size wantedInner_;
  Vec2 offset_, velocity_, dragged_, wheelLeft_;
  bool bounce_ = true, scrollEnabled_ = true, dragging_ = false;
  Handler<> scroll_;
};

/// A scroll view that lines its children up in the order added, from the top or the left: `add<Row>(...)`
/// appends an item. It follows their sizes by itself, skips hidden ones, and keeps its place when rebuilt.
class ListView : public Fluent<ListView, ScrollView> {
 public:
  explicit ListView(Size size = {}, Direction direction = Direction::Vertical);

  std::vector<Node*> items() const;
  std::size_t itemCount() const { return items().size(); }
  /// Counted from 0; null when there is none.
  Node* item(std::size_t index) const;
  Node& insertItem(std::size_t index, std::unique_ptr<Node> item);
  void removeItem(std::size_t index);
  /// Unlike `removeAllChildren`, it leaves the overlays.
  void removeAllItems();
  ListView& addSpacer(float length);
  /// A node that scrolls with the items, above them, but is not one.
  Node& addOverlay(std::unique_ptr<Node> node);

  float itemMargin() const { return margin_; }
  ListView& setItemMargin(float margin);
  ListView& setPadding(Insets padding);
  /// Across the list; in a horizontal one `Left` is the top. The default is `Center`.
  ListView& setItemAlign(Align align);
  /// Places the items now, for a caller that reads their positions in the same frame.
  ListView& relayout();

 protected:
  void arrange() override;

 private:
  float margin_ = 0;
  Insets padding_;
  Align align_ = Align::Center;
};

}  // namespace dw
