// The selected cell and the keyboard: a cell shows itself selected only
// while the keys go to it. Clicking a button of the controls leaves the
// keyboard with the grid, so that the next digit lands in the cell; once
// another widget takes the keys (the text pane) the cell shows unselected.
// Load, Next and a new box size clear the selection.
#include <QAbstractButton>
#include <QApplication>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>

#include "grid_pane.h"
#include "grid_view.h"
#include "window_test_support.h"

using quillion::Control;
using quillion::GridView;
using quillion::TForm1;
using namespace quillion::testing;

class CellSelectionTest : public QObject {
  Q_OBJECT

 private slots:
  void digitAfterAButtonClickGoesToTheCell();
  void selectionShowsOnlyWhileTheGridHasTheKeys();
  void loadNextAndABoxSizeClearTheSelection();
};

namespace {

const QString kPuzzle =
    QStringLiteral("53..7....6..195....98....6.8...6...34..8.3..17...2...6.6....28....419..5....8..79");
const QByteArray kCollection =
    ".................1.....2.3......3.2...1.4......5....6..3......4.7..8...962...7...\n"
    ".................1.....2.3......3.2...4....5...6.1.....3......6.7..8...952.7.....\n";

void ClickCell(GridView* view, int row, int col) {
  QTest::mouseClick(view, Qt::LeftButton, Qt::NoModifier, view->Frame().CellRect(row, col).center().toPoint());
}

// A key pressed as a user presses it: it goes wherever the focus is.
void Press(Qt::Key key) {
  QWidget* focus = QApplication::focusWidget();
  QVERIFY(focus != nullptr);
  QTest::keyClick(focus, key);
}

GridView* ViewOf(const TForm1& window) { return window.Grid()->View(); }

}  // namespace

void CellSelectionTest::digitAfterAButtonClickGoesToTheCell() {
  const Control buttons[] = {Control::BHint, Control::BPrintPuzzle, Control::BCheckSolution, Control::CheckVerbose};
  for (Control button : buttons) {
    TForm1 window;
    window.resize(kDesignedSize);
    QVERIFY(ShowActive(window));
    Paste(window, kPuzzle);
    GridView* view = ViewOf(window);
    ClickCell(view, 3, 3);  // r4c4, empty
    QTest::mouseClick(WidgetOf<QAbstractButton>(window, button), Qt::LeftButton);
    const QString pane = PaneText(window);
    Press(Qt::Key_6);
    QCOMPARE(int(window.Bench().puzzle.grid[30]), 6);
    QCOMPARE(PaneText(window), pane);
    QCOMPARE(view->Look().selected, 30);
  }
}

void CellSelectionTest::selectionShowsOnlyWhileTheGridHasTheKeys() {
  TForm1 window;
  window.resize(kDesignedSize);
  QVERIFY(ShowActive(window));
  Paste(window, kPuzzle);
  GridView* view = ViewOf(window);
  ClickCell(view, 3, 3);
  QCOMPARE(view->Look().selected, 30);
  QTest::mouseClick(window.Memo1()->viewport(), Qt::LeftButton);
  QCOMPARE(QApplication::focusWidget(), window.Memo1());
  QCOMPARE(view->Look().selected, -1);
  Press(Qt::Key_6);
  QCOMPARE(int(window.Bench().puzzle.grid[30]), 0);
  // Back in the grid from the keyboard, the cell is selected again.
  view->setFocus(Qt::TabFocusReason);
  QCOMPARE(view->Look().selected, 30);
  Press(Qt::Key_7);
  QCOMPARE(int(window.Bench().puzzle.grid[30]), 7);
}

void CellSelectionTest::loadNextAndABoxSizeClearTheSelection() {
  QTemporaryDir dir;
  const QString path = dir.filePath(QStringLiteral("two.sdm"));
  {
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write(kCollection);
  }
  TForm1 window;
  window.resize(kDesignedSize);
  QVERIFY(ShowActive(window));
  window.SetFileChooser([&](QWidget*, const QString&) { return path; });
  GridView* view = ViewOf(window);
  const auto selectThenCheckCleared = [&](const std::function<void()>& action, const char* what) {
    ClickCell(view, 0, 0);
    QVERIFY2(view->SelectedCell() == 0, what);
    action();
    QVERIFY2(view->SelectedCell() == -1, what);
  };
  selectThenCheckCleared([&] { window.BLoadClick(); }, "Load");
  selectThenCheckCleared([&] { window.Grid()->NextAction()->trigger(); }, "Next");
  selectThenCheckCleared([&] { TypeInto(window, Control::SpinEditRow, 2); }, "a box size");
  // A visit of the box size is no change: the selection stays.
  ClickCell(view, 0, 0);
  WidgetOf<QWidget>(window, Control::SpinEditRow)->setFocus(Qt::TabFocusReason);
  view->setFocus(Qt::TabFocusReason);
  QCOMPARE(view->SelectedCell(), 0);
}

QTEST_MAIN(CellSelectionTest)
#include "cell_selection_test.moc"
