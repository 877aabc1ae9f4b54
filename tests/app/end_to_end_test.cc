// Sessions with the real window, driven as a person would: clicks on the
// widgets, Ctrl+V, typing into the spin edits. Every test reads what a person
// sees (the text pane, the captions, the enabled states) and judges the
// solutions and puzzles shown against an independent reference solver.
//
// The solver is chosen as a person would choose another one, through
// QUILLION_SOLVER: the bundled solver, or a slow script that lets a test
// click Abort or Stop Reduce while it runs.
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QRegularExpression>
#include <QSet>
#include <QSpinBox>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <functional>
#include <memory>

#include "support/reference_solver.h"
#include "window_test_support.h"

using quillion::Control;
using quillion::TForm1;
using quillion::testing::Grid;
using quillion::testing::RuleCase;
using namespace quillion::testing;

class EndToEndTest : public QObject {
  Q_OBJECT

 private slots:
  void initTestCase();
  void init();
  void cleanup();
  void solveVerboseFindDifferentAndCheck();
  void reduceBothWaysWithASymmetry();
  void createGridsAndChangeTheBoxSize();
  void stopPaths_data();
  void stopPaths();
  void nothingElseChangesThePuzzleWhileACommandRuns();
  void closingTheWindowStopsTheCommand();

 private:
  // A solver that marks in the current folder that it started, then sleeps
  // before it solves: long enough for any click to come first.
  QString SlowSolver();
  bool SlowSolverStarted() const { return QFile::exists(scratch_.filePath(QStringLiteral("started"))); }

  QTemporaryDir scratch_;
  QString previousDir_;
};

namespace {

const QString kBundledSolver = QStringLiteral(QUILLION_SAT_PROGRAM);
// A 9 x 9 puzzle with exactly three solutions; the deductions place some digits.
const QString kThreeSolutions =
    QStringLiteral("8.........95.......67.........472968...913245...856137....9.716...6.8492......583");
const QString kSolved = QStringLiteral("Puzzle solved! To check uniqueness use button \"Find different solution\".");

// The grids in one-line form (N * N characters, N < 10) in the lines, in order.
QStringList CompactLines(const QStringList& lines, int n) {
  const QRegularExpression compact(QStringLiteral("^[1-9.]{%1}$").arg(n * n));
  QStringList found;
  for (const QString& line : lines) {
    if (compact.match(line).hasMatch()) found << line;
  }
  return found;
}

Grid GridOf(const QString& compact) { return GridFromText(compact.toStdString()); }

// The lines written since the pane held `before` lines.
QStringList LinesSince(const TForm1& window, qsizetype before) { return PaneLines(window).mid(before); }

// Whether every filled cell's symmetry images are filled too, under
// "2-fold" with "Diagonal": the transposition and the half turn.
bool SymmetricUnderTwoFoldDiagonal(const Grid& grid, int n) {
  for (int r = 0; r < n; ++r) {
    for (int c = 0; c < n; ++c) {
      const bool filled = grid[r * n + c] != 0;
      if (filled != (grid[c * n + r] != 0) || filled != (grid[(n - 1 - r) * n + n - 1 - c] != 0)) return false;
    }
  }
  return true;
}

int Givens(const Grid& grid) {
  return static_cast<int>(std::count_if(grid.begin(), grid.end(), [](int v) { return v; }));
}

// Clicks a control from inside the running command's event processing, once
// ready() holds (tested every 10 ms), and remembers when.
class ClickWhen {
 public:
  ClickWhen(TForm1& window, Control control, std::function<bool()> ready) {
    timer_.setInterval(10);
    QObject::connect(&timer_, &QTimer::timeout, [this, &window, control, ready = std::move(ready)] {
      if (!ready()) return;
      timer_.stop();
      captionAtClick_ = QString::fromStdString(window.Caption(control));
      clickedAt_ = clock_.elapsed();
      Click(window, control);
    });
    clock_.start();
    timer_.start();
  }
  bool Clicked() const { return clickedAt_ >= 0; }
  qint64 SinceClick() const { return clock_.elapsed() - clickedAt_; }
  const QString& CaptionAtClick() const { return captionAtClick_; }

