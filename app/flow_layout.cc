#include "flow_layout.h"

#include <QWidget>
#include <algorithm>

namespace quillion {

FlowLayout::FlowLayout(QWidget* parent) : QLayout(parent) {}

FlowLayout::~FlowLayout() {
  while (QLayoutItem* item = takeAt(0)) delete item;
}

void FlowLayout::addItem(QLayoutItem* item) { items_.append(item); }

int FlowLayout::count() const { return static_cast<int>(items_.size()); }

QLayoutItem* FlowLayout::itemAt(int index) const { return items_.value(index); }

QLayoutItem* FlowLayout::takeAt(int index) {
  return index >= 0 && index < items_.size() ? items_.takeAt(index) : nullptr;
}

Qt::Orientations FlowLayout::expandingDirections() const { return {}; }

bool FlowLayout::hasHeightForWidth() const { return true; }

int FlowLayout::heightForWidth(int width) const { return Arrange(QRect(0, 0, width, 0), false); }

QSize FlowLayout::sizeHint() const {
  QSize size;
  for (const QLayoutItem* item : items_) {
    if (item->isEmpty()) continue;
    const QSize hint = item->sizeHint();
    size.rwidth() += hint.width() + (size.width() > 0 ? spacing() : 0);
    size.setHeight(std::max(size.height(), hint.height()));
  }
  const QMargins margins = contentsMargins();
  return size + QSize(margins.left() + margins.right(), margins.top() + margins.bottom());
}

QSize FlowLayout::minimumSize() const {
  QSize size;
  for (const QLayoutItem* item : items_) size = size.expandedTo(item->minimumSize());
  const QMargins margins = contentsMargins();
  return size + QSize(margins.left() + margins.right(), margins.top() + margins.bottom());
}

void FlowLayout::setGeometry(const QRect& rect) {
  QLayout::setGeometry(rect);
  Arrange(rect, true);
}

int FlowLayout::Arrange(const QRect& rect, bool place) const {
  const QRect area = rect.marginsRemoved(contentsMargins());
  // Hidden widgets take no room.
  QList<QLayoutItem*> items;
  for (QLayoutItem* item : items_) {
    if (!item->isEmpty()) items.append(item);
  }
  int top = area.top();
  int first = 0;  // the first item of the current row
  while (first < items.size()) {
    // Fill the row: at least one item, then as many as fit.
    int last = first;
    int right = area.left() + items[first]->sizeHint().width();
    int rowHeight = items[first]->sizeHint().height();
    while (last + 1 < items.size()) {
      const QSize next = items[last + 1]->sizeHint();
      if (right + spacing() + next.width() > area.right() + 1) break;
      right += spacing() + next.width();
      rowHeight = std::max(rowHeight, next.height());
      ++last;
    }
    if (place) {
      int left = area.left();
      for (int i = first; i <= last; ++i) {
        const int width = items[i]->sizeHint().width();
        items[i]->setGeometry(QRect(left, top, width, rowHeight));
        left += width + spacing();
      }
    }
    top += rowHeight + spacing();
    first = last + 1;
  }
  const int height = top - (items.isEmpty() ? 0 : spacing()) - area.top();
  return height + contentsMargins().top() + contentsMargins().bottom();
}

}  // namespace quillion
