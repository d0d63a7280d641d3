#pragma once

#include <functional>
#include <optional>
#include <set>
#include <vector>

#include "platform/scene/Node.h"

namespace dw {

class ListView;
class ScrollView;

/// A long list that keeps one empty placeholder per entry and real content only near the visible window.
/// The owner calls `myUpdate` every frame; each call fills at most one entry and recycles at most one, so
/// no frame is long. Entries count from 0.
class EndlessView {
 public:
  using ItemHandler = std::function<void(Node& placeholder, size_t index)>;

  virtual ~EndlessView() = default;

  void setItemUpdate(ItemHandler handler) { fill_ = std::move(handler); }
  /// Without one, recycling removes the placeholder's children.
  void setItemRemove(ItemHandler handler) { recycle_ = std::move(handler); }
  /// Recycles every filled entry at once.
  void clearItems();
  void myUpdate();

 protected:
  /// Entries from `first` are kept up to `keepEnd` and filled up to `fillEnd`.
  struct Window {
    size_t first, fillEnd, keepEnd;
  };

  explicit EndlessView(ScrollView& view) : view_(view) {}
  virtual Window windowAt(float offset) const = 0;
  virtual Node* placeholder(size_t index) const = 0;
  virtual bool needsFill(const Node& placeholder, size_t index) const = 0;

  ScrollView& view_;
  std::set<size_t> filled_;
  std::optional<float> settledAt_;

 private:
  void recycle(size_t index);

  ItemHandler fill_;
  ItemHandler recycle_;
};

/// Turns a scroll view into a grid, centred, with row 0 at the top.
class EndlessGridView final : public EndlessView {
 public:
  EndlessGridView(ScrollView& view, size_t columns, float gap)
      : EndlessView(view), columns_(columns), gap_(gap) {}

  /// Empties every cell and lays out `count` of them, keeping the scroll position.
  void build(Size cell, size_t count);
  /// The middle of a cell, in the content.
  Vec2 getItemPosition(size_t index) const;

 private:
  Window windowAt(float offset) const override;
  Node* placeholder(size_t index) const override { return index < cells_.size() ? cells_[index] : nullptr; }
  bool needsFill(const Node&, size_t index) const override { return !filled_.contains(index); }

  size_t columns_;
  float gap_;
  Size pitch_{1, 1};
  std::vector<Node*> cells_;
};

/// Wraps a vertical list view whose rows may differ in height: one placeholder per entry, which keeps a
/// height so that the scroll extent stays right, and real content in a run of at most `window` entries, from
/// one above the first visible to below the last. A fill may resize its placeholder. Rows stack from the top,
/// `itemMargin` apart, without padding.
class EndlessListView final : public EndlessView {
 public:
  explicit EndlessListView(ListView& list, size_t window = 7);

  /// Recycles every entry and makes `count` placeholders: those that there were keep their heights, new
  /// ones are `cell`.
  void build(Size cell, size_t count);
  /// The entries that hold content, in order.
  std::vector<size_t> filled() const { return {filled_.begin(), filled_.end()}; }

 private:
  Window windowAt(float offset) const override;
  Node* placeholder(size_t index) const override;
  bool needsFill(const Node&, size_t index) const override { return !filled_.contains(index); }

  ListView& list_;
  size_t window_;
};

}  // namespace dw
