/*
 * Makes the window's own actions, gives shortcuts to some of the grid pane's, and hangs both in
 * four menus. The pane's actions are shared, not copied, so a change of their text, shortcut or
 * enabled state shows wherever they appear. The pane and its path panel must therefore exist
 * before the call. Nothing is connected here; the caller does that through the pointers returned.
 */
#include "main_menu.h"

#include <QAction>
#include <QKeySequence>
#include <QMenu>
#include <QMenuBar>

#include "grid_pane.h"
#include "solution_path_panel.h"

namespace quillion {

namespace {

// The owner deletes the action. The default, empty key sequence means no shortcut.
QAction* NewAction(QWidget* owner, const char* text, const QKeySequence& shortcut = {}) {
  auto* action = new QAction(QString::fromUtf8(text), owner);
  action->setShortcut(shortcut);
  return action;
}

}  // namespace

MainMenu BuildMainMenu(QWidget* window, const GridPane& pane, QAction* paste) {
  MainMenu menu;
  menu.bar = new QMenuBar(window);
  menu.bar->setObjectName(QStringLiteral("MainMenu"));
  menu.load = NewAction(window, "&Load puzzle...", QKeySequence::Open);
  menu.guide = NewAction(window, "&User guide", QKeySequence::HelpContents);
  menu.shortcuts = NewAction(window, "&Keyboard shortcuts");
  menu.about = NewAction(window, "&About Quillion");
  // Shortcuts of the pane's actions that the tool bar shows no room for.
  pane.SaveAsAction()->setShortcut(QKeySequence::SaveAs);
  pane.PrintAction()->setShortcut(QKeySequence::Print);
  // Shift keeps this apart from plain Ctrl+C, with which text widgets copy their selection.
  pane.CopyLineAction()->setShortcut(QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_C));
  pane.PreviousAction()->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_PageUp));
  pane.NextAction()->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_PageDown));
  pane.ApplyHintAction()->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_H));

  QMenu* file = menu.bar->addMenu(QStringLiteral("&File"));
  file->addAction(menu.load);
  // Left empty here. The File menu owns this submenu, so the returned pointer is good only as long
  // as that menu lives.
  menu.recentFiles = file->addMenu(QStringLiteral("&Recent files"));
  file->addSeparator();
  file->addActions({pane.SaveAsAction(), pane.ExportPdfAction(), pane.PrintAction()});
  file->addSeparator();
  file->addActions({pane.SavePngAction(), pane.SaveSvgAction()});

  QMenu* edit = menu.bar->addMenu(QStringLiteral("&Edit"));
  edit->addActions({pane.UndoAction(), pane.RedoAction()});
  edit->addSeparator();
  edit->addActions({pane.PlayAction(), pane.RebuildCandidatesAction(), pane.ClearColoursAction()});
  edit->addSeparator();
  // addActions takes no ownership: paste still belongs to its creator, and disabling it there
  // greys it here too.
  edit->addActions({pane.CopyLineAction(), paste});

  QMenu* puzzle = menu.bar->addMenu(QStringLiteral("&Puzzle"));
  puzzle->addActions({pane.PreviousAction(), pane.NextAction()});
  puzzle->addSeparator();
  puzzle->addAction(pane.ApplyHintAction());
  puzzle->addSeparator();
  puzzle->addActions({pane.SolutionPathAction(), pane.PathPanel()->PathAction(), pane.PathPanel()->HereAction(),
                      pane.PathPanel()->PreviousStepAction(), pane.PathPanel()->NextStepAction()});

  QMenu* help = menu.bar->addMenu(QStringLiteral("&Help"));
  help->addActions({menu.guide, menu.shortcuts});
  help->addSeparator();
  help->addAction(menu.about);
  // The struct is copied out freely, as it holds plain pointers and owns nothing.
  return menu;
}

}  // namespace quillion
