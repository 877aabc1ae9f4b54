// A layout that puts its items side by side, left to right, and starts a new
// row where the next item would not fit the width: the columns of group
// boxes below the text pane wrap on a narrow window instead of widening it.
// The items of one row share the row's height, as in a box layout.
#pragma once

#include <QLayout>
#include <QList>

namespace quillion {

class FlowLayout : public QLayout {
 public:
  explicit FlowLayout(QWidget* parent = nullptr);
  ~FlowLayout() override;

  void addItem(QLayoutItem* item) override;
  int count() const override;
  QLayoutItem* itemAt(int index) const override;
  QLayoutItem* takeAt(int index) override;

  Qt::Orientations expandingDirections() const override;
  bool hasHeightForWidth() const override;
  int heightForWidth(int width) const override;
  // All items in one row.
  QSize sizeHint() const override;
  // The widest item.
  QSize minimumSize() const override;
  void setGeometry(const QRect& rect) override;

 private:
  // Places the items in rect (only when place is set) and returns the height
  // that they take.
  int Arrange(const QRect& rect, bool place) const;

  QList<QLayoutItem*> items_;
};

}  // namespace quillion
