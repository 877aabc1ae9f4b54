// The widgets of the main window, built from the shared control table with
// their captions and defaults, and laid out as the form: the text pane on top,
// growing with the window, and below it the columns of group boxes holding
// the controls, in as few rows as the width allows. Beside both, in a
// splitter, is room for the picture of the grid at the window's whole height.
#pragma once

#include <QSize>
#include <array>

#include "shell/panel.h"

class QPlainTextEdit;
class QSplitter;
class QVBoxLayout;
class QWidget;

namespace quillion {

class ControlsArea;

struct FormWidgets {
  QPlainTextEdit* memo1 = nullptr;
  // The groups of controls under the text pane.
  ControlsArea* controlsArea = nullptr;
  // The column of the Rules group: its check boxes, and room under them.
  QVBoxLayout* rules = nullptr;
  // The text pane over the controls on the left; the window adds the grid
  // pane on the right, the whole height beside them.
  QSplitter* panes = nullptr;
  std::array<QWidget*, kControlCount> controls{};

  QWidget* operator[](Control control) const { return controls[static_cast<int>(control)]; }
};

// The least width of the grid pane where the window has room for it: a 9x9
// grid's pencilmarks stay legible.
inline constexpr int kGridPaneLeast = 400;

// Builds every control and group box as children of form and lays them out.
FormWidgets BuildForm(QWidget* form);

// Divides the panes' width between the text pane over the controls and the
// grid pane: the controls as narrow as they can be while the text pane keeps
// a third of the height, the grid as wide as the height (a square), but never
// narrower than kGridPaneLeast while the other side keeps its least width.
void FitPanes(const FormWidgets& w);

// The size the window opens with: 741 high, as designed, and as wide as the
// controls in the rows that leave the text pane a third of that height and a
// square grid beside them need (at least the designed 931), within the free
// area of the screen.
QSize StartSize(const QWidget& form, const FormWidgets& w);

}  // namespace quillion
