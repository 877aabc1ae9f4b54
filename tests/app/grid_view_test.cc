// The grid view beside the text pane: editing from the keyboard (place,
// empty, two-digit numbers, arrows) with Ctrl+Z and Ctrl+Y over the edits and
// the commands, no edits while a command runs, the view following commands
// (at most a few pictures a second while one runs, none while hidden), and
// the exports.
#include "grid_view.h"

#include <QAbstractButton>
#include <QAction>
#include <QClipboard>
#include <QComboBox>
#include <QElapsedTimer>
#include <QFile>
#include <QGuiApplication>
#include <QImage>
#include <QSplitter>
#include <QTemporaryDir>
#include <QTest>
#include <algorithm>

#include "commands/command_table.h"
#include "commands/edit_commands.h"
#include "grid_export.h"
#include "grid_pane.h"
#include "shell/headless_panel.h"
#include "shell/window_commands.h"
#include "textio/printer.h"
#include "textio/puzzle_commands.h"
#include "window_test_support.h"

using quillion::Control;
using quillion::GridView;
using quillion::TForm1;
using namespace quillion::testing;

class GridViewTest : public QObject {
  Q_OBJECT

 private slots:
  void placeEmptyUndoRedoByKeys();
  void numbersOfTwoDigits();
  void commandsAreUndoneByKeys();
  void newBoxSizeStartsAnEmptyGrid();
  void noEditsWhileACommandRuns();
  void viewFollowsCommandsAFewTimesASecond();
  void hiddenViewIsNotPainted();
  void exportsAndOneLine();
  void hintMarksItsCellsAndRateWritesItsLine();
  void generatePuzzleOfTheLevelChosen();
};

namespace {

const QString kPuzzle = QStringLiteral(
    "53..7....\n6..195...\n.98....6.\n8...6...3\n4..8.3..1\n7...2...6\n.6....28.\n...419..5\n....8..79\n");
const QString kPasted =
    QStringLiteral("53..7....6..195....98....6.8...6...34..8.3..17...2...6.6....28....419..5....8..79");

GridView* ViewOf(const TForm1& window) { return window.Grid()->View(); }

QString OneLine(TForm1& window) { return QString::fromStdString(quillion::OneLineForm(window.Bench().puzzle)); }

// kPasted with the cells at index replaced by text.
QString With(QString line, int index, QChar text) {
  line[index] = text;
  return line;
}

void ClickCell(GridView* view, int row, int col) {
  const quillion::GridFrame frame = view->Frame();
  QTest::mouseClick(view, Qt::LeftButton, Qt::NoModifier, frame.CellRect(row, col).center().toPoint());
}

void Undo(QWidget* focus) { QTest::keyClick(focus, Qt::Key_Z, Qt::ControlModifier); }
void Redo(QWidget* focus) { QTest::keyClick(focus, Qt::Key_Y, Qt::ControlModifier); }

// The puzzle commands stand as after a paste.
bool EnabledAsAfterPaste(const TForm1& window) {
  return window.IsEnabled(Control::BSATSolver) && window.IsEnabled(Control::BReduceBasic) &&
         window.IsEnabled(Control::BReduceSAT) && !window.IsEnabled(Control::BAddSolution);
}

}  // namespace

void GridViewTest::placeEmptyUndoRedoByKeys() {
  TForm1 window;
  window.resize(kDesignedSize);
  QVERIFY(ShowActive(window));
  QGuiApplication::clipboard()->setText(kPuzzle);
  window.Paste1Click();
  QCOMPARE(OneLine(window), kPasted);
  GridView* view = ViewOf(window);
  const QString pane = PaneText(window);

  ClickCell(view, 0, 2);
  QCOMPARE(view->SelectedCell(), 2);
  QCOMPARE(QApplication::focusWidget(), view);
  QTest::keyClick(view, Qt::Key_4);
  const QString placed = With(kPasted, 2, QLatin1Char('4'));
  QCOMPARE(OneLine(window), placed);
  QVERIFY(window.Bench().IsGiven(2));
  QVERIFY(EnabledAsAfterPaste(window));

  QTest::keyClick(view, Qt::Key_Left);
  QTest::keyClick(view, Qt::Key_Left);
  QTest::keyClick(view, Qt::Key_Left);  // stops at the edge
  QCOMPARE(view->SelectedCell(), 0);
  QTest::keyClick(view, Qt::Key_Delete);
  const QString emptied = With(placed, 0, QLatin1Char('.'));
  QCOMPARE(OneLine(window), emptied);
  QTest::keyClick(view, Qt::Key_Down);
  QTest::keyClick(view, Qt::Key_0);  // r2c1, the 6
  const QString emptiedTwice = With(emptied, 9, QLatin1Char('.'));
  QCOMPARE(OneLine(window), emptiedTwice);
  QCOMPARE(PaneText(window), pane);  // edits write nothing

  Undo(view);
  QCOMPARE(OneLine(window), emptied);
  Undo(view);
  QCOMPARE(OneLine(window), placed);
  Undo(view);
  QCOMPARE(OneLine(window), kPasted);
  QVERIFY(EnabledAsAfterPaste(window));
  Redo(view);
  QCOMPARE(OneLine(window), placed);
  // The keys work wherever the focus is in the window.
  QWidget* solve = window.ControlWidget(Control::BSATSolver);
  solve->setFocus();
  Redo(solve);
  QCOMPARE(OneLine(window), emptied);
  window.Memo1()->setFocus();
  Undo(window.Memo1());
  QCOMPARE(OneLine(window), placed);
  Redo(window.Memo1());
  QCOMPARE(OneLine(window), emptied);
  QVERIFY(window.Grid()->UndoAction()->isEnabled());
  QVERIFY(window.Grid()->RedoAction()->isEnabled());
}

