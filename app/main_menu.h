// The window's menu bar: every command of the window by menu, so that each
// is reachable whatever room the tool bar and the controls have.
//
//   File    Load puzzle..., Recent files, Save as..., PDF..., Print...,
//           PNG..., SVG...
//   Edit    Undo, Redo, Play, Rebuild candidates, Clear colours, Copy line,
//           Paste
//   Puzzle  Previous, Next, Apply hint, Solution path, Rated path, All steps
//           here, Previous step, Next step
//   Help    User guide (F1), Keyboard shortcuts, About Quillion
//
// The grid pane's actions serve the menus and its tool bar alike; the
// window's own (Load, Recent files, the Help items) are made here, and the
// window connects them.
#pragma once

class QAction;
class QMenu;
class QMenuBar;
class QWidget;

namespace quillion {

class GridPane;

struct MainMenu {
  QMenuBar* bar = nullptr;
  QAction* load = nullptr;
  QMenu* recentFiles = nullptr;  // filled by the window before it shows
  QAction* guide = nullptr;
  QAction* shortcuts = nullptr;
  QAction* about = nullptr;
};

// paste: the Paste item of the text pane's pop-up menu.
MainMenu BuildMainMenu(QWidget* window, const GridPane& pane, QAction* paste);

}  // namespace quillion
