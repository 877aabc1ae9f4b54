#include "generate/grid_source.h"

#include "generate/colouring_grid.h"
#include "generate/grid_moves.h"
#include "generate/grid_random.h"
#include "generate/random_fill.h"
#include "generate/sat_grid.h"
#include "model/tallies.h"

namespace quillion {

namespace {

// "3x3 boxes with SudokuX and NC+", "3x3 boxes": for the reasons.
std::string ShapeAndRules(int boxRows, int boxCols, RuleSet rules, bool regions) {
  const int n = boxRows * boxCols;
  std::string text = regions ? std::to_string(n) + "x" + std::to_string(n) + " regions"
                             : std::to_string(boxRows) + "x" + std::to_string(boxCols) + " boxes";
  if (!rules.Empty()) text += " with " + RuleTitles(rules, ", ", " and ");
  return text;
}

}  // namespace

std::uint64_t ClassicMoves(int boxRows, int boxCols) {
  return 2ull * static_cast<std::uint64_t>(boxRows * boxCols) * static_cast<std::uint64_t>(boxRows + boxCols);
}

GridSourceResult MakeRandomGrid(int boxRows, int boxCols, RuleSet asked, std::uint64_t seed,
                                const std::function<bool()>& stop, const RegionLayout& layout,
                                const ExtraRegions& extra) {
  const bool regions = layout.Size() == boxRows * boxCols;
  const RuleSet rules = InEffect(asked, boxRows, boxCols, regions);
  GridRandom random(seed);
  GridSourceResult result;
  // The colouring source knows the classic rules of boxes alone; any rule,
  // and irregular regions, go to the search.
  if (rules.Empty() && !regions) {
    result.grid = ColouringGrid(boxRows, boxCols, random);
    GridMoves moves(boxRows, boxCols, result.grid);
    for (std::uint64_t i = ClassicMoves(boxRows, boxCols); i > 0; --i) moves.Move(random);
    result.outcome = GridSourceOutcome::Made;
  } else {
    // The search first, for its randomness; where it gives up, the SAT
    // solver settles whether a grid exists, on grids small enough for it.
    const int n = boxRows * boxCols;
    const bool satAfter = n <= kMaxSatGridSize;
    RandomFill search(boxRows, boxCols, rules, layout, extra);
    FillResult found = search.Fill(random, satAfter ? kSearchEffortBeforeSat : kGridSearchEffort, stop);
    FillOutcome outcome = found.outcome;
    if (outcome == FillOutcome::GaveUp && satAfter) {
      switch (SatGrid(boxRows, boxCols, rules, random, stop, found.grid, kSatGridConflicts, layout, extra)) {
        case SatGridOutcome::Found:
          outcome = FillOutcome::Filled;
          break;
        case SatGridOutcome::None:
          outcome = FillOutcome::NoGrid;
          break;
        case SatGridOutcome::GaveUp:
          break;
        case SatGridOutcome::Stopped:
          outcome = FillOutcome::Stopped;
          break;
      }
    }
    switch (outcome) {
      case FillOutcome::Filled:
        result.outcome = GridSourceOutcome::Made;
        result.grid = std::move(found.grid);
        break;
      case FillOutcome::NoGrid:
        result.outcome = GridSourceOutcome::NoGrid;
        result.reason = "no grid exists for " + ShapeAndRules(boxRows, boxCols, rules, regions);
        return result;
      case FillOutcome::GaveUp:
        result.outcome = GridSourceOutcome::GaveUp;
        result.reason = "no grid found for " + ShapeAndRules(boxRows, boxCols, rules, regions) +
                        " within the search's effort limit; there may be none";
        return result;
      case FillOutcome::Stopped:
        result.outcome = GridSourceOutcome::Stopped;
        return result;
    }
  }

  Puzzle check;
  check.Resize(boxRows, boxCols);
  check.SetRegions(layout);
  check.SetExtraRegions(extra);
  check.rules = rules;
  check.grid = result.grid;
  if (GridErrors(check) != 0) {
    result.outcome = GridSourceOutcome::GaveUp;
    result.grid.clear();
    result.reason = "the grid made for " + ShapeAndRules(boxRows, boxCols, rules, regions) +
                    " breaks a rule: a fault of the program";
  }
  return result;
}

}  // namespace quillion
