// The window on small screens: at scale 1 it fits a 1366 x 768 screen, at
// scale 2 (QT_SCALE_FACTOR=2, a second run of this test) a 2560 x 1440
// screen, with every control in view at once. Made as small as it goes (on
// a 1600 x 900 screen at scale 2 it has to), the columns of group boxes wrap
// and scroll so that every control can still be reached.
#include <QGroupBox>
#include <QScrollArea>
#include <QScrollBar>
#include <QTest>
#include <string>

#include "shell/controls.h"
#include "window_test_support.h"

using quillion::TForm1;
using namespace quillion::testing;

class WindowSizeTest : public QObject {
  Q_OBJECT

 private slots:
  void initTestCase();
  void minimumSizeFitsTheScreen();
  void everyControlInViewOnTheScreen();
  void everyControlReachableAtTheMinimumSize();

 private:
  // The screen of this scale and the smallest screen the window must fit,
  // in device pixels, and the height that a panel and a title bar take.
  QSize screen_;
  QSize smallest_;
  int taken_ = 0;
  qreal scale_ = 1;
};

namespace {

QScrollArea* ControlsOf(const TForm1& window) { return window.findChild<QScrollArea*>(QStringLiteral("Controls")); }

// The part of the window in which widget shows, in the window's coordinates.
QRect ShownRect(const TForm1& window, const QWidget* widget) {
  QRect rect(widget->mapTo(&window, QPoint(0, 0)), widget->size());
  for (const QWidget* w = widget->parentWidget(); w != &window; w = w->parentWidget()) {
    rect &= QRect(w->mapTo(&window, QPoint(0, 0)), w->size());
  }
  return rect & window.rect();
}

bool FullyShown(const TForm1& window, const QWidget* widget) {
  return widget->isVisibleTo(&window) && ShownRect(window, widget).size() == widget->size();
}

}  // namespace

void WindowSizeTest::initTestCase() {
  TForm1 window;
  scale_ = window.devicePixelRatio();
  if (qFuzzyCompare(scale_, 1.0)) {
    screen_ = smallest_ = QSize(1366, 768);
  } else if (qFuzzyCompare(scale_, 2.0)) {
    screen_ = QSize(2560, 1440);
    smallest_ = QSize(1600, 900);
  } else {
    QSKIP("runs at the scale factors 1 and 2");
  }
  taken_ = qRound(80 * scale_);
}

void WindowSizeTest::minimumSizeFitsTheScreen() {
  TForm1 window;
  const QSize minimum = window.minimumSizeHint() * scale_;
  QVERIFY2(minimum.width() <= smallest_.width() && minimum.height() <= smallest_.height() - taken_,
           qPrintable(QStringLiteral("%1 x %2").arg(minimum.width()).arg(minimum.height())));
  // The columns wrap: the narrowest window is far narrower than all of them side by side.
  const QScrollArea* controls = ControlsOf(window);
  QVERIFY(controls != nullptr);
  QVERIFY(window.minimumSizeHint().width() * 2 < controls->sizeHint().width());
}

void WindowSizeTest::everyControlInViewOnTheScreen() {
  TForm1 window;
  window.resize((screen_ - QSize(0, taken_)) / scale_);
  window.show();
  QVERIFY(QTest::qWaitForWindowExposed(&window));
  for (const quillion::ControlSpec& spec : quillion::AllControls()) {
    QVERIFY2(FullyShown(window, window.ControlWidget(spec.id)), std::string(spec.name).c_str());
  }
  QVERIFY(FullyShown(window, window.Memo1()));
  QVERIFY(window.Memo1()->height() > window.height() / 3);

  const QList<QGroupBox*> groups = window.findChildren<QGroupBox*>();
  for (const QGroupBox* a : groups) {
    for (const QGroupBox* b : groups) {
      if (a == b || a->isAncestorOf(b) || b->isAncestorOf(a)) continue;
      QVERIFY2(!ShownRect(window, a).intersects(ShownRect(window, b)),
               qPrintable(a->title() + QStringLiteral(" overlaps ") + b->title()));
    }
  }
}

void WindowSizeTest::everyControlReachableAtTheMinimumSize() {
  TForm1 window;
  window.resize(window.minimumSizeHint());
  window.show();
  QVERIFY(QTest::qWaitForWindowExposed(&window));
  QScrollArea* controls = ControlsOf(window);
  QVERIFY(controls != nullptr);
  QVERIFY(!controls->horizontalScrollBar()->isVisible());
  for (const quillion::ControlSpec& spec : quillion::AllControls()) {
    QWidget* widget = window.ControlWidget(spec.id);
    // Scrolls as a user would until the whole control is in view.
    const QRect rect(widget->mapTo(controls->widget(), QPoint(0, 0)), widget->size());
    controls->ensureVisible(rect.center().x(), rect.center().y(), rect.width() / 2 + 1, rect.height() / 2 + 1);
    QVERIFY2(FullyShown(window, widget), std::string(spec.name).c_str());
  }
}

QTEST_MAIN(WindowSizeTest)
#include "window_size_test.moc"
