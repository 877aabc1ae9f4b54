// The houses: the units of N cells in which every digit stands exactly once
// under the rules in force. Rows, columns and boxes always; both diagonals
// with X, the position groups with P, the extra windows with W. The formula
// and the search of the solver in this process both take them from here.
//
// Every house lists its N cells in a fixed member order:
//   Row i       (i, 0) .. (i, N-1)
//   Column i    (0, i) .. (N-1, i)
//   Box i       position 0 .. N-1 of box i
//   Position i  position i of box 0 .. N-1
//   Window i    row by row inside the window
//   Main        (0, 0) .. (N-1, N-1)
//   Anti        (N-1, 0) .. (0, N-1): from the bottom-left corner upwards
#pragma once

#include <vector>

#include "model/geometry.h"
#include "model/puzzle.h"

namespace quillion {

enum class HouseKind { Row, Column, Box, Position, Window, MainDiagonal, AntiDiagonal };

struct CellRef {
  int r, c;
};

// The kinds of house of the rules in force, in the order above: rows,
// columns and boxes, then both diagonals (X), positions (P), windows (W).
std::vector<HouseKind> HouseKindsInForce(const Variants& variants);

// How many houses of the kind the grid has (windows: (R-1)*(C-1); diagonals: 1).
int HouseCount(const Geometry& g, HouseKind kind);

// The cells of house i of the kind, in member order, into cells.
void HouseCells(const Geometry& g, HouseKind kind, int i, std::vector<CellRef>& cells);

}  // namespace quillion
