/*
 * Works in two passes: the first gathers the digits held by each row, column and box, and the
 * second looks for those digits among the candidates of the empty cells.
 */
#include "model/candidates_in_step.h"

#include <vector>

namespace quillion {

bool CandidatesInStep(const Puzzle& p) {
  const int n = p.gridSize;
  const auto cells = static_cast<std::size_t>(p.cellCount);
  // The size checks come first because the loops index both arrays up to n * n.
  if (n <= 0 || p.grid.size() != cells || p.cellCands.size() != cells) return false;
  std::vector<BigInteger> rows(n), cols(n), boxes(n);
  int filled = 0;
  for (int r = 0; r < n; ++r) {
    for (int c = 0; c < n; ++c) {
      const int i = r * n + c;
      const int v = p.grid[i];
      if (v == 0) continue;
      if (v > n || BigNonEmpty(p.cellCands[i])) return false;
      ++filled;
      BigSet(rows[r], v - 1);
      BigSet(cols[c], v - 1);
      BigSet(boxes[p.BoxOf(r, c)], v - 1);
    }
  }
  if (filled != p.placedCount) return false;
  for (int r = 0; r < n; ++r) {
    for (int c = 0; c < n; ++c) {
      const int i = r * n + c;
      if (p.grid[i] != 0) continue;
      const BigInteger held = BigOr(BigOr(rows[r], cols[c]), boxes[p.BoxOf(r, c)]);
      // A candidate wrongly absent goes unnoticed, so true does not prove a fresh rebuild.
      if (BigNonEmpty(BigAnd(p.cellCands[i], held))) return false;
    }
  }
  return true;
}

}  // namespace quillion
