// The search of a puzzle's solutions in this process: it counts the grids
// that a puzzle's formula admits, up to two, so that a formula with no
// solution or exactly one needs no SAT solving at all, and it answers the
// reduction's questions on grids small enough.
//
// It takes what the formula takes: per cell its digit, or its remaining
// candidates; every digit once in each house of the rules in force
// (model/houses.h); with NC+ no digit beside its successor (N's successor
// is 1). A 9x9 grid of 3x3 boxes goes to the search by bands
// (band_search.h), any other grid up to 64x64 to the search by cells
// (cell_search.h); larger grids are not searched.
//
// It gives up (Unknown) after a budget of guesses, and on grids above 64x64.
#pragma once

#include <cstdint>
#include <vector>

#include "model/puzzle.h"
#include "search/band_search.h"
#include "search/cell_search.h"
#include "search/search_question.h"

namespace quillion {

enum class SolutionCount { None, One, Several, Unknown };

struct SearchResult {
  SolutionCount count = SolutionCount::Unknown;
  std::vector<std::uint16_t> solution;  // One: the grid, row-major, digits 1..N; otherwise empty
};

class GridSearch {
 public:
  // The puzzle's formula: its digits, and the candidates of its empty cells.
  SearchResult Count(const Puzzle& puzzle, long guessBudget);

  // The question on a grid of this shape under these rules.
  SearchAnswer Run(const Geometry& shape, const RuleSet& variants, const SearchQuestion& question);

  // Whether grids of this shape are searched at all.
  static bool Searches(const Geometry& shape);

  // The budget that keeps a search that gives up to a few milliseconds.
  static long DefaultBudget(const Geometry& shape);

 private:
  BandSearch bands_;
  CellSearch cells_;
};

// The count of an answer to a question with a limit of two.
SolutionCount CountOf(const SearchAnswer& answer);

}  // namespace quillion
