// The window as a panel: the same calls leave it in the same state as the
// headless panel that the core is tested with (calls that would run a
// box-size handler are left out: the headless panel has no handlers), and
// lines reach the text pane exactly as written, a 441 x 441 grid included.
#include <QPlainTextEdit>
#include <QScrollBar>
#include <QTest>
#include <QTextBlock>
#include <QTextLayout>
#include <QWheelEvent>
#include <cstdlib>
#include <functional>
#include <string>
#include <vector>

#include "shell/controls.h"
#include "shell/headless_panel.h"
#include "shell/window_commands.h"
#include "window_test_support.h"

using quillion::Control;
using quillion::HeadlessPanel;
using quillion::Panel;
using quillion::TForm1;
using namespace quillion::testing;

namespace {

// Replays lists of calls on a window and on a headless panel, then compares a text made from the
// getters of each control. The remaining tests drive the window alone: lines go in through
// AppendLine, ProcessEvents lets the pane catch up, and the pane's text, blocks and scroll
// position are read back. The scrolling tests show the window first, because they depend on a real
// layout and on the size of the visible area.
enum class Op { SetChecked, SetSpinValue, SetSpinMaximum, SetChoiceIndex, SetCaption, SetEnabled };

// The value is a flag for SetChecked and SetEnabled, a number for the spin calls and an index for
// SetChoiceIndex. SetCaption ignores it and is the one call that reads the caption.
struct Call {
  Op op;
  Control control;
  int value = 0;
  std::string caption = {};
};

// Works through the Panel interface, so both panels get identical calls. An Op without a case here
// would do nothing on either side, and its row would still pass.
void Apply(Panel& panel, const Call& call) {
  switch (call.op) {
    case Op::SetChecked:
      panel.SetChecked(call.control, call.value != 0);
      break;
    case Op::SetSpinValue:
      panel.SetSpinValue(call.control, call.value);
      break;
    case Op::SetSpinMaximum:
      panel.SetSpinMaximum(call.control, call.value);
      break;
    case Op::SetChoiceIndex:
      panel.SetChoiceIndex(call.control, call.value);
      break;
    case Op::SetCaption:
      panel.SetCaption(call.control, call.caption);
      break;
    case Op::SetEnabled:
      panel.SetEnabled(call.control, call.value != 0);
      break;
  }
}

// Everything a command can read back, for one control.
QString StateOf(const Panel& panel, Control control) {
  QString state = QString::fromStdString(panel.Caption(control));
  state += QStringLiteral(" checked=%1 enabled=%2").arg(panel.IsChecked(control)).arg(panel.IsEnabled(control));
  // The spin getters are asked of spin edits only, and ChoiceIndex below of combo boxes only.
  if (quillion::SpecOf(control).kind == quillion::ControlKind::SpinEdit) {
    state += QStringLiteral(" value=%1 max=%2").arg(panel.SpinValue(control)).arg(panel.SpinMaximum(control));
  }
  if (quillion::SpecOf(control).kind == quillion::ControlKind::ComboBox) {
    state += QStringLiteral(" choice=%1").arg(panel.ChoiceIndex(control));
  }
  return state;
}

}  // namespace

// Lets QFETCH carry the list as a column type. The macro has to stand outside any namespace and
// before the first use of the type in addColumn.
Q_DECLARE_METATYPE(std::vector<Call>)

class PanelTest : public QObject {
  Q_OBJECT

 private slots:
  void sameStateAsHeadlessPanel_data();
  void sameStateAsHeadlessPanel();
  void linesReachPaneAsWritten_data();
  void linesReachPaneAsWritten();
  void paneEmptiedByUserStartsAgainAtFirstLine();
  void largeGridBlock();
  void outputFollowedOnlyFromTheEnd();
  void outputFollowedAfterScrollingBackToTheEnd_data();
  void outputFollowedAfterScrollingBackToTheEnd();
};

