// Starting without a display: which settings count as no display, and the
// program itself answering with one clear line and a failing exit code
// instead of a toolkit abort.
#include <QProcess>
#include <QProcessEnvironment>
#include <QTest>
#include <map>
#include <string>

#include "display_check.h"

// Checks the display test at two levels. The message functions are called in-process with an
// environment made up by EnvOf, and the built program is started as a child process whose exit
// code and output are examined. Qt Test runs each slot ending in _data first and then calls its
// partner once per row, where QFETCH reads the columns by name.
class NoDisplayTest : public QObject {
  Q_OBJECT

 private slots:
  void displaySettings_data();
  void displaySettings();
  void messagesAreOneLineWithTheWayOut();
  void programWithoutDisplay_data();
  void programWithoutDisplay();
};

namespace {

// DISPLAY, WAYLAND_DISPLAY and QT_QPA_PLATFORM as "name=value" pairs; an
// empty value means unset.
quillion::EnvLookup EnvOf(const QString& display, const QString& wayland, const QString& platform) {
  // The lookup returned below outlives this function, so it shares ownership of the map. The
  // c_str() pointers it hands out stay valid as long as a copy of the lambda exists, since nothing
  // changes the map afterwards.
  auto values = std::make_shared<std::map<std::string, std::string>>();
  if (!display.isEmpty()) (*values)["DISPLAY"] = display.toStdString();
  if (!wayland.isEmpty()) (*values)["WAYLAND_DISPLAY"] = wayland.toStdString();
  if (!platform.isEmpty()) (*values)["QT_QPA_PLATFORM"] = platform.toStdString();
  return [values](const char* name) -> const char* {
    const auto it = values->find(name);
    // Null for an absent name, as std::getenv gives, keeps unset apart from set.
    return it == values->end() ? nullptr : it->second.c_str();
  };
}

}  // namespace

void NoDisplayTest::displaySettings_data() {
  QTest::addColumn<QString>("display");
  QTest::addColumn<QString>("wayland");
  QTest::addColumn<QString>("platform");
  QTest::addColumn<bool>("noDisplay");

  // clang-format off
  QTest::newRow("nothing set") << "" << "" << "" << true;
  QTest::newRow("X11 display") << ":0" << "" << "" << false;
  QTest::newRow("Wayland display") << "" << "wayland-0" << "" << false;
  QTest::newRow("offscreen") << "" << "" << "offscreen" << false;
  QTest::newRow("vnc with options") << "" << "" << "vnc:size=800x600" << false;
  // A platform that is named decides which display counts: xcb needs DISPLAY, so a Wayland display
  // does not help it. The row "wayland without one" is the mirror case.
  QTest::newRow("xcb without X11") << "" << "wayland-0" << "xcb" << true;
  QTest::newRow("xcb with X11") << ":1" << "" << "xcb" << false;
  QTest::newRow("wayland without one") << ":0" << "" << "wayland" << true;
  // One usable entry in the list is enough: wayland has no display here, but xcb finds :0.
  QTest::newRow("fallback list reaching X11") << ":0" << "" << "wayland;xcb" << false;
  QTest::newRow("fallback list to offscreen") << "" << "" << "xcb;offscreen" << false;
  // clang-format on
}

void NoDisplayTest::displaySettings() {
  QFETCH(QString, display);
  QFETCH(QString, wayland);
  QFETCH(QString, platform);
  QFETCH(bool, noDisplay);
  QCOMPARE(quillion::NoDisplayMessage("quillion", EnvOf(display, wayland, platform)).has_value(), noDisplay);
}

void NoDisplayTest::messagesAreOneLineWithTheWayOut() {
  const std::string program = "./build/app/quillion";
  const auto missing = quillion::NoDisplayMessage(program, EnvOf("", "", ""));
  QVERIFY(missing.has_value());
  const std::string failed = quillion::WindowSystemFailedMessage(program, "could not connect to display :5");
  for (const std::string& line : {*missing, failed}) {
    QVERIFY2(line.find('\n') == std::string::npos, line.c_str());
    QVERIFY2(line.find("xvfb-run -a ./build/app/quillion") != std::string::npos, line.c_str());
    QVERIFY2(line.find("QT_QPA_PLATFORM=offscreen") != std::string::npos, line.c_str());
  }
  // The reason passed in must come out in parentheses. The rows of programWithoutDisplay that end
  // in "(" rely on this and leave the toolkit's own wording open.
  QVERIFY(failed.find("(could not connect to display :5)") != std::string::npos);
}

void NoDisplayTest::programWithoutDisplay_data() {
  QTest::addColumn<QString>("display");
  QTest::addColumn<QString>("platform");
  QTest::addColumn<QStringList>("arguments");
  QTest::addColumn<QString>("lineStart");

  // clang-format off
  QTest::newRow("no display") << "" << "" << QStringList{} << "quillion: no display found";
  QTest::newRow("xcb without display") << "" << "xcb" << QStringList{} << "quillion: no display found";
  // clang-format on
  // No X server answers on this display number.
  // clang-format off
  QTest::newRow("display that does not answer")
      << ":4711" << "" << QStringList{} << "quillion: the window system could not start (";
  QTest::newRow("unknown platform") << "" << "no-such-platform" << QStringList{}
                                    << "quillion: the window system could not start (";
  // The offscreen platform needs no display, so the line expected here is about the argument count
  // alone.
  QTest::newRow("two arguments") << "" << "offscreen" << QStringList{"a.txt", "b.txt"}
                                 << "quillion: takes one puzzle file at most";
  // clang-format on
}

void NoDisplayTest::programWithoutDisplay() {
  QFETCH(QString, display);
  QFETCH(QString, platform);
  QFETCH(QStringList, arguments);
  QFETCH(QString, lineStart);

  // The child inherits everything but the three display variables, so the row alone decides what
  // it sees, whatever session the test runs in.
  QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
  env.remove(QStringLiteral("DISPLAY"));
  env.remove(QStringLiteral("WAYLAND_DISPLAY"));
  env.remove(QStringLiteral("QT_QPA_PLATFORM"));
  if (!display.isEmpty()) env.insert(QStringLiteral("DISPLAY"), display);
  if (!platform.isEmpty()) env.insert(QStringLiteral("QT_QPA_PLATFORM"), platform);
  QProcess program;
  program.setProcessEnvironment(env);
  program.start(QStringLiteral(QUILLION_PROGRAM), arguments);
  QVERIFY(program.waitForFinished(60000));

  // Checked before the exit code, which means nothing after a crash.
  QCOMPARE(program.exitStatus(), QProcess::NormalExit);  // no abort
  QVERIFY(program.exitCode() != 0);
  const QString err = QString::fromLocal8Bit(program.readAllStandardError());
  // Skipping empty parts drops the piece after the final newline. A toolkit warning printed beside
  // the message would make two lines and fail the test.
  const QStringList lines = err.split(QLatin1Char('\n'), Qt::SkipEmptyParts);
  QCOMPARE(lines.size(), 1);
  QVERIFY2(lines[0].startsWith(lineStart), qPrintable(lines[0]));
  QCOMPARE(program.readAllStandardOutput(), QByteArray());
}

// Creates a QCoreApplication only, so the test itself also runs on a machine without a display.
QTEST_GUILESS_MAIN(NoDisplayTest)
#include "no_display_test.moc"
