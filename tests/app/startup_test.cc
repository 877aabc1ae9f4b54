// The window as it opens: its caption, the text pane, every group box and
// label, and every control with its kind, group, caption and default.
#include <QAbstractButton>
#include <QCheckBox>
#include <QFontInfo>
#include <QFrame>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QSpinBox>
#include <QTest>

#include "window_test_support.h"

using quillion::Control;
using quillion::TForm1;
using namespace quillion::testing;

class StartupTest : public QObject {
  Q_OBJECT

 private slots:
  void captionAndTextPane();
  void groupBoxesAndLabels();
  void controlDefaults_data();
  void controlDefaults();
  void modelSizedForThreeByThree();
};

void StartupTest::captionAndTextPane() {
  TForm1 window;
  QCOMPARE(window.windowTitle(), QStringLiteral("Quillion 0.98"));
  const QPlainTextEdit* memo = window.Memo1();
  QVERIFY(QFontInfo(memo->font()).fixedPitch());
  QCOMPARE(memo->lineWrapMode(), QPlainTextEdit::NoWrap);
  QCOMPARE(memo->horizontalScrollBarPolicy(), Qt::ScrollBarAlwaysOn);
  QCOMPARE(memo->verticalScrollBarPolicy(), Qt::ScrollBarAlwaysOn);
  QVERIFY(!memo->isReadOnly());
  QCOMPARE(PaneText(window), QString());
}

void StartupTest::groupBoxesAndLabels() {
  TForm1 window;
  const QStringList groups = {"Load from file", "Miscellaneous ", "Solve",       "Used methods", "Symmetries",
                              "Rotational",     "Reduce puzzle",  "Create Grid", "Difficulty",   "Rules"};
  QStringList titles;
  for (const QGroupBox* box : window.findChildren<QGroupBox*>()) titles << box->title();
  titles.sort();
  QStringList expected = groups;
  expected.sort();
  QCOMPARE(titles, expected);

  const QGroupBox* rotational = window.findChild<QGroupBox*>(QStringLiteral("GroupBox7"));
  QVERIFY(rotational != nullptr);
  QCOMPARE(qobject_cast<QGroupBox*>(rotational->parentWidget())->title(), QStringLiteral("Symmetries"));

  QStringList labels;
  for (const QLabel* label : window.findChildren<QLabel*>()) labels << label->text();
  labels.sort();
  QCOMPARE(labels, (QStringList{"Maxsize", "Maxsize ", "Maxsize ", "Select boxsize", "x"}));

  const QGroupBox* usedMethods = window.findChild<QGroupBox*>(QStringLiteral("GroupBox1"));
  int dividers = 0;
  for (const QFrame* frame : usedMethods->findChildren<QFrame*>()) {
    if (frame->frameShape() == QFrame::HLine) ++dividers;
  }
  QCOMPARE(dividers, 2);
}

