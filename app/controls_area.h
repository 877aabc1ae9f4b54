// The area below the text pane that holds the columns of group boxes. The
// columns wrap into more rows on a narrow window (FlowLayout); the area asks
// for the height of all its rows at its width, and where the window is too
// short for them it scrolls, so that every control stays within reach.
#pragma once

#include <QScrollArea>

namespace quillion {

class FlowLayout;

class ControlsArea : public QScrollArea {
  Q_OBJECT

 public:
  explicit ControlsArea(QWidget* parent = nullptr);

  FlowLayout* Columns() const { return columns_; }

  // The narrowest width at which the rows of columns are no taller than
  // height; the width of one row where none is.
  int NarrowestWidthWithin(int height) const;

  // The width of all columns in one row; the height of the rows at the
  // current width.
  QSize sizeHint() const override;
  // The widest column, and the height of one row of columns.
  QSize minimumSizeHint() const override;

 protected:
  void resizeEvent(QResizeEvent* event) override;

 private:
  FlowLayout* columns_;
};

}  // namespace quillion
