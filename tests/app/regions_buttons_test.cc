// The buttons of irregular regions and their picture: a click on Random
// regions puts regions in place of the boxes, one on Boxes takes them
// back; the grid drawn under a layout that is the boxes is the picture of
// the boxes to the pixel, and an irregular layout draws other lines.
#include <QApplication>
#include <QTest>

#include "grid_export.h"
#include "regions_buttons.h"
#include "shell/headless_panel.h"
#include "shell/window_commands.h"
#include "textio/puzzle_commands.h"

using namespace quillion;

class RegionsButtonsTest : public QObject {
  Q_OBJECT

 private slots:
  void clicksChangeTheRegions();
  void bordersFollowTheRegions();
};

void RegionsButtonsTest::clicksChangeTheRegions() {
  HeadlessPanel panel;
  Workbench wb(panel, 3);
  StartUp(wb);
  RegionsButtons buttons(wb);
  QTest::mouseClick(buttons.RandomRegionsButton(), Qt::LeftButton);
  QVERIFY(wb.puzzle.HasRegions());
  QTest::mouseClick(buttons.BoxesButton(), Qt::LeftButton);
  QVERIFY(!wb.puzzle.HasRegions());
}

void RegionsButtonsTest::bordersFollowTheRegions() {
  HeadlessPanel panel;
  Workbench wb(panel, 3);
  StartUp(wb);
  QVERIFY(PastePuzzle(wb, "57..6...3.3...5.6.6.1..7....53.....1....8....9.....27....8..4.2.8.1...3.2...4..19"));
  const QSize size(450, 450);
  const QImage boxes = RenderGrid(wb, {}, size);
  wb.regionLayout = BoxLayout(3, 3);
  wb.SyncVariants();
  QVERIFY(wb.puzzle.HasRegions());
  QCOMPARE(RenderGrid(wb, {}, size), boxes);
  std::string error;
  wb.regionLayout =
      ReadRegions("111122333111222333112222333444555666444555666444555666777888999777888999777888999", 9, error);
  wb.SyncVariants();
  QVERIFY(RenderGrid(wb, {}, size) != boxes);
}

QTEST_MAIN(RegionsButtonsTest)
#include "regions_buttons_test.moc"
