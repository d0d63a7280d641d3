/*
 * Keeps content only near the visible part of a scroll view, with filled_ recording which entries
 * hold any. Each myUpdate asks the subclass's windowAt for the range at the current offset, then
 * reaches the owner's handlers through placeholder and needsFill. Both build methods empty the old
 * entries before they change the number of placeholders, so filled_ never names one that has gone.
 */
#include "shell/EndlessView.h"

#include <algorithm>

#include "platform/widgets/ScrollView.h"

namespace dw {
namespace {

// A negative length counts as 0, because converting a negative float to size_t is undefined.
size_t wholeRows(float length, float rowHeight) {
  return static_cast<size_t>(std::max(length, 0.f) / rowHeight);
}

}  // namespace

void EndlessView::recycle(size_t index) {
  filled_.erase(index);
  Node* node = placeholder(index);
  if (!node) return;
  if (recycle_) return recycle_(*node, index);
  node->removeAllChildren();
}

void EndlessView::clearItems() {
  while (!filled_.empty()) recycle(*filled_.begin());
  // Makes the next myUpdate look again even when the offset has not changed.
  settledAt_.reset();
}

void EndlessView::myUpdate() {
  const float offset = view_.scrollOffset().y;
  if (settledAt_ == offset) return;
  settledAt_.reset();

  const Window window = windowAt(offset);
  const auto far =
      std::ranges::find_if(filled_, [&](size_t i) { return i < window.first || i >= window.keepEnd; });
  const bool recycled = far != filled_.end();
  // This erases the element that far points to, so the comparison with end() has to come before
  // it.
  if (recycled) recycle(*far);

  for (size_t index = window.first; index < window.fillEnd; ++index) {
    if (Node* node = placeholder(index); node && needsFill(*node, index)) {
      // Returning while settledAt_ is empty makes the next frame look again, with a fresh window
      // in case the fill resized its node.
      filled_.insert(index);
      return fill_(*node, index);
    }
  }
  // Another entry may still lie outside the window.
  if (!recycled) settledAt_ = offset;
}

void EndlessGridView::build(Size cell, size_t count) {
  clearItems();
  pitch_ = {cell.width + gap_, cell.height + gap_};
  // Rounds up: 7 cells in 3 columns give (7 + 2) / 3 = 3 rows.
  const size_t rows = (count + columns_ - 1) / columns_;
  view_.setInnerSize({view_.width(), static_cast<float>(rows) * pitch_.height});

  for (; cells_.size() > count; cells_.pop_back()) cells_.back()->remove();
  while (cells_.size() < count) cells_.push_back(&view_.add<Node>().setAnchor(.5f, .5f));
  for (size_t i = 0; i < count; ++i) cells_[i]->setSize(cell).setPosition(getItemPosition(i));
}

Vec2 EndlessGridView::getItemPosition(size_t index) const {
  const float firstX = (view_.width() - pitch_.width * static_cast<float>(columns_ - 1)) / 2;
  return {firstX + static_cast<float>(index % columns_) * pitch_.width,
          view_.innerSize().height - (static_cast<float>(index / columns_) + .5f) * pitch_.height};
}

// The 2 extra rows cover those cut off at either edge. With 3 columns, a pitch of 100, a height of
// 250 and an offset of 130, rows 1 to 4 are filled (cells 3 to 14) and row 5 is merely kept, so a
// small scroll back does not recycle it. Indices past the last cell get a null placeholder and are
// skipped.
EndlessView::Window EndlessGridView::windowAt(float offset) const {
  const size_t start = wholeRows(offset, pitch_.height);
  const size_t end = start + wholeRows(view_.height(), pitch_.height) + 2;
  return {start * columns_, end * columns_, (end + 1) * columns_};
}

EndlessListView::EndlessListView(ListView& list, size_t window)
    : EndlessView(list), list_(list), window_(std::max<size_t>(window, 1)) {}

void EndlessListView::build(Size cell, size_t count) {
  clearItems();
  for (size_t i = list_.itemCount(); i-- > count;) list_.removeItem(i);
  while (list_.itemCount() < count)
    list_.insertItem(list_.itemCount(), std::make_unique<Node>()).setSize(cell);
  list_.relayout();
}

Node* EndlessListView::placeholder(size_t index) const {
  return list_.item(index);
}

EndlessView::Window EndlessListView::windowAt(float offset) const {
  const std::vector<Node*> rows = list_.items();
  const size_t count = rows.size();
  size_t firstVisible = count, lastVisible = 0;
  float top = 0;
  for (size_t i = 0; i < count && top < offset + list_.height(); ++i) {
    const float bottom = top + rows[i]->height() + list_.itemMargin();
    if (bottom > offset) {
      firstVisible = std::min(firstVisible, i);
      lastVisible = i;
    }
    top = bottom;
  }
  // An empty window: nothing is filled, and what is filled gets recycled one entry a frame.
  if (firstVisible == count) return {};
  // One row of slack above, unless the visible rows need the room; and no further than the last row.
  size_t first = firstVisible > 0 ? firstVisible - 1 : 0;
  // With a window of 7 and rows 5 to 11 visible, 12 > 4 + 7, so first moves from 4 to 5.
  if (lastVisible + 1 > first + window_) first = std::min(firstVisible, lastVisible + 1 - window_);
  // Near the end the run is pulled back to stay full: of 20 rows with row 18 the first visible,
  // first becomes 13.
  first = std::min(first, count > window_ ? count - window_ : 0);
  const size_t end = std::min(count, first + window_);
  return {first, end, end};
}

}  // namespace dw
