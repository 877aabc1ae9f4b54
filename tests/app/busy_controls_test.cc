// The controls while they should not act: the mouse wheel over a spin edit
// that has no focus scrolls the controls and leaves its value (and a
// box-size control's handler) alone; while a command runs, the controls that
// would do nothing then show greyed, the stop controls stay live, the panel
// reads back the states it set, and the controls show them again at once
// when the command has ended.
#include <QAbstractButton>
#include <QAction>
#include <QScrollArea>
#include <QScrollBar>
#include <QSpontaneKeyEvent>
#include <QTest>
#include <QTimer>
#include <QWheelEvent>
#include <cstdlib>
#include <string>
#include <vector>

#include "shell/controls.h"
#include "window_test_support.h"

using quillion::Control;
using quillion::TForm1;
using namespace quillion::testing;

class BusyControlsTest : public QObject {
  Q_OBJECT

 private slots:
  void wheelOverUnfocusedSpinEdit();
  void wheelOverFocusedSpinEdit();
  void greyedWhileACommandRuns_data();
  void greyedWhileACommandRuns();
  void statesSetWhileBusyShowAfterwards();
};

namespace {

const QString kPuzzle =
    QStringLiteral("53..7....6..195....98....6.8...6...34..8.3..17...2...6.6....28....419..5....8..79");

// Notches of the mouse wheel over widget, as the window system delivers
// them; negative notches turn the wheel towards the user (down).
void Wheel(QWidget* widget, int notches) {
  const QPoint at(widget->width() / 2, widget->height() / 2);
  for (int notch = 0; notch < std::abs(notches); ++notch) {
    QWheelEvent event(at, widget->mapToGlobal(at), QPoint(), QPoint(0, notches > 0 ? 120 : -120), Qt::NoButton,
                      Qt::NoModifier, Qt::NoScrollPhase, false);
    // As QTest delivers its mouse events: sendEvent would take the event
    // for one made up by the program, which goes to the widget alone.
    QSpontaneKeyEvent::setSpontaneous(&event);
    qApp->notify(widget, &event);
  }
}

QScrollArea* ControlsOf(const TForm1& window) { return window.findChild<QScrollArea*>(QStringLiteral("Controls")); }

QAction* PasteItem(const TForm1& window) { return window.findChild<QAction*>(QStringLiteral("Paste1")); }

// Every control that does nothing while a command runs, but for the buttons
// that read "Abort" then.
constexpr Control kInertWhileBusy[] = {
    Control::BLoad,        Control::BAddSolution, Control::BReduceBasic, Control::BReduceSAT,     Control::BDefault,
    Control::BLowClueGrid, Control::BPermute,     Control::SpinEditRow,  Control::SpinEditCol,    Control::BSATSolver,
    Control::BCreate,      Control::BRatePuzzle,  Control::BHint,        Control::BGeneratePuzzle};
// Buttons that no command disables.
constexpr Control kAlwaysEnabled[] = {Control::BLoad,          Control::BDefault,    Control::BLowClueGrid,
                                      Control::BPermute,       Control::BRatePuzzle, Control::BHint,
                                      Control::BGeneratePuzzle};

std::string Name(Control control) { return std::string(quillion::ControlName(control)); }

constexpr Control kLiveWhileBusy[] = {Control::BStop,        Control::BPrintPuzzle,          Control::BCheckSolution,
                                      Control::CheckVerbose, Control::SpinEditMaxNakedTuple, Control::CheckXYWing};

}  // namespace

// Scrolling down over the controls with the pointer on a size limit or a
// box-size control: the controls scroll, the values stay, and nothing counts
// as entering the box-size control (the puzzle commands stay enabled).
void BusyControlsTest::wheelOverUnfocusedSpinEdit() {
  TForm1 window;
  window.resize(window.minimumSizeHint());
  QVERIFY(ShowActive(window));
  Paste(window, kPuzzle);
  QVERIFY(window.IsEnabled(Control::BSATSolver));
  QScrollBar* scroll = ControlsOf(window)->verticalScrollBar();
  QVERIFY2(scroll->maximum() > 0, "the controls do not scroll at the smallest window");
  for (Control spinEdit : {Control::SpinEditMaxNakedTuple, Control::SpinEditRow}) {
    auto* spin = WidgetOf<QSpinBox>(window, spinEdit);
    const int value = spin->value();
    scroll->setValue(0);
    ControlsOf(window)->ensureWidgetVisible(spin);
    const int scrolled = scroll->value();
    Wheel(spin, -2);
    QCOMPARE(spin->value(), value);
    QVERIFY(!spin->hasFocus());
    QVERIFY2(scroll->value() > scrolled, "the controls did not scroll");
  }
  QCOMPARE(window.Bench().puzzle.gridSize, 9);
  QVERIFY(window.IsEnabled(Control::BSATSolver));
}

// With the focus (a click into it, or Tab) the wheel turns the value.
void BusyControlsTest::wheelOverFocusedSpinEdit() {
  TForm1 window;
  QVERIFY(ShowActive(window));
  auto* spin = WidgetOf<QSpinBox>(window, Control::SpinEditMaxNakedTuple);
  QTest::mouseClick(spin, Qt::LeftButton, {}, QPoint(6, spin->height() / 2));
  QVERIFY(spin->hasFocus());
  const int value = spin->value();
  Wheel(spin, -2);
  QCOMPARE(spin->value(), value - 2);
}

