// The "Symmetries" options and the orbits they define.
//
// The options are a "Rotational" radio group (1-fold, 2-fold, 4-fold) and
// three check boxes (center line horizontal, center line vertical, diagonal).
// Their handlers keep them in a consistent combination; the reduce commands
// read them into a symmetry code with SelectSymmetry and remove givens a
// whole orbit at a time:
//
//   code  options                    further images of (r, c)    (m = N-1)
//   0     1-fold                     -
//   1     1-fold, vertical line      (r, m-c)
//   2     1-fold, horizontal line    (m-r, c)
//   3     1-fold, diagonal           (c, r)
//   4     2-fold                     (m-r, m-c)
//   5     2-fold, both lines         (r, m-c) (m-r, c) (m-r, m-c)
//   6     2-fold, diagonal           (c, r) (m-r, m-c) (m-c, m-r)
//   7     4-fold                     (c, m-r) (m-r, m-c) (m-c, r)
//   8     4-fold, all three boxes    all eight images of the square
#pragma once

#include <array>
#include <vector>

#include "shell/workbench.h"

namespace quillion {

inline constexpr int kSymmetryCodes = 9;

// The handlers. RbSymClick serves all three radio buttons; each check-box
// handler runs after its box shows its new state. While one of them changes
// other boxes it sets wb.nochange, and the handlers that such a change fires
// return at once.
void RbSymClick(Workbench& wb);
void CheckDiagonalClick(Workbench& wb);
void CheckCenterLineHorClick(Workbench& wb);
void CheckCenterLineVerClick(Workbench& wb);

// Reads the options into the symmetry code, stores it in wb.sym and returns it.
int SelectSymmetry(Workbench& wb);

// A click on a symmetry control as a user makes it: a radio button becomes
// checked, a check box changes its state, and then the handler runs.
void ClickSymmetryOption(Workbench& wb, Control control);

// Sets the options to give the code (0..8) by clicking them as a user would.
void ChooseSymmetry(Workbench& wb, int code);

// The distinct cells (row-major indexes) of the orbit of cell under code, the
// cell itself first. A code outside 0..8 gives the cell alone.
struct Orbit {
  std::array<int, 8> cells{};
  int count = 0;
  const int* begin() const { return cells.data(); }
  const int* end() const { return cells.data() + count; }
};
Orbit OrbitOf(int gridSize, int code, int cell);

// Sets the entry of every cell of the orbit to 0 (false): the grid, or a
// per-cell array of flags.
template <typename T>
void ClearOrbit(std::vector<T>& cells, int gridSize, int code, int cell) {
  for (int i : OrbitOf(gridSize, code, cell)) cells[i] = T{};
}

}  // namespace quillion