 private:
  QTimer timer_;
  QElapsedTimer clock_;
  qint64 clickedAt_ = -1;
  QString captionAtClick_;
};

}  // namespace

void EndToEndTest::initTestCase() { QVERIFY(scratch_.isValid()); }

void EndToEndTest::init() {
  // The formula file "cnf.txt" goes into the current folder.
  previousDir_ = QDir::currentPath();
  QVERIFY(QDir::setCurrent(scratch_.path()));
  QFile::remove(scratch_.filePath(QStringLiteral("started")));
  qputenv("QUILLION_SOLVER", kBundledSolver.toUtf8());
}

void EndToEndTest::cleanup() { QDir::setCurrent(previousDir_); }

QString EndToEndTest::SlowSolver() {
  const QString path = scratch_.filePath(QStringLiteral("slow-solver"));
  QFile script(path);
  if (!script.open(QIODevice::WriteOnly)) return QString();
  script.write(QStringLiteral("#!/bin/sh\ntouch started\nsleep 30\nexec '%1' \"$@\"\n").arg(kBundledSolver).toUtf8());
  script.close();
  script.setPermissions(QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
  return path;
}

// Paste, Solve with Verbose and the SAT solver, Check Solution, then Find
// different solution until there is none: every logged placement holds in
// every solution, and the solutions shown are exactly the puzzle's three.
void EndToEndTest::solveVerboseFindDifferentAndCheck() {
  TForm1 window;
  QVERIFY(ShowActive(window));
  Paste(window, kThreeSolutions);
  QCOMPARE(CompactLines(PaneLines(window), 9), QStringList{kThreeSolutions});
  QVERIFY(window.IsEnabled(Control::BSATSolver));
  QVERIFY(!window.IsEnabled(Control::BAddSolution));
  const std::vector<Grid> truth = Solutions(RuleCase{}, GridOf(kThreeSolutions), 4);
  QCOMPARE(truth.size(), std::size_t{3});

  Click(window, Control::CheckVerbose);
  Click(window, Control::CheckSATSolver);
  QVERIFY(window.IsChecked(Control::CheckVerbose) && window.IsChecked(Control::CheckSATSolver));
  qsizetype before = PaneLines(window).size();
  Click(window, Control::BSATSolver);
  QStringList lines = LinesSince(window, before);
  // Each placement of the log ("... r8c5 = 3") is forced: every solution has it.
  const QRegularExpression placement(QStringLiteral("r([1-9])c([1-9]) = ([1-9])$"));
  int placements = 0;
  for (const QString& line :
       lines.mid(0, lines.indexOf(QStringLiteral("Invoking SAT-solver to finish solving process...")))) {
    const QRegularExpressionMatch m = placement.match(line);
    if (!m.hasMatch()) continue;
    ++placements;
    const int cell = (m.captured(1).toInt() - 1) * 9 + m.captured(2).toInt() - 1;
    for (const Grid& solution : truth) QCOMPARE(solution[cell], m.captured(3).toInt());
  }
  QVERIFY2(placements > 0, qPrintable(lines.join('\n')));
  QVERIFY(lines.contains(kSolved));
  QCOMPARE(window.Caption(Control::BSATSolver), std::string("Solve puzzle"));
  QVERIFY(window.IsEnabled(Control::BAddSolution));
  QVERIFY(window.IsEnabled(Control::SpinEditRow));

  Click(window, Control::BCheckSolution);
  QCOMPARE(PaneLines(window).last(), QStringLiteral("Solution is valid!"));

  QSet<QString> shown = {CompactLines(lines, 9).last()};
  for (int round = 0; round < 2; ++round) {
    before = PaneLines(window).size();
    Click(window, Control::BAddSolution);
    lines = LinesSince(window, before);
    QVERIFY2(lines.contains(QStringLiteral("This is a different solution! ")), qPrintable(lines.join('\n')));
    shown << CompactLines(lines, 9).last();
    QVERIFY(!window.IsEnabled(Control::BSATSolver));
    QVERIFY(window.IsEnabled(Control::BAddSolution));
  }
  before = PaneLines(window).size();
  Click(window, Control::BAddSolution);
  QVERIFY(LinesSince(window, before).contains(QStringLiteral("There is no other solution!")));
  QSet<QString> expected;
  for (const Grid& solution : truth) {
    QString text;
    for (int v : solution) text += QString::number(v);
    expected << text;
  }
  QCOMPARE(shown, expected);
}

// A shuffled default grid reduced by basic methods and then by SAT, under
// "2-fold" with "Diagonal": both summaries, a symmetric pattern of givens,
// and a puzzle whose only solution is the grid it came from. Single step
// removes one orbit per click.
void EndToEndTest::reduceBothWaysWithASymmetry() {
  TForm1 window;
  QVERIFY(ShowActive(window));
  Click(window, Control::BDefault);
  Click(window, Control::BPermute);
  const Grid full = GridOf(CompactLines(PaneLines(window), 9).last());
  QVERIFY(KeepsRules(RuleCase{}, full));
  Click(window, Control::BCheckSolution);
  QCOMPARE(PaneLines(window).last(), QStringLiteral("Solution is valid!"));

  Click(window, Control::RadioTwoFold);
  Click(window, Control::CheckDiagonal);
  QVERIFY(window.IsChecked(Control::CheckDiagonal) && !window.IsChecked(Control::CheckCenterLineHor));

  qsizetype before = PaneLines(window).size();
  Click(window, Control::BReduceBasic);
  QStringList lines = LinesSince(window, before);
  QVERIFY(lines.contains(QStringLiteral("Puzzle is minimal in relation to the chosen basic methods.")));
  QVERIFY(lines.contains(QStringLiteral("The SAT-method may eventually remove more givens. ")));
  const Grid basic = GridOf(CompactLines(lines, 9).last());
  QVERIFY(SymmetricUnderTwoFoldDiagonal(basic, 9));
  QCOMPARE(Solutions(RuleCase{}, basic, 2), std::vector<Grid>{full});
  QVERIFY(window.IsEnabled(Control::BReduceBasic) && window.IsEnabled(Control::BReduceSAT));

  before = PaneLines(window).size();
  Click(window, Control::BReduceSAT);
  lines = LinesSince(window, before);
  QVERIFY2(lines.contains(QStringLiteral("Puzzle is minimal- no other givens can be removed.")),
           qPrintable(lines.join('\n')));
  const Grid sat = GridOf(CompactLines(lines, 9).last());
  QVERIFY(SymmetricUnderTwoFoldDiagonal(sat, 9));
  QVERIFY(Givens(sat) <= Givens(basic));
  QCOMPARE(Solutions(RuleCase{}, sat, 2), std::vector<Grid>{full});
  QVERIFY(window.IsEnabled(Control::BReduceBasic) && window.IsEnabled(Control::BReduceSAT));

  // Solving the reduced puzzle gives back the grid.
  Click(window, Control::CheckSATSolver);
  Click(window, Control::BSATSolver);
  QCOMPARE(GridOf(CompactLines(PaneLines(window), 9).last()), full);

  // Single step, from the full grid again: one removal per click.
  Click(window, Control::BDefault);
  Click(window, Control::CheckSingleStep);
  before = PaneLines(window).size();
  Click(window, Control::BReduceSAT);
  lines = LinesSince(window, before);
  QCOMPARE(lines.filter(QStringLiteral(" removed, ")).size(), 1);
  QVERIFY(!lines.contains(QStringLiteral("Puzzle is minimal- no other givens can be removed.")));
  QVERIFY(window.IsEnabled(Control::BReduceSAT));
}

// The four buttons of "Create Grid" at 3x3 and, after typing another box
// size, at 2x3: every grid they show keeps the rules (Check Solution and the
// reference agree), the few-clue grids have their counts, and a new box size
// disables the puzzle commands until a grid is there.
void EndToEndTest::createGridsAndChangeTheBoxSize() {
  TForm1 window;
  QVERIFY(ShowActive(window));
  const QString pattern =
      QStringLiteral("123456789456789123789123456234567891567891234891234567345678912678912345912345678");
  Click(window, Control::BDefault);
  QCOMPARE(CompactLines(PaneLines(window), 9).last(), pattern);
  QVERIFY(window.IsEnabled(Control::BSATSolver) && window.IsEnabled(Control::BReduceBasic));

  for (int size : {3, 2}) {
    const RuleCase rules{size == 3 ? 3 : 2, 3};
    const int n = rules.GridSize();
    if (size == 2) {
      TypeInto(window, Control::SpinEditRow, 2);
      QCOMPARE(window.SpinValue(Control::SpinEditRow), 2);
      for (Control button : kPuzzleButtons) QVERIFY(!window.IsEnabled(button));
      QVERIFY(!window.IsEnabled(Control::CheckSudokuX));
      Click(window, Control::BDefault);
    }
    Click(window, Control::BPermute);
    const QString shuffled = CompactLines(PaneLines(window), n).last();
    QVERIFY(KeepsRules(rules, GridOf(shuffled)));

    qsizetype before = PaneLines(window).size();
    Click(window, Control::BLowClueGrid);
    const QString status = size == 3 ? QStringLiteral("20 givens, 303 ") : QStringLiteral("9 givens, ");
    QVERIFY(!LinesSince(window, before).filter(QRegularExpression(QStringLiteral("^") + status)).isEmpty());

    before = PaneLines(window).size();
    Click(window, Control::BCreate);
    QStringList lines = LinesSince(window, before);
    QVERIFY2(lines.last().endsWith(QStringLiteral(" s total time.")), qPrintable(lines.join('\n')));
    QCOMPARE(window.Caption(Control::BCreate), std::string("Random Grid"));
    const Grid random = GridOf(CompactLines(lines, n).last());
    QVERIFY(KeepsRules(rules, random));
    QVERIFY(window.IsEnabled(Control::BSATSolver) && window.IsEnabled(Control::SpinEditRow));
    Click(window, Control::BCheckSolution);
    QCOMPARE(PaneLines(window).last(), QStringLiteral("Solution is valid!"));
  }
}

// Every way to stop a long command, clicked while it runs: the report it
// ends with, the caption its button is left with, the box-size controls, and
// that it ended within seconds of the click (the slow solver sleeps 30 s).
void EndToEndTest::stopPaths_data() {
  QTest::addColumn<QString>("setup");  // "puzzle", "grid", "12x12" or "100x100"
  QTest::addColumn<bool>("slowSolver");
  QTest::addColumn<int>("command");
  QTest::addColumn<int>("stop");
  QTest::addColumn<QString>("when");  // "first events", "solver started" or "300 ms"
  QTest::addColumn<QString>("report");
  QTest::addColumn<QString>("caption");  // of the command's button after

  const int solve = static_cast<int>(Control::BSATSolver);
  const int stopReduce = static_cast<int>(Control::BStop);
  const int random = static_cast<int>(Control::BCreate);
  const int basic = static_cast<int>(Control::BReduceBasic);
  const int sat = static_cast<int>(Control::BReduceSAT);
  const int rate = static_cast<int>(Control::BRatePuzzle);
  const int hint = static_cast<int>(Control::BHint);
  // clang-format off
  QTest::newRow("Abort on Solve during the deduction")
      << "puzzle" << false << solve << solve << "first events" << "Solving process aborted!" << "Solve puzzle";
  QTest::newRow("Stop Reduce on Solve during the deduction")
      << "puzzle" << false << solve << stopReduce << "first events" << "Solving process aborted!" << "Solve puzzle";
  QTest::newRow("Abort on Solve during the solver run")
      << "puzzle" << true << solve << solve << "solver started" << "SAT Solver aborted!" << "Solve puzzle";
  QTest::newRow("Stop Reduce on Solve during the solver run")
      << "puzzle" << true << solve << stopReduce << "solver started" << "SAT Solver aborted!" << "Solve puzzle";
  QTest::newRow("Abort on Random Grid")
      << "12x12" << false << random << random << "300 ms" << "Grid generation aborted." << "Random Grid";
  QTest::newRow("Stop Reduce on Random Grid")
      << "12x12" << false << random << stopReduce << "300 ms" << "Grid generation aborted." << "Random Grid";
  QTest::newRow("Stop Reduce on Use basic methods")
      << "grid" << false << basic << stopReduce << "first events" << "The SAT-method may eventually remove more givens. "
      << "Use basic methods";
  QTest::newRow("Stop Reduce on Use SAT method during the solver run")
      << "grid" << true << sat << stopReduce << "solver started" << "SAT Solver aborted!" << "Use SAT method ";
  // The solver in this process counts the solutions: its formula takes seconds to go in, and more to search.
  QTest::newRow("Abort on Rate puzzle at 100x100")
      << "100x100" << false << rate << rate << "300 ms" << "Rating stopped." << "Rate puzzle";
  QTest::newRow("Stop Reduce on Hint at 100x100")
      << "100x100" << false << hint << stopReduce << "300 ms" << "Hint stopped." << "Hint";
  // clang-format on
}

void EndToEndTest::stopPaths() {
  QFETCH(QString, setup);
  QFETCH(bool, slowSolver);
  QFETCH(int, command);
  QFETCH(int, stop);
  QFETCH(QString, when);
  QFETCH(QString, report);
  QFETCH(QString, caption);
  const Control commandButton = static_cast<Control>(command);
  const Control stopButton = static_cast<Control>(stop);
  TForm1 window;
  QVERIFY(ShowActive(window));
  if (setup == QStringLiteral("puzzle")) {
    Paste(window, kThreeSolutions);
    Click(window, Control::CheckVerbose);
    Click(window, Control::CheckSATSolver);
  } else if (setup == QStringLiteral("grid")) {
    Click(window, Control::BDefault);
    if (slowSolver) {  // every attempt goes to the solver
      for (Control method : {Control::CheckHiddenSingles, Control::CheckNakedSingles,
                             Control::CheckBlockLineInteraction, Control::CheckHiddenTuple, Control::CheckNakedTuple}) {
        Click(window, method);
      }
    }
  } else if (setup == QStringLiteral("100x100")) {
    TypeInto(window, Control::SpinEditRow, 10);
    TypeInto(window, Control::SpinEditCol, 10);
    Paste(window, QString::fromStdString(OneLineText(SparseGrid(10))));
  } else {
    // 144 x 144: the search runs far longer than the click takes to come.
    TypeInto(window, Control::SpinEditRow, 12);
    TypeInto(window, Control::SpinEditCol, 12);
  }
  if (slowSolver) qputenv("QUILLION_SOLVER", SlowSolver().toUtf8());
  const qsizetype before = PaneLines(window).size();

  // The click comes when the command runs: it shows "Abort" or has disabled
  // its own button.
  auto running = [&] { return window.Caption(commandButton) == "Abort" || !window.IsEnabled(commandButton); };
  QElapsedTimer sinceStart;
  sinceStart.start();
  std::function<bool()> ready = running;
  if (when == QStringLiteral("solver started")) ready = [this] { return SlowSolverStarted(); };
  if (when == QStringLiteral("300 ms")) ready = [&] { return running() && sinceStart.elapsed() >= 300; };
  bool spinsDisabled = false;
  bool clickedFirst = false;
  std::unique_ptr<ClickWhen> click;
  if (when == QStringLiteral("first events")) {
    // A click that waits for the command's first processing of events.
    QTimer::singleShot(0, &window, [&] {
      if (!running()) return;
      spinsDisabled = !window.IsEnabled(Control::SpinEditRow);
      clickedFirst = true;
      Click(window, stopButton);
    });
  } else {
    click = std::make_unique<ClickWhen>(window, stopButton, [&, ready] {
      if (!ready()) return false;
      spinsDisabled = !window.IsEnabled(Control::SpinEditRow);
      return true;
    });
  }
  Click(window, commandButton);
  if (click) {
    QVERIFY(click->Clicked());
    qInfo("the command ended %lld ms after the click", click->SinceClick());
    QVERIFY(click->SinceClick() < 5000);
    // Events ran while it did: the click came when it was due.
    if (when == QStringLiteral("300 ms")) QVERIFY(sinceStart.elapsed() < 5300);
  } else {
    QVERIFY(clickedFirst);
  }
  const QStringList lines = LinesSince(window, before);
  QVERIFY2(lines.contains(report), qPrintable(lines.join('\n')));
  QCOMPARE(QString::fromStdString(window.Caption(commandButton)), caption);
  // Solve, Random Grid, Rate puzzle and Hint disable the box size while they
  // run, and give it back however they end.
  const bool ownsBoxSize = commandButton == Control::BSATSolver || commandButton == Control::BCreate ||
                           commandButton == Control::BRatePuzzle || commandButton == Control::BHint;
  QCOMPARE(spinsDisabled, ownsBoxSize);
  QVERIFY(window.IsEnabled(Control::SpinEditRow));
  if (!ownsBoxSize) {
    QVERIFY(!lines.contains(QStringLiteral("Puzzle is minimal in relation to the chosen basic methods.")));
    QVERIFY(!lines.contains(QStringLiteral("Puzzle is minimal- no other givens can be removed.")));
    QVERIFY(window.IsEnabled(Control::BReduceBasic) && window.IsEnabled(Control::BReduceSAT));
  }
}

// While a command runs (a SAT reduction waiting for its solver), the
// commands that would change the puzzle (grids, Solve, Paste, Load, the box
// size) do nothing; once it has been stopped they work again.
void EndToEndTest::nothingElseChangesThePuzzleWhileACommandRuns() {
  TForm1 window;
  QVERIFY(ShowActive(window));
  Paste(window, kThreeSolutions);
  Click(window, Control::CheckSATSolver);
  qputenv("QUILLION_SOLVER", SlowSolver().toUtf8());
  int asked = 0;
  window.SetFileChooser([&](QWidget*, const QString&) {
    ++asked;
    return QString();
  });
  QStringList duringRun;
  ClickWhen meddle(window, Control::BPermute, [&] {
    if (!SlowSolverStarted()) return false;
    const qsizetype written = PaneLines(window).size();
    for (Control button :
         {Control::BDefault, Control::BLowClueGrid, Control::BCreate, Control::BSATSolver, Control::BLoad}) {
      Click(window, button);
    }
    Paste(window, QStringLiteral("123456789"));
    TypeInto(window, Control::SpinEditCol, 4);
    duringRun = LinesSince(window, written);
    return true;  // and Shuffle Grid is clicked
  });
  ClickWhen stop(window, Control::BStop, [&] { return meddle.Clicked(); });
  Click(window, Control::BReduceSAT);
  QVERIFY(stop.Clicked());
  QCOMPARE(duringRun, QStringList());
  QCOMPARE(asked, 0);
  QCOMPARE(window.SpinValue(Control::SpinEditCol), 3);
  QCOMPARE(QString::fromStdString(window.Caption(Control::BCreate)), QStringLiteral("Random Grid"));
  QCOMPARE(QString::fromStdString(window.Caption(Control::BSATSolver)), QStringLiteral("Solve puzzle"));
  QVERIFY(PaneLines(window).contains(QStringLiteral("SAT Solver aborted!")));
  // The puzzle is the one pasted, untouched.
  Click(window, Control::BPrintPuzzle);
  QCOMPARE(CompactLines(PaneLines(window), 9).last(), kThreeSolutions);

  Click(window, Control::BLoad);
  QCOMPARE(asked, 1);
  Click(window, Control::BDefault);
  QCOMPARE(CompactLines(PaneLines(window), 9).last().left(9), QStringLiteral("123456789"));
}

// Closing the window while a command runs stops it, so that the program can end.
void EndToEndTest::closingTheWindowStopsTheCommand() {
  TForm1 window;
  QVERIFY(ShowActive(window));
  TypeInto(window, Control::SpinEditRow, 12);
  TypeInto(window, Control::SpinEditCol, 12);
  QElapsedTimer clock;
  clock.start();
  QTimer::singleShot(300, &window, [&] { window.close(); });
  Click(window, Control::BCreate);
  QVERIFY(clock.elapsed() < 5300);
  QVERIFY(!window.isVisible());
  QVERIFY(PaneLines(window).contains(QStringLiteral("Grid generation aborted.")));
}

QTEST_MAIN(EndToEndTest)
#include "end_to_end_test.moc"
