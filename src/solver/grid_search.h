// A plain search of a puzzle's solutions, for the solver in this process: it
// counts the grids that the puzzle's formula admits, up to two, so that a
// formula with no solution or exactly one needs no SAT solving at all.
//
// It takes what the formula takes: per cell its digit, or its remaining
// candidates; every digit once in each house of the rules in force
// (model/houses.h); with NC+ no digit beside its successor (N's successor
// is 1). It places naked and hidden singles, then tries the digits of a
// cell with the fewest candidates one by one.
//
// It gives up (Unknown) after a budget of guesses, and on grids above 64x64,
// whose candidates do not fit its 64-bit masks.
#pragma once

#include <cstdint>
#include <vector>

#include "model/puzzle.h"

namespace quillion {

enum class SolutionCount { None, One, Several, Unknown };

struct SearchResult {
  SolutionCount count = SolutionCount::Unknown;
  std::vector<std::uint16_t> solution;  // One: the grid, row-major, digits 1..N; otherwise empty
};

class GridSearch {
 public:
  SearchResult Count(const Puzzle& puzzle, long guessBudget);

  // The budget that keeps a search that gives up to a few milliseconds.
  static long DefaultBudget(const Puzzle& puzzle);

 private:
  using Mask = std::uint64_t;

  // One state of the search: per cell its candidates (one bit once placed).
  struct State {
    std::vector<Mask> cand;
    std::vector<std::uint8_t> placed;
    std::vector<Mask> housePlaced;  // per house the digits placed in it
    int open = 0;                   // cells not placed yet
  };

  void Prepare(const Puzzle& puzzle);
  bool Eliminate(State& s, int cell, Mask bits);
  bool Assign(State& s, int cell, Mask bit);
  bool Propagate(State& s);
  void Branch(std::size_t depth);

  // The shape and rules the tables below were made for.
  int boxRows_ = 0, boxCols_ = 0;
  Variants variants_;
  bool prepared_ = false;

  int n_ = 0;
  int cells_ = 0;
  Mask full_ = 0;
  bool fits_ = false;                             // every house lies inside the grid and N <= 64
  std::vector<int> houseCells_;                   // the houses, N cells each
  std::vector<int> peerStart_, peers_;            // per cell the other cells of its houses, each once
  std::vector<int> houseStart_, housesOf_;        // per cell its houses
  std::vector<int> neighbourStart_, neighbours_;  // per cell its orthogonal neighbours (NC+ only)

  std::vector<State> levels_;  // the state at every depth; their memory is kept between searches
  std::vector<int> queue_;     // cells left with one candidate, to be placed
  long budget_ = 0, guesses_ = 0;
  int found_ = 0;
  bool gaveUp_ = false;
  std::vector<std::uint16_t> first_;
};

}  // namespace quillion
