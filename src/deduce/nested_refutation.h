// Refutations nested in an assumption: the step of the rater's search
// measure at depth 2 and of nested forcing chains.
//
// Inside an assumption (its singles placed), every candidate that falls to
// a refutation by singles alone (its own assumption runs into a cell
// without candidates or a house where a digit has no place) is taken out,
// with the singles in between, until the position inside runs into a
// contradiction itself: then the outer assumption is false.
#pragma once

#include <functional>
#include <vector>

#include "deduce/house_graph.h"
#include "deduce/singles_propagation.h"
#include "model/puzzle.h"

namespace quillion {

// The empty cells, those with the fewest candidates first (then in cell order).
std::vector<int> CellsByCandidates(const Puzzle& pz);

// Assumes d in the cell of a copy (trial) and places singles.
SinglesRun AssumeAndPropagate(const Puzzle& pz, const HouseGraph& houses, int cell, int d, Puzzle& trial);

// Inside the assumption (the puzzle `inside`, its singles placed), takes out
// every candidate that falls at depth 1, placing singles in between, until a
// contradiction (true) or nothing more falls. refutations counts the
// candidates taken out. Cells of fewest candidates are tried first; stop is
// asked once a cell, and a true answer ends the work (false).
bool FailsWithNestedRefutations(Puzzle& inside, const HouseGraph& houses, const std::function<bool()>& stop,
                                int& refutations);

}  // namespace quillion
