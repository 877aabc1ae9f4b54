// The houses: the units of N cells in which every digit stands exactly once
// under the rules in force. Rows, columns and boxes always, then the extra
// houses of the rules (model/rules.h) that take effect with the box shape,
// in the order of the rule table: both diagonals (X), the position groups
// (P), the extra windows (W). The formula and the search of the solver in
// this process both take them from here.
//
// Every house lists its N cells in a fixed member order:
//   Row i       (i, 0) .. (i, N-1)
//   Column i    (0, i) .. (N-1, i)
//   Box i       position 0 .. N-1 of box i
//   Position i  position i of box 0 .. N-1
//   Window i    row by row inside the window
//   Main        (0, 0) .. (N-1, N-1)
//   Anti        (N-1, 0) .. (0, N-1): from the bottom-left corner upwards
//   Extra i     the cells of extra region i in reading order
#pragma once

#include <vector>

#include "model/geometry.h"
#include "model/house_kind.h"
#include "model/rules.h"

namespace quillion {

// Calls f(kind) for every kind of extra house of the rules that take effect
// with the shape, in table order.
template <typename F>
void ForEachExtraKind(const Geometry& g, RuleSet rules, F&& f) {
  ForEachRule(InEffect(rules, g.boxRows, g.boxCols, g.HasRegions()), [&](const RuleSpec& rule) {
    for (HouseKind kind : rule.houses) f(kind);
  });
}

// The kinds of house in force, in the order above: rows, columns and boxes,
// then the extra houses of the rules.
std::vector<HouseKind> HouseKindsInForce(const Geometry& g, RuleSet rules);

// How many houses of the kind the grid has (windows: (R-1)*(C-1); diagonals: 1).
int HouseCount(const Geometry& g, HouseKind kind);

// The house of the kind that holds (r, c), or -1 when none does.
int HouseOfCell(const Geometry& g, HouseKind kind, int r, int c);

// Calls f(r, c) for the cells of house i of the kind, in member order.
template <typename F>
void ForEachMember(const Geometry& g, HouseKind kind, int i, F&& f) {
  const int n = g.gridSize;
  switch (kind) {
    case HouseKind::Row:
      for (int k = 0; k < n; ++k) f(i, k);
      break;
    case HouseKind::Column:
      for (int k = 0; k < n; ++k) f(k, i);
      break;
    case HouseKind::Box:
      for (int k = 0; k < n; ++k) f(g.BoxCellRow(i, k), g.BoxCellCol(i, k));
      break;
    case HouseKind::Position:
      for (int k = 0; k < n; ++k) f(g.PGroupCellRow(i, k), g.PGroupCellCol(i, k));
      break;
    case HouseKind::Window:
      for (int k = 0; k < n; ++k) f(g.WindowCellRow(i, k), g.WindowCellCol(i, k));
      break;
    case HouseKind::MainDiagonal:
      for (int k = 0; k < n; ++k) f(k, k);
      break;
    case HouseKind::AntiDiagonal:
      for (int k = 0; k < n; ++k) f(n - 1 - k, k);
      break;
    case HouseKind::ExtraRegion:
      for (int k = 0; k < n; ++k) f(g.extraRegions.CellAt(i, k) / n, g.extraRegions.CellAt(i, k) % n);
      break;
  }
}

// The cells of house i of the kind, in member order, into cells.
void HouseCells(const Geometry& g, HouseKind kind, int i, std::vector<CellRef>& cells);

}  // namespace quillion