void PanelTest::sameStateAsHeadlessPanel_data() {
  QTest::addColumn<std::vector<Call>>("calls");
  using C = Control;
  // clang-format off
  QTest::newRow("start-up") << std::vector<Call>{};
  QTest::newRow("radio moved") << std::vector<Call>{{Op::SetChecked, C::RadioFourFold, 1}};
  QTest::newRow("radio cleared") << std::vector<Call>{{Op::SetChecked, C::RadioOneFold, 0}};
  QTest::newRow("check boxes") << std::vector<Call>{{Op::SetChecked, C::CheckSudokuX, 1},
                                                    {Op::SetChecked, C::CheckOutlineBoxes, 0}};
  // These rows name no expected value: it is enough that both panels treat an awkward number
  // alike.
  QTest::newRow("maximum below value") << std::vector<Call>{{Op::SetSpinMaximum, C::SpinEditMaxFish, 2}};
  QTest::newRow("value within maximum") << std::vector<Call>{{Op::SetSpinValue, C::SpinEditMaxFish, 9},
                                                             {Op::SetSpinValue, C::SpinEditMaxHiddenTuple, -2},
                                                             {Op::SetSpinValue, C::SpinEditMaxNakedTuple, 30}};
  // The order matters: the value 5 is set when the maximum has already been put to 0.
  QTest::newRow("maximum below minimum") << std::vector<Call>{{Op::SetSpinMaximum, C::SpinEditMaxFish, 0},
                                                              {Op::SetSpinValue, C::SpinEditMaxFish, 5}};
  QTest::newRow("level chosen") << std::vector<Call>{{Op::SetChoiceIndex, C::ComboGenerateLevel, 3}};
  QTest::newRow("no such level") << std::vector<Call>{{Op::SetChoiceIndex, C::ComboGenerateLevel, 4},
                                                      {Op::SetChoiceIndex, C::ComboGenerateLevel, 5},
                                                      {Op::SetChoiceIndex, C::ComboGenerateLevel, -1}};
  // The 0 only fills the unused value so that the caption can follow it.
  QTest::newRow("captions and enabled") << std::vector<Call>{{Op::SetCaption, C::BSATSolver, 0, "Abort"},
                                                             {Op::SetEnabled, C::BSATSolver, 1},
                                                             {Op::SetEnabled, C::SpinEditRow, 0},
                                                             {Op::SetCaption, C::CheckSATSolver, 0, "SAT Solver (eventually slow)"}};
  // clang-format on
}

void PanelTest::sameStateAsHeadlessPanel() {
  QFETCH(std::vector<Call>, calls);
  HeadlessPanel headless;
  quillion::Workbench headlessBench(headless, 1);
  // The window gets no such call here, so the "start-up" row, which has no calls, compares the
  // state its constructor leaves with the one StartUp gives the headless panel.
  quillion::StartUp(headlessBench);
  TForm1 window;

  for (const Call& call : calls) {
    Apply(headless, call);
    Apply(window, call);
  }
  // Goes through all controls, not just those called, so that side effects show too, such as
  // another radio button changing when one is checked.
  for (const quillion::ControlSpec& spec : quillion::AllControls()) {
    QCOMPARE(StateOf(window, spec.id), StateOf(headless, spec.id));
  }
}

void PanelTest::linesReachPaneAsWritten_data() {
  QTest::addColumn<QStringList>("lines");
  // clang-format off
  QTest::newRow("one line") << QStringList{"a"};
  QTest::newRow("empty line first") << QStringList{"", "a"};
  QTest::newRow("empty lines between and last") << QStringList{"a", "", "", "b", ""};
  QTest::newRow("blanks kept") << QStringList{"  two leading", "trailing  ", " "};
  // clang-format on
}

void PanelTest::linesReachPaneAsWritten() {
  QFETCH(QStringList, lines);
  TForm1 window;
  for (const QString& line : lines) window.AppendLine(line.toStdString());
  QCOMPARE(PaneText(window), Joined(lines));
  // The second comparison shows that a later line starts a line of its own. After {"a", "", "",
  // "b", ""} the text "next" must follow the last empty line, not fill it.
  window.ProcessEvents();
  window.AppendLine("next");
  QCOMPARE(PaneText(window), Joined(lines + QStringList{"next"}));
}

void PanelTest::paneEmptiedByUserStartsAgainAtFirstLine() {
  TForm1 window;
  window.AppendLine("a");
  window.ProcessEvents();
  // Empties the pane without the window's AppendLine taking part. A line break written merely
  // because something was appended before would give "\nb".
  window.Memo1()->clear();
  window.AppendLine("b");
  QCOMPARE(PaneText(window), QStringLiteral("b"));
}

// A printed 441 x 441 grid: lines of 2 + 21 * (21 * 4 + 2) = 1808 characters
// stay whole, neither wrapped nor cut.
void PanelTest::largeGridBlock() {
  TForm1 window;
  QVERIFY(ShowActive(window));
  const std::string line(1808, '.');
  for (int row = 0; row < 441; ++row) window.AppendLine(line);
  window.ProcessEvents();
  const QPlainTextEdit* memo = window.Memo1();
  // Exactly 441 blocks also means that no empty block follows the last line.
  QCOMPARE(memo->document()->blockCount(), 441);
  QCOMPARE(memo->document()->lastBlock().text().size(), 1808);
  QCOMPARE(memo->document()->lastBlock().layout()->lineCount(), 1);
}

