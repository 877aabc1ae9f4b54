// The window on a real X server (run under xvfb-run): what reaches the
// screen, not only the widgets' state. The program started with a puzzle
// file shows the printed puzzle; a 9 x 9 puzzle loaded and solved in the
// window shows its solved grid in the text pane, line by line, in pixels.
// The last picture is saved as quillion-window.png in the build tree.
#include <QAbstractButton>
#include <QDir>
#include <QGuiApplication>
#include <QImage>
#include <QPixmap>
#include <QProcess>
#include <QScreen>
#include <QTemporaryDir>
#include <QTest>
#include <QTextBlock>
#include <QTextCursor>
#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <utility>

#include "window_test_support.h"

using quillion::Control;
using quillion::TForm1;
using namespace quillion::testing;

class ScreenshotTest : public QObject {
  Q_OBJECT

 private slots:
  void initTestCase();
  void programShowsTheFileItWasGiven();
  void solvedGridOnScreen();

 private:
  QTemporaryDir scratch_;
};

namespace {

const QString kPuzzleFile = QStringLiteral(QUILLION_TEST_DATA_DIR "/top1465-1.txt");

QImage Screen() { return QGuiApplication::primaryScreen()->grabWindow(0).toImage(); }

bool IsBlank(const QImage& image) {
  QImage blank(image.size(), image.format());
  blank.fill(0);
  return image == blank;
}

// The screen once a window shows on it and nothing changes any more (two
// grabs alike), or a null image after 15 s.
QImage SettledScreen() {
  QImage last;
  for (int waited = 0; waited < 15000; waited += 300) {
    QTest::qWait(300);
    QImage now = Screen();
    if (!IsBlank(now) && now == last) return now;
    last = now;
  }
  return QImage();
}

// The screen while the program runs with these arguments.
QImage ScreenOfProgram(const QStringList& arguments) {
  QProcess program;
  program.start(QStringLiteral(QUILLION_PROGRAM), arguments);
  if (!program.waitForStarted()) return QImage();
  const QImage screen = SettledScreen();
  program.kill();
  program.waitForFinished();
  for (int waited = 0; waited < 5000 && !IsBlank(Screen()); waited += 100) QTest::qWait(100);
  return screen;
}

int Luminance(QRgb pixel) { return (qRed(pixel) * 299 + qGreen(pixel) * 587 + qBlue(pixel) * 114) / 1000; }

// The first and last column of rows top..bottom of image (within left..right)
// that hold a dark pixel on the pane's light background; (-1, -1) if none.
std::pair<int, int> InkColumns(const QImage& image, int left, int right, int top, int bottom) {
  int first = -1;
  int last = -1;
  for (int y = top; y <= bottom; ++y) {
    for (int x = left; x <= right; ++x) {
      if (Luminance(image.pixel(x, y)) < 128) {
        if (first < 0 || x < first) first = x;
        last = std::max(last, x);
      }
    }
  }
  return {first, last};
}

}  // namespace

void ScreenshotTest::initTestCase() {
  if (QGuiApplication::platformName() != QStringLiteral("xcb")) QSKIP("needs an X server: run under xvfb-run");
  QVERIFY(scratch_.isValid());
  // The formula file goes into the current directory.
  QVERIFY(QDir::setCurrent(scratch_.path()));
  qputenv("QUILLION_SOLVER", QUILLION_SAT_PROGRAM);
}

// Only the text pane tells the two apart, and the buttons that a loaded
// puzzle enables: the file's name and the printed 9 x 9 puzzle are 16 lines
// of text, some 200 rows of pixels (one line saying that the file cannot be
// read would be some 15).
void ScreenshotTest::programShowsTheFileItWasGiven() {
  const QImage empty = ScreenOfProgram({});
  const QImage loaded = ScreenOfProgram({kPuzzleFile});
  QVERIFY(!empty.isNull() && !loaded.isNull());
  QCOMPARE(loaded.size(), empty.size());
  int differingRows = 0;
  for (int y = 0; y < empty.height(); ++y) {
    const auto* a = empty.constScanLine(y);
    const auto* b = loaded.constScanLine(y);
    if (std::memcmp(a, b, static_cast<size_t>(empty.bytesPerLine())) != 0) ++differingRows;
  }
  QVERIFY2(differingRows >= 100, qPrintable(QString::number(differingRows)));
}

