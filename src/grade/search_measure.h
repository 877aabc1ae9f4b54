// The search measure: the rater's step when no technique advances. It
// rates what a solver by hand would have to try.
//
//   depth 1  assume a candidate; the singles (full houses, hidden singles in
//            every house, naked singles) then lead to a contradiction (a
//            cell without candidates, or a digit without a place in a
//            house): the candidate goes. Of all such candidates the one
//            with the shortest refutation is taken; value 8.0 plus the
//            length bonus of the refutation (its placements and the
//            assumption and contradiction as nodes), at most 8.9.
//   depth 2  no candidate falls at depth 1: assume one, and inside that
//            assumption take out every candidate that falls at depth 1, with
//            the singles in between, until a contradiction: the candidate
//            goes. The first such candidate, cells of fewest candidates
//            first; value 9.0 plus 0.1 for every inner refutation after the
//            first, at most 9.9.
//   guess    nothing falls at depth 2 (or the time is up): the cell with the
//            fewest candidates gets the solution's digit; value 10.0.
//
// Only candidates that the solution rules out are tried: the true ones
// cannot lead to a contradiction.
#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "model/puzzle.h"

namespace quillion {

struct SearchStep {
  int value = 0;  // tenths
  int cell = -1;
  int d = -1;          // digit index
  bool guess = false;  // place d in the cell; otherwise eliminate it there
  std::string line;    // the log line
};

// The search step for the puzzle (unchanged) with a known solution (digits
// 1..N per cell). expired is asked now and then; once it says true, the
// step is a guess.
SearchStep FindSearchStep(const Puzzle& pz, const std::vector<std::uint16_t>& solution,
                          const std::function<bool()>& expired);

// Makes the step on the puzzle.
void ApplySearchStep(Puzzle& pz, const SearchStep& step);

}  // namespace quillion
