// Bringing a puzzle in through the window and showing it: Ctrl+V and the
// Paste item over the real clipboard, Load with the file chooser replaced,
// and "Show active puzzle".
#include <QAbstractButton>
#include <QClipboard>
#include <QContextMenuEvent>
#include <QDir>
#include <QFile>
#include <QGuiApplication>
#include <QMenu>
#include <QSpinBox>
#include <QTemporaryDir>
#include <QTest>

#include "window_test_support.h"

using quillion::Control;
using quillion::TForm1;
using namespace quillion::testing;

class PuzzleIoTest : public QObject {
  Q_OBJECT

 private slots:
  void pasteKeyPastesPuzzle_data();
  void pasteKeyPastesPuzzle();
  void pasteEmptyClipboardIsRejected();
  void pasteItemOfPopupMenu();
  void popupMenuOnPaneAndSpinEdits_data();
  void popupMenuOnPaneAndSpinEdits();
  void loadChosenFile();
  void loadUnreadableFile();
  void loadRejectedFileKeepsThePuzzle();
  void loadCancelledWritesNothing();
  void loadDialogStartsInCurrentDirectoryOnce();
  void loadWhileLongCommandRunsAsksNothing();
  void showActivePuzzle_data();
  void showActivePuzzle();
};

namespace {

const QString kPuzzle = QStringLiteral(
    "53..7....\n6..195...\n.98....6.\n8...6...3\n4..8.3..1\n7...2...6\n.6....28.\n...419..5\n....8..79\n");

// The puzzle above as printed with box outlines, with its compact line.
const QStringList kPrinted = {
    " +-------+-------+-------+",
    " | 5 3 . | . 7 . | . . . |",
    " | 6 . . | 1 9 5 | . . . |",
    " | . 9 8 | . . . | . 6 . |",
    " +-------+-------+-------+",
    " | 8 . . | . 6 . | . . 3 |",
    " | 4 . . | 8 . 3 | . . 1 |",
    " | 7 . . | . 2 . | . . 6 |",
    " +-------+-------+-------+",
    " | . 6 . | . . . | 2 8 . |",
    " | . . . | 4 1 9 | . . 5 |",
    " | . . . | . 8 . | . 7 9 |",
    " +-------+-------+-------+",
    "",
    "53..7....6..195....98....6.8...6...34..8.3..17...2...6.6....28....419..5....8..79",
    "",
};

const QStringList kRejection = {
    "+-------------------------------------------------------+",
    "| Cannot paste puzzle! Wrong format for this boxsize. |",
    "+-------------------------------------------------------+",
    "",
};

// Checks that lines, from index first on, are the printed puzzle, its status
// line and an empty line, and nothing after.
void ExpectPrintedPuzzle(const QStringList& lines, int first, int givens) {
  QCOMPARE(lines.mid(first, kPrinted.size()), kPrinted);
  const QString status = lines.value(first + kPrinted.size());
  QVERIFY2(status.startsWith(QStringLiteral("%1 givens, ").arg(givens)), qPrintable(status));
  QVERIFY2(status.endsWith(QStringLiteral(" candidates(pencilmarks).")), qPrintable(status));
  QCOMPARE(lines.size(), first + kPrinted.size() + 2);
  QCOMPARE(lines.last(), QString());
}

void ExpectPuzzleButtonsAfterRead(const TForm1& window, bool accepted) {
  QCOMPARE(window.IsEnabled(Control::BSATSolver), accepted);
  QCOMPARE(window.IsEnabled(Control::BReduceBasic), accepted);
  QCOMPARE(window.IsEnabled(Control::BReduceSAT), accepted);
  QVERIFY(!window.IsEnabled(Control::BAddSolution));
}

QWidget* Target(const TForm1& window, const QString& name) {
  return name == QStringLiteral("Memo1") ? window.Memo1() : window.findChild<QWidget*>(name);
}

}  // namespace

void PuzzleIoTest::pasteKeyPastesPuzzle_data() {
  QTest::addColumn<QString>("target");
  for (const char* name :
       {"Memo1", "SpinEditRow", "SpinEditCol", "SpinEditMaxHiddenTuple", "SpinEditMaxNakedTuple", "SpinEditMaxFish"}) {
    // clang-format off
    QTest::newRow(name) << name;
    // clang-format on
  }
}

// Ctrl+V in the text pane or a spin edit pastes the puzzle from the clipboard
// and never inserts the clipboard's text into the control.
void PuzzleIoTest::pasteKeyPastesPuzzle() {
  QFETCH(QString, target);
  TForm1 window;
  QVERIFY(ShowActive(window));
  QWidget* control = Target(window, target);
  QVERIFY(control != nullptr);
  control->setFocus(Qt::TabFocusReason);
  QCOMPARE(QApplication::focusWidget(), control);
  QGuiApplication::clipboard()->setText(kPuzzle);

  QTest::keyClick(control, Qt::Key_V, Qt::ControlModifier);

  const QStringList lines = PaneText(window).split(QLatin1Char('\n'));
  QCOMPARE(lines.value(0), QString());
  ExpectPrintedPuzzle(lines, 1, 30);
  if (QTest::currentTestFailed()) return;
  ExpectPuzzleButtonsAfterRead(window, true);
  if (auto* spin = qobject_cast<QSpinBox*>(control)) {
    QCOMPARE(spin->value(), 3);
    QCOMPARE(spin->text(), QStringLiteral("3"));
  }
}

