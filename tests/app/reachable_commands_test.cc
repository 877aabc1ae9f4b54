// Every command of the grid's tool bar is within reach without maximising:
// on a 1366 x 768 screen and in the designed 931 x 741 window its buttons
// all show (none hidden in an overflow menu), Previous, the puzzle's number
// and Next included once a collection is read; every control of the groups
// shows there too, or comes into view as the controls scroll; and the menu
// bar holds the commands by menu: File, Edit, Puzzle and Help.
#include <QAction>
#include <QDialog>
#include <QFile>
#include <QMenu>
#include <QMenuBar>
#include <QScrollArea>
#include <QSplitter>
#include <QTemporaryDir>
#include <QTest>
#include <QTextBrowser>
#include <QToolButton>

#include "grid_pane.h"
#include "shell/controls.h"
#include "window_test_support.h"

using quillion::GridPane;
using quillion::TForm1;
using namespace quillion::testing;

class ReachableCommandsTest : public QObject {
  Q_OBJECT

 private slots:
  void toolButtonsShowAtSmallSizes_data();
  void toolButtonsShowAtSmallSizes();
  void controlsReachableAtSmallSizes_data() { toolButtonsShowAtSmallSizes_data(); }
  void controlsReachableAtSmallSizes();
  void menusHoldTheCommands();
  void helpWindowsOpen();
};

namespace {

const QByteArray kCollection =
    ".................1.....2.3......3.2...1.4......5....6..3......4.7..8...962...7...\n"
    ".................1.....2.3......3.2...4....5...6.1.....3......6.7..8...952.7.....\n";

// Loads the two puzzles above as a collection.
void LoadCollection(TForm1& window, const QTemporaryDir& dir) {
  const QString path = dir.filePath(QStringLiteral("two.sdm"));
  QFile file(path);
  if (file.open(QIODevice::WriteOnly)) file.write(kCollection);
  file.close();
  window.SetFileChooser([path](QWidget*, const QString&) { return path; });
  window.BLoadClick();
}

// The tool bar's commands, in their order.
QList<QAction*> ToolActions(const GridPane& pane) {
  return {pane.UndoAction(),    pane.RedoAction(),     pane.PositionGroupsAction(), pane.SavePngAction(),
          pane.SaveSvgAction(), pane.CopyLineAction(), pane.SaveAsAction(),         pane.ExportPdfAction(),
          pane.PrintAction(),   pane.PreviousAction(), pane.CollectionAction(),     pane.NextAction()};
}

// Whether the widget shows whole inside the window.
bool WholeInWindow(const TForm1& window, const QWidget* widget) {
  if (!widget->isVisibleTo(&window)) return false;
  QRect shown(widget->mapTo(&window, QPoint(0, 0)), widget->size());
  for (const QWidget* w = widget->parentWidget(); w != &window; w = w->parentWidget()) {
    shown &= QRect(w->mapTo(&window, QPoint(0, 0)), w->size());
  }
  return (shown & window.rect()).size() == widget->size();
}

// Whether a button of the action shows whole inside the window.
bool ButtonShown(const TForm1& window, const QAction* action) {
  for (QObject* object : action->associatedObjects()) {
    const auto* button = qobject_cast<const QToolButton*>(object);
    if (button != nullptr && WholeInWindow(window, button)) return true;
  }
  return false;
}

QMenu* MenuNamed(const TForm1& window, const QString& title) {
  const auto* bar = window.findChild<QMenuBar*>();
  if (bar == nullptr) return nullptr;
  for (QAction* action : bar->actions()) {
    if (action->menu() != nullptr && action->text().remove(QLatin1Char('&')) == title) return action->menu();
  }
  return nullptr;
}

}  // namespace

void ReachableCommandsTest::toolButtonsShowAtSmallSizes_data() {
  QTest::addColumn<QSize>("size");
  QTest::newRow("1366 x 768 screen") << QSize(1366, 768 - 80);
  QTest::newRow("designed window") << QSize(931, 741);
}

void ReachableCommandsTest::toolButtonsShowAtSmallSizes() {
  QFETCH(QSize, size);
  TForm1 window;
  window.resize(size);
  QVERIFY(ShowActive(window));
  QTemporaryDir dir;
  LoadCollection(window, dir);
  QCOMPARE(window.Grid()->CollectionText(), QStringLiteral(" 1 / 2 "));
  QTest::qWait(0);
  for (QAction* action : ToolActions(*window.Grid())) {
    QVERIFY2(ButtonShown(window, action), qPrintable(action->text()));
  }
}

