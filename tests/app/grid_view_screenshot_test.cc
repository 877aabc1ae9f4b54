// Pictures of the grid view, checked pixel by pixel and saved as PNG in the
// build tree: a 9 x 9 puzzle with its pencilmarks, a 9 x 9 half solved by the
// singles with Verbose on (placed digits in blue, the last step
// highlighted), a 16 x 16 with pencilmarks, a 441 x 441 heat map, and 16 x 16
// and 49 x 49 in the window on a 1366 x 768 screen, where the caption names
// the candidate marks that the picture shows, in digits that can be read.
#include <QAbstractButton>
#include <QClipboard>
#include <QGuiApplication>
#include <QImage>
#include <QSplitter>
#include <QTest>
#include <cmath>

#include "grid_pane.h"
#include "grid_view.h"
#include "shell/window_commands.h"
#include "window_test_support.h"

using quillion::Control;
using quillion::GridFrame;
using quillion::GridView;
using quillion::TForm1;
using namespace quillion::testing;

class GridViewScreenshotTest : public QObject {
  Q_OBJECT

 private slots:
  void pencilmarks9x9();
  void placedDigitsAndLastStep9x9();
  void pencilmarks16x16();
  void heatMap441x441();
  void marksOnASmallScreen_data();
  void marksOnASmallScreen();
};

namespace {

const QString kClassic =
    QStringLiteral("53..7....6..195....98....6.8...6...34..8.3..17...2...6.6....28....419..5....8..79");
// Hard for the singles alone: they place some digits and stop.
const QString kHard =
    QStringLiteral("5..7..6....38...........2..62.4............917............35.8.4.....1......9....");

int Luminance(QRgb pixel) { return (qRed(pixel) * 299 + qGreen(pixel) * 587 + qBlue(pixel) * 114) / 1000; }

// The pixels of rect (shrunk by margin on every side) for which test holds.
template <typename Test>
int Count(const QImage& image, QRectF rect, double margin, Test test) {
  const QRect inner = rect.adjusted(margin, margin, -margin, -margin).toRect() & image.rect();
  int count = 0;
  for (int y = inner.top(); y <= inner.bottom(); ++y) {
    for (int x = inner.left(); x <= inner.right(); ++x) count += test(image.pixel(x, y)) ? 1 : 0;
  }
  return count;
}

bool Black(QRgb p) { return Luminance(p) < 70; }
bool Ink(QRgb p) { return Luminance(p) < 200; }
bool Blue(QRgb p) { return qBlue(p) > qRed(p) + 80 && Luminance(p) < 170; }

// A window whose grid view is about side pixels square.
void Prepare(TForm1& window, int side) {
  window.resize(side * 2, side + 700);
  window.show();
  QVERIFY(QTest::qWaitForWindowExposed(&window));
  // Shared after the window has fitted its panes to its size.
  auto* panes = window.findChild<QSplitter*>(QStringLiteral("Panes"));
  panes->setSizes({side, side});
}

// The view as on the screen, saved as QUILLION_TEST_OUTPUT_DIR/name down to
// just below the grid.
QImage Shot(TForm1& window, const char* name) {
  GridView* view = window.Grid()->View();
  QImage image = view->grab().toImage().convertToFormat(QImage::Format_RGB32);
  image.setDevicePixelRatio(1);
  const int bottom = static_cast<int>(view->Frame().grid.bottom()) + 4;
  image.copy(0, 0, image.width(), std::min(bottom, image.height()))
      .save(QStringLiteral(QUILLION_TEST_OUTPUT_DIR "/") + QString::fromUtf8(name));
  return image;
}

// Every given shows black ink; every empty cell shows ink exactly in the
// places of its candidates (digit d+1 in column d mod k, row d div k of a
// k-wide block) and no black ink.
void ExpectGivensAndPencilmarks(const TForm1& window, const QImage& image) {
  const quillion::Workbench& wb = const_cast<TForm1&>(window).Bench();
  const quillion::Puzzle& p = wb.puzzle;
  const GridFrame frame = window.Grid()->View()->Frame();
  const int n = p.gridSize;
  const int k = static_cast<int>(std::ceil(std::sqrt(double(n))));
  const double mark = frame.cell / k;
  QVERIFY2(mark >= 8, "pencilmarks too small to check");
  for (int r = 0; r < n; ++r) {
    for (int c = 0; c < n; ++c) {
      const QRectF cell = frame.CellRect(r, c);
      const QString where = QStringLiteral("r%1c%2").arg(r + 1).arg(c + 1);
      if (p.Cell(r, c) != 0) {
        QVERIFY2(wb.IsGiven(r * n + c), qPrintable(where));
        QVERIFY2(Count(image, cell, frame.cell * 0.2, Black) > 5, qPrintable(where));
        continue;
      }
      QVERIFY2(Count(image, cell, 3, Black) == 0, qPrintable(where));
      for (int d = 0; d < n; ++d) {
        const QRectF place(cell.left() + (d % k) * mark, cell.top() + (d / k) * mark, mark, mark);
        const bool inked = Count(image, place, std::max(2.0, mark * 0.15), Ink) > 0;
        QVERIFY2(inked == p.IsCandidate(r, c, d + 1), qPrintable(where + QStringLiteral(" digit %1").arg(d + 1)));
      }
    }
  }
}

// The rows from the first to the last that hold ink in rect (shrunk by
// margin on every side), faint edges of the letters included; 0 for none.
int InkHeight(const QImage& image, QRectF rect, double margin) {
  const QRect inner = rect.adjusted(margin, margin, -margin, -margin).toRect() & image.rect();
  int first = -1;
  int last = -1;
  for (int y = inner.top(); y <= inner.bottom(); ++y) {
    for (int x = inner.left(); x <= inner.right(); ++x) {
      if (Luminance(image.pixel(x, y)) >= 230) continue;
      if (first < 0) first = y;
      last = y;
      break;
    }
  }
  return first < 0 ? 0 : last - first + 1;
}

}  // namespace

