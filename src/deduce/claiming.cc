// Claiming (box-line interaction, seen from the line).
//
// When every candidate of a digit in a row lies inside one box, the row's
// copy of the digit stands in that box; so the box's cells outside the row
// cannot take the digit. Example: in row 3 the 5 can only go to c4 or c6,
// both in box 2; then r1c4 and r2c6 lose their 5. The same holds for a
// column and the box it crosses.
//
// With irregular regions the same holds of a line whose candidates of a
// digit all lie in one region (RegionClaiming).
//
// Each scan walks the rows (columns), and in each the digits in order. A line
// is always finished; with stopAtFirst set the scan ends after the first line
// in which anything was eliminated.
#include <string>

#include "deduce/technique.h"
#include "deduce/units.h"

namespace quillion {

namespace {

// Takes digit d from the cells of box (region) `box` at the positions in
// outside, which lie off the line, and logs the claiming step that the
// line's places of d make; houseName is how the step names the box.
void TakeOutsideTheLine(DeductionContext& ctx, bool alongRows, int line, int d, int box, const BigInteger& outside,
                        const BigInteger& places, const char* houseName) {
  Puzzle& pz = ctx.puzzle;
  const int n = pz.gridSize;
  std::string text;
  StepCells step;
  ForEachBit(outside, [&](int j) {
    const CellAt cell = CellOfMember(pz, UnitKind::Box, box, j);
    pz.EliminateCandidate(cell.row, cell.col, d);
    if (ctx.verboseLog) {
      text += CellName(cell) + " ";
      step.changed.push_back(cell.row * n + cell.col);
    }
  });
  if (!ctx.verboseLog) return;
  ForEachBit(places, [&](int j) { step.causes.push_back(alongRows ? line * n + j : j * n + line); });
  ctx.LogStep((alongRows ? "row " : "column ") + std::to_string(line + 1) + " candidates for number " +
                  std::to_string(d + 1) + " all in " + houseName + " " + std::to_string(box + 1) +
                  " (claiming): " + text + "<> " + std::to_string(d + 1),
              std::move(step));
}

void RegionClaiming(DeductionContext& ctx, bool alongRows) {
  Puzzle& pz = ctx.puzzle;
  const int n = pz.gridSize;
  const std::vector<BigInteger>& lineView = alongRows ? pz.rowCands : pz.colCands;
  for (int line = 0; line < n; ++line) {
    const int snapshot = pz.candCount;
    for (int d = 0; d < n; ++d) {
      const BigInteger places = lineView[line * n + d];
      if (!BigNonEmpty(places)) continue;
      auto regionAt = [&](int j) { return alongRows ? pz.BoxOf(line, j) : pz.BoxOf(j, line); };
      const int region = regionAt(BigLowestBit(places));
      bool oneRegion = true;
      ForEachBit(places, [&](int j) { oneRegion &= regionAt(j) == region; });
      if (!oneRegion) continue;
      // The positions of that region off the line that still hold d.
      BigInteger outside = BigClear();
      ForEachBit(pz.boxCands[region * n + d], [&](int pos) {
        const CellAt cell = CellOfMember(pz, UnitKind::Box, region, pos);
        if ((alongRows ? cell.row : cell.col) != line) BigSet(outside, pos);
      });
      if (!BigNonEmpty(outside)) continue;
      TakeOutsideTheLine(ctx, alongRows, line, d, region, outside, places, "region");
    }
    if (ctx.stopAtFirst && pz.candCount > snapshot) return;
  }
}

void Claiming(DeductionContext& ctx, bool alongRows) {
  Puzzle& pz = ctx.puzzle;
  if (pz.HasRegions()) {
    RegionClaiming(ctx, alongRows);
    return;
  }
  const int n = pz.gridSize;
  const int rows = pz.boxRows;
  const int cols = pz.boxCols;
  const std::vector<BigInteger>& lineView = alongRows ? pz.rowCands : pz.colCands;
  for (int line = 0; line < n; ++line) {
    const int snapshot = pz.candCount;
    for (int d = 0; d < n; ++d) {
      const BigInteger places = lineView[line * n + d];
      if (!BigNonEmpty(places)) continue;
      // A row's columns fall into stacks, a column's rows into bands; only the
      // stack (band) of the lowest place can hold all the places.
      const int first = BigLowestBit(places);
      const int m = alongRows ? first / cols : first / rows;
      const BigInteger& part = alongRows ? pz.boxRowMask[m] : pz.bandRowMask[m];
      if (!BigEqual(BigAnd(places, part), places)) continue;

      // The positions of that box outside the line that still hold d.
      const int box = alongRows ? (line / rows) * rows + m : m * rows + line / cols;
      const BigInteger outside = alongRows ? BigAndNot(pz.boxCands[box * n + d], pz.boxRowMask[line % rows])
                                           : BigAndNot(pz.boxCands[box * n + d], pz.boxColMask[line % cols]);
      if (!BigNonEmpty(outside)) continue;
      TakeOutsideTheLine(ctx, alongRows, line, d, box, outside, places, "box");
    }
    if (ctx.stopAtFirst && pz.candCount > snapshot) return;
  }
}

}  // namespace

void ClaimingRow(DeductionContext& ctx, int /*size*/) { Claiming(ctx, true); }
void ClaimingCol(DeductionContext& ctx, int /*size*/) { Claiming(ctx, false); }

}  // namespace quillion
