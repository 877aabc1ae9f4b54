// The box-size controls and the size limits: what a change of box size does
// to the variant switches, the size-limit maxima and the SAT Solver switch,
// a visit of a box-size control (no change), typed values, and the
// naked-tuple limit.
#include <QAbstractButton>
#include <QSpinBox>
#include <QTest>

#include "window_test_support.h"

using quillion::Control;
using quillion::TForm1;
using namespace quillion::testing;

class BoxSizeTest : public QObject {
  Q_OBJECT

 private slots:
  void changeRules_data();
  void changeRules();
  void variantsUncheckedOnEveryChange();
  void satSolverCaptionAndCheck();
  void visitingBoxSizeControlsChangesNothing();
  void openingWindowIsNoEntry();
  void typedBoxSize_data();
  void typedBoxSize();
  void sizeLimitKeepsValueAboveMaximum();
  void sizeLimitChanges_data();
  void sizeLimitChanges();
};

namespace {

void SetBoxSize(TForm1& window, int rows, int cols) {
  WidgetOf<QSpinBox>(window, Control::SpinEditRow)->setValue(rows);
  WidgetOf<QSpinBox>(window, Control::SpinEditCol)->setValue(cols);
}

void EnablePuzzleButtons(TForm1& window) {
  for (Control button : kPuzzleButtons) window.SetEnabled(button, true);
}

}  // namespace

void BoxSizeTest::changeRules_data() {
  QTest::addColumn<int>("rows");
  QTest::addColumn<int>("cols");
  QTest::addColumn<bool>("variantsEnabled");
  QTest::addColumn<int>("sizeLimitMaximum");
  QTest::addColumn<QString>("satCaption");

  // clang-format off
  QTest::newRow("3x3") << 3 << 3 << true << 4 << "SAT Solver";
  QTest::newRow("2x3") << 2 << 3 << false << 3 << "SAT Solver";
  QTest::newRow("1x1") << 1 << 1 << true << 0 << "SAT Solver";
  QTest::newRow("6x6") << 6 << 6 << true << 18 << "SAT Solver";
  QTest::newRow("6x7") << 6 << 7 << false << 21 << "SAT Solver (eventually slow)";
  QTest::newRow("21x21") << 21 << 21 << true << 220 << "SAT Solver (eventually slow)";
  // clang-format on
}

void BoxSizeTest::changeRules() {
  QFETCH(int, rows);
  QFETCH(int, cols);
  QFETCH(bool, variantsEnabled);
  QFETCH(int, sizeLimitMaximum);
  QFETCH(QString, satCaption);

  TForm1 window;
  SetBoxSize(window, rows, cols);
  QCOMPARE(window.Bench().puzzle.boxRows, rows);
  QCOMPARE(window.Bench().puzzle.boxCols, cols);
  QCOMPARE(window.Bench().puzzle.gridSize, rows * cols);
  QCOMPARE(WidgetOf(window, Control::CheckSudokuX)->isEnabled(), variantsEnabled);
  QCOMPARE(WidgetOf(window, Control::CheckSudokuW)->isEnabled(), variantsEnabled);
  for (Control limit : {Control::SpinEditMaxHiddenTuple, Control::SpinEditMaxNakedTuple, Control::SpinEditMaxFish}) {
    QCOMPARE(window.SpinMaximum(limit), sizeLimitMaximum);
    QCOMPARE(WidgetOf<QSpinBox>(window, limit)->value(), 3);  // only the maximum changes
  }
  QCOMPARE(WidgetOf<QAbstractButton>(window, Control::CheckSATSolver)->text(), satCaption);
}

void BoxSizeTest::variantsUncheckedOnEveryChange() {
  TForm1 window;
  auto* x = WidgetOf<QAbstractButton>(window, Control::CheckSudokuX);
  auto* w = WidgetOf<QAbstractButton>(window, Control::CheckSudokuW);
  x->setChecked(true);
  w->setChecked(true);

  SetBoxSize(window, 2, 3);
  QVERIFY(!x->isChecked() && !w->isChecked());
  QVERIFY(!x->isEnabled() && !w->isEnabled());

  SetBoxSize(window, 3, 3);
  QVERIFY(x->isEnabled() && w->isEnabled());
  QVERIFY(!x->isChecked() && !w->isChecked());

  x->setChecked(true);
  SetBoxSize(window, 4, 4);
  QVERIFY(!x->isChecked());
  QVERIFY(x->isEnabled());
}

void BoxSizeTest::satSolverCaptionAndCheck() {
  TForm1 window;
  auto* sat = WidgetOf<QAbstractButton>(window, Control::CheckSATSolver);
  sat->setChecked(true);
  SetBoxSize(window, 6, 6);
  QCOMPARE(sat->text(), QStringLiteral("SAT Solver"));
  QVERIFY(sat->isChecked());

  SetBoxSize(window, 6, 7);
  QCOMPARE(sat->text(), QStringLiteral("SAT Solver (eventually slow)"));
  QVERIFY(!sat->isChecked());

  SetBoxSize(window, 6, 6);
  QCOMPARE(sat->text(), QStringLiteral("SAT Solver"));
  QVERIFY(!sat->isChecked());
}

