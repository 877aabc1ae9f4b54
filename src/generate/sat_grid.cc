#include "generate/sat_grid.h"

#include "cnf/cnf_encoder.h"
#include "search/embedded_solver.h"

namespace quillion {

SatGridOutcome SatGrid(int boxRows, int boxCols, RuleSet rules, GridRandom& random, const std::function<bool()>& stop,
                       std::vector<std::uint16_t>& grid, int maxConflicts, const RegionLayout& regions,
                       const ExtraRegions& extra) {
  Puzzle empty;
  empty.Resize(boxRows, boxCols);
  empty.SetRegions(regions);
  empty.SetExtraRegions(extra);
  empty.rules = rules;
  empty.RebuildCandidates();
  const RuleSet inEffect = empty.RulesInEffect();
  bool everyRelationWraps = true;
  ForEachRule(inEffect, [&](const RuleSpec& rule) {
    if (rule.form == RuleForm::Relation && !rule.relation.wrapRound) everyRelationWraps = false;
  });
  const int n = empty.gridSize;
  bool stopped = false;
  const auto askStop = [&] {
    stopped = stop && stop();
    return stopped;
  };
  EmbeddedSolver solver;
  solver.Load(empty, false, AtMostOneForm::Pairwise, askStop);
  const bool relabelAtWill = MovesKeeping(inEffect).Has(GridMove::Relabel);
  if (!relabelAtWill) {
    solver.Assume(VarNumber(n, 0, 0, random.Below(n) + 1));
  } else {
    std::vector<int> digits(static_cast<std::size_t>(n));
    for (int d = 0; d < n; ++d) digits[d] = d + 1;
    random.Shuffle(digits.data(), n);
    for (int c = 0; c < n; ++c) solver.Assume(VarNumber(n, 0, c, digits[c]));
  }
  solver.LimitConflicts(maxConflicts);
  EmbeddedSolver::Result result = solver.Solve(askStop);
  if (result == EmbeddedSolver::Result::Unsatisfiable && !relabelAtWill && !everyRelationWraps) {
    // The top-left digit was a guess that no relabelling backs: the formula
    // itself decides.
    solver.LimitConflicts(maxConflicts);
    result = solver.Solve(askStop);
  }
  switch (result) {
    case EmbeddedSolver::Result::Unsatisfiable:
      return SatGridOutcome::None;
    case EmbeddedSolver::Result::Stopped:
      return stopped ? SatGridOutcome::Stopped : SatGridOutcome::GaveUp;
    case EmbeddedSolver::Result::Satisfiable:
      break;
  }
  grid.assign(static_cast<std::size_t>(n) * n, 0);
  for (int r = 0; r < n; ++r) {
    for (int c = 0; c < n; ++c) {
      for (int d = 1; d <= n; ++d) {
        if (solver.Value(VarNumber(n, r, c, d))) {
          grid[static_cast<std::size_t>(r) * n + c] = static_cast<std::uint16_t>(d);
          break;
        }
      }
    }
  }
  return SatGridOutcome::Found;
}

}  // namespace quillion
