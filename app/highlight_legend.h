// The legend under the grid: a swatch of each highlight colour of the grid
// view with what it means (GridPainter's one table of them), in rows that
// wrap to the pane's width. It paints itself: no label of its own joins the
// window's.
#pragma once

#include <QRect>
#include <QString>
#include <QWidget>
#include <vector>

namespace quillion {

class HighlightLegend : public QWidget {
  Q_OBJECT

 public:
  explicit HighlightLegend(QWidget* parent = nullptr);

  // The labels, in the order shown (the tooltip says what each means).
  QStringList Meanings() const;

  bool hasHeightForWidth() const override { return true; }
  int heightForWidth(int width) const override;
  QSize sizeHint() const override;
  QSize minimumSizeHint() const override;

 protected:
  void paintEvent(QPaintEvent* event) override;
  void resizeEvent(QResizeEvent* event) override;

 private:
  struct Entry {
    QRect swatch;
    QRect text;
  };
  // Where each swatch and its meaning go in a legend of that width.
  std::vector<Entry> Arrange(int width) const;
};

}  // namespace quillion