void GridViewScreenshotTest::pencilmarks9x9() {
  TForm1 window;
  Prepare(window, 420);
  Paste(window, kClassic);
  const QImage image = Shot(window, "grid-9x9.png");
  ExpectGivensAndPencilmarks(window, image);
}

void GridViewScreenshotTest::placedDigitsAndLastStep9x9() {
  TForm1 window;
  Prepare(window, 420);
  for (Control method : {Control::CheckBlockLineInteraction, Control::CheckHiddenTuple, Control::CheckNakedTuple}) {
    window.SetChecked(method, false);
  }
  window.SetChecked(Control::CheckVerbose, true);
  Paste(window, kHard);
  WidgetOf<QAbstractButton>(window, Control::BSATSolver)->click();
  const quillion::Workbench& wb = window.Bench();
  const quillion::Puzzle& p = wb.puzzle;
  QVERIFY(p.placedCount > 17 && p.placedCount < 81);
  QVERIFY(!wb.lastStep.Empty());
  const QImage image = Shot(window, "grid-9x9-step.png");

  const GridFrame frame = window.Grid()->View()->Frame();
  for (int i = 0; i < p.cellCount; ++i) {
    if (p.grid[i] == 0) continue;
    const QRectF cell = frame.CellRect(i / 9, i % 9);
    const int blue = Count(image, cell, frame.cell * 0.2, Blue);
    QVERIFY2(wb.IsGiven(i) ? blue == 0 : blue > 5, qPrintable(QString::number(i)));
  }
  // The corner of a cell shows its tint: orange for the cell the step
  // changed, green for the cells that caused it.
  auto corner = [&](int i) {
    const QRectF cell = frame.CellRect(i / 9, i % 9);
    return image.pixel((cell.topLeft() + QPointF(frame.cell * 0.12, frame.cell * 0.12)).toPoint());
  };
  for (int i : wb.lastStep.changed) {
    const QRgb tint = corner(i);
    QVERIFY2(qRed(tint) > 230 && qGreen(tint) < 215 && qBlue(tint) < 180, qPrintable(QString::number(tint, 16)));
  }
  for (int i : wb.lastStep.causes) {
    const QRgb tint = corner(i);
    QVERIFY2(qGreen(tint) > qRed(tint) + 20 && qGreen(tint) > qBlue(tint) + 20, qPrintable(QString::number(tint, 16)));
  }
}

void GridViewScreenshotTest::pencilmarks16x16() {
  TForm1 window;
  Prepare(window, 1100);
  quillion::ChooseBoxSize(window.Bench(), 4, 4);
  WidgetOf<QAbstractButton>(window, Control::BLowClueGrid)->click();
  const QImage image = Shot(window, "grid-16x16.png");
  ExpectGivensAndPencilmarks(window, image);
}

