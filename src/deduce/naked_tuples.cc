// Naked tuples.
//
// A naked tuple of size k is a set of k empty cells of one unit (box, row or
// column) whose candidates, all together, are only k digits. These k cells
// must take exactly these k digits, so no other cell of the unit can hold any
// of them. Example: in box 3 the cells r1c7 and r2c8 both hold just 4 and 6;
// so r1c8 and r2c9 lose their 4 and r3c7 its 6. A naked tuple of size 1 is a
// naked single.
//
// The search tries the combinations of k cells of each unit in lexicographic
// order of their places in the unit, extending a partial combination only
// while its cells hold k or fewer digits (see combination_search.h). With
// stopAtFirst set it ends after the first tuple that eliminated something.
#include <string>

#include "deduce/combination_search.h"
#include "deduce/technique.h"
#include "deduce/units.h"

namespace quillion {

namespace {

// How the log line names the places of the chosen cells.
const char* AtPlacesWords(UnitKind kind) {
  switch (kind) {
    case UnitKind::Box:
      return " at box positions ";
    case UnitKind::Row:
      return " at column positions ";
    case UnitKind::Col:
      break;
  }
  return " at row positions ";
}

void SearchNakedTuples(DeductionContext& ctx, UnitKind kind, int size) {
  ctx.madeProgress = false;
  if (size < 1) return;
  Puzzle& pz = ctx.puzzle;
  const int n = pz.gridSize;
  const std::vector<BigInteger>& places = MembersView(pz, kind);
  CombinationSearch search(size, n);
  for (int unit = 0; unit < n; ++unit) {
    auto digitsOf = [&](int member) {
      const CellAt cell = CellOfMember(pz, kind, unit, member);
      return pz.cellCands[cell.row * n + cell.col];
    };
    auto found = [&](const std::vector<int>& members, BigInteger digits) {
      const BigInteger tupleCells = SetOfMembers(members);
      std::string text;
      StepCells step;
      bool eliminated = false;
      ForEachBit(digits, [&](int e) {
        const BigInteger others = BigAndNot(places[unit * n + e], tupleCells);
        if (!BigNonEmpty(others)) return;
        eliminated = true;
        ForEachBit(others, [&](int member) {
          const CellAt cell = CellOfMember(pz, kind, unit, member);
          pz.EliminateCandidate(cell.row, cell.col, e);
          if (ctx.verboseLog) {
            text += CellName(cell) + " ";
            step.changed.push_back(cell.row * n + cell.col);
          }
        });
        if (ctx.verboseLog) text += "<> " + std::to_string(e + 1) + "  ";
      });
      if (!eliminated) return;
      ctx.madeProgress = true;
      if (ctx.verboseLog) {
        for (int member : members) {
          const CellAt cell = CellOfMember(pz, kind, unit, member);
          step.causes.push_back(cell.row * n + cell.col);
        }
        ctx.LogStep("naked tuple of size " + std::to_string(size) + AtPlacesWords(kind) + MemberList(members) +
                        InUnitWords(kind) + std::to_string(unit + 1) + ": " + text,
                    std::move(step));
      }
    };
    auto stop = [&] { return (ctx.stopAtFirst && ctx.madeProgress) || ctx.PollStopRequest(); };
    search.Run(n, digitsOf, found, stop);
    if (stop()) return;
  }
}

}  // namespace

void NakedTuplesBox(DeductionContext& ctx, int size) { SearchNakedTuples(ctx, UnitKind::Box, size); }
void NakedTuplesRow(DeductionContext& ctx, int size) { SearchNakedTuples(ctx, UnitKind::Row, size); }
void NakedTuplesCol(DeductionContext& ctx, int size) { SearchNakedTuples(ctx, UnitKind::Col, size); }

}  // namespace quillion
