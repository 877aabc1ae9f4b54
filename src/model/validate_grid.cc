/*
 * Gives yes or no verdicts on a grid. The unit checks stop at the first bad cell, and the wider
 * check sums tallies only once the classic one passes. Clause checking reads single cells, so it
 * also takes partly filled grids.
 */
#include "model/validate_grid.h"

#include <cstdint>
#include <vector>

#include "model/tallies.h"

namespace quillion {

namespace {

// Whether the N cells cellAt(0..N-1) hold each digit 1..N exactly once.
template <typename CellAt>
bool EachDigitOnce(const Puzzle& p, CellAt cellAt) {
  const int n = p.gridSize;
  std::vector<bool> seen(static_cast<std::size_t>(n) + 1, false);
  for (int k = 0; k < n; ++k) {
    const int v = cellAt(k);
    // The range test comes first to keep seen[v] in bounds; an empty cell fails here.
    if (v < 1 || v > n || seen[v]) return false;
    seen[v] = true;
  }
  return true;
}

}  // namespace

bool ClassicRulesHold(const Puzzle& p) {
  const int n = p.gridSize;
  for (int i = 0; i < n; ++i) {
    if (!EachDigitOnce(p, [&](int k) { return p.Cell(i, k); })) return false;
    if (!EachDigitOnce(p, [&](int k) { return p.Cell(k, i); })) return false;
    if (!EachDigitOnce(p, [&](int k) { return p.Cell(p.BoxCellRow(i, k), p.BoxCellCol(i, k)); })) return false;
  }
  return true;
}

bool RulesHold(const Puzzle& p, RuleSet rules) { return ClassicRulesHold(p) && GridErrors(p, rules) == 0; }

bool SatisfiedBy(const Puzzle& p, std::span<const int> clause) {
  for (int literal : clause) {
    // Widened before negating, since the lowest int has no positive counterpart.
    const std::int64_t var = literal < 0 ? -static_cast<std::int64_t>(literal) : literal;
    bool holds = false;
    // Variables past varCount count as false, so their negative literals hold.
    if (var <= p.varCount) {
      // With N = 9, variable 11 is cell 1, digit 2.
      const std::int64_t cell = (var - 1) / p.gridSize;
      holds = p.grid[static_cast<std::size_t>(cell)] == (var - 1) % p.gridSize + 1;
    }
    if (literal > 0 ? holds : !holds) return true;
  }
  return false;
}

}  // namespace quillion
