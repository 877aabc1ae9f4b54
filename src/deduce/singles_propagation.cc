#include "deduce/singles_propagation.h"

#include <vector>

namespace quillion {

SinglesRun PropagateSingles(Puzzle& pz, const HouseGraph& houses,
                            const std::function<void(int cell, int d)>& beforePlacing, int maxPlaced,
                            const std::function<bool(int cell, int d)>& allow) {
  const int n = pz.gridSize;
  SinglesRun result;
  struct Found {
    int cell, d;
  };
  std::vector<Found> found;
  for (;;) {
    found.clear();
    for (int i = 0; i < pz.cellCount; ++i) {
      if (pz.grid[i] != 0) continue;
      const int count = BigPopCount(pz.cellCands[i]);
      if (count == 0) return {true, false, result.placed};
      if (count == 1) found.push_back({i, BigLowestBit(pz.cellCands[i])});
    }
    for (int h = 0; h < houses.HouseCount(); ++h) {
      BigInteger covered = BigClear();
      for (int member : houses.CellsOf(h)) {
        if (pz.grid[member] != 0) {
          BigSet(covered, pz.grid[member] - 1);
        } else {
          covered = BigOr(covered, pz.cellCands[member]);
        }
      }
      if (!BigEqual(covered, pz.fullMask)) return {true, false, result.placed};
      for (int d = 0; d < n; ++d) {
        const BigInteger places = houses.Places(pz, h, d);
        if (BigPopCount(places) == 1) found.push_back({houses.CellsOf(h)[BigLowestBit(places)], d});
      }
    }
    if (found.empty()) return result;
    const int placedBefore = result.placed;
    for (const Found& f : found) {
      // An earlier placement of this scan may have taken the candidate;
      // the next scan then sees what that left.
      if (pz.grid[f.cell] != 0 || !BigTest(pz.cellCands[f.cell], f.d)) continue;
      if (allow && !allow(f.cell, f.d)) continue;
      if (result.placed == maxPlaced) {
        result.capped = true;
        return result;
      }
      if (beforePlacing) beforePlacing(f.cell, f.d);
      pz.PlaceDigit(f.cell / n, f.cell % n, f.d);
      ++result.placed;
    }
    if (result.placed == placedBefore) return result;
  }
}

}  // namespace quillion