// A rejected paste leaves the puzzle and every button as it was.
void PuzzleIoTest::pasteEmptyClipboardIsRejected() {
  TForm1 window;
  QVERIFY(ShowActive(window));
  window.Memo1()->setFocus();
  QGuiApplication::clipboard()->setText(kPuzzle);
  QTest::keyClick(window.Memo1(), Qt::Key_V, Qt::ControlModifier);
  window.SetEnabled(Control::BAddSolution, true);
  QCoreApplication::processEvents();
  window.Memo1()->clear();
  QGuiApplication::clipboard()->clear();

  QTest::keyClick(window.Memo1(), Qt::Key_V, Qt::ControlModifier);

  QCOMPARE(PaneText(window), Joined(kRejection));
  for (Control button : kPuzzleButtons) QVERIFY(window.IsEnabled(button));
  QTest::mouseClick(WidgetOf(window, Control::BPrintPuzzle), Qt::LeftButton);
  QVERIFY(PaneText(window).contains(kPrinted.join(QLatin1Char('\n'))));
}

void PuzzleIoTest::pasteItemOfPopupMenu() {
  TForm1 window;
  const QList<QAction*> items = window.PopupMenu1()->actions();
  QCOMPARE(items.size(), 1);
  QCOMPARE(items[0]->text(), QStringLiteral("Paste"));
  QCOMPARE(items[0]->shortcut(), QKeySequence(Qt::CTRL | Qt::Key_V));

  QGuiApplication::clipboard()->setText(kPuzzle);
  items[0]->trigger();
  const QStringList lines = PaneText(window).split(QLatin1Char('\n'));
  ExpectPrintedPuzzle(lines, 1, 30);
}

void PuzzleIoTest::popupMenuOnPaneAndSpinEdits_data() { pasteKeyPastesPuzzle_data(); }

// A right click on the text pane or a spin edit opens the pop-up menu in
// place of the control's own.
void PuzzleIoTest::popupMenuOnPaneAndSpinEdits() {
  QFETCH(QString, target);
  TForm1 window;
  QVERIFY(ShowActive(window));
  QWidget* control = Target(window, target);
  QWidget* receiver = control == window.Memo1() ? window.Memo1()->viewport() : control;
  QVERIFY(!window.PopupMenu1()->isVisible());

  QContextMenuEvent event(QContextMenuEvent::Mouse, QPoint(5, 5), receiver->mapToGlobal(QPoint(5, 5)));
  QApplication::sendEvent(receiver, &event);

  QVERIFY(window.PopupMenu1()->isVisible());
  QCOMPARE(QApplication::activePopupWidget(), window.PopupMenu1());
  window.PopupMenu1()->close();
}

void PuzzleIoTest::loadChosenFile() {
  QTemporaryDir dir;
  QVERIFY(dir.isValid());
  const QString path = dir.filePath(QStringLiteral("puzzle.txt"));
  QFile file(path);
  QVERIFY(file.open(QIODevice::WriteOnly));
  file.write(kPuzzle.toUtf8());
  file.close();

  TForm1 window;
  QVERIFY(ShowActive(window));
  window.SetFileChooser([&](QWidget*, const QString&) { return path; });
  QTest::mouseClick(WidgetOf(window, Control::BLoad), Qt::LeftButton);

  const QStringList lines = PaneText(window).split(QLatin1Char('\n'));
  QCOMPARE(lines.value(0), path + QStringLiteral(":"));
  QCOMPARE(lines.value(1), QString());
  ExpectPrintedPuzzle(lines, 2, 30);
  if (QTest::currentTestFailed()) return;
  ExpectPuzzleButtonsAfterRead(window, true);
}

// A file that cannot be read writes one line and leaves the puzzle and the
// buttons as they were.
void PuzzleIoTest::loadUnreadableFile() {
  QTemporaryDir dir;
  const QString missing = dir.filePath(QStringLiteral("missing.txt"));
  TForm1 window;
  QGuiApplication::clipboard()->setText(kPuzzle);
  window.Paste1Click();
  const QString before = PaneText(window);
  window.SetFileChooser([&](QWidget*, const QString&) { return missing; });

  window.BLoadClick();

  const QString written = PaneText(window).mid(before.size());
  QVERIFY2(written.startsWith(QStringLiteral("\nCannot read ") + missing), qPrintable(written));
  QCOMPARE(written.count(QLatin1Char('\n')), 1);
  QCOMPARE(window.Bench().puzzle.placedCount, 30);
  ExpectPuzzleButtonsAfterRead(window, true);
}

