#include "grade/search_measure.h"

#include <algorithm>

#include "deduce/house_graph.h"
#include "deduce/nested_refutation.h"
#include "deduce/singles_propagation.h"
#include "deduce/units.h"
#include "grade/rating_scale.h"

namespace quillion {

namespace {

// A refutation by singles alone is what a contradiction forcing chain finds.
constexpr int kDepthOneBase = rating::kForcingContradictionBase;
constexpr int kDepthOneMost = rating::kForcingMost;
constexpr int kDepthTwoBase = rating::kNestedBase;
constexpr int kDepthTwoMost = rating::kNestedMost;
constexpr int kGuess = 100;

std::string Assumption(int cell, int d, int n) {
  return CellName({cell / n, cell % n}) + " = " + std::to_string(d + 1);
}

std::string Elimination(int cell, int d, int n) {
  return CellName({cell / n, cell % n}) + " <> " + std::to_string(d + 1);
}

SearchStep Guess(const Puzzle& pz, const std::vector<std::uint16_t>& solution) {
  const int cell = CellsByCandidates(pz).front();
  const int d = solution[cell] - 1;
  return {kGuess, cell, d, true, "search (guess): " + Assumption(cell, d, pz.gridSize) + ", the solution's digit"};
}

}  // namespace

SearchStep FindSearchStep(const Puzzle& pz, const std::vector<std::uint16_t>& solution,
                          const std::function<bool()>& expired) {
  const int n = pz.gridSize;
  const HouseGraph& houses = HousesInForce(pz);
  const std::vector<int> cells = CellsByCandidates(pz);
  Puzzle trial;

  // Depth 1: the shortest refutation by singles.
  int bestCell = -1, bestDigit = -1, bestNodes = 0;
  for (int cell : cells) {
    if (expired()) return Guess(pz, solution);
    for (int d = 0; d < n; ++d) {
      if (!BigTest(pz.cellCands[cell], d) || d == solution[cell] - 1) continue;
      const SinglesRun singles = AssumeAndPropagate(pz, houses, cell, d, trial);
      if (!singles.contradiction) continue;
      // The assumption, its placements and the contradiction.
      const int nodes = singles.placed + 2;
      if (bestCell < 0 || nodes < bestNodes) bestCell = cell, bestDigit = d, bestNodes = nodes;
    }
  }
  if (bestCell >= 0) {
    return {std::min(kDepthOneMost, kDepthOneBase + LengthBonus(bestNodes)), bestCell, bestDigit, false,
            "search: " + Assumption(bestCell, bestDigit, n) + " leads to a contradiction after " +
                std::to_string(bestNodes - 2) + " singles: " + Elimination(bestCell, bestDigit, n)};
  }

  // Depth 2: the first candidate that falls with nested refutations.
  for (int cell : cells) {
    for (int d = 0; d < n; ++d) {
      if (expired()) return Guess(pz, solution);
      if (!BigTest(pz.cellCands[cell], d) || d == solution[cell] - 1) continue;
      AssumeAndPropagate(pz, houses, cell, d, trial);
      int refutations = 0;
      if (!FailsWithNestedRefutations(trial, houses, expired, refutations)) continue;
      return {std::min(kDepthTwoMost, kDepthTwoBase + refutations - 1), cell, d, false,
              "search (nested): " + Assumption(cell, d, n) + " leads to a contradiction after " +
                  std::to_string(refutations) + " inner refutations: " + Elimination(cell, d, n)};
    }
  }
  return Guess(pz, solution);
}

void ApplySearchStep(Puzzle& pz, const SearchStep& step) {
  const int r = step.cell / pz.gridSize, c = step.cell % pz.gridSize;
  if (step.guess) {
    pz.PlaceDigit(r, c, step.d);
  } else {
    pz.EliminateCandidate(r, c, step.d);
  }
}

}  // namespace quillion
