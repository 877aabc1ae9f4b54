// XYZ-Wing.
//
// A pivot holding exactly x, y and z, and two pincers that each share a house
// with it, one holding x and z, the other y and z. If the pivot is z, it is
// z; if it is x, the yz pincer must be z; if it is y, the xz pincer must be
// z. So z stands in one of the three cells, and a cell that shares a house
// with all three cannot be z. Example: pivot r5c5 (4,7,9), pincers r5c4
// (4,9) and r6c6 (7,9): r5c6 loses its 9.
//
// Houses are those of the rules in force (deduce/house_graph.h). NC+ adds no
// house; the eliminations hold under it all the same.
//
// The scan takes the pivots in cell order, then the pairs of pincers in cell
// order; with stopAtFirst set it ends after the first wing that eliminated
// something.
#include <array>

#include "deduce/house_graph.h"
#include "deduce/technique.h"
#include "deduce/wings.h"

namespace quillion {

void XYZWing(DeductionContext& ctx, int /*size*/) {
  ctx.madeProgress = false;
  Puzzle& pz = ctx.puzzle;
  const HouseGraph& houses = HousesInForce(pz);
  const std::vector<int> bivalue = BivalueCells(pz);
  std::vector<int> pincers;
  for (int pivot = 0; pivot < pz.cellCount; ++pivot) {
    const BigInteger xyz = pz.cellCands[pivot];
    if (BigPopCount(xyz) != 3) continue;
    // The bivalue cells that see the pivot and hold two of its digits.
    pincers.clear();
    for (int cell : bivalue) {
      const BigInteger digits = pz.cellCands[cell];
      if (BigPopCount(digits) == 2 && BigEqual(BigAnd(digits, xyz), digits) && houses.Sees(pivot, cell)) {
        pincers.push_back(cell);
      }
    }
    for (std::size_t i = 0; i < pincers.size(); ++i) {
      for (std::size_t j = i + 1; j < pincers.size(); ++j) {
        const int p = pincers[i], q = pincers[j];
        const BigInteger pd = pz.cellCands[p], qd = pz.cellCands[q];
        if (BigPopCount(pd) != 2 || BigPopCount(qd) != 2 || BigEqual(pd, qd)) continue;
        if (!BigEqual(BigAnd(pd, xyz), pd) || !BigEqual(BigAnd(qd, xyz), qd)) continue;
        // Two different pairs of the pivot's three digits share one: z.
        const int z = BigLowestBit(BigAnd(pd, qd));
        const std::vector<int> eliminated = CellsSeeingAll(pz, houses, std::array{pivot, p, q}, z);
        if (eliminated.empty()) continue;
        ApplyWing(ctx, "XYZ-Wing", pivot, p, q, z, eliminated);
        if (ctx.stopAtFirst) return;
      }
    }
    if (ctx.PollStopRequest()) return;
  }
}

}  // namespace quillion
