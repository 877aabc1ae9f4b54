// A grid from the SAT solver in this process, for rule sets where the random
// search gives up: the formula of the empty grid, solved under one random
// choice that every grid can be brought to by relabelling its digits, so
// that it loses no grid: the first row in random order (where the rules let
// the digits be relabelled at will), or the top-left cell a random digit
// (where every relation wraps round, as NC+'s: it holds on when every digit
// moves on by the same step). Under a relation that does not wrap round the
// top-left digit is a guess: refuted, the formula is solved without it. A
// grid exists exactly when the solver finds one. The grids depend on the
// solver's own order of search and are far from uniformly distributed.
#pragma once

#include <cstdint>
#include <functional>
#include <vector>

#include "generate/grid_random.h"
#include "model/puzzle.h"

namespace quillion {

// The largest grid side given to the solver: an empty 36x36 grid has some
// 3 million clauses and takes seconds; 49x49 takes 1.5 GB and tens of seconds.
inline constexpr int kMaxSatGridSize = 36;

// The solver's effort limit in conflicts: enough to prove that 9x9 grids
// under SudokuW and NC+ do not exist (some 20,000), and some seconds on the
// rule sets that make the empty grid hard (12x12 under SudokuP and NC+ runs
// for minutes without an answer). A count, not a time, so that the outcome
// is the same on every machine. The largest formulas spend it in 5 to 25 s
// (25x25 and 36x36 grids under SudokuP or SudokuW, on a 2-core machine).
inline constexpr int kSatGridConflicts = 25'000;

enum class SatGridOutcome { Found, None, GaveUp, Stopped };

// For R x C boxes (or the regions in their place) under the rules in force;
// grid gets the grid when found. GaveUp: maxConflicts came before an answer.
SatGridOutcome SatGrid(int boxRows, int boxCols, RuleSet rules, GridRandom& random, const std::function<bool()>& stop,
                       std::vector<std::uint16_t>& grid, int maxConflicts = kSatGridConflicts,
                       const RegionLayout& regions = {}, const ExtraRegions& extra = {});

}  // namespace quillion
