#include "generate/symmetry.h"

#include <algorithm>

namespace quillion {

namespace {

using C = Control;

// Runs changes to other symmetry controls with the handlers they fire muted;
// does nothing when a handler is already doing so (the change came from it).
template <typename Changes>
void Interlocked(Workbench& wb, Changes changes) {
  if (wb.nochange) return;
  wb.nochange = true;
  changes(wb.panel);
  wb.nochange = false;
}

}  // namespace

void RbSymClick(Workbench& wb) {
  // Switching the rotation always starts from no check box, so no
  // combination of the old rotation is left behind.
  wb.nochange = true;
  wb.panel.SetChecked(C::CheckCenterLineHor, false);
  wb.panel.SetChecked(C::CheckCenterLineVer, false);
  wb.panel.SetChecked(C::CheckDiagonal, false);
  wb.nochange = false;
}

void CheckDiagonalClick(Workbench& wb) {
  const bool now = wb.IsChecked(C::CheckDiagonal);
  const bool fourFold = wb.IsChecked(C::RadioFourFold);
  Interlocked(wb, [&](Panel& panel) {
    // 1-fold and 2-fold: the diagonal stands alone; 4-fold: all three go together.
    const bool lines = fourFold && now;
    panel.SetChecked(C::CheckCenterLineHor, lines);
    panel.SetChecked(C::CheckCenterLineVer, lines);
  });
}

namespace {

// The shared rule of the two center-line boxes; `other` is the other line.
void CenterLineClick(Workbench& wb, Control clicked, Control other) {
  const bool now = wb.IsChecked(clicked);
  const bool twoFold = wb.IsChecked(C::RadioTwoFold);
  const bool fourFold = wb.IsChecked(C::RadioFourFold);
  Interlocked(wb, [&](Panel& panel) {
    if (fourFold) {
      panel.SetChecked(other, now);
      panel.SetChecked(C::CheckDiagonal, now);
    } else if (twoFold) {
      // 2-fold with a mirror line is 2-fold with both lines.
      panel.SetChecked(other, now);
      if (now) panel.SetChecked(C::CheckDiagonal, false);
    } else {
      panel.SetChecked(other, false);
      panel.SetChecked(C::CheckDiagonal, false);
    }
  });
}

}  // namespace

void CheckCenterLineHorClick(Workbench& wb) { CenterLineClick(wb, C::CheckCenterLineHor, C::CheckCenterLineVer); }

void CheckCenterLineVerClick(Workbench& wb) { CenterLineClick(wb, C::CheckCenterLineVer, C::CheckCenterLineHor); }

int SelectSymmetry(Workbench& wb) {
  int code = 0;
  if (wb.IsChecked(C::RadioOneFold)) {
    code = 0;
    if (wb.IsChecked(C::CheckCenterLineVer)) code = 1;
    if (wb.IsChecked(C::CheckCenterLineHor)) code = 2;
    if (wb.IsChecked(C::CheckDiagonal)) code = 3;
  } else if (wb.IsChecked(C::RadioTwoFold)) {
    code = 4;
    if (wb.IsChecked(C::CheckCenterLineVer)) code = 5;
    if (wb.IsChecked(C::CheckDiagonal)) code = 6;
  } else if (wb.IsChecked(C::RadioFourFold)) {
    code = 7;
    if (wb.IsChecked(C::CheckCenterLineVer)) code = 8;
  }
  wb.sym = code;
  return code;
}

void ClickSymmetryOption(Workbench& wb, Control control) {
  switch (control) {
    case C::RadioOneFold:
    case C::RadioTwoFold:
    case C::RadioFourFold:
      wb.panel.SetChecked(control, true);
      RbSymClick(wb);
      return;
    case C::CheckDiagonal:
      wb.panel.SetChecked(control, !wb.IsChecked(control));
      CheckDiagonalClick(wb);
      return;
    case C::CheckCenterLineHor:
      wb.panel.SetChecked(control, !wb.IsChecked(control));
      CheckCenterLineHorClick(wb);
      return;
    case C::CheckCenterLineVer:
      wb.panel.SetChecked(control, !wb.IsChecked(control));
      CheckCenterLineVerClick(wb);
      return;
    default:
      return;
  }
}

void ChooseSymmetry(Workbench& wb, int code) {
  // The rotation first (it clears the boxes), then the one box that the
  // handlers complete to the code's combination.
  const Control rotation = code <= 3 ? C::RadioOneFold : code <= 6 ? C::RadioTwoFold : C::RadioFourFold;
  ClickSymmetryOption(wb, rotation);
  switch (code) {
    case 1:
    case 5:
    case 8:
      ClickSymmetryOption(wb, C::CheckCenterLineVer);
      break;
    case 2:
      ClickSymmetryOption(wb, C::CheckCenterLineHor);
      break;
    case 3:
    case 6:
      ClickSymmetryOption(wb, C::CheckDiagonal);
      break;
    default:
      break;
  }
}

Orbit OrbitOf(int n, int code, int cell) {
  const int r = cell / n;
  const int c = cell % n;
  const int m = n - 1;
  // Each image as (row, column); the table of the header comment.
  std::array<std::array<int, 2>, 7> images{};
  int count = 0;
  auto add = [&](int row, int col) { images[count++] = {row, col}; };
  // clang-format off
  switch (code) {
    case 1: add(r, m - c); break;
    case 2: add(m - r, c); break;
    case 3: add(c, r); break;
    case 4: add(m - r, m - c); break;
    case 5: add(r, m - c); add(m - r, c); add(m - r, m - c); break;
    case 6: add(c, r); add(m - r, m - c); add(m - c, m - r); break;
    case 7: add(c, m - r); add(m - r, m - c); add(m - c, r); break;
    case 8:
      add(m - r, c); add(m - r, m - c); add(r, m - c); add(c, r);
      add(c, m - r); add(m - c, m - r); add(m - c, r);
      break;
    default: break;
  }
  // clang-format on
  Orbit orbit;
  orbit.cells[orbit.count++] = cell;
  for (int k = 0; k < count; ++k) {
    const int image = images[k][0] * n + images[k][1];
    if (std::find(orbit.begin(), orbit.end(), image) == orbit.end()) orbit.cells[orbit.count++] = image;
  }
  return orbit;
}

}  // namespace quillion
