#include "model/validate_grid.h"

#include <cstdint>
#include <vector>

namespace quillion {

namespace {

// Whether the N cells cellAt(0..N-1) hold each digit 1..N exactly once.
template <typename CellAt>
bool EachDigitOnce(const Puzzle& p, CellAt cellAt) {
  const int n = p.gridSize;
  std::vector<bool> seen(static_cast<std::size_t>(n) + 1, false);
  for (int k = 0; k < n; ++k) {
    const int v = cellAt(k);
    if (v < 1 || v > n || seen[v]) return false;
    seen[v] = true;
  }
  return true;
}

bool Consecutive(int a, int b, int n) {
  const int diff = a > b ? a - b : b - a;
  return diff == 1 || (n > 2 && diff == n - 1);  // 1 and N count as consecutive
}

}  // namespace

bool ClassicRulesHold(const Puzzle& p) {
  const int n = p.gridSize;
  for (int i = 0; i < n; ++i) {
    if (!EachDigitOnce(p, [&](int k) { return p.Cell(i, k); })) return false;
    if (!EachDigitOnce(p, [&](int k) { return p.Cell(k, i); })) return false;
    if (!EachDigitOnce(p, [&](int k) { return p.Cell(p.BoxOf(i, k), p.PosInBox(i, k)); })) return false;
  }
  return true;
}

bool ValidateGrid(const Puzzle& p, bool sudokuX) {
  if (!ClassicRulesHold(p)) return false;
  if (!sudokuX) return true;
  const int n = p.gridSize;
  return EachDigitOnce(p, [&](int k) { return p.Cell(k, k); }) &&
         EachDigitOnce(p, [&](int k) { return p.Cell(n - 1 - k, k); });
}

bool OtherVariantRulesHold(const Puzzle& p) {
  const int n = p.gridSize;
  if (p.variants.p) {
    for (int i = 0; i < n; ++i) {
      if (!EachDigitOnce(p, [&](int k) { return p.Cell(p.PGroupCellRow(i, k), p.PGroupCellCol(i, k)); })) return false;
    }
  }
  if (p.variants.w) {
    for (int w = 0; w < p.windowCount; ++w) {
      if (!EachDigitOnce(p, [&](int k) { return p.Cell(p.WindowCellRow(w, k), p.WindowCellCol(w, k)); })) return false;
    }
  }
  if (p.variants.nc) {
    for (int r = 0; r < n; ++r) {
      for (int c = 0; c < n; ++c) {
        if (r + 1 < n && Consecutive(p.Cell(r, c), p.Cell(r + 1, c), n)) return false;
        if (c + 1 < n && Consecutive(p.Cell(r, c), p.Cell(r, c + 1), n)) return false;
      }
    }
  }
  return true;
}

bool SatisfiedBy(const Puzzle& p, std::span<const int> clause) {
  for (int literal : clause) {
    const std::int64_t var = literal < 0 ? -static_cast<std::int64_t>(literal) : literal;
    bool holds = false;
    if (var <= p.varCount) {
      const std::int64_t cell = (var - 1) / p.gridSize;
      holds = p.grid[static_cast<std::size_t>(cell)] == (var - 1) % p.gridSize + 1;
    }
    if (literal > 0 ? holds : !holds) return true;
  }
  return false;
}

}  // namespace quillion