void StartupTest::controlDefaults_data() {
  QTest::addColumn<int>("control");
  QTest::addColumn<QString>("kind");
  QTest::addColumn<QString>("group");
  QTest::addColumn<QString>("caption");
  QTest::addColumn<bool>("checked");
  QTest::addColumn<bool>("enabled");
  QTest::addColumn<int>("value");
  QTest::addColumn<int>("maximum");

  auto row = [](Control c, const char* name, const char* kind, const char* group, const char* caption, bool checked,
                bool enabled, int value = 0, int maximum = 0) {
    // clang-format off
    QTest::newRow(name) << static_cast<int>(c) << kind << group << caption << checked << enabled << value << maximum;
    // clang-format on
  };
  using C = Control;
  row(C::SpinEditRow, "SpinEditRow", "spin", "Load from file", "", false, true, 3, 21);
  row(C::SpinEditCol, "SpinEditCol", "spin", "Load from file", "", false, true, 3, 21);
  row(C::BLoad, "BLoad", "button", "Load from file", "Load puzzle", false, true);
  row(C::CheckOutlineBoxes, "CheckOutlineBoxes", "check", "Miscellaneous ", "Outline Boxes", true, true);
  row(C::BPrintPuzzle, "BPrintPuzzle", "button", "Miscellaneous ", "Show active puzzle", false, true);
  row(C::CheckVerbose, "CheckVerbose", "check", "Solve", "Verbose", false, true);
  row(C::CheckSudokuX, "CheckSudokuX", "check", "Solve", "SudokuX", false, true);
  row(C::CheckSudokuP, "CheckSudokuP", "check", "Solve", "SudokuP", false, true);
  row(C::CheckSudokuW, "CheckSudokuW", "check", "Solve", "SudokuW", false, true);
  row(C::CheckNC, "CheckNC", "check", "Solve", "NC+", false, true);
  row(C::BSATSolver, "BSATSolver", "button", "Solve", "Solve puzzle", false, false);
  row(C::BAddSolution, "BAddSolution", "button", "Solve", "Find different solution", false, false);
  row(C::BCheckSolution, "BCheckSolution", "button", "Solve", "Check Solution", false, true);
  row(C::CheckHiddenSingles, "CheckHiddenSingles", "check", "Used methods", "Hidden Singles", true, true);
  row(C::CheckNakedSingles, "CheckNakedSingles", "check", "Used methods", "Naked Singles", true, true);
  row(C::CheckBlockLineInteraction, "CheckBlockLineInteraction", "check", "Used methods", "Box - Line Interaction",
      true, true);
  row(C::CheckHiddenTuple, "CheckHiddenTuple", "check", "Used methods", "Hidden Tuples", true, true);
  row(C::SpinEditMaxHiddenTuple, "SpinEditMaxHiddenTuple", "spin", "Used methods", "", false, true, 3, 4);
  row(C::CheckNakedTuple, "CheckNakedTuple", "check", "Used methods", "Naked Tuples", true, true);
  row(C::SpinEditMaxNakedTuple, "SpinEditMaxNakedTuple", "spin", "Used methods", "", false, true, 3, 4);
  row(C::CheckBasicFish, "CheckBasicFish", "check", "Used methods", "Basic Fish", false, true);
  row(C::SpinEditMaxFish, "SpinEditMaxFish", "spin", "Used methods", "", false, true, 3, 4);
  row(C::CheckSATSolver, "CheckSATSolver", "check", "Used methods", "SAT Solver", false, true);
  row(C::RadioOneFold, "RadioOneFold", "radio", "Rotational", "1-fold", true, true);
  row(C::RadioTwoFold, "RadioTwoFold", "radio", "Rotational", "2-fold", false, true);
  row(C::RadioFourFold, "RadioFourFold", "radio", "Rotational", "4-fold", false, true);
  row(C::CheckCenterLineHor, "CheckCenterLineHor", "check", "Symmetries", "Center line horizontal ", false, true);
  row(C::CheckCenterLineVer, "CheckCenterLineVer", "check", "Symmetries", "Center line vertical", false, true);
  row(C::CheckDiagonal, "CheckDiagonal", "check", "Symmetries", "Diagonal", false, true);
  row(C::BReduceBasic, "BReduceBasic", "button", "Reduce puzzle", "Use basic methods", false, false);
  row(C::BStop, "BStop", "button", "Reduce puzzle", "Stop Reduce", false, true);
  row(C::BReduceSAT, "BReduceSAT", "button", "Reduce puzzle", "Use SAT method ", false, false);
  row(C::CheckSingleStep, "CheckSingleStep", "check", "Reduce puzzle", "Single step", false, true);
  row(C::BDefault, "BDefault", "button", "Create Grid", "Default Grid", false, true);
  row(C::BCreate, "BCreate", "button", "Create Grid", "Random Grid", false, true);
  row(C::BLowClueGrid, "BLowClueGrid", "button", "Create Grid", "Few Clues Default Grid", false, true);
  row(C::BPermute, "BPermute", "button", "Create Grid", "Shuffle Grid", false, true);
  row(C::CheckAntiKnight, "CheckAntiKnight", "check", "Rules", "Anti-knight", false, true);
  row(C::CheckAntiKing, "CheckAntiKing", "check", "Rules", "Anti-king", false, true);
  row(C::CheckNonconsecutive, "CheckNonconsecutive", "check", "Rules", "Nonconsecutive", false, true);
}

QString KindOf(const QWidget* widget) {
  if (qobject_cast<const QPushButton*>(widget)) return QStringLiteral("button");
  if (qobject_cast<const QCheckBox*>(widget)) return QStringLiteral("check");
  if (qobject_cast<const QRadioButton*>(widget)) return QStringLiteral("radio");
  if (qobject_cast<const QSpinBox*>(widget)) return QStringLiteral("spin");
  return QStringLiteral("other");
}

QString GroupOf(const QWidget* widget) {
  for (const QWidget* w = widget->parentWidget(); w != nullptr; w = w->parentWidget()) {
    if (const auto* box = qobject_cast<const QGroupBox*>(w)) return box->title();
  }
  return QString();
}

void StartupTest::controlDefaults() {
  QFETCH(int, control);
  QFETCH(QString, kind);
  QFETCH(QString, group);
  QFETCH(QString, caption);
  QFETCH(bool, checked);
  QFETCH(bool, enabled);
  QFETCH(int, value);
  QFETCH(int, maximum);
  const auto id = static_cast<Control>(control);

  TForm1 window;
  const QWidget* widget = window.ControlWidget(id);
  QVERIFY(widget != nullptr);
  QCOMPARE(widget->objectName(), QString::fromLatin1(QTest::currentDataTag()));
  QCOMPARE(KindOf(widget), kind);
  QCOMPARE(GroupOf(widget), group);
  QCOMPARE(widget->isEnabled(), enabled);
  QCOMPARE(window.IsEnabled(id), enabled);
  QCOMPARE(QString::fromStdString(window.Caption(id)), caption);
  QCOMPARE(window.IsChecked(id), checked);
  if (const auto* button = qobject_cast<const QAbstractButton*>(widget)) {
    QCOMPARE(button->text(), caption);
    QCOMPARE(button->isChecked(), checked);
  }
  if (const auto* spin = qobject_cast<const QSpinBox*>(widget)) {
    QCOMPARE(spin->value(), value);
    QCOMPARE(spin->minimum(), 1);
    QCOMPARE(window.SpinValue(id), value);
    QCOMPARE(window.SpinMaximum(id), maximum);
  }
}

void StartupTest::modelSizedForThreeByThree() {
  TForm1 window;
  const quillion::Puzzle& puzzle = window.Bench().puzzle;
  QCOMPARE(puzzle.boxRows, 3);
  QCOMPARE(puzzle.boxCols, 3);
  QCOMPARE(puzzle.gridSize, 9);
}

QTEST_MAIN(StartupTest)
#include "startup_test.moc"
