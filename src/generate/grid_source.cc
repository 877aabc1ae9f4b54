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
std::string ShapeAndRules(int boxRows, int boxCols, const Variants& v) {
  std::vector<std::string> names;
  if (v.x) names.emplace_back("SudokuX");
  if (v.p) names.emplace_back("SudokuP");
  if (v.w) names.emplace_back("SudokuW");
  if (v.nc) names.emplace_back("NC+");
  std::string text = std::to_string(boxRows) + "x" + std::to_string(boxCols) + " boxes";
  for (std::size_t i = 0; i < names.size(); ++i) {
    text += i == 0 ? " with " : i + 1 == names.size() ? " and " : ", ";
    text += names[i];
  }
  return text;
}

}  // namespace

std::uint64_t ClassicMoves(int boxRows, int boxCols) {
  return 2ull * static_cast<std::uint64_t>(boxRows * boxCols) * static_cast<std::uint64_t>(boxRows + boxCols);
}

GridSourceResult MakeRandomGrid(int boxRows, int boxCols, const Variants& variants, std::uint64_t seed,
                                const std::function<bool()>& stop) {
  Variants rules = variants;
  rules.w = variants.w && boxRows == boxCols && boxRows >= 2;
  GridRandom random(seed);
  GridSourceResult result;
  if (!rules.x && !rules.p && !rules.w && !rules.nc) {
    result.grid = ColouringGrid(boxRows, boxCols, random);
    GridMoves moves(boxRows, boxCols, result.grid);
    for (std::uint64_t i = ClassicMoves(boxRows, boxCols); i > 0; --i) moves.Move(random);
    result.outcome = GridSourceOutcome::Made;
  } else {
    // The search first, for its randomness; where it gives up, the SAT
    // solver settles whether a grid exists, on grids small enough for it.
    const int n = boxRows * boxCols;
    const bool satAfter = n <= kMaxSatGridSize;
    RandomFill search(boxRows, boxCols, rules);
    FillResult found = search.Fill(random, satAfter ? kSearchEffortBeforeSat : kGridSearchEffort, stop);
    FillOutcome outcome = found.outcome;
    if (outcome == FillOutcome::GaveUp && satAfter) {
      switch (SatGrid(boxRows, boxCols, rules, random, stop, found.grid)) {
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
        result.reason = "no grid exists for " + ShapeAndRules(boxRows, boxCols, rules);
        return result;
      case FillOutcome::GaveUp:
        result.outcome = GridSourceOutcome::GaveUp;
        result.reason = "no grid found for " + ShapeAndRules(boxRows, boxCols, rules) +
                        " within the search's effort limit; there may be none";
        return result;
      case FillOutcome::Stopped:
        result.outcome = GridSourceOutcome::Stopped;
        return result;
    }
  }

  Puzzle check;
  check.Resize(boxRows, boxCols);
  check.variants = rules;
  check.grid = result.grid;
  if (GridErrors(check) != 0) {
    result.outcome = GridSourceOutcome::GaveUp;
    result.grid.clear();
    result.reason =
        "the grid made for " + ShapeAndRules(boxRows, boxCols, rules) + " breaks a rule: a fault of the program";
  }
  return result;
}

}  // namespace quillion
