// Grid geometry: the sizes that follow from the box size, the index maps that
// turn (box, position), (position group, member) or (window, member) into a
// row and a column, and the unit masks that the techniques combine with the
// candidate views.
//
// A 2x3 box size (R = 2 rows per box, C = 3 columns per box, N = 6):
//
//          stack 0   stack 1
//         +-------+-------+
//  band 0 | box 0 | box 1 |   rows 0..1
//         +-------+-------+
//  band 1 | box 2 | box 3 |   rows 2..3
//         +-------+-------+
//  band 2 | box 4 | box 5 |   rows 4..5
//         +-------+-------+
//
// Inside a box the cells are numbered by position, row by row:
//   0 1 2
//   3 4 5
#pragma once

#include <cstdint>
#include <vector>

#include "model/big_integer.h"

namespace quillion {

inline constexpr int kMaxBoxSide = 21;
inline constexpr int kMaxGridSize = kMaxBoxSide * kMaxBoxSide;  // 441

struct Geometry {
  int boxRows = 0;      // R
  int boxCols = 0;      // C
  int gridSize = 0;     // N = R * C
  int cellCount = 0;    // N * N
  int varCount = 0;     // N * N * N, at most 441^3, which fits 32 bits
  int windowCount = 0;  // (R - 1) * (C - 1)

  BigInteger fullMask;                  // {0 .. N-1}
  std::vector<BigInteger> boxRowMask;   // R entries: positions of box-row i; columns of stack i
  std::vector<BigInteger> bandRowMask;  // C entries: rows of band i
  std::vector<BigInteger> boxColMask;   // C entries: positions of box-column i

  // Sets the sizes and recomputes the masks; R and C must lie in 1..21.
  void SetBoxSize(int rows, int cols);

  // Applied to (row, column): the box of the cell. Applied to (box, position): the row of that cell.
  int BoxOf(int x, int y) const { return (x / boxRows) * boxRows + y / boxCols; }
  // Applied to (row, column): the position inside the box. Applied to (box, position): the column.
  int PosInBox(int x, int y) const { return (x % boxRows) * boxCols + y % boxCols; }
  // The k-th member of position group p is the cell at position p of box k.
  int PGroupCellRow(int p, int k) const { return BoxOf(k, p); }
  int PGroupCellCol(int p, int k) const { return PosInBox(k, p); }
  // The k-th member of extra window w (W variant: square boxes, R >= 2).
  int WindowCellRow(int w, int k) const { return (w / (boxRows - 1)) * (boxRows + 1) + k / boxRows + 1; }
  int WindowCellCol(int w, int k) const { return (w % (boxRows - 1)) * (boxRows + 1) + k % boxRows + 1; }
  // The window that holds cell (r, c), or -1 when the cell lies in none.
  int WindowOf(int r, int c) const {
    int side = boxRows + 1;
    if (r % side == 0 || c % side == 0) return -1;
    return (r / side) * (boxRows - 1) + c / side;
  }
};

}  // namespace quillion
