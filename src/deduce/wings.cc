#include "deduce/wings.h"

#include <algorithm>
#include <string>

#include "deduce/units.h"

namespace quillion {

std::vector<int> CellsSeeingAll(const Puzzle& pz, const HouseGraph& houses, std::span<const int> seen, int d) {
  std::vector<int> cells;
  for (int cell = 0; cell < pz.cellCount; ++cell) {
    if (!BigTest(pz.cellCands[cell], d) || std::find(seen.begin(), seen.end(), cell) != seen.end()) continue;
    if (std::all_of(seen.begin(), seen.end(), [&](int other) { return houses.Sees(cell, other); })) {
      cells.push_back(cell);
    }
  }
  return cells;
}

void ApplyWing(DeductionContext& ctx, std::string_view wing, int pivot, int p, int q, int z,
               const std::vector<int>& eliminated) {
  Puzzle& pz = ctx.puzzle;
  const int n = pz.gridSize;
  // The digits of the wing's cells before the eliminations, for the line.
  const BigInteger pivotDigits = pz.cellCands[pivot], pDigits = pz.cellCands[p], qDigits = pz.cellCands[q];
  for (int cell : eliminated) pz.EliminateCandidate(cell / n, cell % n, z);
  ctx.madeProgress = true;
  if (!ctx.verboseLog) return;
  ctx.LogStep(std::string(wing) + ": pivot " + CellName({pivot / n, pivot % n}) + " " + DigitList(pivotDigits) +
                  ", pincers " + CellName({p / n, p % n}) + " " + DigitList(pDigits) + " and " +
                  CellName({q / n, q % n}) + " " + DigitList(qDigits) + ": " + CellList(eliminated, n) + "<> " +
                  std::to_string(z + 1),
              {eliminated, {pivot, p, q}});
}

}  // namespace quillion
