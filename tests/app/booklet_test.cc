// The window's booklets: PDF... writes the puzzle shown, or every puzzle of
// the collection read, four a page with their solutions after them; Print...
// paints the same pages on the printer that its dialog set up, and nothing
// when the dialog is cancelled. Read back with poppler's pdfinfo and pdftotext.
// Each puzzle carries its rating line. The solutions and ratings are worked
// out on a worker thread while the window's events run: a click on the
// action, which reads "Abort" meanwhile, or on Stop Reduce ends that work,
// and nothing is written.
#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QFile>
#include <QLineEdit>
#include <QPrinter>
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

#include "booklet_dialog.h"
#include "booklet_work.h"
#include "commands/command_table.h"
#include "grid_pane.h"
#include "shell/headless_panel.h"
#include "shell/window_commands.h"
#include "textio/puzzle_commands.h"
#include "textio/puzzle_records.h"
#include "window_test_support.h"

using quillion::Control;
using quillion::TForm1;
using namespace quillion::testing;

class BookletTest : public QObject {
  Q_OBJECT

 private slots:
  void exportPdfWritesTheCollectionWithSolutions();
  void pdfDialogChoicesReachTheBooklet();
  void printPaintsThePagesOnThePrinterChosen();
  void stopWhileWorkingWritesNothing_data();
  void stopWhileWorkingWritesNothing();
  void workRunsAsideWhileEventsRun();
};

namespace {

const QByteArray kCollection =
    ".................1.....2.3......3.2...1.4......5....6..3......4.7..8...962...7...\n"
    ".................1.....2.3......3.2...4....5...6.1.....3......6.7..8...952.7.....\n"
    ".................1.....2.3......425...6.......17....8.....7...64...6....9..8...1.\n";

QString Output(const QString& program, const QStringList& arguments) {
  QProcess process;
  process.start(program, arguments);
  process.waitForFinished(60000);
  return QString::fromUtf8(process.readAllStandardOutput());
}

int Pages(const QString& pdf) {
  const QString info = Output(QStringLiteral("pdfinfo"), {pdf});
  const qsizetype at = info.indexOf(QStringLiteral("Pages:"));
  return at < 0 ? -1 : info.mid(at + 6).split(QLatin1Char('\n')).first().trimmed().toInt();
}

QString Text(const QString& pdf) { return Output(QStringLiteral("pdftotext"), {pdf, QStringLiteral("-")}); }

}  // namespace

void BookletTest::exportPdfWritesTheCollectionWithSolutions() {
  QTemporaryDir dir;
  const QString collection = dir.filePath(QStringLiteral("three.sdm"));
  {
    QFile file(collection);
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write(kCollection);
  }
  TForm1 window;
  window.SetFileChooser([&](QWidget*, const QString&) { return collection; });
  window.BLoadClick();
  const QString path = dir.filePath(QStringLiteral("three"));
  window.Grid()->SetSaveChooser(
      [&](QWidget*, const QString& filter) { return filter == QStringLiteral("PDF (*.pdf)") ? path : QString(); });
  // The dialog's choices as it shows them first: four a page for a collection, with solutions.
  quillion::BookletOptions shown;
  window.Grid()->SetBookletChooser([&](QWidget*, quillion::BookletOptions& options) {
    shown = options;
    return true;
  });
  window.Grid()->ExportPdfAction()->trigger();
  QCOMPARE(shown.perPage, 4);
  QVERIFY(shown.solutions);
  QVERIFY(shown.title.empty());
  const QString pdf = path + QStringLiteral(".pdf");
  QCOMPARE(Pages(pdf), 2);
  const QString text = Text(pdf);
  QVERIFY(text.contains(QStringLiteral("Puzzle 3")));
  QVERIFY(text.contains(QStringLiteral("Solution 3")));
  // Every puzzle of the collection is rated (rate --batch: 2.6, 2.0, 2.0).
  QCOMPARE(text.count(QStringLiteral("Rating 2.6 (Hard)")), 1);
  QCOMPARE(text.count(QStringLiteral("Rating 2.0 (Medium)")), 2);
  QCOMPARE(PaneLines(window).filter(QStringLiteral("PDF booklet written to ")).size(), 1);
  // The puzzle shown stays the first of the collection.
  QCOMPARE(window.Grid()->CollectionText(), QStringLiteral(" 1 / 3 "));
}

// What the dialog offers, as quillion-cli pdf takes it: two a page, Letter,
// no solutions and a title give two pages of Letter with the title and no
// solution page; Cancel writes nothing.
void BookletTest::pdfDialogChoicesReachTheBooklet() {
  QTemporaryDir dir;
  const QString collection = dir.filePath(QStringLiteral("three.sdm"));
  {
    QFile file(collection);
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write(kCollection);
  }
  TForm1 window;
  window.SetFileChooser([&](QWidget*, const QString&) { return collection; });
  window.BLoadClick();
  const QString pdf = dir.filePath(QStringLiteral("week.pdf"));
  window.Grid()->SetSaveChooser([&](QWidget*, const QString&) { return pdf; });
  bool accept = false;
  // The user's choices made on the dialog's own widgets.
  window.Grid()->SetBookletChooser([&](QWidget*, quillion::BookletOptions& options) {
    quillion::BookletDialog dialog(options);
    dialog.PerPage()->setCurrentIndex(dialog.PerPage()->findText(QStringLiteral("2")));
    dialog.PaperChoice()->setCurrentIndex(dialog.PaperChoice()->findText(QStringLiteral("Letter")));
    dialog.Solutions()->setChecked(false);
    dialog.Title()->setText(QStringLiteral("Week 12"));
    options = dialog.Options();
    return accept;
  });
  window.Grid()->ExportPdfAction()->trigger();
  QVERIFY(!QFile::exists(pdf));
  accept = true;
  window.Grid()->ExportPdfAction()->trigger();
  QCOMPARE(Pages(pdf), 2);
  QVERIFY(Output(QStringLiteral("pdfinfo"), {pdf}).contains(QStringLiteral("612 x 792 pts (letter)")));
  const QString text = Text(pdf);
  QCOMPARE(text.count(QStringLiteral("Week 12")), 2);
  QVERIFY(text.contains(QStringLiteral("Puzzle 3")));
  QVERIFY(!text.contains(QStringLiteral("Solution")));
}