// New output scrolls into view while the user is at the end of the pane; a
// user who has scrolled back to read keeps the place.
void PanelTest::outputFollowedOnlyFromTheEnd() {
  TForm1 window;
  QVERIFY(ShowActive(window));
  const QScrollBar* bar = window.Memo1()->verticalScrollBar();
  for (int row = 0; row < 200; ++row) window.AppendLine("line");
  window.ProcessEvents();
  // Without a scroll range the next comparison would be 0 with 0 and prove nothing.
  QVERIFY(bar->maximum() > 0);
  QCOMPARE(bar->value(), bar->maximum());

  window.Memo1()->verticalScrollBar()->setValue(0);
  for (int row = 0; row < 50; ++row) window.AppendLine("more");
  window.ProcessEvents();
  QCOMPARE(bar->value(), 0);
}

namespace {

// One report as the commands write it: its lines, then an empty line.
void AppendReport(TForm1& window, int lines) {
  for (int row = 0; row < lines; ++row) window.AppendLine("line " + std::to_string(row));
  window.AppendLine("");
  window.ProcessEvents();
}

// Notches of the mouse wheel over the pane; positive notches scroll up.
void Wheel(QPlainTextEdit* memo, int notches) {
  const QPoint at(20, 20);
  for (int notch = 0; notch < std::abs(notches); ++notch) {
    // An angle delta of 120 is one notch of a standard wheel, and a negative one scrolls down.
    QWheelEvent event(at, memo->viewport()->mapToGlobal(at), QPoint(), QPoint(0, notches > 0 ? 120 : -120),
                      Qt::NoButton, Qt::NoModifier, Qt::NoScrollPhase, false);
    QApplication::sendEvent(memo->viewport(), &event);
  }
}

// Whether the end of the text lies in the pane's visible area.
bool ShowsLastLine(const QPlainTextEdit* memo) {
  // A separate cursor, so that measuring does not move the pane's own text cursor, which the key
  // rows depend on.
  QTextCursor end(memo->document());
  end.movePosition(QTextCursor::End);
  return memo->viewport()->rect().intersects(memo->cursorRect(end));
}

using Scroll = std::function<void(QPlainTextEdit*)>;

}  // namespace

Q_DECLARE_METATYPE(Scroll)

void PanelTest::outputFollowedAfterScrollingBackToTheEnd_data() {
  QTest::addColumn<Scroll>("scroll");
  QTest::addColumn<bool>("follows");
  // Keys move the text cursor: the view stops where the last line just comes
  // into sight, a step short of the scroll bar's end.
  QTest::newRow("Ctrl+End") << Scroll([](QPlainTextEdit* memo) {
    QTest::keyClick(memo, Qt::Key_End, Qt::ControlModifier);
  }) << true;
  QTest::newRow("Page Down to the end") << Scroll([](QPlainTextEdit* memo) {
    // The limit of 20 pages ends the loop even if the cursor never reaches the end; the row then
    // fails at the first ShowsLastLine check.
    for (int page = 0; page < 20 && !memo->textCursor().atEnd(); ++page) QTest::keyClick(memo, Qt::Key_PageDown);
  }) << true;
  QTest::newRow("wheel to the end") << Scroll([](QPlainTextEdit* memo) { Wheel(memo, -100); }) << true;
  // Starts from the end and goes back one notch, which already has to count as reading back.
  QTest::newRow("wheel back up a notch") << Scroll([](QPlainTextEdit* memo) {
    QTest::keyClick(memo, Qt::Key_End, Qt::ControlModifier);
    Wheel(memo, 1);
  }) << false;
}

void PanelTest::outputFollowedAfterScrollingBackToTheEnd() {
  QFETCH(Scroll, scroll);
  QFETCH(bool, follows);
  TForm1 window;
  QVERIFY(ShowActive(window));
  QPlainTextEdit* memo = window.Memo1();
  AppendReport(window, 200);
  // Starts from the top, so that only the row's scrolling can bring the end into sight.
  QTest::keyClick(memo, Qt::Key_Home, Qt::ControlModifier);
  QVERIFY(!ShowsLastLine(memo));

  scroll(memo);
  // Confirms that the scrolling itself got where the row says, before any new output arrives.
  QCOMPARE(ShowsLastLine(memo), follows);
  const int place = memo->verticalScrollBar()->value();
  // Repeated because the first report moves the view, and following must still work from the place
  // where that left it.
  for (int report = 0; report < 3; ++report) {
    AppendReport(window, 30);
    QCOMPARE(ShowsLastLine(memo), follows);
  }
  // A hidden last line alone would also fit a view that had jumped elsewhere, so the exact
  // position is compared as well.
  if (!follows) QCOMPARE(memo->verticalScrollBar()->value(), place);
}

QTEST_MAIN(PanelTest)
#include "panel_test.moc"
