#include "deduce/uniqueness.h"

#include <algorithm>

#include "deduce/units.h"

namespace quillion {

void ApplyUniquenessFind(DeductionContext& ctx, const std::string& text, const std::vector<int>& pattern,
                         const std::vector<UniquenessElimination>& eliminations, StepChain chain) {
  Puzzle& pz = ctx.puzzle;
  const int n = pz.gridSize;
  for (const UniquenessElimination& e : eliminations) pz.EliminateCandidate(e.cell / n, e.cell % n, e.d);
  ctx.madeProgress = true;
  ctx.RecordChain(chain);
  if (!ctx.verboseLog) return;
  std::string line = text + ":";
  std::vector<int> changed;
  for (std::size_t i = 0; i < eliminations.size(); ++i) {
    line += (i == 0 ? " " : ", ") + CellName({eliminations[i].cell / n, eliminations[i].cell % n}) + " <> " +
            std::to_string(eliminations[i].d + 1);
    changed.push_back(eliminations[i].cell);
  }
  std::sort(changed.begin(), changed.end());
  changed.erase(std::unique(changed.begin(), changed.end()), changed.end());
  ctx.LogStep(line, {std::move(changed), pattern});
}

}  // namespace quillion
