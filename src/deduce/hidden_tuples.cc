// Hidden tuples.
//
// A hidden tuple of size k is a set of k digits whose candidates in one unit
// (box, row or column) lie, all together, in only k cells. Each of these
// digits must go somewhere in the unit, so those k cells are taken by exactly
// these k digits, and every other candidate can be removed from them. The
// tuple is "hidden" because the cells usually hold other candidates too.
// Example: in box 5 the digits 3 and 7 fit only r4c4 and r5c6; so r4c4 loses
// its 1 and 2, and r5c6 its 9. A hidden tuple of size 1 is a hidden single.
//
// The search tries the combinations of k digits of each unit in
// lexicographic order, extending a partial combination only while its cells
// number k or fewer (see combination_search.h). With stopAtFirst set it ends
// after the first tuple that eliminated something.
#include <string>

#include "deduce/combination_search.h"
#include "deduce/technique.h"
#include "deduce/units.h"

namespace quillion {

namespace {

void SearchHiddenTuples(DeductionContext& ctx, UnitKind kind, int size) {
  ctx.madeProgress = false;
  if (size < 1) return;
  Puzzle& pz = ctx.puzzle;
  const int n = pz.gridSize;
  const std::vector<BigInteger>& places = MembersView(pz, kind);
  CombinationSearch search(size, n);
  for (int unit = 0; unit < n; ++unit) {
    auto placesOf = [&](int digit) { return places[unit * n + digit]; };
    auto found = [&](const std::vector<int>& digits, BigInteger cells) {
      const BigInteger tupleDigits = SetOfMembers(digits);
      std::string text;
      StepCells step;
      bool eliminated = false;
      ForEachBit(cells, [&](int member) {
        const CellAt cell = CellOfMember(pz, kind, unit, member);
        if (ctx.verboseLog) step.causes.push_back(cell.row * n + cell.col);
        const BigInteger others = BigAndNot(pz.cellCands[cell.row * n + cell.col], tupleDigits);
        if (!BigNonEmpty(others)) return;
        eliminated = true;
        if (ctx.verboseLog) step.changed.push_back(cell.row * n + cell.col);
        std::string removed;
        ForEachBit(others, [&](int e) {
          pz.EliminateCandidate(cell.row, cell.col, e);
          if (!ctx.verboseLog) return;
          if (!removed.empty()) removed += ',';
          removed += std::to_string(e + 1);
        });
        if (ctx.verboseLog) text += CellName(cell) + " <> " + removed + "  ";
      });
      if (!eliminated) return;
      ctx.madeProgress = true;
      if (ctx.verboseLog) {
        ctx.LogStep("hidden tuple of size " + std::to_string(size) + " with numbers " + MemberList(digits) +
                        InUnitWords(kind) + std::to_string(unit + 1) + ": " + text,
                    std::move(step));
      }
    };
    auto stop = [&] { return (ctx.stopAtFirst && ctx.madeProgress) || ctx.PollStopRequest(); };
    search.Run(n, placesOf, found, stop);
    if (stop()) return;
  }
}

}  // namespace

void HiddenTuplesBox(DeductionContext& ctx, int size) { SearchHiddenTuples(ctx, UnitKind::Box, size); }
void HiddenTuplesRow(DeductionContext& ctx, int size) { SearchHiddenTuples(ctx, UnitKind::Row, size); }
void HiddenTuplesCol(DeductionContext& ctx, int size) { SearchHiddenTuples(ctx, UnitKind::Col, size); }

}  // namespace quillion
