// Helpers shared by the window tests: reach a control's widget, read the
// text pane, and show the window so that it takes focus and keys.
#pragma once

#include <QPlainTextEdit>
#include <QString>
#include <QStringList>
#include <QTest>
#include <QWidget>

#include "main_window.h"
#include "shell/panel.h"

namespace quillion::testing {

template <typename T = QWidget>
T* WidgetOf(const TForm1& window, Control control) {
  return qobject_cast<T*>(window.ControlWidget(control));
}

inline QString PaneText(const TForm1& window) { return window.Memo1()->toPlainText(); }

inline QString Joined(const QStringList& lines) { return lines.join(QLatin1Char('\n')); }

// Shows the window and waits until it is the active window, so that focus
// and key events reach its controls.
[[nodiscard]] inline bool ShowActive(TForm1& window) {
  window.show();
  window.activateWindow();
  return QTest::qWaitForWindowActive(&window);
}

// The four commands that need a loaded puzzle.
inline constexpr Control kPuzzleButtons[] = {Control::BSATSolver, Control::BAddSolution, Control::BReduceBasic,
                                             Control::BReduceSAT};

}  // namespace quillion::testing
