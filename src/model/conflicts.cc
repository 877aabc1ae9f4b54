#include "model/conflicts.h"

#include "model/houses.h"

namespace quillion {

std::vector<int> ConflictingCells(const Puzzle& p) {
  const int n = p.gridSize;
  std::vector<bool> marked(p.cellCount, false);
  std::vector<CellRef> cells;
  std::vector<int> holder(n + 1, -1);  // per digit the first cell of the house that holds it
  for (HouseKind kind : HouseKindsInForce(p, p.rules)) {
    for (int h = 0; h < HouseCount(p, kind); ++h) {
      HouseCells(p, kind, h, cells);
      std::fill(holder.begin(), holder.end(), -1);
      for (const CellRef& cell : cells) {
        const int at = cell.r * n + cell.c;
        const int v = p.grid[at];
        if (v == 0 || v > n) continue;
        if (holder[v] >= 0) {
          marked[holder[v]] = true;
          marked[at] = true;
        } else {
          holder[v] = at;
        }
      }
    }
  }
  // A must-differ cell with the same digit, or a neighbour with a related
  // one (the ties go both ways: each cell of a clash marks itself).
  for (int r = 0; r < n; ++r) {
    for (int c = 0; c < n; ++c) {
      const int v = p.grid[r * n + c];
      if (v == 0 || v > n) continue;
      p.ForEachRuleCell(
          r, c,
          [&](int x, int y, const RuleSpec& rule) {
            const int w = p.Cell(x, y);
            if (w == 0 || w > n) return;
            if (rule.form == RuleForm::Relation ? IsRelated(rule.relation, v - 1, w - 1, n) : w == v) {
              marked[r * n + c] = true;
            }
          },
          false);
    }
  }
  std::vector<int> conflicting;
  for (int cell = 0; cell < p.cellCount; ++cell) {
    if (marked[cell]) conflicting.push_back(cell);
  }
  return conflicting;
}

std::vector<int> CellsBreakingTheSolution(const Puzzle& p) {
  std::vector<bool> marked(p.cellCount, false);
  for (int cell : ConflictingCells(p)) marked[cell] = true;
  std::vector<int> cells;
  for (int cell = 0; cell < p.cellCount; ++cell) {
    if (marked[cell] || p.grid[cell] == 0) cells.push_back(cell);
  }
  return cells;
}

}  // namespace quillion