void BookletTest::printPaintsThePagesOnThePrinterChosen() {
  QTemporaryDir dir;
  TForm1 window;
  Paste(window, QString::fromLatin1(kCollection.left(81)));
  const QString pdf = dir.filePath(QStringLiteral("printed.pdf"));
  bool accept = false;
  window.Grid()->SetPrinterChooser([&](QWidget*, QPrinter& printer) {
    printer.setOutputFormat(QPrinter::PdfFormat);
    printer.setOutputFileName(pdf);
    return accept;
  });
  window.Grid()->PrintAction()->trigger();
  QVERIFY(!QFile::exists(pdf));
  accept = true;
  window.Grid()->PrintAction()->trigger();
  QCOMPARE(Pages(pdf), 2);
  QVERIFY(Text(pdf).contains(QStringLiteral("Solution 1")));
}

void BookletTest::stopWhileWorkingWritesNothing_data() {
  QTest::addColumn<bool>("print");
  QTest::addColumn<bool>("stopReduce");
  QTest::newRow("PDF..., its Abort") << false << false;
  QTest::newRow("PDF..., Stop Reduce") << false << true;
  QTest::newRow("Print..., its Abort") << true << false;
}

// The stop comes at the first events of the work.
void BookletTest::stopWhileWorkingWritesNothing() {
  QFETCH(bool, print);
  QFETCH(bool, stopReduce);
  QTemporaryDir dir;
  TForm1 window;
  Paste(window, QString::fromLatin1(kCollection.left(81)));
  const QString pdf = dir.filePath(QStringLiteral("booklet.pdf"));
  window.Grid()->SetSaveChooser([&](QWidget*, const QString&) { return pdf; });
  window.Grid()->SetBookletChooser([](QWidget*, quillion::BookletOptions&) { return true; });
  window.Grid()->SetPrinterChooser([&](QWidget*, QPrinter& printer) {
    printer.setOutputFormat(QPrinter::PdfFormat);
    printer.setOutputFileName(pdf);
    return true;
  });
  QAction* action = print ? window.Grid()->PrintAction() : window.Grid()->ExportPdfAction();
  const QString caption = action->text();
  bool looked = false;
  QTimer::singleShot(0, &window, [&] {
    looked = true;
    QVERIFY(window.Bench().IsBusy());
    QCOMPARE(action->text(), QStringLiteral("Abort"));
    QVERIFY(action->isEnabled());
    if (stopReduce) {
      Click(window, Control::BStop);
    } else {
      action->trigger();
    }
  });
  action->trigger();
  QVERIFY(looked);
  QVERIFY(!QFile::exists(pdf));
  QCOMPARE(PaneLines(window).filter(QString::fromUtf8(quillion::kBookletStopped.data())).size(), 1);
  QCOMPARE(action->text(), caption);
  QVERIFY(!window.Bench().IsBusy());
  QVERIFY(!window.Bench().stopRequested);
  // The next click writes the booklet.
  action->trigger();
  QTRY_VERIFY(QFile::exists(pdf));
  QVERIFY(Text(pdf).contains(QStringLiteral("Rating 2.6 (Hard)")));
}

// Headless: while the work runs the caller's events run with the workbench
// busy, on puzzles as they were (the work fills copies); afterwards the
// puzzles hold their ratings and solutions. A stop at those events leaves
// them as they were.
void BookletTest::workRunsAsideWhileEventsRun() {
  for (const bool stop : {false, true}) {
    quillion::HeadlessPanel panel;
    quillion::Workbench wb(panel, 1);
    quillion::StartUp(wb);
    QVERIFY(quillion::PastePuzzle(wb, kCollection.left(81).toStdString()));
    std::vector<quillion::BookletPuzzle> puzzles = {{quillion::CurrentRecord(wb), {}, {}}};
    bool looked = false;
    panel.At(1, [&] {
      looked = true;
      QVERIFY(wb.IsBusy());
      QVERIFY(puzzles[0].rating.empty());
      if (stop) quillion::ClickButton(wb, Control::BStop);
    });
    const bool done = quillion::PrepareBookletAside(wb, puzzles, true);
    QVERIFY(looked);
    QCOMPARE(done, !stop);
    QVERIFY(!wb.IsBusy());
    QVERIFY(!wb.stopRequested);
    if (stop) {
      QVERIFY(puzzles[0].rating.empty());
      QVERIFY(puzzles[0].solution.empty());
    } else {
      QCOMPARE(puzzles[0].rating, std::string("Rating 2.6 (Hard)"));
      QCOMPARE(puzzles[0].solution.size(), std::size_t{81});
    }
  }
}

QTEST_MAIN(BookletTest)
#include "booklet_test.moc"
