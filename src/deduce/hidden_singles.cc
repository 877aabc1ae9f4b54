// Hidden singles.
//
// Every digit must appear once in every box, row and column. When a digit has
// only one place left in such a unit, it must stand there, even if that cell
// still has other candidates: the digit is "hidden" among them. Example: in
// box 5 only r4c6 can still take a 7, so r4c6 = 7.
//
// Each scan walks one view, unit by unit and digit by digit, and places every
// digit whose set of places in the unit has exactly one member. The view is
// read live: a placement made earlier in the scan can empty a set met later
// (passed over) or leave a single member in it (placed in the same scan).
#include <string>

#include "deduce/technique.h"
#include "deduce/units.h"

namespace quillion {

namespace {

std::string FindText(UnitKind kind, int unit, CellAt cell, int d) {
  std::string line;
  switch (kind) {
    case UnitKind::Box:
      line = "hidden single in box " + std::to_string(unit + 1) + ": ";
      break;
    case UnitKind::Row:
      line = "hidden single in row: ";
      break;
    case UnitKind::Col:
      line = "hidden single in column " + std::to_string(unit + 1) + ": ";
      break;
  }
  return line + CellName(cell) + " = " + std::to_string(d + 1);
}

// The single's cell got its digit because the rest of its unit cannot take it.
StepCells FindCells(const Puzzle& pz, UnitKind kind, int unit, CellAt cell) {
  const int n = pz.gridSize;
  StepCells step;
  step.changed.push_back(cell.row * n + cell.col);
  for (int m = 0; m < n; ++m) {
    const CellAt other = CellOfMember(pz, kind, unit, m);
    if (other.row != cell.row || other.col != cell.col) step.causes.push_back(other.row * n + other.col);
  }
  return step;
}

// The box scan places every single of its pass; the row and column scans stop
// after the first placement when stopAtFirst is set.
void ScanHiddenSingles(DeductionContext& ctx, UnitKind kind) {
  Puzzle& pz = ctx.puzzle;
  const std::vector<BigInteger>& view = MembersView(pz, kind);
  const int n = pz.gridSize;
  for (int i = 0; i < pz.cellCount; ++i) {
    const BigInteger places = view[i];
    if (BigPopCount(places) != 1) continue;
    const int unit = i / n;
    const int d = i % n;
    const CellAt cell = CellOfMember(pz, kind, unit, BigLowestBit(places));
    pz.PlaceDigit(cell.row, cell.col, d);
    if (ctx.verboseLog) ctx.LogStep(FindText(kind, unit, cell, d), FindCells(pz, kind, unit, cell));
    if (ctx.stopAtFirst && kind != UnitKind::Box) return;
  }
}

}  // namespace

void HiddenSinglesBox(DeductionContext& ctx, int /*size*/) { ScanHiddenSingles(ctx, UnitKind::Box); }
void HiddenSinglesRow(DeductionContext& ctx, int /*size*/) { ScanHiddenSingles(ctx, UnitKind::Row); }
void HiddenSinglesCol(DeductionContext& ctx, int /*size*/) { ScanHiddenSingles(ctx, UnitKind::Col); }

}  // namespace quillion
