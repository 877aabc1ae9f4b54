#include "model/tallies.h"

#include <algorithm>
#include <cstdlib>

namespace quillion {

template <typename CellAt>
int UnitTally::Unit(CellAt cellAt) {
  const int n = p_.gridSize;
  std::fill(counts_.begin(), counts_.end(), 0);
  for (int k = 0; k < n; ++k) {
    const int v = p_.grid[cellAt(k)];
    ++counts_[v <= n ? v : 0];  // a value above N (never placed) counts as no digit
  }
  int errors = 0;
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
  return Unit([&](int k) { return p_.BoxOf(b, k) * n + p_.PosInBox(b, k); });
}

int UnitTally::PGroup(int p) {
  const int n = p_.gridSize;
  return Unit([&](int k) { return p_.PGroupCellRow(p, k) * n + p_.PGroupCellCol(p, k); });
}

int UnitTally::Window(int w) {
  const int n = p_.gridSize;
  return Unit([&](int k) { return p_.WindowCellRow(w, k) * n + p_.WindowCellCol(w, k); });
}

int UnitTally::Diagonals() {
  const int n = p_.gridSize;
  return Unit([&](int k) { return k * n + k; }) + Unit([&](int k) { return k * n + (n - 1 - k); });
}

int NeighbourErrors(const Puzzle& p) {
  const int n = p.gridSize;
  int errors = 0;
  auto pair = [&](int a, int b) {
    if (a == 0 || b == 0) return;
    const int diff = std::abs(a - b);
    errors += diff == 1;
    errors += diff == n - 1;
  };
  for (int r = 0; r < n; ++r) {
    for (int c = 0; c < n; ++c) {
      if (c + 1 < n) pair(p.Cell(r, c), p.Cell(r, c + 1));
      if (r + 1 < n) pair(p.Cell(r, c), p.Cell(r + 1, c));
    }
  }
  return errors;
}

int GridErrors(const Puzzle& p) {
  const int n = p.gridSize;
  UnitTally tally(p);
  int errors = 0;
  for (int i = 0; i < n; ++i) errors += tally.Row(i) + tally.Col(i) + tally.Box(i);
  if (p.variants.p) {
    for (int i = 0; i < n; ++i) errors += tally.PGroup(i);
  }
  if (p.variants.w) {
    for (int w = 0; w < p.windowCount; ++w) errors += tally.Window(w);
  }
  if (p.variants.x) errors += tally.Diagonals();
  if (p.variants.nc) errors += NeighbourErrors(p);
  return errors;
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
