// The window's files are written whole or not at all: when a write fails
// half way (here the file-size limit, as a full disk would), Save as..., the
// PNG and SVG pictures, PDF... and Print... to a file leave the old file as
// it was and no temporary one beside it, and the pane says why in one line
// (no "PDF booklet written" after a failed export).
#include <QAction>
#include <QDir>
#include <QFile>
#include <QPrinter>
#include <QTemporaryDir>
#include <QTest>

#include "grid_pane.h"
#include "support/file_size_limit.h"
#include "window_test_support.h"

using quillion::TForm1;
using namespace quillion::testing;

class FileWritesTest : public QObject {
  Q_OBJECT

 private slots:
  void failedWriteKeepsTheOldFile_data();
  void failedWriteKeepsTheOldFile();
};

namespace {

const QString kPuzzle =
    QStringLiteral(".................1.....2.3......3.2...1.4......5....6..3......4.7..8...962...7...");
const QByteArray kOld = "the old file\n";

enum class Action { SaveAs, Png, Svg, Pdf, PrintToFile };

}  // namespace

Q_DECLARE_METATYPE(Action)

void FileWritesTest::failedWriteKeepsTheOldFile_data() {
  QTest::addColumn<Action>("action");
  QTest::addColumn<QString>("name");
  QTest::addColumn<QString>("line");  // the pane's last line, %1 the file's path
  QTest::newRow("Save as...") << Action::SaveAs << "old.sdm"
                              << "Cannot save the puzzle to %1: File too large";
  QTest::newRow("PNG...") << Action::Png << "old.png"
                          << "Cannot save the grid to %1: File too large";
  QTest::newRow("SVG...") << Action::Svg << "old.svg"
                          << "Cannot save the grid to %1: File too large";
  QTest::newRow("PDF...") << Action::Pdf << "old.pdf"
                          << "Cannot export: cannot write %1: File too large.";
  QTest::newRow("Print... to a file") << Action::PrintToFile << "old.pdf"
                                      << "Cannot print: cannot write %1: File too large.";
}

void FileWritesTest::failedWriteKeepsTheOldFile() {
  QFETCH(Action, action);
  QFETCH(QString, name);
  QFETCH(QString, line);
  QTemporaryDir dir;
  const QString path = dir.filePath(name);
  {
    QFile old(path);
    QVERIFY(old.open(QIODevice::WriteOnly));
    old.write(kOld);
  }
  TForm1 window;
  Paste(window, kPuzzle);
  quillion::GridPane* pane = window.Grid();
  pane->SetSaveChooser([&](QWidget*, const QString&) { return path; });
  pane->SetBookletChooser([](QWidget*, quillion::BookletOptions&) { return true; });
  pane->SetSaveAsChooser([&](QWidget*, const QString&, QString* selected) {
    *selected = QStringLiteral("SudoCue .sdm collection (*.sdm)");
    return path;
  });
  pane->SetPrinterChooser([&](QWidget*, QPrinter& printer) {
    printer.setOutputFormat(QPrinter::PdfFormat);
    printer.setOutputFileName(path);
    return true;
  });
  QAction* const actions[] = {pane->SaveAsAction(), pane->SavePngAction(), pane->SaveSvgAction(),
                              pane->ExportPdfAction(), pane->PrintAction()};
  {
    const FileSizeLimit limit(16);
    actions[static_cast<int>(action)]->trigger();
  }
  QFile file(path);
  QVERIFY(file.open(QIODevice::ReadOnly));
  QCOMPARE(file.readAll(), kOld);
  QCOMPARE(QDir(dir.path()).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot), QStringList{name});
  QCOMPARE(PaneLines(window).last(), line.arg(path));
  QVERIFY(!PaneText(window).contains(QStringLiteral("PDF booklet written")));
}

QTEST_MAIN(FileWritesTest)
#include "file_writes_test.moc"