void BusyControlsTest::greyedWhileACommandRuns_data() {
  QTest::addColumn<QString>("setup");  // "puzzle", "grid" or "12x12"
  QTest::addColumn<int>("command");
  QTest::addColumn<int>("stop");
  const int solve = static_cast<int>(Control::BSATSolver);
  const int random = static_cast<int>(Control::BCreate);
  const int basic = static_cast<int>(Control::BReduceBasic);
  const int stopReduce = static_cast<int>(Control::BStop);
  QTest::newRow("Solve, stopped by Abort") << "puzzle" << solve << solve;
  QTest::newRow("Random Grid, stopped by Abort") << "12x12" << random << random;
  QTest::newRow("Use basic methods, stopped by Stop Reduce") << "grid" << basic << stopReduce;
  const int rate = static_cast<int>(Control::BRatePuzzle);
  const int hint = static_cast<int>(Control::BHint);
  QTest::newRow("Rate puzzle, stopped by Abort") << "puzzle" << rate << rate;
  QTest::newRow("Hint, stopped by Stop Reduce") << "puzzle" << hint << stopReduce;
  const int generate = static_cast<int>(Control::BGeneratePuzzle);
  QTest::newRow("Generate puzzle, stopped by Abort") << "puzzle" << generate << generate;
}

// At the command's first processing of events the controls are looked at
// and the command is stopped; the stop click lands on a live control.
void BusyControlsTest::greyedWhileACommandRuns() {
  QFETCH(QString, setup);
  QFETCH(int, command);
  QFETCH(int, stop);
  const Control commandButton = static_cast<Control>(command);
  const Control stopButton = static_cast<Control>(stop);
  TForm1 window;
  QVERIFY(ShowActive(window));
  if (setup == QStringLiteral("puzzle")) {
    Paste(window, kPuzzle);
    Click(window, Control::CheckVerbose);  // a pass at a time, with events between
  } else if (setup == QStringLiteral("grid")) {
    Click(window, Control::BDefault);
  } else {
    TypeInto(window, Control::SpinEditRow, 12);
    TypeInto(window, Control::SpinEditCol, 12);
  }
  window.Memo1()->setFocus();

  bool looked = false;
  std::vector<Control> shownWrongly;
  std::vector<Control> panelDisabledDuring;
  bool pasteDuring = true;
  QTimer::singleShot(0, &window, [&] {
    if (!window.Bench().IsBusy()) return;
    looked = true;
    const bool aborts = window.Caption(commandButton) == "Abort";
    for (Control control : kInertWhileBusy) {
      const bool live = control == commandButton && aborts;
      if (window.ControlWidget(control)->isEnabled() != live) shownWrongly.push_back(control);
    }
    for (Control control : kLiveWhileBusy) {
      if (!window.ControlWidget(control)->isEnabled()) shownWrongly.push_back(control);
    }
    for (Control control : kAlwaysEnabled) {
      if (!window.IsEnabled(control)) panelDisabledDuring.push_back(control);
    }
    pasteDuring = PasteItem(window)->isEnabled();
    Click(window, stopButton);
  });
  Click(window, commandButton);
  QVERIFY(looked);
  QVERIFY(!window.Bench().IsBusy());
  for (Control control : shownWrongly) QFAIL(Name(control).c_str());
  QVERIFY(!pasteDuring);
  // The panel read back the states it set, not the grey shown.
  for (Control control : panelDisabledDuring) QFAIL(Name(control).c_str());

  // Afterwards every control shows the panel's state, and the grid buttons,
  // Load and Paste work again.
  for (const quillion::ControlSpec& spec : quillion::AllControls()) {
    QVERIFY2(window.ControlWidget(spec.id)->isEnabled() == window.IsEnabled(spec.id), Name(spec.id).c_str());
  }
  for (Control control : kAlwaysEnabled) {
    QVERIFY2(window.ControlWidget(control)->isEnabled(), Name(control).c_str());
  }
  QVERIFY(PasteItem(window)->isEnabled());
}

// What a command sets while it runs is what the panel reads and what shows
// once it has ended; a button that reads "Abort" is live meanwhile. Without
// a word from the command at its end the controls follow within moments.
void BusyControlsTest::statesSetWhileBusyShowAfterwards() {
  TForm1 window;
  QVERIFY(ShowActive(window));
  auto shown = [&](Control control) { return window.ControlWidget(control)->isEnabled(); };
  {
    quillion::Workbench::BusyScope busy(window.Bench());
    window.ProcessEvents();  // the command's first events
    QVERIFY(!shown(Control::BDefault));
    QVERIFY(window.IsEnabled(Control::BDefault));
    window.SetEnabled(Control::BReduceBasic, true);
    QVERIFY(!shown(Control::BReduceBasic));
    QVERIFY(window.IsEnabled(Control::BReduceBasic));
    window.SetEnabled(Control::BDefault, false);
    QVERIFY(!window.IsEnabled(Control::BDefault));
    window.SetCaption(Control::BCreate, "Abort");
    QVERIFY(shown(Control::BCreate));
    window.SetCaption(Control::BCreate, "Random Grid");
    QVERIFY(!shown(Control::BCreate));
  }
  QVERIFY(QTest::qWaitFor([&] { return shown(Control::BReduceBasic); }));
  QVERIFY(!shown(Control::BDefault));
  QVERIFY(shown(Control::BCreate));
  QVERIFY(shown(Control::BLoad));
}

QTEST_MAIN(BusyControlsTest)
#include "busy_controls_test.moc"
