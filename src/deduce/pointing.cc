// Pointing (box-line interaction, seen from the box).
//
// When every candidate of a digit inside a box lies in one row of that box,
// the digit's place in the box is somewhere in that row; so the row's cells
// outside the box cannot take the digit. Example: in box 1 the 5 can only go
// to r2c1 or r2c3; then r2c4 and r2c7 lose their 5. The same holds for a
// column of the box.
//
// With irregular regions the same holds of a region and a row (column)
// that its candidates of a digit all lie in (RegionPointing).
//
// Each scan walks the boxes, and in each box the digits in order. A box is
// always finished; with stopAtFirst set the scan ends after the first box in
// which anything was eliminated.
#include <string>

#include "deduce/technique.h"
#include "deduce/units.h"

namespace quillion {

namespace {

// Takes digit d from the cells of the row (column) `line` at the places in
// outside, which lie off box (region) `box`, and logs the pointing step
// that the box's places of d make; houseName is how the step names the box.
void TakeOffTheBox(DeductionContext& ctx, bool alongRows, int line, int d, int box, const BigInteger& outside,
                   const BigInteger& places, const char* houseName) {
  Puzzle& pz = ctx.puzzle;
  const int n = pz.gridSize;
  std::string text;
  StepCells step;
  ForEachBit(outside, [&](int j) {
    const int r = alongRows ? line : j, c = alongRows ? j : line;
    pz.EliminateCandidate(r, c, d);
    if (ctx.verboseLog) {
      text += alongRows ? 'c' : 'r';
      text += std::to_string(j + 1);
      step.changed.push_back(r * n + c);
    }
  });
  if (!ctx.verboseLog) return;
  ForEachBit(places, [&](int pos) {
    const CellAt cell = CellOfMember(pz, UnitKind::Box, box, pos);
    step.causes.push_back(cell.row * n + cell.col);
  });
  const std::string l = std::to_string(line + 1);
  const std::string head = std::string(houseName) + " " + std::to_string(box + 1) + " candidates for number " +
                           std::to_string(d + 1) + (alongRows ? " all in row " : " all in column ") + l +
                           " (pointing): ";
  ctx.LogStep(head + (alongRows ? "r" + l + " " + text : text + " c" + l) + " <> " + std::to_string(d + 1),
              std::move(step));
}

void RegionPointing(DeductionContext& ctx, bool alongRows) {
  Puzzle& pz = ctx.puzzle;
  const int n = pz.gridSize;
  for (int region = 0; region < n; ++region) {
    const int snapshot = pz.candCount;
    for (int d = 0; d < n; ++d) {
      const BigInteger places = pz.boxCands[region * n + d];
      if (!BigNonEmpty(places)) continue;
      const CellAt first = CellOfMember(pz, UnitKind::Box, region, BigLowestBit(places));
      const int line = alongRows ? first.row : first.col;
      bool oneLine = true;
      ForEachBit(places, [&](int pos) {
        const CellAt cell = CellOfMember(pz, UnitKind::Box, region, pos);
        oneLine &= (alongRows ? cell.row : cell.col) == line;
      });
      if (!oneLine) continue;
      // The cells of the whole row (column) off the region that still hold d.
      BigInteger outside = BigClear();
      ForEachBit(alongRows ? pz.rowCands[line * n + d] : pz.colCands[line * n + d], [&](int j) {
        if ((alongRows ? pz.BoxOf(line, j) : pz.BoxOf(j, line)) != region) BigSet(outside, j);
      });
      if (!BigNonEmpty(outside)) continue;
      TakeOffTheBox(ctx, alongRows, line, d, region, outside, places, "region");
    }
    if (ctx.stopAtFirst && pz.candCount > snapshot) return;
  }
}

void Pointing(DeductionContext& ctx, bool alongRows) {
  Puzzle& pz = ctx.puzzle;
  if (pz.HasRegions()) {
    RegionPointing(ctx, alongRows);
    return;
  }
  const int n = pz.gridSize;
  const int rows = pz.boxRows;
  const int cols = pz.boxCols;
  for (int box = 0; box < n; ++box) {
    const int snapshot = pz.candCount;
    for (int d = 0; d < n; ++d) {
      const BigInteger places = pz.boxCands[box * n + d];
      if (!BigNonEmpty(places)) continue;
      // Only the line of the lowest position can hold all the places.
      const int first = BigLowestBit(places);
      const int m = alongRows ? first / cols : first % cols;
      const BigInteger& line = alongRows ? pz.boxRowMask[m] : pz.boxColMask[m];
      if (!BigEqual(BigAnd(places, line), places)) continue;

      // The cells of the whole row (column) outside the box that still hold d.
      const int row = (box / rows) * rows + m;
      const int col = (box % rows) * cols + m;
      const BigInteger outside = alongRows ? BigAndNot(pz.rowCands[row * n + d], pz.boxRowMask[box % rows])
                                           : BigAndNot(pz.colCands[col * n + d], pz.bandRowMask[box / rows]);
      if (!BigNonEmpty(outside)) continue;
      TakeOffTheBox(ctx, alongRows, alongRows ? row : col, d, box, outside, places, "box");
    }
    if (ctx.stopAtFirst && pz.candCount > snapshot) return;
  }
}

}  // namespace

void PointingRow(DeductionContext& ctx, int /*size*/) { Pointing(ctx, true); }
void PointingCol(DeductionContext& ctx, int /*size*/) { Pointing(ctx, false); }

}  // namespace quillion
