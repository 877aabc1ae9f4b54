#include "search/grid_search.h"

#include <algorithm>

namespace quillion {

namespace {

// A 9x9 search makes thousands of guesses a millisecond: the budget gives
// up on a 9x9 grid after a few milliseconds (the hardest known puzzles take
// a few hundred guesses), and shrinks with the cells of a larger grid, whose
// guesses cost more.
constexpr long kBudgetCellGuesses = 2'000'000;

// The band search knows the boxes of 9x9 and the houses of the geometry
// alone: irregular regions and extra regions (the puzzle's data) go to the
// cell search.
bool IsNineByNine(const Geometry& g) {
  return g.boxRows == 3 && g.boxCols == 3 && !g.HasRegions() && g.extraRegions.Empty();
}

}  // namespace

long GridSearch::DefaultBudget(const Geometry& shape) {
  return std::max(50L, kBudgetCellGuesses / std::max(1, shape.cellCount));
}

bool GridSearch::Searches(const Geometry& shape) { return CellSearch::Fits(shape); }

SearchAnswer GridSearch::Run(const Geometry& shape, const RuleSet& variants, const SearchQuestion& question) {
  if (IsNineByNine(shape)) {
    bands_.SetRules(variants);
    return bands_.Run(question);
  }
  if (!CellSearch::Fits(shape)) {
    SearchAnswer answer;
    answer.gaveUp = true;
    return answer;
  }
  cells_.SetRules(shape, variants);
  return cells_.Run(question);
}

SearchResult GridSearch::Count(const Puzzle& p, long guessBudget) {
  SearchQuestion question;
  question.givens = p.grid;
  question.candidates = p.cellCands;
  question.limit = 2;
  question.budget = guessBudget;
  SearchAnswer answer = Run(p, p.rules, question);
  const SolutionCount count = CountOf(answer);
  if (count != SolutionCount::One) return {count, {}};
  return {count, std::move(answer.first)};
}

SolutionCount CountOf(const SearchAnswer& answer) {
  if (answer.solutions >= 2) return SolutionCount::Several;
  if (answer.gaveUp) return SolutionCount::Unknown;
  return answer.solutions == 0 ? SolutionCount::None : SolutionCount::One;
}

}  // namespace quillion
