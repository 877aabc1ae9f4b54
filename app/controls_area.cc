#include "controls_area.h"

#include <QResizeEvent>
#include <QScrollBar>
#include <algorithm>

#include "flow_layout.h"

namespace quillion {

ControlsArea::ControlsArea(QWidget* parent) : QScrollArea(parent) {
  auto* content = new QWidget;
  columns_ = new FlowLayout(content);
  columns_->setContentsMargins(0, 0, 0, 0);
  setWidget(content);
  setWidgetResizable(true);
  setFrameShape(QFrame::NoFrame);
  setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Preferred);
  // A click between the controls leaves the keyboard where it was (a scroll
  // area would take it); the controls scroll into view as Tab reaches them.
  setFocusPolicy(Qt::NoFocus);
}

int ControlsArea::NarrowestWidthWithin(int height) const {
  // The rows change only where a column more fits; a few pixels a step find
  // the width closely enough.
  constexpr int kStep = 4;
  const int widest = columns_->sizeHint().width();
  for (int width = columns_->minimumSize().width(); width < widest; width += kStep) {
    if (columns_->heightForWidth(width) <= height) return width;
  }
  return widest;
}

QSize ControlsArea::sizeHint() const {
  const int width = std::max(columns_->minimumSize().width(), contentsRect().width());
  return QSize(columns_->sizeHint().width(), columns_->heightForWidth(width));
}

QSize ControlsArea::minimumSizeHint() const {
  // Room for the scroll bar beside the widest column, so that a short window
  // scrolls only up and down.
  const int width = columns_->minimumSize().width() + verticalScrollBar()->sizeHint().width();
  return QSize(width, columns_->sizeHint().height());
}

void ControlsArea::resizeEvent(QResizeEvent* event) {
  QScrollArea::resizeEvent(event);
  // The rows' height follows the width: the window's layout asks again.
  if (event->size().width() != event->oldSize().width()) updateGeometry();
}

}  // namespace quillion
