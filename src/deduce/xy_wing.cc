// XY-Wing.
//
// Three cells of two candidates each: a pivot holding x and y, and two
// pincers that each share a house with the pivot, one holding x and z, the
// other y and z. Whatever the pivot takes, one pincer loses its other digit
// and must be z: if the pivot is x, the xz pincer is z; if it is y, the yz
// pincer is z. So a cell that shares a house with both pincers cannot be z.
// Example: pivot r5c5 (4,7), pincers r5c1 (4,9) and r2c5 (7,9): r2c1 loses
// its 9.
//
// Houses are those of the rules in force (rows, columns, boxes, diagonals,
// position groups, windows: deduce/house_graph.h). NC+ adds no house; the
// eliminations hold under it all the same.
//
// The scan takes the pivots in cell order, then the pairs of pincers in cell
// order; with stopAtFirst set it ends after the first wing that eliminated
// something.
#include <array>

#include "deduce/house_graph.h"
#include "deduce/technique.h"
#include "deduce/wings.h"

namespace quillion {

void XYWing(DeductionContext& ctx, int /*size*/) {
  ctx.madeProgress = false;
  Puzzle& pz = ctx.puzzle;
  const HouseGraph& houses = HousesInForce(pz);
  const std::vector<int> bivalue = BivalueCells(pz);
  std::vector<int> pincers;
  for (int pivot : bivalue) {
    const BigInteger xy = pz.cellCands[pivot];
    if (BigPopCount(xy) != 2) continue;  // a find before may have changed it
    // The bivalue cells that see the pivot and share exactly one digit with it.
    pincers.clear();
    for (int cell : bivalue) {
      const BigInteger digits = pz.cellCands[cell];
      if (BigPopCount(digits) == 2 && BigPopCount(BigAnd(digits, xy)) == 1 && houses.Sees(pivot, cell)) {
        pincers.push_back(cell);
      }
    }
    for (std::size_t i = 0; i < pincers.size(); ++i) {
      for (std::size_t j = i + 1; j < pincers.size(); ++j) {
        const int p = pincers[i], q = pincers[j];
        const BigInteger pd = pz.cellCands[p], qd = pz.cellCands[q];
        // One pincer holds x, the other y, and both the same z outside the pivot.
        const BigInteger zp = BigAndNot(pd, xy), zq = BigAndNot(qd, xy);
        if (BigPopCount(pd) != 2 || BigPopCount(qd) != 2 || !BigEqual(zp, zq) || BigEqual(pd, qd)) continue;
        const int z = BigLowestBit(zp);
        const std::vector<int> eliminated = CellsSeeingAll(pz, houses, std::array{p, q}, z);
        if (eliminated.empty()) continue;
        ApplyWing(ctx, "XY-Wing", pivot, p, q, z, eliminated);
        if (ctx.stopAtFirst) return;
      }
    }
    if (ctx.PollStopRequest()) return;
  }
}

}  // namespace quillion
