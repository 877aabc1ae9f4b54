// mime_type_of FILE...: the MIME type of each file as Qt's database finds it
// (by name and content, as a Qt file manager asks), one "FILE TYPE" line
// each. The MIME test runs it beside GLib's gio over the same files.
#include <QCoreApplication>
#include <QMimeDatabase>
#include <cstdio>

int main(int argc, char** argv) {
  QCoreApplication app(argc, argv);
  const QMimeDatabase database;
  for (int i = 1; i < argc; ++i) {
    const QString name = database.mimeTypeForFile(QString::fromLocal8Bit(argv[i])).name();
    std::printf("%s %s\n", argv[i], qPrintable(name));
  }
  return std::fflush(stdout) == 0 ? 0 : 1;
}