// For N >= 10 the digits typed quickly form one number, undone in one step.
void GridViewTest::numbersOfTwoDigits() {
  TForm1 window;
  window.resize(kDesignedSize);
  QVERIFY(ShowActive(window));
  quillion::ChooseBoxSize(window.Bench(), 4, 4);
  GridView* view = ViewOf(window);
  ClickCell(view, 1, 1);
  const int cell = 17;
  QCOMPARE(view->SelectedCell(), cell);
  auto digit = [&] { return int(window.Bench().puzzle.grid[cell]); };

  QTest::keyClicks(view, QStringLiteral("12"));
  QCOMPARE(digit(), 12);
  Undo(view);
  QCOMPARE(digit(), 0);
  QVERIFY(!window.Grid()->UndoAction()->isEnabled());

  QTest::keyClick(view, Qt::Key_1);
  QTest::qWait(GridView::kTypingMs + 200);
  QTest::keyClick(view, Qt::Key_2);
  QCOMPARE(digit(), 2);  // too late to join the 1
  QTest::keyClicks(view, QStringLiteral("17"));
  QCOMPARE(digit(), 7);  // 17 is no digit of a 16 x 16 grid: the 7 stands alone
  Undo(view);
  QCOMPARE(digit(), 1);
  Undo(view);
  QCOMPARE(digit(), 2);
  QTest::keyClicks(view, QStringLiteral("016"));
  QCOMPARE(digit(), 16);
  QTest::keyClick(view, Qt::Key_Backspace);
  QCOMPARE(digit(), 0);
}

void GridViewTest::commandsAreUndoneByKeys() {
  TForm1 window;
  window.resize(kDesignedSize);
  QVERIFY(ShowActive(window));
  QGuiApplication::clipboard()->setText(kPuzzle);
  window.Paste1Click();
  QTest::mouseClick(WidgetOf<QAbstractButton>(window, Control::BSATSolver), Qt::LeftButton);
  const QString solved = OneLine(window);
  QVERIFY(!solved.contains(QLatin1Char('.')));
  QTest::mouseClick(WidgetOf<QAbstractButton>(window, Control::BPermute), Qt::LeftButton);
  const QString shuffled = OneLine(window);
  QVERIFY(shuffled != solved);

  QWidget* focus = QApplication::focusWidget();
  QVERIFY(focus != nullptr);
  Undo(focus);
  QCOMPARE(OneLine(window), solved);
  Undo(focus);
  QCOMPARE(OneLine(window), kPasted);
  QVERIFY(EnabledAsAfterPaste(window));
  Redo(focus);
  QCOMPARE(OneLine(window), solved);
  Redo(focus);
  QCOMPARE(OneLine(window), shuffled);
}

// A box size typed in shows an empty grid of that size, with nothing to
// undo; back at 3 x 3, Ctrl+Z brings the puzzle back.
void GridViewTest::newBoxSizeStartsAnEmptyGrid() {
  TForm1 window;
  window.resize(kDesignedSize);
  QVERIFY(ShowActive(window));
  QGuiApplication::clipboard()->setText(kPuzzle);
  window.Paste1Click();
  TypeInto(window, Control::SpinEditCol, 4);
  const quillion::Puzzle& p = window.Bench().puzzle;
  QCOMPARE(p.gridSize, 12);
  QCOMPARE(std::count(p.grid.begin(), p.grid.end(), 0), qsizetype(144));
  QVERIFY(!window.Grid()->UndoAction()->isEnabled());
  TypeInto(window, Control::SpinEditCol, 3);
  QCOMPARE(OneLine(window), QString(81, QLatin1Char('.')));
  QVERIFY(window.Grid()->UndoAction()->isEnabled());
  Undo(window.Memo1());
  QCOMPARE(OneLine(window), kPasted);
}

