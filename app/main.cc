// The program quillion: opens the workbench window and runs until it is
// closed. Its one optional argument is a puzzle file, loaded at start as the
// Load command loads it (so a file manager can open puzzle files with it).
// Without a display it says so in one line and how to run it, instead of
// letting the toolkit abort. SIGTERM and SIGHUP end it as closing the window
// does, with the exit status 128 + the signal.
#include <QApplication>
#include <QFileInfo>
#include <QSettings>
#include <cstdio>
#include <cstdlib>
#include <memory>
#include <string>
#include <string_view>

#include "display_check.h"
#include "main_window.h"
#include "termination_signals.h"
#include "textio/file_output.h"

namespace {

// While the toolkit starts, its messages are held back: if it cannot reach
// the window system it reports a fatal error and would abort; then only our
// one line is printed and the program exits. Qt's message handler is a plain
// function, so what it needs lives here for the short start-up.
struct StartupMessages {
  std::string program;
  QStringList held;
};
StartupMessages* startup = nullptr;

void HoldStartupMessage(QtMsgType type, const QMessageLogContext&, const QString& message) {
  if (type != QtFatalMsg) {
    startup->held.append(message);
    return;
  }
  const std::string reason = startup->held.isEmpty() ? std::string() : startup->held.first().toStdString();
  const std::string line = quillion::WindowSystemFailedMessage(startup->program, reason);
  std::fprintf(stderr, "%s\n", line.c_str());
  std::_Exit(2);
}

// "-platform name" on the command line chooses the platform as
// QT_QPA_PLATFORM does; then the toolkit's own start decides.
bool PlatformOnCommandLine(int argc, char** argv) {
  for (int i = 1; i < argc; ++i) {
    const std::string_view arg = argv[i];
    if (arg == "-platform" || arg == "--platform" || arg.starts_with("-platform=")) return true;
  }
  return false;
}

bool AsksForHelp(int argc, char** argv) {
  for (int i = 1; i < argc; ++i) {
    const std::string_view arg = argv[i];
    if (arg == "--help" || arg == "-h") return true;
  }
  return false;
}

}  // namespace

int main(int argc, char** argv) {
  const std::string program = argc > 0 ? argv[0] : "quillion";
  if (AsksForHelp(argc, argv)) {
    std::printf(
        "Usage: %s [FILE]  opens the Quillion workbench window and loads the puzzle text FILE, if given "
        "(quillion-cli runs the commands without a window)\n",
        program.c_str());
    return std::fflush(stdout) == 0 && !std::ferror(stdout) ? 0 : 1;
  }
  const auto env = [](const char* name) -> const char* { return std::getenv(name); };
  if (auto message = quillion::NoDisplayMessage(program, env); message && !PlatformOnCommandLine(argc, argv)) {
    std::fprintf(stderr, "%s\n", message->c_str());
    return 2;
  }

  quillion::ReportFileSizeLimitAsError();

  StartupMessages messages{program, {}};
  startup = &messages;
  qInstallMessageHandler(HoldStartupMessage);
  QApplication app(argc, argv);
  qInstallMessageHandler(nullptr);
  startup = nullptr;

  // Qt has taken its own options (such as -platform); what is left is ours.
  const QStringList arguments = QApplication::arguments().mid(1);
  if (arguments.size() > 1) {
    std::fprintf(stderr, "quillion: takes one puzzle file at most (got %d arguments); start it as '%s [FILE]'\n",
                 static_cast<int>(arguments.size()), program.c_str());
    return 2;
  }
  for (const QString& message : messages.held) std::fprintf(stderr, "%s\n", qPrintable(message));

  QGuiApplication::setDesktopFileName(QStringLiteral(QUILLION_APP_ID));
  // The window's settings: ~/.config/Quillion/quillion.conf.
  QCoreApplication::setOrganizationName(QStringLiteral("Quillion"));
  QCoreApplication::setApplicationName(QStringLiteral("quillion"));
  quillion::TForm1 window;
  window.UseSettings(std::make_unique<QSettings>());
  const quillion::TerminationSignals terminationSignals(window);
  // The pane names the file by its full path, as after the file-open dialog.
  if (!arguments.isEmpty()) window.LoadFile(QFileInfo(arguments.first()).absoluteFilePath());
  window.show();
  const int status = app.exec();
  return terminationSignals.ExitStatus(status);
}
