// What the window keeps between runs: a window closed with its size, level
// choice, technique switch, recent file, dialog folders and path panel set
// hands them to the next window over the same store; the specified
// controls start with their designed values all the same. The store is a
// file of the test's own (and QStandardPaths' test mode keeps the user's
// folders out of reach).
#include <QComboBox>
#include <QFile>
#include <QMenu>
#include <QSettings>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>
#include <memory>

#include "grid_pane.h"
#include "main_window.h"
#include "solution_path_panel.h"
#include "window_test_support.h"

using quillion::Control;
using quillion::TForm1;
using namespace quillion::testing;

class SettingsTest : public QObject {
  Q_OBJECT

 private slots:
  void initTestCase() { QStandardPaths::setTestModeEnabled(true); }
  void nextRunStartsAsTheLastEnded();
};

void SettingsTest::nextRunStartsAsTheLastEnded() {
  QTemporaryDir dir;
  QVERIFY(dir.isValid());
  const QString store = dir.filePath(QStringLiteral("quillion.conf"));
  int gridWidth = 0;
  QVERIFY(QDir(dir.path()).mkpath(QStringLiteral("puzzles")));
  QVERIFY(QDir(dir.path()).mkpath(QStringLiteral("pictures")));
  const QString puzzle = dir.filePath(QStringLiteral("puzzles/one.txt"));
  QFile file(puzzle);
  QVERIFY(file.open(QIODevice::WriteOnly));
  file.write("53..7....6..195....98....6.8...6...34..8.3..17...2...6.6....28....419..5....8..79\n");
  file.close();
  {
    TForm1 window;
    window.UseSettings(std::make_unique<QSettings>(store, QSettings::IniFormat));
    window.resize(1010, 705);
    QVERIFY(ShowActive(window));
    window.SetChoiceIndex(Control::ComboGenerateLevel, 3);
    Click(window, Control::CheckXYWing);
    Click(window, Control::CheckSudokuX);  // specified: not kept
    window.SetFileChooser([&](QWidget*, const QString&) { return puzzle; });
    window.BLoadClick();
    window.Grid()->SetSaveChooser([&](QWidget*, const QString&) { return dir.filePath(QStringLiteral("pictures/g")); });
    window.Grid()->SavePngAction()->trigger();
    window.Grid()->SolutionPathAction()->setChecked(true);
    DragDivider(window, -80);
    gridWidth = window.Panes()->sizes().at(1);
    window.close();
  }
  QVERIFY(QFile::exists(dir.filePath(QStringLiteral("pictures/g.png"))));

  TForm1 window;
  window.UseSettings(std::make_unique<QSettings>(store, QSettings::IniFormat));
  QVERIFY(ShowActive(window));
  QCOMPARE(window.size(), QSize(1010, 705));
  QCOMPARE(window.ChoiceIndex(Control::ComboGenerateLevel), 3);
  QVERIFY(window.IsChecked(Control::CheckXYWing));
  QVERIFY(!window.IsChecked(Control::CheckSudokuX));
  QVERIFY(!window.IsChecked(Control::CheckSATSolver));
  QVERIFY(window.Grid()->PathPanel()->isVisible());
  // The divider stays where it was dragged.
  QVERIFY(window.PanesMoved());
  QCOMPARE(window.Panes()->sizes().at(1), gridWidth);
  QCOMPARE(window.RecentFiles(), QStringList{puzzle});
  emit window.RecentFilesMenu()->aboutToShow();
  QCOMPARE(window.RecentFilesMenu()->actions().size(), 1);
  QCOMPARE(window.RecentFilesMenu()->actions().front()->text(), puzzle);
  // The dialogs open where their files were chosen.
  QString openedIn;
  window.SetFileChooser([&](QWidget*, const QString& initialDir) {
    openedIn = initialDir;
    return QString();
  });
  window.BLoadClick();
  QCOMPARE(openedIn, dir.filePath(QStringLiteral("puzzles")));
  QCOMPARE(window.Grid()->Folder(QStringLiteral("picture")), dir.filePath(QStringLiteral("pictures")));
}

QTEST_MAIN(SettingsTest)
#include "settings_test.moc"