void GridViewTest::noEditsWhileACommandRuns() {
  TForm1 window;
  window.resize(kDesignedSize);
  QVERIFY(ShowActive(window));
  QGuiApplication::clipboard()->setText(kPuzzle);
  window.Paste1Click();
  GridView* view = ViewOf(window);
  ClickCell(view, 0, 2);
  {
    quillion::Workbench::BusyScope busy(window.Bench());
    window.PuzzleChanged();
    QVERIFY(!window.Grid()->UndoAction()->isEnabled());
    QTest::keyClick(view, Qt::Key_7);
    QTest::keyClick(view, Qt::Key_Left);
    QTest::keyClick(view, Qt::Key_Delete);
    Undo(view);
    QCOMPARE(OneLine(window), kPasted);
  }
  window.PuzzleChanged();
  Undo(view);
  QCOMPARE(OneLine(window), QString(81, QLatin1Char('.')));  // the paste is undone
}

// While a command runs the view is repainted at its event points, a few
// times a second at most; when the command ends, at once.
void GridViewTest::viewFollowsCommandsAFewTimesASecond() {
  TForm1 window;
  window.resize(kDesignedSize);
  QVERIFY(ShowActive(window));
  GridView* view = ViewOf(window);
  QVERIFY(QTest::qWaitFor([&] { return view->Paints() > 0; }));
  quillion::Workbench& wb = window.Bench();
  int paints = view->Paints();
  {
    quillion::Workbench::BusyScope busy(wb);
    QElapsedTimer running;
    running.start();
    while (running.elapsed() < 1000) {
      wb.ProcessEvents();
      QTest::qSleep(5);
    }
  }
  const int whileRunning = view->Paints() - paints;
  QVERIFY2(whileRunning >= 2 && whileRunning <= 1000 / GridView::kRunningRepaintMs + 1,
           qPrintable(QString::number(whileRunning)));

  paints = view->Paints();
  quillion::ClickButton(wb, Control::BLowClueGrid);
  QVERIFY(QTest::qWaitFor([&] { return view->Paints() > paints; }));
}

void GridViewTest::hiddenViewIsNotPainted() {
  TForm1 window;
  window.resize(kDesignedSize);
  QVERIFY(ShowActive(window));
  GridView* view = ViewOf(window);
  QVERIFY(QTest::qWaitFor([&] { return view->Paints() > 0; }));
  auto* panes = window.findChild<QSplitter*>(QStringLiteral("Panes"));
  QVERIFY(panes != nullptr);
  panes->setSizes({window.width(), 0});
  QTest::qWait(50);
  const int paints = view->Paints();
  quillion::ClickButton(window.Bench(), Control::BDefault);
  QGuiApplication::clipboard()->setText(kPuzzle);
  window.Paste1Click();
  QTest::qWait(50);
  QCOMPARE(view->Paints(), paints);
  QCOMPARE(OneLine(window), kPasted);
  panes->setSizes({window.width() / 2, window.width() / 2});
  QVERIFY(QTest::qWaitFor([&] { return view->Paints() > paints; }));
}

void GridViewTest::exportsAndOneLine() {
  TForm1 window;
  QGuiApplication::clipboard()->setText(kPuzzle);
  window.Paste1Click();
  QTemporaryDir dir;
  QVERIFY(dir.isValid());
  QString path;
  window.Grid()->SetSaveChooser([&](QWidget*, const QString&) { return path; });

  path = dir.filePath(QStringLiteral("grid.png"));
  window.Grid()->SavePngAction()->trigger();
  const QImage png(path);
  QCOMPARE(png.size(), quillion::ExportSize(9));
  path = dir.filePath(QStringLiteral("grid.svg"));
  window.Grid()->SaveSvgAction()->trigger();
  QFile svg(path);
  QVERIFY(svg.open(QIODevice::ReadOnly));
  const QByteArray drawing = svg.readAll();
  QVERIFY(drawing.contains("<svg"));
  QVERIFY(drawing.contains(">5<"));  // the first given as text

  const qsizetype lines = PaneText(window).count(QLatin1Char('\n'));
  path = dir.filePath(QStringLiteral("no-such-folder/grid.png"));
  window.Grid()->SavePngAction()->trigger();
  QCOMPARE(PaneText(window).count(QLatin1Char('\n')), lines + 1);
  QVERIFY(PaneText(window).endsWith(QStringLiteral("Cannot save the grid to ") + path +
                                    QStringLiteral(": No such file or directory")));

  // A name without the extension gets it, as PDF... adds ".pdf".
  for (const QString& name : {QStringLiteral("plain"), QStringLiteral("drawing")}) {
    path = dir.filePath(name);
    (name == QStringLiteral("plain") ? window.Grid()->SavePngAction() : window.Grid()->SaveSvgAction())->trigger();
    QVERIFY(!QFile::exists(path));
  }
  QVERIFY(!QImage(dir.filePath(QStringLiteral("plain.png"))).isNull());
  QVERIFY(QFile::exists(dir.filePath(QStringLiteral("drawing.svg"))));

  QGuiApplication::clipboard()->clear();
  window.Grid()->CopyLineAction()->trigger();
  QCOMPARE(QGuiApplication::clipboard()->text(), kPasted);
  // Solved, the line is still the puzzle: its givens, not the digits the solver placed.
  window.SetChecked(Control::CheckSATSolver, false);
  quillion::ClickButton(window.Bench(), Control::BSATSolver);
  QVERIFY(OneLine(window) != kPasted);
  window.Grid()->CopyLineAction()->trigger();
  QCOMPARE(QGuiApplication::clipboard()->text(), kPasted);
}

