// Helpers shared by the window tests: reach a control's widget, read the
// text pane, show the window so that it takes focus and keys, and click,
// paste and type as a person would.
#pragma once

#include <QAbstractButton>
#include <QClipboard>
#include <QGuiApplication>
#include <QPlainTextEdit>
#include <QSpinBox>
#include <QSplitter>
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

// The window's designed size: the offscreen screen is narrower (800
// pixels), where the start size is cut to it and the controls, in more rows,
// leave the grid a strip; tests that click cells show the window at this.
inline const QSize kDesignedSize(931, 741);

// Shows the window and waits until it is the active window, so that focus
// and key events reach its controls.
[[nodiscard]] inline bool ShowActive(TForm1& window) {
  window.show();
  window.activateWindow();
  return QTest::qWaitForWindowActive(&window);
}

inline QStringList PaneLines(const TForm1& window) { return PaneText(window).split(QLatin1Char('\n')); }

// A mouse click near the left edge of the control, where a check box or radio
// button has its indicator (the middle of a wide one may lie beside its text).
inline void Click(TForm1& window, Control control) {
  auto* button = WidgetOf<QAbstractButton>(window, control);
  QTest::mouseClick(button, Qt::LeftButton, {}, QPoint(6, button->height() / 2));
}

// Puts the text on the clipboard and presses Ctrl+V in the text pane.
inline void Paste(TForm1& window, const QString& text) {
  QGuiApplication::clipboard()->setText(text);
  window.Memo1()->setFocus();
  QTest::keyClick(window.Memo1(), Qt::Key_V, Qt::ControlModifier);
}

// Types a value into a spin edit as a person would: select all, type, Tab.
inline void TypeInto(TForm1& window, Control spinEdit, int value) {
  auto* spin = WidgetOf<QSpinBox>(window, spinEdit);
  spin->setFocus(Qt::MouseFocusReason);
  QTest::keyClick(spin, Qt::Key_A, Qt::ControlModifier);
  QTest::keyClicks(spin, QString::number(value));
  QTest::keyClick(spin, Qt::Key_Tab);
}

// Drags the divider beside the grid pane by dx pixels, as a user drags it.
inline void DragDivider(TForm1& window, int dx) {
  QWidget* handle = window.Panes()->handle(1);
  const QPoint middle = handle->rect().center();
  QTest::mousePress(handle, Qt::LeftButton, {}, middle);
  QTest::mouseMove(handle, middle + QPoint(dx, 0));
  QTest::mouseRelease(handle, Qt::LeftButton, {}, middle + QPoint(dx, 0));
}

// The four commands that need a loaded puzzle.
inline constexpr Control kPuzzleButtons[] = {Control::BSATSolver, Control::BAddSolution, Control::BReduceBasic,
                                             Control::BReduceSAT};

}  // namespace quillion::testing
