/*
 * Scores a grid by counting digits unit by unit and summing the digits whose count is not one.
 * Rows, columns and boxes feed one counter through index functions, extra houses through a walk
 * over their members, and cell rules compare pairs. Tallies share a count array cleared at the
 * start of each, so their order does not matter.
 */
#include "model/tallies.h"

#include <algorithm>
#include <cstdlib>

#include "model/houses.h"

namespace quillion {

template <typename CellAt>
int UnitTally::Unit(CellAt cellAt) {
  // counts_ keeps its size from construction, so gridSize must not grow while the tally is in use.
  const int n = p_.gridSize;
  std::fill(counts_.begin(), counts_.end(), 0);
  for (int k = 0; k < n; ++k) {
    const int v = p_.grid[cellAt(k)];
    ++counts_[v <= n ? v : 0];  // a value above N (never placed) counts as no digit
  }
  int errors = 0;
  // With N = 4, cells 1 1 3 0 score 3: digit 1 stands twice, 2 and 4 are missing.
  for (int d = 1; d <= n; ++d) errors += counts_[d] != 1;
  return errors;
}

int UnitTally::Row(int r) {
  const int n = p_.gridSize;
  return Unit([&](int k) { return r * n + k; });
}

int UnitTally::Col(int c) {
  const int n = p_.gridSize;
  return Unit([&](int k) { return k * n + c; });
}

int UnitTally::Box(int b) {
  const int n = p_.gridSize;
  return Unit([&](int k) { return p_.BoxCellRow(b, k) * n + p_.BoxCellCol(b, k); });
}

int UnitTally::House(HouseKind kind, int i) {
  const int n = p_.gridSize;
  std::fill(counts_.begin(), counts_.end(), 0);
  ForEachMember(p_, kind, i, [&](int r, int c) {
    const int v = p_.grid[r * n + c];
    ++counts_[v <= n ? v : 0];
  });
  int errors = 0;
  for (int d = 1; d <= n; ++d) errors += counts_[d] != 1;
  return errors;
}

int CellRuleErrors(const Puzzle& p, RuleSet rules) {
  const int n = p.gridSize;
  int errors = 0;
  ForEachRule(InEffect(rules, p.boxRows, p.boxCols, p.HasRegions()), [&](const RuleSpec& rule) {
    // GridErrors tallies these through House; counting them here too would double them.
    if (rule.form == RuleForm::ExtraHouses) return;
    // Each pair of cells once: the offsets that point down or right.
    for (const CellOffset& o : rule.cells) {
      // Offsets pointing up or left are dropped, so (0, -1) counts only through a listed (0, 1).
      if (o.dr < 0 || (o.dr == 0 && o.dc <= 0)) continue;
      for (int r = 0; r < n; ++r) {
        for (int c = 0; c < n; ++c) {
          if (!p.InGrid(r + o.dr, c + o.dc)) continue;
          const int a = p.Cell(r, c), b = p.Cell(r + o.dr, c + o.dc);
          // Skipping empty cells also keeps a - 1 and b - 1 within 0..N-1 for the relation.
          if (a == 0 || b == 0 || a > n || b > n) continue;
          errors += rule.form == RuleForm::MustDiffer ? a == b : RelatedCount(rule.relation, a - 1, b - 1, n);
        }
      }
    }
  });
  return errors;
}

int GridErrors(const Puzzle& p, RuleSet rules) {
  const int n = p.gridSize;
  UnitTally tally(p);
  int errors = 0;
  // One index serves all three, as a grid of N rows has N boxes.
  for (int i = 0; i < n; ++i) errors += tally.Row(i) + tally.Col(i) + tally.Box(i);
  ForEachExtraKind(p, rules, [&](HouseKind kind) {
    for (int i = 0; i < HouseCount(p, kind); ++i) errors += tally.House(kind, i);
  });
  return errors + CellRuleErrors(p, rules);
}

int SwapErrors(const Puzzle& p, int r, int c1, int c2) {
  UnitTally tally(p);
  int errors = tally.Col(c1);
  if (c2 != c1) errors += tally.Col(c2);
  const int b1 = p.BoxOf(r, c1);
  const int b2 = p.BoxOf(r, c2);
  errors += tally.Box(b1);
  if (b2 != b1) errors += tally.Box(b2);
  return errors;
}

}  // namespace quillion
