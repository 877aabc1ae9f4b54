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

namespace quillion::cli {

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
  PrepareBooklet(
      puzzles, o.solutions, [] { return StopRequested(); }, &SessionBell());
  if (const int signal = StopSignal(); signal != 0 && signal != SIGPIPE) return SignalStatus(signal);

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
  if (const std::string error = WriteBookletPdf(QString::fromStdString(o.output), puzzles, options); !error.empty()) {
    std::cerr << "quillion-cli: " << error << '\n';
    return 2;
  }
  return rejected ? 2 : 0;
}

}  // namespace quillion::cli
