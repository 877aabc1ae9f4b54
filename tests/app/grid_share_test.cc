// The grid's share of the window: where a 1366 x 768 screen leaves room for
// a window of 1366 x 740, in the designed window and on a 1920 x 1080 screen
// the grid pane, beside the text pane and the controls at the window's
// whole height, draws a 9x9 grid large enough for its pencilmarks; once the
// user drags the divider, it stays where it was put.
#include <QSplitter>
#include <QTest>

#include "grid_pane.h"
#include "grid_view.h"
#include "window_test_support.h"

using quillion::TForm1;
using namespace quillion::testing;

class GridShareTest : public QObject {
  Q_OBJECT

 private slots:
  void gridGetsItsShare_data();
  void gridGetsItsShare();
  void dividerDraggedStays();
};

namespace {

double GridSide(const TForm1& window) { return window.Grid()->View()->Frame().grid.width(); }

}  // namespace

void GridShareTest::gridGetsItsShare_data() {
  QTest::addColumn<QSize>("size");
  QTest::addColumn<int>("least");
  QTest::newRow("1366 x 740") << QSize(1366, 740) << 450;
  QTest::newRow("designed window") << kDesignedSize << 380;
  QTest::newRow("1920 x 1050") << QSize(1920, 1050) << 900;
}

void GridShareTest::gridGetsItsShare() {
  QFETCH(QSize, size);
  QFETCH(int, least);
  TForm1 window;
  window.resize(size);
  QVERIFY(ShowActive(window));
  QVERIFY(QTest::qWaitFor([&] { return window.Grid()->View()->Paints() > 0; }));
  QVERIFY2(GridSide(window) >= least, qPrintable(QString::number(GridSide(window))));
  QCOMPARE(window.Grid()->View()->LastPainted().marks, quillion::CandidateMarks::Pencilmarks);
}

void GridShareTest::dividerDraggedStays() {
  TForm1 window;
  window.resize(QSize(1366, 740));
  QVERIFY(ShowActive(window));
  QSplitter* panes = window.Panes();
  const int before = panes->sizes().at(1);
  DragDivider(window, -100);
  const int dragged = panes->sizes().at(1);
  QVERIFY2(dragged > before + 50, qPrintable(QStringLiteral("%1 -> %2").arg(before).arg(dragged)));
  QVERIFY(window.PanesMoved());
  // A taller window: the grid pane keeps the width it was given.
  window.resize(QSize(1366, 900));
  QTest::qWait(0);
  QCOMPARE(panes->sizes().at(1), dragged);
}

QTEST_MAIN(GridShareTest)
#include "grid_share_test.moc"
