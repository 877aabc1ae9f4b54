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

bool ApplyExtrasSubset(DeductionContext& ctx, const std::vector<int>& pattern, const std::vector<int>& others,
                       BigInteger extras, const std::function<std::string(const BigInteger& digits)>& text) {
  constexpr int kLargestSubset = 4;
  const Puzzle& pz = ctx.puzzle;
  for (int k = std::max(2, BigPopCount(extras)); k <= kLargestSubset; ++k) {
    // Choose k - 1 of the others, in increasing order.
    std::vector<int> chosen;
    bool done = false;
    auto pick = [&](auto& self, std::size_t from, BigInteger digits) -> void {
      if (done || BigPopCount(digits) > k) return;
      if (static_cast<int>(chosen.size()) == k - 1) {
        if (BigPopCount(digits) != k) return;
        std::vector<UniquenessElimination> eliminations;
        for (int cell : others) {
          if (std::find(chosen.begin(), chosen.end(), cell) != chosen.end()) continue;
          ForEachBit(BigAnd(pz.cellCands[cell], digits), [&](int d) { eliminations.push_back({cell, d}); });
        }
        if (eliminations.empty()) return;
        std::vector<int> causes = pattern;
        causes.insert(causes.end(), chosen.begin(), chosen.end());
        ApplyUniquenessFind(ctx, text(digits), causes, eliminations, {static_cast<int>(pattern.size()), 30 + k});
        done = true;
        return;
      }
      for (std::size_t i = from; i < others.size(); ++i) {
        chosen.push_back(others[i]);
        self(self, i + 1, BigOr(digits, pz.cellCands[others[i]]));
        chosen.pop_back();
      }
    };
    pick(pick, 0, extras);
    if (done) return true;
  }
  return false;
}

}  // namespace quillion
