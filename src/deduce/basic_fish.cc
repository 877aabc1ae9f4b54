// Basic fish (X-wing of size 2, swordfish of size 3, jellyfish of size 4, ...).
//
// Take one digit d and k rows, the base lines, in which the candidates of d
// lie, all together, in only k columns, the cover lines. Each base row needs
// its d in one of the cover columns, and no two of them in the same column;
// so the k base rows fill all k cover columns with d, and every other cell of
// a cover column loses d. Example (X-wing): in rows 2 and 7 the 4 fits only
// columns 3 and 8; so r4c3 and r5c8 lose their 4. The same holds with rows
// and columns exchanged.
//
// For every digit in order, the search tries the combinations of k base lines
// in lexicographic order, extending a partial combination only while its
// candidates lie in k or fewer cover lines (see combination_search.h). With
// stopAtFirst set it ends after the first fish that eliminated something.
#include <string>

#include "deduce/combination_search.h"
#include "deduce/technique.h"
#include "deduce/units.h"

namespace quillion {

namespace {

void SearchFish(DeductionContext& ctx, bool baseRows, int size) {
  ctx.madeProgress = false;
  if (size < 1) return;
  Puzzle& pz = ctx.puzzle;
  const int n = pz.gridSize;
  // Base lines are rows and cover lines columns, or the other way round.
  const std::vector<BigInteger>& baseView = baseRows ? pz.rowCands : pz.colCands;
  const std::vector<BigInteger>& coverView = baseRows ? pz.colCands : pz.rowCands;
  CombinationSearch search(size, n);
  for (int d = 0; d < n; ++d) {
    auto coversOf = [&](int line) { return baseView[line * n + d]; };
    auto found = [&](const std::vector<int>& baseLines, BigInteger covers) {
      const BigInteger bases = SetOfMembers(baseLines);
      std::string text;
      StepCells step;
      bool eliminated = false;
      ForEachBit(covers, [&](int cover) {
        ForEachBit(BigAndNot(coverView[cover * n + d], bases), [&](int j) {
          const CellAt cell = baseRows ? CellAt{j, cover} : CellAt{cover, j};
          pz.EliminateCandidate(cell.row, cell.col, d);
          eliminated = true;
          if (ctx.verboseLog) {
            text += CellName(cell) + " ";
            step.changed.push_back(cell.row * n + cell.col);
          }
        });
      });
      if (!eliminated) return;
      ctx.madeProgress = true;
      if (ctx.verboseLog) {
        // The fish itself: the base lines' places of the digit, all in the cover lines.
        for (int line : baseLines) {
          ForEachBit(baseView[line * n + d],
                     [&](int j) { step.causes.push_back(baseRows ? line * n + j : j * n + line); });
        }
        ctx.LogStep("basic fish of size " + std::to_string(size) +
                        (baseRows ? " with basesets at row positions " : " with basesets at column positions ") +
                        MemberList(baseLines) + " and fish digit " + std::to_string(d + 1) + ": " + text + "<> " +
                        std::to_string(d + 1) + "  ",
                    std::move(step));
      }
    };
    auto stop = [&] { return (ctx.stopAtFirst && ctx.madeProgress) || ctx.PollStopRequest(); };
    search.Run(n, coversOf, found, stop);
    if (stop()) return;
  }
}

}  // namespace

void FishRows(DeductionContext& ctx, int size) { SearchFish(ctx, true, size); }
void FishCols(DeductionContext& ctx, int size) { SearchFish(ctx, false, size); }

}  // namespace quillion
