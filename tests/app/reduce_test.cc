// The window's symmetry options, Check Solution and the two reduce buttons,
// clicked with the mouse: the options keep each other consistent, both
// reductions run to their summary, Single step stops after one removal, and
// Stop Reduce ends a solver run while the window stays live.
#include <QAbstractButton>
#include <QDir>
#include <QElapsedTimer>
#include <QFileInfo>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

#include "textio/puzzle_commands.h"
#include "window_test_support.h"

using quillion::Control;
using quillion::TForm1;
using namespace quillion::testing;

class ReduceTest : public QObject {
  Q_OBJECT

 private slots:
  void init();
  void cleanup();
  void symmetryOptionsInterlock();
  void checkAndReduceButtons();
  void stopReduceEndsASolverRun();

 private:
  // Clicks near the left edge, where a check box or radio button has its
  // indicator (the middle of a wide one may lie beside its text).
  void Click(TForm1& window, Control control) {
    auto* button = WidgetOf<QAbstractButton>(window, control);
    QTest::mouseClick(button, Qt::LeftButton, {}, QPoint(6, button->height() / 2));
  }
  // A full grid pasted into the window, the bundled solver, and the scratch
  // directory for "cnf.txt".
  void Prepare(TForm1& window) {
    QVERIFY(quillion::PastePuzzle(
        window.Bench(), "652483917978162435314975628825736149791824563436519872269348751547291386183657294"));
    window.Bench().solverCommand = SolverPath().toStdString();
    QVERIFY(window.IsEnabled(Control::BReduceBasic));
  }
  static QString SolverPath() {
    return QFileInfo(QStringLiteral(QUILLION_PROGRAM)).dir().absoluteFilePath(QStringLiteral("../satsolver/quillion-sat"));
  }

  QTemporaryDir scratch_;
  QString previousDir_;
};

void ReduceTest::init() {
  previousDir_ = QDir::currentPath();
  QVERIFY(QDir::setCurrent(scratch_.path()));
}

void ReduceTest::cleanup() { QDir::setCurrent(previousDir_); }

void ReduceTest::symmetryOptionsInterlock() {
  TForm1 window;
  QVERIFY(ShowActive(window));
  auto checked = [&](Control c) { return window.IsChecked(c); };
  Click(window, Control::RadioFourFold);
  Click(window, Control::CheckDiagonal);
  QVERIFY(checked(Control::CheckCenterLineHor) && checked(Control::CheckCenterLineVer) && checked(Control::CheckDiagonal));
  Click(window, Control::CheckCenterLineVer);
  QVERIFY(!checked(Control::CheckCenterLineHor) && !checked(Control::CheckCenterLineVer) && !checked(Control::CheckDiagonal));
  Click(window, Control::RadioTwoFold);
  Click(window, Control::CheckCenterLineHor);
  QVERIFY(checked(Control::CheckCenterLineHor) && checked(Control::CheckCenterLineVer) && !checked(Control::CheckDiagonal));
  Click(window, Control::CheckDiagonal);
  QVERIFY(!checked(Control::CheckCenterLineHor) && !checked(Control::CheckCenterLineVer) && checked(Control::CheckDiagonal));
  Click(window, Control::RadioOneFold);
  QVERIFY(!checked(Control::CheckDiagonal));
  QVERIFY(!window.Bench().nochange);
}

void ReduceTest::checkAndReduceButtons() {
  TForm1 window;
  QVERIFY(ShowActive(window));
  Prepare(window);
  Click(window, Control::BCheckSolution);
  QVERIFY(PaneText(window).endsWith(QStringLiteral("Solution is valid!")));

  Click(window, Control::RadioTwoFold);
  Click(window, Control::BReduceBasic);
  QVERIFY(PaneText(window).contains(QStringLiteral("Puzzle is minimal in relation to the chosen basic methods.")));
  QCOMPARE(window.Bench().sym, 4);
  QVERIFY(window.IsEnabled(Control::BReduceBasic) && window.IsEnabled(Control::BReduceSAT));

  // Single step, from the full grid again: one removal per click.
  Prepare(window);
  window.Memo1()->clear();
  Click(window, Control::CheckSingleStep);
  Click(window, Control::BReduceSAT);
  const QString pane = PaneText(window);
  QVERIFY2(pane.count(QStringLiteral(" removed, ")) == 1, qPrintable(pane));
  QVERIFY(!pane.contains(QStringLiteral("Puzzle is minimal")));
  QVERIFY(window.IsEnabled(Control::BReduceSAT));
}

void ReduceTest::stopReduceEndsASolverRun() {
  TForm1 window;
  QVERIFY(ShowActive(window));
  Prepare(window);
  QFile slow(QDir(scratch_.path()).absoluteFilePath(QStringLiteral("slow")));
  QVERIFY(slow.open(QIODevice::WriteOnly));
  slow.write(QStringLiteral("#!/bin/sh\nsleep 30\nexec '%1' \"$@\"\n").arg(SolverPath()).toUtf8());
  slow.close();
  slow.setPermissions(QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
  window.Bench().solverCommand = slow.fileName().toStdString();
  for (Control method : {Control::CheckHiddenSingles, Control::CheckNakedSingles, Control::CheckBlockLineInteraction,
                         Control::CheckHiddenTuple, Control::CheckNakedTuple}) {
    Click(window, method);
  }

  // The click on Stop Reduce comes while the command waits for the solver.
  bool reduceDisabled = false;
  QTimer::singleShot(500, &window, [&] {
    reduceDisabled = !window.IsEnabled(Control::BReduceSAT) && !window.IsEnabled(Control::BReduceBasic);
    Click(window, Control::BStop);
  });
  QElapsedTimer timer;
  timer.start();
  Click(window, Control::BReduceSAT);
  QVERIFY(timer.elapsed() < 10000);
  QVERIFY(reduceDisabled);
  const QString pane = PaneText(window);
  QVERIFY(pane.contains(QStringLiteral("SAT Solver aborted!")));
  QVERIFY(pane.contains(QStringLiteral("81 givens, 0 candidates(pencilmarks).")));
  QVERIFY(window.IsEnabled(Control::BReduceSAT));
}

QTEST_MAIN(ReduceTest)
#include "reduce_test.moc"