// A file that is no puzzle text (here binary data full of digits and dots)
// is named with the rejection lines and the reason; the puzzle and the
// buttons stay as they were.
void PuzzleIoTest::loadRejectedFileKeepsThePuzzle() {
  QTemporaryDir dir;
  const QString path = dir.filePath(QStringLiteral("picture.txt"));
  QFile file(path);
  QVERIFY(file.open(QIODevice::WriteOnly));
  for (int i = 0; i < 1000; ++i) file.write(QByteArray("1.9\0\x89\n", 6));
  file.close();
  TForm1 window;
  QGuiApplication::clipboard()->setText(kPuzzle);
  window.Paste1Click();
  window.SetEnabled(Control::BAddSolution, true);
  const QString before = PaneText(window);
  window.SetFileChooser([&](QWidget*, const QString&) { return path; });

  window.BLoadClick();

  const QStringList written = PaneText(window).mid(before.size() + 1).split(QLatin1Char('\n'));
  const QStringList expected = QStringList{path + QStringLiteral(":")} + kRejection +
                               QStringList{QStringLiteral("The text holds control characters: it is binary data, not a "
                                                          "puzzle text."),
                                           QString()};
  QCOMPARE(written, expected);
  for (Control button : kPuzzleButtons) QVERIFY(window.IsEnabled(button));
  const qsizetype shown = PaneText(window).size();
  QTest::mouseClick(WidgetOf(window, Control::BPrintPuzzle), Qt::LeftButton);
  QCOMPARE(PaneText(window).mid(shown + 1).split(QLatin1Char('\n')).mid(0, kPrinted.size()), kPrinted);
}

void PuzzleIoTest::loadCancelledWritesNothing() {
  TForm1 window;
  window.SetEnabled(Control::BAddSolution, true);
  int asked = 0;
  window.SetFileChooser([&](QWidget*, const QString&) {
    ++asked;
    return QString();
  });
  window.BLoadClick();
  QCOMPARE(asked, 1);
  QCOMPARE(PaneText(window), QString());
  QVERIFY(!window.IsEnabled(Control::BSATSolver));
  QVERIFY(window.IsEnabled(Control::BAddSolution));
}

void PuzzleIoTest::loadDialogStartsInCurrentDirectoryOnce() {
  TForm1 window;
  QStringList initialDirs;
  window.SetFileChooser([&](QWidget* parent, const QString& initialDir) {
    if (parent == &window) initialDirs << initialDir;
    return QString();
  });
  window.BLoadClick();
  window.BLoadClick();
  window.BLoadClick();
  QCOMPARE(initialDirs, (QStringList{QDir::currentPath(), QString(), QString()}));
}

void PuzzleIoTest::loadWhileLongCommandRunsAsksNothing() {
  TForm1 window;
  int asked = 0;
  window.SetFileChooser([&](QWidget*, const QString&) {
    ++asked;
    return QString();
  });
  {
    quillion::Workbench::BusyScope busy(window.Bench());
    window.BLoadClick();
  }
  QCOMPARE(asked, 0);
  window.BLoadClick();
  QCOMPARE(asked, 1);
}

void PuzzleIoTest::showActivePuzzle_data() {
  QTest::addColumn<bool>("outlines");
  QTest::addColumn<QStringList>("expected");

  const QString separator = QStringLiteral(" +-------+-------+-------+");
  const QString outlined = QStringLiteral(" | . . . | . . . | . . . |");
  const QString plain = QStringLiteral(" . . . . . . . . .");
  const QString compact(81, QLatin1Char('.'));
  const QString status = QStringLiteral("0 givens, 729 candidates(pencilmarks).");

  QStringList withOutlines;
  for (int band = 0; band < 3; ++band) withOutlines << separator << outlined << outlined << outlined;
  withOutlines << separator << "" << compact << "" << status << "";
  QStringList withoutOutlines;
  for (int row = 0; row < 9; ++row) withoutOutlines << plain;
  withoutOutlines << "" << compact << "" << status << "";

  // clang-format off
  QTest::newRow("outlines") << true << withOutlines;
  QTest::newRow("no outlines") << false << withoutOutlines;
  // clang-format on
}

void PuzzleIoTest::showActivePuzzle() {
  QFETCH(bool, outlines);
  QFETCH(QStringList, expected);
  TForm1 window;
  QVERIFY(ShowActive(window));
  WidgetOf<QAbstractButton>(window, Control::CheckOutlineBoxes)->setChecked(outlines);
  QTest::mouseClick(WidgetOf(window, Control::BPrintPuzzle), Qt::LeftButton);
  QCOMPARE(PaneText(window), Joined(expected));
}

QTEST_MAIN(PuzzleIoTest)
#include "puzzle_io_test.moc"