// One colour per cell: the givens dark grey, the empty cells warm, redder
// the more candidates they have.
void GridViewScreenshotTest::heatMap441x441() {
  TForm1 window;
  Prepare(window, 900);
  quillion::ChooseBoxSize(window.Bench(), 21, 21);
  WidgetOf<QAbstractButton>(window, Control::BLowClueGrid)->click();
  const QImage image = Shot(window, "grid-441x441.png");
  const quillion::Workbench& wb = window.Bench();
  const quillion::Puzzle& p = wb.puzzle;
  const GridFrame frame = window.Grid()->View()->Frame();
  QVERIFY(frame.cell > 1);
  int givens = 0;
  int empty = 0;
  for (int r = 1; r < 441; r += 7) {
    for (int c = 1; c < 441; c += 5) {
      if (r % 21 == 0 || r % 21 == 20 || c % 21 == 0 || c % 21 == 20) continue;  // next to a box outline
      const QRgb pixel = image.pixel(frame.CellRect(r, c).center().toPoint());
      const int i = r * 441 + c;
      if (p.grid[i] != 0) {
        ++givens;
        QCOMPARE(pixel, qRgb(58, 58, 58));
      } else {
        ++empty;
        const int candidates = quillion::BigPopCount(p.cellCands[i]);
        QVERIFY(candidates > 1);
        QVERIFY2(qRed(pixel) > 200 && qRed(pixel) >= qGreen(pixel) && qGreen(pixel) >= qBlue(pixel),
                 qPrintable(QString::number(pixel, 16)));
        // Green falls from 247 (one candidate) to 48 (all 441).
        const int green = 247 - (247 - 48) * ((candidates - 1) * 100 / 440) / 100;
        QVERIFY(std::abs(qGreen(pixel) - green) <= 1);
      }
    }
  }
  QVERIFY(givens > 100 && empty > 100);
}

void GridViewScreenshotTest::marksOnASmallScreen_data() {
  QTest::addColumn<int>("side");
  QTest::newRow("16x16") << 4;
  QTest::newRow("49x49") << 7;
}

// The window as it opens on a 1366 x 768 screen (less a panel and a title
// bar), its panes shared as the window shares them. Whatever the caption says of the
// candidates is what the cells show: pencilmarks or counts in digits at
// least 7 pixels high, or the colours of the heat map.
void GridViewScreenshotTest::marksOnASmallScreen() {
  QFETCH(int, side);
  TForm1 window;
  window.resize(1366, 768 - 80);
  window.show();
  QVERIFY(QTest::qWaitForWindowExposed(&window));
  quillion::ChooseBoxSize(window.Bench(), side, side);
  WidgetOf<QAbstractButton>(window, Control::BLowClueGrid)->click();
  const QString name = QStringLiteral("grid-%1-small-screen.png").arg(side * side);
  const QImage image = Shot(window, name.toUtf8().constData());

  const QString caption = window.Grid()->View()->LastPainted().caption;
  qInfo("%s, cells of %.1f pixels", qPrintable(caption), window.Grid()->View()->Frame().cell);
  const bool pencilmarks = caption.endsWith(QStringLiteral(" | pencilmarks"));
  const bool counts = caption.endsWith(QStringLiteral(" | candidates per cell"));
  QVERIFY2(pencilmarks || counts || caption.endsWith(QStringLiteral(" | candidates as heat")), qPrintable(caption));

  const quillion::Puzzle& p = window.Bench().puzzle;
  const GridFrame frame = window.Grid()->View()->Frame();
  const int n = p.gridSize;
  const int k = static_cast<int>(std::ceil(std::sqrt(double(n))));
  int checked = 0;
  for (int i = 0; i < p.cellCount; i += 7) {
    if (p.grid[i] != 0) continue;
    const QRectF cell = frame.CellRect(i / n, i % n);
    const QString where = QStringLiteral("r%1c%2").arg(i / n + 1).arg(i % n + 1);
    const int candidates = quillion::BigPopCount(p.cellCands[i]);
    ++checked;
    if (pencilmarks) {
      const double mark = frame.cell / k;
      for (int d = 0; d < n; ++d) {
        const QRectF place(cell.left() + (d % k) * mark, cell.top() + (d / k) * mark, mark, mark);
        const int height = InkHeight(image, place, 1);
        const QString what = where + QStringLiteral(" digit %1: %2 px").arg(d + 1).arg(height);
        QVERIFY2(p.IsCandidate(i / n, i % n, d + 1) ? height >= 7 : height == 0, qPrintable(what));
      }
    } else if (counts) {
      const int height = InkHeight(image, cell, 3);
      QVERIFY2(height >= 7, qPrintable(where + QStringLiteral(": %1 px").arg(height)));
    } else {
      // Green falls from 247 (one candidate) to 48 (all N), red stays high.
      const QRgb pixel = image.pixel(cell.center().toPoint());
      const int green = 247 - (247 - 48) * ((candidates - 1) * 100 / (n - 1)) / 100;
      QVERIFY2(qRed(pixel) > 200 && std::abs(qGreen(pixel) - green) <= 1,
               qPrintable(where + QStringLiteral(": ") + QString::number(pixel, 16)));
    }
  }
  QVERIFY(checked > 10);
}

QTEST_MAIN(GridViewScreenshotTest)
#include "grid_view_screenshot_test.moc"
