// What one step of the rater changed in a position: the digits it placed and
// the candidates it struck, so that the step can be applied to the position
// it was found for (Apply hint) and its digits named.
#pragma once

#include <vector>

#include "model/puzzle.h"
#include "search/search_question.h"  // CellDigit

namespace quillion {

struct StepChange {
  std::vector<CellDigit> placed;
  std::vector<CellDigit> eliminated;  // candidates of cells empty before and after

  bool Empty() const { return placed.empty() && eliminated.empty(); }
};

// The change from before to after, two positions of one grid shape; or from
// the grid and cell candidates of before.
StepChange ChangeBetween(const Puzzle& before, const Puzzle& after);
StepChange ChangeBetween(const std::vector<std::uint16_t>& grid, const std::vector<BigInteger>& candidates,
                         const Puzzle& after);

// Places the digits and strikes the candidates of change in puzzle, through
// PlaceDigit and EliminateCandidate, so that every view stays in step; a
// cell already filled or a candidate already gone is passed over.
void ApplyChange(Puzzle& puzzle, const StepChange& change);

}  // namespace quillion