void ScreenshotTest::solvedGridOnScreen() {
  TForm1 window;
  window.show();
  QVERIFY(QTest::qWaitForWindowExposed(&window));
  QPlainTextEdit* memo = window.Memo1();
  QScreen* screen = window.screen();
  QTest::qWait(300);
  const QImage before = screen->grabWindow(window.winId()).toImage();

  window.LoadFile(kPuzzleFile);
  window.SetChecked(Control::CheckSATSolver, true);
  QTest::mouseClick(WidgetOf(window, Control::BSATSolver), Qt::LeftButton);
  QTRY_VERIFY_WITH_TIMEOUT(PaneText(window).contains(QStringLiteral("Puzzle solved!")), 30000);
  QTest::qWait(500);
  const QImage after = screen->grabWindow(window.winId()).toImage();
  QVERIFY(after.save(QStringLiteral(QUILLION_SCREENSHOT)));

  // The pane's visible area in the pictures' pixels.
  const qreal ratio = after.devicePixelRatio();
  const QRect viewport(memo->viewport()->mapTo(&window, QPoint(0, 0)), memo->viewport()->size());
  const QRect area(viewport.topLeft() * ratio, viewport.size() * ratio);
  const auto [emptyLeft, emptyRight] = InkColumns(before, area.left(), area.right(), area.top(), area.bottom());
  QCOMPARE(emptyLeft, -1);

  // The solved grid is printed right after the solver's timing line and an
  // empty line. Its 13 lines hold the solution, and each shows on the
  // screen from its first character to its last.
  QTextBlock block = memo->document()->firstBlock();
  while (block.isValid() && !block.text().startsWith(QStringLiteral("Total wall clock time"))) block = block.next();
  QVERIFY(block.isValid());
  block = block.next().next();
  QString digits;
  for (int line = 0; line < 13; ++line, block = block.next()) {
    const QString text = block.text();
    for (const QChar c : text) {
      if (c.isDigit()) digits += c;
    }
    QTextCursor cursor(block);
    cursor.setPosition(block.position() + 1);  // after the leading blank
    const QRect first = memo->cursorRect(cursor);
    cursor.setPosition(block.position() + static_cast<int>(text.size()));
    const QRect end = memo->cursorRect(cursor);
    const int charWidth = (end.left() - first.left()) / static_cast<int>(text.size() - 1);
    QVERIFY(charWidth > 0);
    QVERIFY2(memo->viewport()->rect().contains(QRect(first.topLeft(), end.bottomRight())),
             qPrintable(QStringLiteral("line %1 is out of view").arg(line)));

    const int top = qRound((viewport.top() + first.top()) * ratio);
    const int bottom = qRound((viewport.top() + first.bottom()) * ratio);
    const auto [left, right] = InkColumns(after, area.left(), area.right(), top, bottom);
    const qreal textLeft = (viewport.left() + first.left()) * ratio;
    const qreal textRight = (viewport.left() + end.left()) * ratio;
    const qreal slack = charWidth * ratio;
    QVERIFY2(left >= textLeft - 1 && left <= textLeft + slack && right <= textRight + 1 && right >= textRight - slack,
             qPrintable(QStringLiteral("line %1: ink from %2 to %3, text from %4 to %5")
                            .arg(line)
                            .arg(left)
                            .arg(right)
                            .arg(textLeft)
                            .arg(textRight)));
  }
  QCOMPARE(digits, QStringLiteral("468931527751624839392578461134756298289413675675289314846192753513867942927345186"));
}

QTEST_MAIN(ScreenshotTest)
#include "screenshot_test.moc"
