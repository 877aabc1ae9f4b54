/*
 * Each candidate is assumed in a scratch copy; if singles there reach a contradiction, it is
 * removed from the real position, whose own singles then run. Passes repeat until that position
 * contradicts itself or a full pass removes nothing.
 */
#include "deduce/nested_refutation.h"

#include <algorithm>
#include <vector>

namespace quillion {

std::vector<int> CellsByCandidates(const Puzzle& pz) {
  std::vector<int> cells;
  for (int i = 0; i < pz.cellCount; ++i) {
    if (pz.grid[i] == 0) cells.push_back(i);
  }
  std::stable_sort(cells.begin(), cells.end(),
                   [&](int a, int b) { return BigPopCount(pz.cellCands[a]) < BigPopCount(pz.cellCands[b]); });
  return cells;
}

SinglesRun AssumeAndPropagate(const Puzzle& pz, const HouseGraph& houses, int cell, int d, Puzzle& trial) {
  trial = pz;
  trial.PlaceDigit(cell / pz.gridSize, cell % pz.gridSize, d);
  return PropagateSingles(trial, houses);
}

bool FailsWithNestedRefutations(Puzzle& inside, const HouseGraph& houses, const std::function<bool()>& stop,
                                int& refutations) {
  Puzzle trial;
  for (bool changed = true; changed;) {
    changed = false;
    for (int cell : CellsByCandidates(inside)) {
      if (stop()) return false;
      for (int d = 0; d < inside.gridSize; ++d) {
        // The cell list dates from the start of the pass, so singles placed since may have filled
        // this cell or removed d.
        if (inside.grid[cell] != 0 || !BigTest(inside.cellCands[cell], d)) continue;
        if (!AssumeAndPropagate(inside, houses, cell, d, trial).contradiction) continue;
        ++refutations;
        inside.EliminateCandidate(cell / inside.gridSize, cell % inside.gridSize, d);
        if (PropagateSingles(inside, houses).contradiction) return true;
        // A removal can make candidates that survived earlier in this pass fail now, so they need
        // another try.
        changed = true;
      }
    }
  }
  return false;
}

}  // namespace quillion
