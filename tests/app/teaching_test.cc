// The window as a teacher, driven as a user drives it: the Hint button's
// stages shown in the pane and the picture, Apply hint by its key and Undo,
// and the legend of the highlight colours.
#include <QImage>
#include <QListWidget>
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
#include "solution_path_panel.h"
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
  void solutionPathIsWalkedByClicksAndKeys();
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

// A click on the tool button of the action, as a user clicks it.
void ClickAction(QWidget* window, QAction* action) {
  for (QObject* object : action->associatedObjects()) {
    auto* button = qobject_cast<QToolButton*>(object);
    if (button != nullptr && button->isVisibleTo(window)) {
      QTest::mouseClick(button, Qt::LeftButton);
      return;
    }
  }
  QFAIL(qPrintable(action->text() + QStringLiteral(" has no button shown")));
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

// The path lists Rate puzzle's steps; a click on a row shows the position
// before that step with its cells marked, Alt+Right and Alt+Left move along
// it, and "All steps here" lists the steps at the position shown.
void TeachingTest::solutionPathIsWalkedByClicksAndKeys() {
  TForm1 window;
  window.resize(1366, 740);
  QVERIFY(ShowActive(window));
  Paste(window, kDiabolical);
  quillion::SolutionPathPanel* panel = window.Grid()->PathPanel();
  QVERIFY(!panel->isVisible());
  ClickAction(&window, window.Grid()->SolutionPathAction());
  QVERIFY(panel->isVisible());
  ClickAction(&window, panel->PathAction());
  QListWidget* list = panel->Steps();

  // The steps of Rate puzzle, with the summary line under the buttons.
  quillion::HeadlessPanel headless;
  quillion::Workbench bench(headless, 1);
  quillion::StartUp(bench);
  quillion::PastePuzzle(bench, kDiabolical.toStdString());
  headless.TakeLines();
  quillion::ClickButton(bench, Control::BRatePuzzle);
  const std::vector<std::string> rated = headless.TakeLines();
  QCOMPARE(static_cast<std::size_t>(list->count()), rated.size() - 1);
  QCOMPARE(panel->SummaryText().toStdString(), rated.back());
  QVERIFY(list->item(0)->text().contains(QString::fromStdString(rated.front().substr(rated.front().find("  ") + 2))));
  const quillion::Puzzle start = window.Bench().puzzle;

  const int row = list->count() / 2;
  list->scrollToItem(list->item(row));
  QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, list->visualItemRect(list->item(row)).center());
  QCOMPARE(list->currentRow(), row);
  const quillion::Puzzle atRow = window.Bench().puzzle;
  QVERIFY(atRow.grid != start.grid);
  QVERIFY(ViewOf(window)->Look().step != nullptr);
  QVERIFY(window.Bench().givens == start.grid);

  QTest::keyClick(ViewOf(window), Qt::Key_Right, Qt::AltModifier);
  QCOMPARE(list->currentRow(), row + 1);
  QVERIFY(window.Bench().puzzle.cellCands != atRow.cellCands || window.Bench().puzzle.grid != atRow.grid);
  QTest::keyClick(ViewOf(window), Qt::Key_Left, Qt::AltModifier);
  QCOMPARE(list->currentRow(), row);
  QVERIFY(window.Bench().puzzle.grid == atRow.grid);
  QVERIFY(window.Bench().puzzle.cellCands == atRow.cellCands);

  ClickAction(&window, panel->HereAction());
  QVERIFY(list->count() > 0);
  QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, list->visualItemRect(list->item(0)).center());
  QVERIFY(window.Bench().puzzle.grid == atRow.grid);  // marked, not applied
  QVERIFY(ViewOf(window)->Look().step != nullptr);
}

QTEST_MAIN(TeachingTest)
#include "teaching_test.moc"
