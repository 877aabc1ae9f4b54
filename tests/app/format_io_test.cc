// The puzzle formats in the window: the Load dialog's filters, a format that
// sets the box size and rules, a collection stepped through with Previous
// and Next, and Save as... in the format chosen, with a line on what it
// left out, or a line why not.
#include <QAction>
#include <QFile>
#include <QSpinBox>
#include <QTemporaryDir>
#include <QTest>

#include "grid_pane.h"
#include "puzzle_file_formats.h"
#include "window_test_support.h"

using quillion::Control;
using quillion::TForm1;
using namespace quillion::testing;

class FormatIoTest : public QObject {
  Q_OBJECT

 private slots:
  void loadDialogOffersTheFormatsAndAllFiles();
  void formatSetsBoxSizeAndRules();
  void collectionStepsWithPreviousAndNext();
  void saveAsWritesTheChosenFormat();
};

namespace {

const QByteArray kCollection =
    ".................1.....2.3......3.2...1.4......5....6..3......4.7..8...962...7...\n"
    ".................1.....2.3......3.2...4....5...6.1.....3......6.7..8...952.7.....\n"
    ".................1.....2.3......425...6.......17....8.....7...64...6....9..8...1.\n";

QString Written(const QTemporaryDir& dir, const QString& name, const QByteArray& text) {
  const QString path = dir.filePath(name);
  QFile file(path);
  if (file.open(QIODevice::WriteOnly)) file.write(text);
  return path;
}

QByteArray ReadAll(const QString& path) {
  QFile file(path);
  return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

}  // namespace

void FormatIoTest::loadDialogOffersTheFormatsAndAllFiles() {
  const QStringList filters = quillion::LoadFilters();
  QVERIFY(filters.first().startsWith(QStringLiteral("Puzzle files (*.txt *.sdk *.sdm *.ss")));
  for (const char* pattern : {"*.opensudoku", "*.1gsudoku", "*.json"}) QVERIFY(filters.first().contains(pattern));
  QVERIFY(filters.contains(QStringLiteral("Text files (*.txt)")));
  QVERIFY(filters.contains(QStringLiteral("SadMan/SudoCue .sdk (*.sdk)")));
  QVERIFY(filters.contains(QStringLiteral("OpenSudoku collection (*.opensudoku)")));
  QCOMPARE(filters.last(), QStringLiteral("All files (*)"));
}

void FormatIoTest::formatSetsBoxSizeAndRules() {
  QTemporaryDir dir;
  const QString path = Written(dir, QStringLiteral("small.json"),
                               "{\"size\":4,\"grid\":[[{\"value\":1,\"given\":true},{},{},{}],[{},{},{},{}],"
                               "[{},{},{},{}],[{},{},{},{\"value\":2,\"given\":true}]],"
                               "\"diagonal+\":true,\"diagonal-\":true}");
  TForm1 window;
  window.SetFileChooser([&](QWidget*, const QString&) { return path; });
  window.BLoadClick();
  QCOMPARE(WidgetOf<QSpinBox>(window, Control::SpinEditRow)->value(), 2);
  QCOMPARE(WidgetOf<QSpinBox>(window, Control::SpinEditCol)->value(), 2);
  QVERIFY(WidgetOf<QAbstractButton>(window, Control::CheckSudokuX)->isChecked());
  QVERIFY(PaneLines(window).contains(QStringLiteral("Read as f-puzzles JSON: box size 2x2, rules X.")));
  QCOMPARE(window.Bench().puzzle.grid[15], 2);
  // Undo goes back to the empty grid of the new box size, as after choosing it.
  QVERIFY(window.Grid()->UndoAction()->isEnabled());
}

void FormatIoTest::collectionStepsWithPreviousAndNext() {
  QTemporaryDir dir;
  const QString path = Written(dir, QStringLiteral("three.sdm"), kCollection);
  TForm1 window;
  QVERIFY(ShowActive(window));
  quillion::GridPane* pane = window.Grid();
  QVERIFY(!pane->ShowsCollectionSteps());
  window.SetFileChooser([&](QWidget*, const QString&) { return path; });
  window.BLoadClick();
  QVERIFY(pane->ShowsCollectionSteps() && pane->NextAction()->isEnabled());
  QVERIFY(!pane->PreviousAction()->isEnabled());
  QCOMPARE(pane->CollectionText(), QStringLiteral(" 1 / 3 "));

  pane->NextAction()->trigger();
  QCOMPARE(pane->CollectionText(), QStringLiteral(" 2 / 3 "));
  QVERIFY(PaneLines(window).contains(QStringLiteral("Puzzle 2 of 3.")));
  QCOMPARE(window.Bench().puzzle.grid[38], 4);  // r5c3 of the second puzzle
  pane->NextAction()->trigger();
  QVERIFY(!pane->NextAction()->isEnabled());
  QVERIFY(pane->PreviousAction()->isEnabled());
  pane->PreviousAction()->trigger();
  QCOMPARE(pane->CollectionText(), QStringLiteral(" 2 / 3 "));

  // Undo returns to the puzzle shown before the step, the third.
  pane->UndoAction()->trigger();
  QCOMPARE(window.Bench().puzzle.grid[38], 6);

  // A single puzzle ends the collection: the steps go.
  Paste(window, QString::fromLatin1(kCollection.left(81)));
  QVERIFY(!pane->ShowsCollectionSteps());
  QCOMPARE(pane->CollectionText(), QString());
}

void FormatIoTest::saveAsWritesTheChosenFormat() {
  QTemporaryDir dir;
  TForm1 window;
  Paste(window, QString::fromLatin1(kCollection.left(81)));
  QString path, filter;
  window.Grid()->SetSaveAsChooser([&](QWidget*, const QString& filters, QString* selected) {
    if (!filters.split(QStringLiteral(";;")).contains(filter)) return QString();
    *selected = filter;
    return path;
  });

  path = dir.filePath(QStringLiteral("one"));
  filter = QStringLiteral("SudoCue .sdm collection (*.sdm)");
  window.Grid()->SaveAsAction()->trigger();
  QCOMPARE(ReadAll(path + QStringLiteral(".sdm")), kCollection.left(82));

  path = dir.filePath(QStringLiteral("one.json"));
  filter = QStringLiteral("f-puzzles JSON (*.json)");
  window.Grid()->SaveAsAction()->trigger();
  QVERIFY(ReadAll(path).startsWith("{\"size\":9,\"grid\":[[{},"));

  // What the format holds only in part is left out of the file, and the pane says what.
  Paste(window, QStringLiteral(":0000:x:+4................1.....2.3......3.2...4....5...6.1.....3......6.7..8...952.7"
                               ".....:512 912 399::"));
  path = dir.filePath(QStringLiteral("placed.sdk"));
  filter = QStringLiteral("SadMan/SudoCue .sdk (*.sdk)");
  window.Grid()->SaveAsAction()->trigger();
  QCOMPARE(ReadAll(path), QByteArray(".........\n........1\n.....2.3.\n.....3.2.\n..4....5.\n..6.1....\n.3......6\n"
                                     ".7..8...9\n52.7.....\n"));
  QCOMPARE(PaneLines(window).last(),
           QStringLiteral("SadMan/SudoCue .sdk cannot hold 1 placed digit and the candidates of 2 cells: left out."));

  // Under X only the formats that hold X are offered, f-puzzles first and
  // chosen at first; the file reads back with the rule.
  Click(window, Control::CheckSudokuX);
  QVERIFY(WidgetOf<QAbstractButton>(window, Control::CheckSudokuX)->isChecked());
  QStringList offered;
  window.Grid()->SetSaveAsChooser([&](QWidget*, const QString& filters, QString*) {
    offered = filters.split(QStringLiteral(";;"));
    return dir.filePath(QStringLiteral("x"));  // the filter chosen at first
  });
  window.Grid()->SaveAsAction()->trigger();
  QCOMPARE(offered, (QStringList{QStringLiteral("f-puzzles JSON (*.json)"), QStringLiteral("f-puzzles link (*.txt)")}));
  QVERIFY(ReadAll(dir.filePath(QStringLiteral("x.json"))).contains("\"diagonal+\":true"));

  // Under NC+, which no format holds, all are offered, and the one chosen
  // says why it writes nothing.
  Click(window, Control::CheckSudokuX);
  Click(window, Control::CheckNC);
  window.Grid()->SetSaveAsChooser([&](QWidget*, const QString& filters, QString* selected) {
    offered = filters.split(QStringLiteral(";;"));
    *selected = QStringLiteral("SadMan/SudoCue .sdk (*.sdk)");
    return dir.filePath(QStringLiteral("nc.sdk"));
  });
  window.Grid()->SaveAsAction()->trigger();
  QCOMPARE(offered, quillion::SaveFilters());
  QVERIFY(!QFile::exists(dir.filePath(QStringLiteral("nc.sdk"))));
  QCOMPARE(PaneLines(window).last(), QStringLiteral("SadMan/SudoCue .sdk cannot hold the rules NC+: nothing written."));
}

QTEST_MAIN(FormatIoTest)
#include "format_io_test.moc"