// Hint's third click writes the step into the pane and the view marks its
// cells, Verbose off, until the grid changes; Rate puzzle ends with its summary line; neither
// changes the puzzle.
void GridViewTest::hintMarksItsCellsAndRateWritesItsLine() {
  TForm1 window;
  window.resize(kDesignedSize);
  QVERIFY(ShowActive(window));
  Paste(window, kPasted);
  QVERIFY(!window.IsChecked(Control::CheckVerbose));
  GridView* view = ViewOf(window);

  // The window's hint comes in stages: the third click shows the whole step.
  for (int click = 0; click < 3; ++click) Click(window, Control::BHint);
  QCOMPARE(OneLine(window), kPasted);
  // The line the command-line companion's panel gets.
  quillion::HeadlessPanel headless;
  quillion::Workbench bench(headless, 1);
  quillion::StartUp(bench);
  QVERIFY(quillion::PastePuzzle(bench, kPasted.toStdString()));
  headless.TakeLines();
  quillion::ClickButton(bench, Control::BHint);
  QCOMPARE(headless.Lines().size(), std::size_t{1});
  QCOMPARE(PaneLines(window).last().toStdString(), headless.Lines().front());
  const quillion::StepCells* cells = window.Bench().HintCells();
  QVERIFY(cells != nullptr);
  QVERIFY(!cells->changed.empty());
  QCOMPARE(view->Look().step, cells);

  Click(window, Control::BRatePuzzle);
  QCOMPARE(OneLine(window), kPasted);
  QVERIFY2(PaneLines(window).last().startsWith(QStringLiteral("Rating ")), qPrintable(PaneLines(window).last()));
  QCOMPARE(window.Caption(Control::BRatePuzzle), std::string("Rate puzzle"));
  QCOMPARE(view->Look().step, cells);  // the same grid

  ClickCell(view, 0, 2);
  QTest::keyClick(view, Qt::Key_4);
  QVERIFY(view->Look().step == nullptr);
}

// The level is chosen in the window's combo box; the puzzle made is shown
// with its givens, and Undo brings the puzzle it replaced back.
void GridViewTest::generatePuzzleOfTheLevelChosen() {
  TForm1 window;
  window.resize(kDesignedSize);
  QVERIFY(ShowActive(window));
  Paste(window, kPasted);
  auto* levels = qobject_cast<QComboBox*>(window.ControlWidget(Control::ComboGenerateLevel));
  QVERIFY(levels != nullptr);
  QCOMPARE(levels->currentText(), QStringLiteral("Medium"));
  levels->setCurrentIndex(levels->findText(QStringLiteral("Easy")));
  Click(window, Control::BGeneratePuzzle);
  const QString line = PaneLines(window).last();
  QVERIFY2(line.startsWith(QStringLiteral("Generated puzzle: rating ")) && line.contains(QStringLiteral("(Easy)")),
           qPrintable(line));
  QVERIFY(OneLine(window) != kPasted);
  QCOMPARE(window.Bench().givens, window.Bench().puzzle.grid);
  QCOMPARE(window.Caption(Control::BGeneratePuzzle), std::string("Generate puzzle"));
  QVERIFY(window.IsEnabled(Control::BSATSolver));
  window.Grid()->UndoAction()->trigger();
  QCOMPARE(OneLine(window), kPasted);
}

QTEST_MAIN(GridViewTest)
#include "grid_view_test.moc"
