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
//
// With irregular regions (model/regions.h) the regions take the boxes'
// place: BoxOf and PosInBox name a cell's region and its position there,
// and BoxCellRow / BoxCellCol the cell of a region's position; boxes and
// regions answer from a table alike. The bands,
// stacks and box masks stay those of the box shape; the code that walks
// them (the techniques of boxes and lines, the band search, the grid
// sources of boxes) asks HasRegions first.
#pragma once

#include <cstdint>
#include <vector>

#include "model/big_integer.h"
#include "model/extra_regions.h"
#include "model/regions.h"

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

  // The irregular regions in place of the boxes; the boxes when empty.
  RegionLayout regions;
  // The extra regions of the puzzle's data (houses of the rule of that name).
  ExtraRegions extraRegions;

  // Sets the sizes and recomputes the masks; R and C must lie in 1..21. A
  // layout of regions stays while N does.
  void SetBoxSize(int rows, int cols);
  // Takes the layout when it is one of N regions, else the boxes.
  void SetRegions(const RegionLayout& layout);
  // Takes the extra regions when they are for N, else none.
  void SetExtraRegions(const ExtraRegions& extra) { extraRegions = extra.Size() == gridSize ? extra : ExtraRegions(); }
  bool HasRegions() const { return hasRegions_; }
  // The cells of each box (region) by position ([b*N + k]).
  const std::int32_t* RegionCells() const { return tables_->cellAt.data(); }

  // The box (region) of cell (r, c): one table for boxes and regions alike,
  // which costs less than the divisions of the box arithmetic.
  int BoxOf(int r, int c) const { return tables_->regionOf[r * gridSize + c]; }
  // The position of (r, c) inside its box (region).
  int PosInBox(int r, int c) const { return tables_->position[r * gridSize + c]; }
  // The row and column of position k of box (region) b.
  int BoxCellRow(int b, int k) const { return tables_->cellAt[b * gridSize + k] / gridSize; }
  int BoxCellCol(int b, int k) const { return tables_->cellAt[b * gridSize + k] % gridSize; }
  // The boxes of the shape, whatever the regions. Applied to (row, column):
  // the box of the cell; applied to (box, position): the row of that cell.
  int ShapeBoxOf(int x, int y) const { return (x / boxRows) * boxRows + y / boxCols; }
  // Applied to (row, column): the position inside the box; applied to (box, position): the column.
  int ShapePosInBox(int x, int y) const { return (x % boxRows) * boxCols + y % boxCols; }
  // The k-th member of position group p is the cell at position p of box k
  // (P takes no regions: its groups are the boxes').
  int PGroupCellRow(int p, int k) const { return ShapeBoxOf(k, p); }
  int PGroupCellCol(int p, int k) const { return ShapePosInBox(k, p); }
  // The k-th member of extra window w (W variant: square boxes, R >= 2).
  int WindowCellRow(int w, int k) const { return (w / (boxRows - 1)) * (boxRows + 1) + k / boxRows + 1; }
  int WindowCellCol(int w, int k) const { return (w % (boxRows - 1)) * (boxRows + 1) + k % boxRows + 1; }
  // The window that holds cell (r, c), or -1 when the cell lies in none.
  int WindowOf(int r, int c) const {
    int side = boxRows + 1;
    if (r % side == 0 || c % side == 0) return -1;
    return (r / side) * (boxRows - 1) + c / side;
  }

 private:
  // The tables of the boxes of the shape, made by SetBoxSize.
  std::shared_ptr<const RegionTables> boxTables_;
  // The tables in use: the regions', else the boxes'.
  const RegionTables* tables_ = nullptr;
  bool hasRegions_ = false;
  int boxRowsOfTables_ = 0;  // the shape boxTables_ was made for (with N)
};

}  // namespace quillion
