// The four buttons of "Create Grid" in the window: each writes its grid into
// the text pane, and a click on "Abort" or on "Stop Reduce" ends a running
// Random Grid (the click reaches the command through the window's event
// processing, nested inside the search).
#include <QAbstractButton>
#include <QElapsedTimer>
#include <QSpinBox>
#include <QTest>
#include <QTimer>

#include "window_test_support.h"

using quillion::Control;
using quillion::TForm1;
using namespace quillion::testing;

class GridButtonsTest : public QObject {
  Q_OBJECT

 private slots:
  void fourButtonsWriteTheirGrids();
  void clickStopsRandomGrid_data();
  void clickStopsRandomGrid();
};

namespace {

QAbstractButton* ButtonOf(TForm1& window, Control control) { return WidgetOf<QAbstractButton>(window, control); }

QStringList PaneLines(const TForm1& window) { return PaneText(window).split(QLatin1Char('\n')); }

}  // namespace

void GridButtonsTest::fourButtonsWriteTheirGrids() {
  TForm1 window;
  ButtonOf(window, Control::BDefault)->click();
  QVERIFY(PaneText(window).contains(
      "123456789456789123789123456234567891567891234891234567345678912678912345912345678"));
  QVERIFY(window.IsEnabled(Control::BSATSolver));

  window.Memo1()->clear();
  ButtonOf(window, Control::BPermute)->click();
  const QStringList shuffled = PaneLines(window);
  QVERIFY(shuffled.size() > 14);
  QVERIFY(!PaneText(window).contains(
      "123456789456789123789123456234567891567891234891234567345678912678912345912345678"));

  window.Memo1()->clear();
  ButtonOf(window, Control::BLowClueGrid)->click();
  QVERIFY(PaneText(window).contains("20 givens, 303 candidates(pencilmarks)."));

  window.Memo1()->clear();
  ButtonOf(window, Control::BCreate)->click();
  QVERIFY2(PaneText(window).contains(" s total time."), qPrintable(PaneText(window)));
  QVERIFY(!PaneText(window).contains("aborted"));
  QCOMPARE(window.Caption(Control::BCreate), std::string("Random Grid"));
}

void GridButtonsTest::clickStopsRandomGrid_data() {
  QTest::addColumn<int>("stopButton");
  QTest::addColumn<QString>("captionAfter");
  QTest::newRow("Abort") << static_cast<int>(Control::BCreate) << "Random Grid";
  // Stop Reduce leaves "Abort" shown: the next click only restores the caption.
  QTest::newRow("Stop Reduce") << static_cast<int>(Control::BStop) << "Abort";
}

void GridButtonsTest::clickStopsRandomGrid() {
  QFETCH(int, stopButton);
  QFETCH(QString, captionAfter);
  TForm1 window;
  // 144 x 144: the search runs far longer than the click takes to come.
  WidgetOf<QSpinBox>(window, Control::SpinEditRow)->setValue(12);
  WidgetOf<QSpinBox>(window, Control::SpinEditCol)->setValue(12);
  constexpr int kClickAfterMs = 300;
  QElapsedTimer clock;
  qint64 clickedAt = -1;
  QTimer::singleShot(kClickAfterMs, &window, [&] {
    QCOMPARE(window.Caption(Control::BCreate), std::string("Abort"));
    QVERIFY(!window.IsEnabled(Control::SpinEditRow));
    clickedAt = clock.elapsed();
    ButtonOf(window, static_cast<Control>(stopButton))->click();
  });
  clock.start();
  ButtonOf(window, Control::BCreate)->click();
  const qint64 returnedAt = clock.elapsed();
  QVERIFY(clickedAt >= 0);
  qInfo("stop click %lld ms after it was due; search returned %lld ms after the click", clickedAt - kClickAfterMs,
        returnedAt - clickedAt);
  const QStringList lines = PaneLines(window);
  QVERIFY2(lines.contains("Grid generation aborted."), qPrintable(PaneText(window)));
  QCOMPARE(QString::fromStdString(window.Caption(Control::BCreate)), captionAfter);
  QVERIFY(window.IsEnabled(Control::SpinEditRow));
}

QTEST_MAIN(GridButtonsTest)
#include "grid_buttons_test.moc"
