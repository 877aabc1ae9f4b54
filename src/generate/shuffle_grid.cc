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

constexpr int kEveryBlock = -1;

// Where each of n lines goes when the lines inside one block of `width`
// consecutive lines (or inside every block) are reordered: line i of the
// block moves to line perm[i].
std::vector<int> MovesInsideBlocks(int n, int width, const std::vector<int>& perm, int block) {
  std::vector<int> to = Identity(n);
  for (int line = 0; line < n; ++line) {
    if (block == kEveryBlock || line / width == block) to[line] = (line / width) * width + perm[line % width];
  }
  return to;
}

// Where each of n lines goes when whole blocks of `width` lines are
// reordered: block b moves to block perm[b].
std::vector<int> MovesOfBlocks(int n, int width, const std::vector<int>& perm) {
  std::vector<int> to(static_cast<std::size_t>(n));
  for (int line = 0; line < n; ++line) to[line] = perm[line / width] * width + line % width;
  return to;
}

}  // namespace

void ShuffleRowsInBand(Workbench& wb, int band) {
  Puzzle& p = wb.puzzle;
  MoveRows(p, MovesInsideBlocks(p.gridSize, p.boxRows, RandomPermutation(wb, p.boxRows), band));
}

void ShuffleRowsAllBands(Workbench& wb) {
  Puzzle& p = wb.puzzle;
  MoveRows(p, MovesInsideBlocks(p.gridSize, p.boxRows, RandomPermutation(wb, p.boxRows), kEveryBlock));
}

void ShuffleColsInStack(Workbench& wb, int stack) {
  Puzzle& p = wb.puzzle;
  MoveCols(p, MovesInsideBlocks(p.gridSize, p.boxCols, RandomPermutation(wb, p.boxCols), stack));
}

void ShuffleColsAllStacks(Workbench& wb) {
  Puzzle& p = wb.puzzle;
  MoveCols(p, MovesInsideBlocks(p.gridSize, p.boxCols, RandomPermutation(wb, p.boxCols), kEveryBlock));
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

// C bands of R rows, R stacks of C columns.
void ShuffleBands(Workbench& wb) {
  Puzzle& p = wb.puzzle;
  MoveRows(p, MovesOfBlocks(p.gridSize, p.boxRows, RandomPermutation(wb, p.boxCols)));
}

void ShuffleStacks(Workbench& wb) {
  Puzzle& p = wb.puzzle;
  MoveCols(p, MovesOfBlocks(p.gridSize, p.boxCols, RandomPermutation(wb, p.boxRows)));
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

namespace {

MoveSet MovesKeepingRegions(const Puzzle& p) {
  const int n = p.gridSize;
  if (!p.HasRegions()) return MovesKeeping(p.RulesInEffect());
  // Irregular regions stay only under the moves that map them onto
  // themselves: no moves of lines or blocks, a mirror image or the
  // transposition only where the layout is symmetric that way.
  const bool rowsMirror = MapsOntoItself(p.regions, [n](int r, int c) { return (n - 1 - r) * n + c; });
  const bool colsMirror = MapsOntoItself(p.regions, [n](int r, int c) { return r * n + n - 1 - c; });
  const bool transposes = MapsOntoItself(p.regions, [n](int r, int c) { return c * n + r; });
  MoveSet kept = {GridMove::Relabel};
  if (rowsMirror && colsMirror) kept = {GridMove::Relabel, GridMove::Mirrors};
  if (transposes)
    kept = rowsMirror && colsMirror ? MoveSet{GridMove::Relabel, GridMove::Mirrors, GridMove::Transpose}
                                    : MoveSet{GridMove::Relabel, GridMove::Transpose};
  return MovesKeeping(p.RulesInEffect()) & kept;
}

}  // namespace

void BPermuteClick(Workbench& wb) {
  if (wb.IsBusy()) return;
  wb.SyncVariants();
  const Puzzle& p = wb.puzzle;
  // The moves that keep every rule in force (model/rules.h) and the
  // regions, in a fixed order.
  const MoveSet moves = MovesKeepingRegions(p);
  const bool lineMoves = moves.Has(GridMove::LinesInBlocks) || moves.Has(GridMove::LinesAllBlocks);
  if (moves.Has(GridMove::LinesInBlocks)) {
    for (int band = 0; band < p.boxCols; ++band) ShuffleRowsInBand(wb, band);
    for (int stack = 0; stack < p.boxRows; ++stack) ShuffleColsInStack(wb, stack);
  } else if (moves.Has(GridMove::LinesAllBlocks)) {
    // One permutation for all bands (stacks) keeps the position groups.
    ShuffleRowsAllBands(wb);
    ShuffleColsAllStacks(wb);
  }
  // Bands and stacks moved with the lines inside them already make the
  // mirror images; without them only the mirrors keep neighbours together.
  if (moves.Has(GridMove::Mirrors) && !(lineMoves && moves.Has(GridMove::Blocks))) {
    MaybeMirrorRows(wb);
    MaybeMirrorCols(wb);
  }
  if (moves.Has(GridMove::Transpose) && (p.boxRows == p.boxCols || p.HasRegions())) MaybeTranspose(wb);
  if (moves.Has(GridMove::Blocks)) {
    ShuffleBands(wb);
    ShuffleStacks(wb);
  }
  if (moves.Has(GridMove::Relabel)) RelabelDigits(wb);
  PrintCurrentPuzzle(wb);
  wb.RecordGivens();
}

}  // namespace quillion
