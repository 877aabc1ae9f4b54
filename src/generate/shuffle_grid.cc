#include "generate/shuffle_grid.h"

#include <vector>

#include "generate/shuffle.h"
#include "textio/printer.h"

namespace quillion {

namespace {

// A random permutation of 0..count-1.
std::vector<int> RandomPermutation(Workbench& wb, int count) {
  std::vector<int> values = Identity(count);
  ShuffleInts(wb, values, count - 1);
  return values;
}

// Row r moves to row to[r]; the whole grid is read before it is written.
void MoveRows(Puzzle& p, const std::vector<int>& to) {
  const int n = p.gridSize;
  std::vector<std::uint16_t> moved(p.grid.size());
  for (int r = 0; r < n; ++r) {
    for (int c = 0; c < n; ++c) moved[to[r] * n + c] = p.grid[r * n + c];
  }
  p.grid.swap(moved);
}

// Column c moves to column to[c].
void MoveCols(Puzzle& p, const std::vector<int>& to) {
  const int n = p.gridSize;
  std::vector<std::uint16_t> moved(p.grid.size());
  for (int r = 0; r < n; ++r) {
    for (int c = 0; c < n; ++c) moved[r * n + to[c]] = p.grid[r * n + c];
  }
  p.grid.swap(moved);
}

std::vector<int> Reversed(int count) {
  std::vector<int> to(static_cast<std::size_t>(count));
  for (int i = 0; i < count; ++i) to[i] = count - 1 - i;
  return to;
}

}  // namespace

void ShuffleRowsInBand(Workbench& wb, int band) {
  Puzzle& p = wb.puzzle;
  const std::vector<int> perm = RandomPermutation(wb, p.boxRows);
  std::vector<int> to = Identity(p.gridSize);
  for (int i = 0; i < p.boxRows; ++i) to[band * p.boxRows + i] = band * p.boxRows + perm[i];
  MoveRows(p, to);
}

void ShuffleRowsAllBands(Workbench& wb) {
  Puzzle& p = wb.puzzle;
  const std::vector<int> perm = RandomPermutation(wb, p.boxRows);
  std::vector<int> to(static_cast<std::size_t>(p.gridSize));
  for (int r = 0; r < p.gridSize; ++r) to[r] = (r / p.boxRows) * p.boxRows + perm[r % p.boxRows];
  MoveRows(p, to);
}

void ShuffleColsInStack(Workbench& wb, int stack) {
  Puzzle& p = wb.puzzle;
  const std::vector<int> perm = RandomPermutation(wb, p.boxCols);
  std::vector<int> to = Identity(p.gridSize);
  for (int j = 0; j < p.boxCols; ++j) to[stack * p.boxCols + j] = stack * p.boxCols + perm[j];
  MoveCols(p, to);
}

void ShuffleColsAllStacks(Workbench& wb) {
  Puzzle& p = wb.puzzle;
  const std::vector<int> perm = RandomPermutation(wb, p.boxCols);
  std::vector<int> to(static_cast<std::size_t>(p.gridSize));
  for (int c = 0; c < p.gridSize; ++c) to[c] = (c / p.boxCols) * p.boxCols + perm[c % p.boxCols];
  MoveCols(p, to);
}

void MaybeTranspose(Workbench& wb) {
  if (wb.Random(2) == 0) return;
  Puzzle& p = wb.puzzle;
  const int n = p.gridSize;
  const std::vector<std::uint16_t> before = p.grid;
  for (int r = 0; r < n; ++r) {
    for (int c = 0; c < n; ++c) p.grid[r * n + c] = before[c * n + r];
  }
}

void ShuffleBands(Workbench& wb) {
  Puzzle& p = wb.puzzle;
  const std::vector<int> perm = RandomPermutation(wb, p.boxCols);  // C bands of R rows
  std::vector<int> to(static_cast<std::size_t>(p.gridSize));
  for (int r = 0; r < p.gridSize; ++r) to[r] = perm[r / p.boxRows] * p.boxRows + r % p.boxRows;
  MoveRows(p, to);
}

void ShuffleStacks(Workbench& wb) {
  Puzzle& p = wb.puzzle;
  const std::vector<int> perm = RandomPermutation(wb, p.boxRows);  // R stacks of C columns
  std::vector<int> to(static_cast<std::size_t>(p.gridSize));
  for (int c = 0; c < p.gridSize; ++c) to[c] = perm[c / p.boxCols] * p.boxCols + c % p.boxCols;
  MoveCols(p, to);
}

void RelabelDigits(Workbench& wb) {
  Puzzle& p = wb.puzzle;
  const std::vector<int> perm = RandomPermutation(wb, p.gridSize);
  for (std::uint16_t& v : p.grid) {
    if (v != 0 && v <= p.gridSize) v = static_cast<std::uint16_t>(perm[v - 1] + 1);
  }
}

void MaybeMirrorRows(Workbench& wb) {
  if (wb.Random(2) == 1) MoveRows(wb.puzzle, Reversed(wb.puzzle.gridSize));
}

void MaybeMirrorCols(Workbench& wb) {
  if (wb.Random(2) == 1) MoveCols(wb.puzzle, Reversed(wb.puzzle.gridSize));
}

void BPermuteClick(Workbench& wb) {
  if (wb.IsBusy()) return;
  wb.SyncVariants();
  const Puzzle& p = wb.puzzle;
  const Variants v = p.variants;
  const bool squareBoxes = p.boxRows == p.boxCols;
  if (!v.x && !v.w) {
    if (v.nc) {
      // Moving rows or columns inside bands and stacks, or whole bands and
      // stacks, would part neighbours: mirror images keep them together.
      MaybeMirrorRows(wb);
      MaybeMirrorCols(wb);
      if (squareBoxes) MaybeTranspose(wb);
    } else {
      if (v.p) {
        // One permutation for all bands (stacks) keeps the position groups.
        ShuffleRowsAllBands(wb);
        ShuffleColsAllStacks(wb);
      } else {
        for (int band = 0; band < p.boxCols; ++band) ShuffleRowsInBand(wb, band);
        for (int stack = 0; stack < p.boxRows; ++stack) ShuffleColsInStack(wb, stack);
      }
      if (squareBoxes) MaybeTranspose(wb);
      ShuffleBands(wb);
      ShuffleStacks(wb);
    }
  }
  if (!v.nc) RelabelDigits(wb);
  PrintCurrentPuzzle(wb);
}

}  // namespace quillion