// Each control of the table shows whole, at once or once the controls have
// scrolled to it (as the wheel or Tab scrolls them), with the grid pane's
// share of the width left as it was: no control lies beyond the window's
// edge or under the grid.
void ReachableCommandsTest::controlsReachableAtSmallSizes() {
  QFETCH(QSize, size);
  TForm1 window;
  window.resize(size);
  QVERIFY(ShowActive(window));
  auto* controls = window.findChild<QScrollArea*>(QStringLiteral("Controls"));
  QVERIFY(controls != nullptr);
  const QList<int> panes = window.Panes()->sizes();
  for (const quillion::ControlSpec& spec : quillion::AllControls()) {
    QWidget* widget = window.ControlWidget(spec.id);
    controls->ensureWidgetVisible(widget, 0, 0);
    QVERIFY2(WholeInWindow(window, widget), std::string(spec.name).c_str());
  }
  QCOMPARE(window.Panes()->sizes(), panes);
}

void ReachableCommandsTest::menusHoldTheCommands() {
  TForm1 window;
  QVERIFY(ShowActive(window));
  const GridPane& pane = *window.Grid();
  const struct {
    QString menu;
    QList<QAction*> actions;
  } menus[] = {
      {QStringLiteral("File"),
       {window.LoadAction(), pane.SaveAsAction(), pane.ExportPdfAction(), pane.PrintAction(), pane.SavePngAction(),
        pane.SaveSvgAction()}},
      {QStringLiteral("Edit"), {pane.UndoAction(), pane.RedoAction(), pane.CopyLineAction(), window.PasteAction()}},
      {QStringLiteral("Puzzle"), {pane.PreviousAction(), pane.NextAction()}},
      {QStringLiteral("Help"), {window.GuideAction(), window.ShortcutsAction(), window.AboutAction()}},
  };
  for (const auto& m : menus) {
    QMenu* menu = MenuNamed(window, m.menu);
    QVERIFY2(menu != nullptr, qPrintable(m.menu));
    for (QAction* action : m.actions) {
      QVERIFY2(menu->actions().contains(action), qPrintable(m.menu + QStringLiteral(": ") + action->text()));
    }
  }
  // Recent files: a file read shows in the File menu's list, and choosing it reads it again.
  QMenu* recent = window.RecentFilesMenu();
  QVERIFY(recent != nullptr && MenuNamed(window, QStringLiteral("File"))->actions().contains(recent->menuAction()));
  QTemporaryDir dir;
  LoadCollection(window, dir);
  emit recent->aboutToShow();
  QCOMPARE(recent->actions().size(), 1);
  QVERIFY(recent->actions().front()->text().endsWith(QStringLiteral("two.sdm")));
  window.Grid()->NextAction()->trigger();
  QCOMPARE(window.Grid()->CollectionText(), QStringLiteral(" 2 / 2 "));
  recent->actions().front()->trigger();
  QCOMPARE(window.Grid()->CollectionText(), QStringLiteral(" 1 / 2 "));
}

// Each Help item opens its window beside the main one: the guide from the
// README built in, the shortcuts of the menus, and About with the version.
void ReachableCommandsTest::helpWindowsOpen() {
  TForm1 window;
  QVERIFY(ShowActive(window));
  const struct {
    QAction* item;
    const char* name;
    QString holds;
  } windows[] = {
      {window.GuideAction(), "UserGuide", QStringLiteral("Puzzle texts")},
      {window.ShortcutsAction(), "KeyboardShortcuts",
       QKeySequence(QKeySequence::Open).toString(QKeySequence::NativeText)},
      {window.AboutAction(), "AboutQuillion", QStringLiteral("Quillion 0.98")},
  };
  for (const auto& w : windows) {
    w.item->trigger();
    auto* dialog = window.findChild<QDialog*>(QString::fromUtf8(w.name));
    QVERIFY2(dialog != nullptr && dialog->isVisible(), w.name);
    auto* text = dialog->findChild<QTextBrowser*>();
    QVERIFY(text != nullptr);
    QVERIFY2(text->toPlainText().contains(w.holds), w.name);
    dialog->close();
  }
  // The closed ones are gone; F1 opens the guide wherever the focus is.
  QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  QVERIFY(window.findChild<QDialog*>(QStringLiteral("UserGuide")) == nullptr);
  QTest::keyClick(window.Memo1(), Qt::Key_F1);
  auto* guide = window.findChild<QDialog*>(QStringLiteral("UserGuide"));
  QVERIFY(guide != nullptr && guide->isVisible());
}

QTEST_MAIN(ReachableCommandsTest)
#include "reachable_commands_test.moc"
