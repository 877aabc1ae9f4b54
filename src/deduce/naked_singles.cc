// Naked singles.
//
// A cell whose candidates have shrunk to one digit must hold that digit: the
// single is "naked", plain to see in the cell itself. Example: r1c9 can hold
// nothing but a 3, so r1c9 = 3.
//
// The scan walks the cells row by row and places every cell with exactly one
// candidate, reading the cells live (a placement can leave a later cell with
// one candidate, placed in the same scan). With stopAtFirst set it stops
// after the first placement.
#include <string>

#include "deduce/technique.h"
#include "deduce/units.h"

namespace quillion {

void NakedSingles(DeductionContext& ctx, int /*size*/) {
  Puzzle& pz = ctx.puzzle;
  const int n = pz.gridSize;
  for (int i = 0; i < pz.cellCount; ++i) {
    const BigInteger digits = pz.cellCands[i];
    if (BigPopCount(digits) != 1) continue;
    const CellAt cell{i / n, i % n};
    const int d = BigLowestBit(digits);
    pz.PlaceDigit(cell.row, cell.col, d);
    if (ctx.verboseLog) ctx.LogStep("Naked single: " + CellName(cell) + " = " + std::to_string(d + 1), {{i}, {}});
    if (ctx.stopAtFirst) return;
  }
}

}  // namespace quillion
