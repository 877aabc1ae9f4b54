#include "model/puzzle.h"

#include <algorithm>

#include "model/bit_matrix.h"

namespace quillion {

void Puzzle::Resize(int rows, int cols) {
  SetBoxSize(rows, cols);
  grid.resize(cellCount, 0);
  for (auto& cell : grid) {
    if (cell > gridSize) cell = 0;
  }
  for (auto* view : {&cellCands, &rowCands, &colCands, &boxCands, &posCands}) view->resize(cellCount);
  RebuildCandidates();
}

void Puzzle::RemoveCandidate(int r, int c, int d) {
  const int n = gridSize;
  ++candCount;
  BigReset(cellCands[r * n + c], d);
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
  // The box's cells are walked row by row from its top-left corner, which
  // visits them in position order without a division per cell.
  const int boxTop = r - r % boxRows;
  const int boxLeft = c - c % boxCols;
  int boxRow = boxTop;
  int boxCol = boxLeft;
  for (int k = 0; k < n; ++k) {
    EliminateCandidate(r, c, k);
    EliminateCandidate(r, k, d);
    EliminateCandidate(k, c, d);
    EliminateCandidate(boxRow, boxCol, d);
    if (++boxCol == boxLeft + boxCols) {
      boxCol = boxLeft;
      ++boxRow;
    }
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
  // What the digit took from its window and from its NC+ neighbours comes
  // back only where no remaining digit rules it out under any rule in force;
  // otherwise the reduction would judge a puzzle on eliminations that no
  // given supports any more.
  if (variants.w && boxRows >= 2) {
    const int w = WindowOf(r, c);
    if (w >= 0) {
      for (int k = 0; k < n; ++k) RestoreWhereAllRulesAllow(WindowCellRow(w, k), WindowCellCol(w, k), d);
    }
  }
  if (variants.nc) {
    const int neighbours[4][2] = {{r - 1, c}, {r + 1, c}, {r, c - 1}, {r, c + 1}};
    for (const auto& nb : neighbours) {
      if (!InGrid(nb[0], nb[1])) continue;
      RestoreWhereAllRulesAllow(nb[0], nb[1], (d + n - 1) % n);
      RestoreWhereAllRulesAllow(nb[0], nb[1], (d + 1) % n);
    }
  }
}

bool Puzzle::AllRulesAllow(int r, int c, int d) const {
  if (!CanPlace(r, c, d)) return false;
  const int n = gridSize;
  const int digit = d + 1;
  if (variants.x) {
    for (int k = 0; k < n; ++k) {
      if (r == c && Cell(k, k) == digit) return false;
      if (r == n - 1 - c && Cell(k, n - 1 - k) == digit) return false;
    }
  }
  if (variants.w && boxRows >= 2) {
    const int w = WindowOf(r, c);
    for (int k = 0; w >= 0 && k < n; ++k) {
      if (Cell(WindowCellRow(w, k), WindowCellCol(w, k)) == digit) return false;
    }
  }
  if (variants.nc) {
    const int below = (d + n - 1) % n + 1;
    const int above = (d + 1) % n + 1;
    const int neighbours[4][2] = {{r - 1, c}, {r + 1, c}, {r, c - 1}, {r, c + 1}};
    for (const auto& nb : neighbours) {
      if (!InGrid(nb[0], nb[1])) continue;
      const int v = Cell(nb[0], nb[1]);
      if (v == below || v == above) return false;
    }
  }
  return true;
}

// The views after placing every digit of the grid in turn are the same
// whatever the order: a candidate is gone exactly when some placed digit
// rules it out. So cellCands is computed from the digits each unit holds, and
// the other views are its transposes, unit by unit.
void Puzzle::RebuildCandidates() {
  const int n = gridSize;
  std::vector<BigInteger> rowUsed(n), colUsed(n), boxUsed(n), posUsed(n), windowUsed(std::max(windowCount, 0));
  BigInteger diagonalUsed, antiDiagonalUsed;
  const bool windows = variants.w && boxRows == boxCols && boxRows >= 2;
  placedCount = 0;
  for (int r = 0; r < n; ++r) {
    for (int c = 0; c < n; ++c) {
      const int v = grid[r * n + c];
      if (v == 0) continue;
      ++placedCount;
      const int d = v - 1;
      BigSet(rowUsed[r], d);
      BigSet(colUsed[c], d);
      BigSet(boxUsed[BoxOf(r, c)], d);
      BigSet(posUsed[PosInBox(r, c)], d);
      if (r == c) BigSet(diagonalUsed, d);
      if (r == n - 1 - c) BigSet(antiDiagonalUsed, d);
      if (windows && WindowOf(r, c) >= 0) BigSet(windowUsed[WindowOf(r, c)], d);
    }
  }

  int left = 0;
  for (int r = 0; r < n; ++r) {
    for (int c = 0; c < n; ++c) {
      BigInteger& cands = cellCands[r * n + c];
      if (grid[r * n + c] != 0) {
        cands = BigClear();
        continue;
      }
      BigInteger used = BigOr(BigOr(rowUsed[r], colUsed[c]), boxUsed[BoxOf(r, c)]);
      if (variants.p) used = BigOr(used, posUsed[PosInBox(r, c)]);
      if (variants.x && r == c) used = BigOr(used, diagonalUsed);
      if (variants.x && r == n - 1 - c) used = BigOr(used, antiDiagonalUsed);
      if (windows && WindowOf(r, c) >= 0) used = BigOr(used, windowUsed[WindowOf(r, c)]);
      if (variants.nc) {
        const int neighbours[4][2] = {{r - 1, c}, {r + 1, c}, {r, c - 1}, {r, c + 1}};
        for (const auto& nb : neighbours) {
          if (!InGrid(nb[0], nb[1]) || Cell(nb[0], nb[1]) == 0) continue;
          const int e = Cell(nb[0], nb[1]) - 1;
          BigSet(used, (e + n - 1) % n);
          BigSet(used, (e + 1) % n);
        }
      }
      cands = BigAndNot(fullMask, used);
      left += BigPopCount(cands);
    }
  }
  candCount = varCount - left;

  std::vector<BigInteger> unit(n);
  for (int r = 0; r < n; ++r) TransposeBits(&cellCands[r * n], n, &rowCands[r * n]);
  for (int c = 0; c < n; ++c) {
    for (int r = 0; r < n; ++r) unit[r] = cellCands[r * n + c];
    TransposeBits(unit.data(), n, &colCands[c * n]);
  }
  for (int b = 0; b < n; ++b) {
    for (int p = 0; p < n; ++p) unit[p] = cellCands[BoxOf(b, p) * n + PosInBox(b, p)];
    TransposeBits(unit.data(), n, &boxCands[b * n]);
  }
  // The position view follows the others only while the P rule is on.
  for (int p = 0; p < n; ++p) {
    if (!variants.p) {
      std::fill(posCands.begin() + p * n, posCands.begin() + (p + 1) * n, fullMask);
      continue;
    }
    for (int b = 0; b < n; ++b) unit[b] = cellCands[PGroupCellRow(p, b) * n + PGroupCellCol(p, b)];
    TransposeBits(unit.data(), n, &posCands[p * n]);
  }
}

}  // namespace quillion
