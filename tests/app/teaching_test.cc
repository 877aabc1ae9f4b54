// The window as a teacher, driven as a user drives it: the Hint button's
// stages shown in the pane and the picture, Apply hint by its key and Undo,
// and the legend of the highlight colours.
#include <QImage>
#include <QTest>
#include <QToolButton>

#include "commands/command_table.h"
#include "grid_painter.h"
#include "grid_pane.h"
#include "grid_view.h"
#include "highlight_legend.h"
#include "main_window.h"
#include "shell/headless_panel.h"
#include "shell/window_commands.h"
#include "textio/puzzle_commands.h"
#include "window_test_support.h"

using quillion::Control;
using quillion::GridView;
using quillion::TForm1;
using namespace quillion::testing;

class TeachingTest : public QObject {
  Q_OBJECT

 private slots:
  void hintStagesShowInThePaneAndTheGrid();
  void applyHintByKeyIsUndone();
  void legendNamesEveryHighlight();
};

namespace {

// SE 7.2: its first hint is no single.
const QString kDiabolical =
    QStringLiteral("083020090000800100029300008000098700070000060006740000300006980002005000010030540");

GridView* ViewOf(const TForm1& window) { return window.Grid()->View(); }

// The colour the view paints near the top-left corner of the cell, inside
// its lines and away from its digits.
QRgb CellColour(GridView* view, int cell) {
  const QImage picture = view->grab().toImage();
  const quillion::GridFrame frame = view->Frame();
  const QRectF rect = frame.CellRect(cell / 9, cell % 9);
  const qreal scale = picture.devicePixelRatio();
  return picture.pixel((rect.topLeft() + QPointF(3, 3)).toPoint() * scale);
}

// The whole step as quillion-cli hint prints it.
std::string CliHint(const QString& puzzle) {
  quillion::HeadlessPanel panel;
  quillion::Workbench bench(panel, 1);
  quillion::StartUp(bench);
  quillion::PastePuzzle(bench, puzzle.toStdString());
  panel.TakeLines();
  quillion::ClickButton(bench, Control::BHint);
  return panel.Lines().empty() ? std::string() : panel.Lines().back();
}

}  // namespace

void TeachingTest::hintStagesShowInThePaneAndTheGrid() {
  TForm1 window;
  window.resize(1200, 740);
  QVERIFY(ShowActive(window));
  Paste(window, kDiabolical);
  GridView* view = ViewOf(window);

  Click(window, Control::BHint);
  QVERIFY2(PaneLines(window).last().startsWith(QStringLiteral("Look for a")), qPrintable(PaneLines(window).last()));
  QVERIFY(view->Look().house == nullptr);
  QVERIFY(view->Look().step == nullptr);

  Click(window, Control::BHint);
  QVERIFY2(PaneLines(window).last().startsWith(QStringLiteral("Look at ")), qPrintable(PaneLines(window).last()));
  const std::vector<int>* house = view->Look().house;
  QVERIFY(house != nullptr);
  QCOMPARE(house->size(), std::size_t{9});
  QVERIFY(!view->Look().digits.empty());
  // The house is tinted in the picture, a cell outside it and the step is not.
  int outside = -1;
  const quillion::StepCells& step = window.Grid()->Hint().step.cells;
  for (int cell = 0; cell < 81 && outside < 0; ++cell) {
    const auto in = [cell](const std::vector<int>& cells) {
      return std::find(cells.begin(), cells.end(), cell) != cells.end();
    };
    if (!in(*house) && !in(step.causes) && !in(step.changed)) outside = cell;
  }
  QVERIFY(outside >= 0);
  const QRgb tinted = CellColour(view, house->front());
  QCOMPARE(CellColour(view, outside), qRgb(255, 255, 255));
  QVERIFY(qBlue(tinted) > qRed(tinted) + 40);  // the hint's blue laid over the white

  Click(window, Control::BHint);
  QCOMPARE(PaneLines(window).last().toStdString(), CliHint(kDiabolical));
  QVERIFY(view->Look().step != nullptr);
  QVERIFY(view->Look().house == nullptr);
}

void TeachingTest::applyHintByKeyIsUndone() {
  TForm1 window;
  QVERIFY(ShowActive(window));
  Paste(window, kDiabolical);
  GridView* view = ViewOf(window);
  const quillion::Puzzle before = window.Bench().puzzle;
  Click(window, Control::BHint);
  const std::string step = window.Grid()->Hint().step.line;
  const quillion::StepChange change = window.Grid()->Hint().change;
  QVERIFY(!change.Empty());

  view->setFocus();
  QTest::keyClick(view, Qt::Key_H, Qt::ControlModifier);
  QCOMPARE(PaneLines(window).last().toStdString(), step);
  const quillion::Puzzle& now = window.Bench().puzzle;
  for (const quillion::CellDigit& placed : change.placed) QCOMPARE(int{now.grid[placed.cell]}, placed.digit);
  for (const quillion::CellDigit& struck : change.eliminated) {
    QVERIFY(!quillion::BigTest(now.cellCands[struck.cell], struck.digit - 1));
  }
  QVERIFY(now.cellCands != before.cellCands);
  // Without a hint shown, Apply hint takes the next step at once.
  const std::vector<quillion::BigInteger> afterFirst = now.cellCands;
  window.Grid()->ApplyHintAction()->trigger();
  QVERIFY(now.cellCands != afterFirst);

  QTest::keyClick(view, Qt::Key_Z, Qt::ControlModifier);
  QVERIFY(now.cellCands == afterFirst);
  QTest::keyClick(view, Qt::Key_Z, Qt::ControlModifier);
  QVERIFY(now.grid == before.grid);
  QVERIFY(now.cellCands == before.cellCands);
}

void TeachingTest::legendNamesEveryHighlight() {
  TForm1 window;
  QVERIFY(ShowActive(window));
  const auto* legend = window.findChild<quillion::HighlightLegend*>();
  QVERIFY(legend != nullptr);
  QVERIFY(legend->isVisible());
  QCOMPARE(legend->Meanings().size(), static_cast<qsizetype>(quillion::Highlights().size()));
  // All of it shows: its height is what its rows take at its width.
  QVERIFY(legend->height() >= legend->heightForWidth(legend->width()));
  QVERIFY(!legend->toolTip().isEmpty());
  QVERIFY(!window.Grid()->ApplyHintAction()->toolTip().isEmpty());
}

QTEST_MAIN(TeachingTest)
#include "teaching_test.moc"
