// The grid source of batch work and puzzle generation: a random full grid of
// any box size under any rules in force, a function of the seed alone.
//
//   classic rules:  ColouringGrid (generate/colouring_grid.h), then
//                   2*N*(R+C) random GridMoves (generate/grid_moves.h)
//   any rule, or irregular regions:
//                   RandomFill (generate/random_fill.h), within an effort
//                   limit; a search of every possibility proves that no
//                   grid exists. Where it gives up on a grid of at most
//                   36x36, SatGrid (generate/sat_grid.h) decides, within
//                   its own effort limit in conflicts.
//
// Both limits count work, not time, so the outcome too is a function of the
// seed alone. A core API: one grid for a seed, a shape and the rules.
//
// Every grid is checked against the rules in force (GridErrors) before it is
// given. The window's Random Grid keeps its own local search.
#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "model/puzzle.h"

namespace quillion {

enum class GridSourceOutcome {
  Made,     // grid holds a valid grid
  NoGrid,   // the rules allow no grid of this size
  GaveUp,   // the effort limit came before a grid or a proof
  Stopped,  // stop() said so
};

struct GridSourceResult {
  GridSourceOutcome outcome = GridSourceOutcome::GaveUp;
  std::vector<std::uint16_t> grid;  // Made: row-major, digits 1..N
  std::string reason;               // NoGrid, GaveUp: why no grid came, one line
};

// The search's effort limits in assignments and eliminations (some ten
// million a second): about ten seconds where nothing comes after it, about
// one second before the SAT solver takes over.
inline constexpr std::uint64_t kGridSearchEffort = 100'000'000;
inline constexpr std::uint64_t kSearchEffortBeforeSat = 10'000'000;

// A random grid for boxes of R rows and C columns under the rules (those
// that take effect with the shape: W only with square boxes of side 2 or
// more), with the irregular regions of the layout in place of the boxes
// when it has them. stop, when given, is asked now and then during a search.
GridSourceResult MakeRandomGrid(int boxRows, int boxCols, RuleSet rules, std::uint64_t seed,
                                const std::function<bool()>& stop = {}, const RegionLayout& regions = {},
                                const ExtraRegions& extra = {});

// Random moves that a classic grid of R x C boxes gets after its
// construction: enough to reach every row pair of a band and every column
// pair of a stack a few times.
std::uint64_t ClassicMoves(int boxRows, int boxCols);

}  // namespace quillion
