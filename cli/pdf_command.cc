#include "pdf_command.h"

#include <QByteArray>
#include <QGuiApplication>
#include <QtGlobal>
#include <csignal>
#include <iostream>

#include "booklet.h"
#include "booklet_work.h"
#include "record_input.h"
#include "stop_signals.h"
#include "textio/file_output.h"

namespace quillion::cli {

namespace {

// The exit status after a stop signal, 0 while none came; a closed pipe on
// standard output does not concern a command that writes a file.
int StopStatus() {
  const int signal = StopSignal();
  return signal != 0 && signal != SIGPIPE ? SignalStatus(signal) : 0;
}

}  // namespace

int RunPdf(const CliOptions& o, StandardOutput& out) {
  std::vector<InputRecord> records;
  bool rejected = false;
  const bool read = o.batch ? ReadBatchRecords(o, out, records, rejected) : ReadInputRecords(o, true, records);
  if (!read) return 2;
  std::vector<BookletPuzzle> puzzles;
  for (InputRecord& input : records) puzzles.push_back({std::move(input.record), {}, {}});
  if (const std::string refusal = BookletRefusal(puzzles); !refusal.empty()) {
    std::cerr << "quillion-cli: " << refusal << ": nothing written\n";
    return 2;
  }
  // A name that cannot take the file is refused before the long work.
  if (const std::string refusal = FileTargetRefusal(o.output); !refusal.empty()) {
    std::cerr << "quillion-cli: cannot write " << o.output << ": " << refusal << '\n';
    return 1;
  }
  PrepareBooklet(
      puzzles, o.solutions, [] { return StopRequested(); }, &SessionBell());
  if (const int status = StopStatus(); status != 0) return status;

  // Fonts and the painter need a QGuiApplication; the offscreen platform
  // needs no display. Standard error keeps only this program's lines, not
  // Qt's notes on the session it runs in.
  qputenv("QT_QPA_PLATFORM", "offscreen");
  qInstallMessageHandler([](QtMsgType type, const QMessageLogContext&, const QString& message) {
    if (type == QtCriticalMsg || type == QtFatalMsg) std::cerr << "quillion-cli: " << message.toStdString() << '\n';
  });
  int argc = 1;
  char name[] = "quillion-cli";
  char* argv[] = {name, nullptr};
  const QGuiApplication application(argc, argv);
  BookletOptions options;
  options.perPage = o.perPage;
  options.paper = o.paper == "letter" ? Paper::Letter : Paper::A4;
  options.solutions = o.solutions;
  options.title = o.title;
  options.positionGroups = o.pGroups;
  const QByteArray pdf = BookletPdf(puzzles, options, BookletPageLayout(options.paper));
  // A signal while the pages were painted: nothing is written.
  if (const int status = StopStatus(); status != 0) return status;
  if (const std::string error = WritePdfFile(o.output, pdf); !error.empty()) {
    std::cerr << "quillion-cli: " << error << '\n';
    return 1;
  }
  // One that came during the write let it end: the file is whole.
  if (const int status = StopStatus(); status != 0) return status;
  return rejected ? 2 : 0;
}

}  // namespace quillion::cli
