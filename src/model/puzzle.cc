#include "model/puzzle.h"

#include <algorithm>

namespace quillion {

void Puzzle::Resize(int rows, int cols) {
  SetBoxSize(rows, cols);
  grid.resize(cellCount, 0);
  for (auto* view : {&cellCands, &rowCands, &colCands, &boxCands, &posCands}) {
    view->resize(cellCount, BigClear());
    for (auto& set : *view) set = BigAnd(set, fullMask);
  }
  placedCount = 0;
  int left = 0;
  for (int i = 0; i < cellCount; ++i) {
    if (grid[i] > gridSize) grid[i] = 0;
    if (grid[i] != 0) ++placedCount;
    left += BigPopCount(cellCands[i]);
  }
  candCount = varCount - left;
}

void Puzzle::EliminateCandidate(int r, int c, int d) {
  const int n = gridSize;
  BigInteger& cell = cellCands[r * n + c];
  if (!BigTest(cell, d)) return;
  ++candCount;
  BigReset(cell, d);
  BigReset(rowCands[r * n + d], c);
  BigReset(colCands[c * n + d], r);
  const int b = BoxOf(r, c);
  const int p = PosInBox(r, c);
  BigReset(boxCands[b * n + d], p);
  if (variants.p) BigReset(posCands[p * n + d], b);
}

void Puzzle::RestoreCandidate(int r, int c, int d) {
  const int n = gridSize;
  BigInteger& cell = cellCands[r * n + c];
  if (BigTest(cell, d)) return;
  --candCount;
  BigSet(cell, d);
  BigSet(rowCands[r * n + d], c);
  BigSet(colCands[c * n + d], r);
  const int b = BoxOf(r, c);
  const int p = PosInBox(r, c);
  BigSet(boxCands[b * n + d], p);
  if (variants.p) BigSet(posCands[p * n + d], b);
}

bool Puzzle::CanPlace(int r, int c, int d) const {
  const int n = gridSize;
  if (grid[r * n + c] != 0) return false;
  const int digit = d + 1;
  const int b = BoxOf(r, c);
  for (int k = 0; k < n; ++k) {
    if (grid[k * n + c] == digit) return false;
    if (grid[r * n + k] == digit) return false;
    if (grid[BoxOf(b, k) * n + PosInBox(b, k)] == digit) return false;
  }
  if (variants.p) {
    const int p = PosInBox(r, c);
    for (int k = 0; k < n; ++k) {
      if (grid[PGroupCellRow(p, k) * n + PGroupCellCol(p, k)] == digit) return false;
    }
  }
  return true;
}

void Puzzle::PlaceDigit(int r, int c, int d) {
  const int n = gridSize;
  ++placedCount;
  const int b = BoxOf(r, c);
  for (int k = 0; k < n; ++k) {
    EliminateCandidate(r, c, k);
    EliminateCandidate(r, k, d);
    EliminateCandidate(k, c, d);
    EliminateCandidate(BoxOf(b, k), PosInBox(b, k), d);
  }
  if (variants.p) {
    const int p = PosInBox(r, c);
    for (int k = 0; k < n; ++k) EliminateCandidate(PGroupCellRow(p, k), PGroupCellCol(p, k), d);
  }
  if (variants.x) {
    if (r == c) {
      for (int k = 0; k < n; ++k) EliminateCandidate(k, k, d);
    }
    if (r == n - 1 - c) {
      for (int k = 0; k < n; ++k) EliminateCandidate(k, n - 1 - k, d);
    }
  }
  if (variants.w && boxRows >= 2) {
    const int w = WindowOf(r, c);
    if (w >= 0) {
      for (int k = 0; k < n; ++k) EliminateCandidate(WindowCellRow(w, k), WindowCellCol(w, k), d);
    }
  }
  if (variants.nc) {
    const int below = (d + n - 1) % n;
    const int above = (d + 1) % n;
    const int neighbours[4][2] = {{r - 1, c}, {r + 1, c}, {r, c - 1}, {r, c + 1}};
    for (const auto& nb : neighbours) {
      if (!InGrid(nb[0], nb[1])) continue;
      EliminateCandidate(nb[0], nb[1], below);
      EliminateCandidate(nb[0], nb[1], above);
    }
  }
  grid[r * n + c] = static_cast<std::uint16_t>(d + 1);
}

void Puzzle::UnplaceDigit(int r, int c, int d) {
  const int n = gridSize;
  --placedCount;
  const int b = BoxOf(r, c);
  for (int k = 0; k < n; ++k) {
    ConditionalRestore(r, c, k);
    ConditionalRestore(r, k, d);
    ConditionalRestore(k, c, d);
    ConditionalRestore(BoxOf(b, k), PosInBox(b, k), d);
  }
  if (variants.p) {
    const int p = PosInBox(r, c);
    for (int k = 0; k < n; ++k) ConditionalRestore(PGroupCellRow(p, k), PGroupCellCol(p, k), d);
  }
  if (variants.x) {
    if (r == c) {
      for (int k = 0; k < n; ++k) ConditionalRestore(k, k, d);
    }
    if (r == n - 1 - c) {
      for (int k = 0; k < n; ++k) ConditionalRestore(k, n - 1 - k, d);
    }
  }
}

void Puzzle::ResetCandidates() {
  placedCount = 0;
  candCount = 0;
  for (auto* view : {&cellCands, &rowCands, &colCands, &boxCands, &posCands}) {
    std::fill(view->begin(), view->end(), fullMask);
  }
}

void Puzzle::RebuildCandidates() {
  ResetCandidates();
  const int n = gridSize;
  for (int r = 0; r < n; ++r) {
    for (int c = 0; c < n; ++c) {
      const int v = grid[r * n + c];
      if (v != 0) PlaceDigit(r, c, v - 1);
    }
  }
}

}  // namespace quillion