// A visit is no change: clicking into the row control and tabbing through
// both to the next control leaves the puzzle commands and X as they were;
// only a value that differs disables them.
void BoxSizeTest::visitingBoxSizeControlsChangesNothing() {
  TForm1 window;
  QVERIFY(ShowActive(window));
  Paste(window, QString(80, QLatin1Char('.')) + QLatin1Char('1'));
  window.SetChecked(Control::CheckSudokuX, true);
  auto* row = WidgetOf<QSpinBox>(window, Control::SpinEditRow);
  QTest::mouseClick(row, Qt::LeftButton, {}, QPoint(4, row->height() / 2));
  QCOMPARE(QApplication::focusWidget(), row);
  QTest::keyClick(row, Qt::Key_Tab);
  QCOMPARE(QApplication::focusWidget(), WidgetOf(window, Control::SpinEditCol));
  QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
  QVERIFY(QApplication::focusWidget() != WidgetOf(window, Control::SpinEditCol));
  for (Control button : {Control::BSATSolver, Control::BReduceBasic, Control::BReduceSAT}) {
    QVERIFY2(window.IsEnabled(button), quillion::ControlName(button).data());
  }
  QVERIFY(window.IsChecked(Control::CheckSudokuX));
  QCOMPARE(window.Bench().puzzle.gridSize, 9);

  // The same value typed again is no change either; another one is.
  TypeInto(window, Control::SpinEditRow, 3);
  QVERIFY(window.IsEnabled(Control::BSATSolver));
  TypeInto(window, Control::SpinEditRow, 2);
  for (Control button : kPuzzleButtons) QVERIFY2(!window.IsEnabled(button), quillion::ControlName(button).data());
}

void BoxSizeTest::openingWindowIsNoEntry() {
  TForm1 window;
  window.SetChecked(Control::CheckSudokuX, true);
  QVERIFY(ShowActive(window));
  QVERIFY(window.IsChecked(Control::CheckSudokuX));
  QCOMPARE(QApplication::focusWidget(), window.Memo1());
}

void BoxSizeTest::typedBoxSize_data() {
  QTest::addColumn<QString>("typed");
  QTest::addColumn<int>("value");
  QTest::addColumn<QString>("shown");

  // clang-format off
  QTest::newRow("in range") << "12" << 12 << "12";
  QTest::newRow("above 21 clamped at once") << "25" << 21 << "21";
  QTest::newRow("far above 21") << "99999" << 21 << "21";
  QTest::newRow("zero is no box size") << "0" << 3 << "0";
  QTest::newRow("letters refused") << "ab" << 3 << "";
  // clang-format on
}

// Typing replaces the text: the spin edit's value, what it shows and the
// model's box size after each keystroke has been handled.
void BoxSizeTest::typedBoxSize() {
  QFETCH(QString, typed);
  QFETCH(int, value);
  QFETCH(QString, shown);

  TForm1 window;
  QVERIFY(ShowActive(window));
  auto* spin = WidgetOf<QSpinBox>(window, Control::SpinEditRow);
  spin->setFocus(Qt::TabFocusReason);
  spin->selectAll();
  QTest::keyClick(spin, Qt::Key_Delete);
  QTest::keyClicks(spin, typed);
  QCOMPARE(spin->value(), value);
  QCOMPARE(spin->text(), shown);
  QCOMPARE(window.Bench().puzzle.boxRows, value);
}

// A size limit keeps a value above its maximum, but the arrows never go above
// the maximum again once the value has come down to it.
void BoxSizeTest::sizeLimitKeepsValueAboveMaximum() {
  TForm1 window;
  SetBoxSize(window, 2, 2);
  auto* spin = WidgetOf<QSpinBox>(window, Control::SpinEditMaxFish);
  QCOMPARE(window.SpinMaximum(Control::SpinEditMaxFish), 2);
  QCOMPARE(spin->value(), 3);
  spin->stepUp();
  QCOMPARE(spin->value(), 3);
  spin->stepDown();
  QCOMPARE(spin->value(), 2);
  spin->stepUp();
  QCOMPARE(spin->value(), 2);

  SetBoxSize(window, 3, 3);
  spin->stepUp();
  spin->stepUp();
  spin->stepUp();
  QCOMPARE(spin->value(), 4);
}

void BoxSizeTest::sizeLimitChanges_data() {
  QTest::addColumn<int>("control");
  QTest::addColumn<bool>("findDifferentEnabled");
  // clang-format off
  QTest::newRow("SpinEditMaxNakedTuple") << static_cast<int>(Control::SpinEditMaxNakedTuple) << false;
  QTest::newRow("SpinEditMaxHiddenTuple") << static_cast<int>(Control::SpinEditMaxHiddenTuple) << true;
  QTest::newRow("SpinEditMaxFish") << static_cast<int>(Control::SpinEditMaxFish) << true;
  // clang-format on
}

// Only the naked-tuple limit disables "Find different solution"; no size
// limit touches the other puzzle commands.
void BoxSizeTest::sizeLimitChanges() {
  QFETCH(int, control);
  QFETCH(bool, findDifferentEnabled);
  TForm1 window;
  EnablePuzzleButtons(window);
  WidgetOf<QSpinBox>(window, static_cast<Control>(control))->setValue(2);
  QCOMPARE(window.IsEnabled(Control::BAddSolution), findDifferentEnabled);
  QVERIFY(window.IsEnabled(Control::BSATSolver));
  QVERIFY(window.IsEnabled(Control::BReduceBasic));
  QVERIFY(window.IsEnabled(Control::BReduceSAT));
}

QTEST_MAIN(BoxSizeTest)
#include "box_size_test.moc"
