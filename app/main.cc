// The program quillion: opens the workbench window and runs until it is
// closed. It takes no arguments. Without a display it says so in one line
// and how to run it, instead of letting the toolkit abort.
#include <QApplication>
#include <cstdio>
#include <cstdlib>
#include <string>

#include "display_check.h"
#include "main_window.h"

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

}  // namespace

int main(int argc, char** argv) {
  const std::string program = argc > 0 ? argv[0] : "quillion";
  if (auto message = quillion::NoDisplayMessage(program, [](const char* name) { return std::getenv(name); })) {
    std::fprintf(stderr, "%s\n", message->c_str());
    return 2;
  }

  StartupMessages messages{program, {}};
  startup = &messages;
  qInstallMessageHandler(HoldStartupMessage);
  QApplication app(argc, argv);
  qInstallMessageHandler(nullptr);
  startup = nullptr;
  for (const QString& message : messages.held) std::fprintf(stderr, "%s\n", qPrintable(message));

  // Qt has taken its own options (such as -platform); anything left is not ours.
  if (argc > 1) {
    std::fprintf(stderr, "quillion: takes no arguments (got '%s'); start it as '%s'\n", argv[1], program.c_str());
    return 2;
  }

  quillion::TForm1 window;
  window.show();
  return app.exec();
}
