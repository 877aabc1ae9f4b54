// The check of a solution that a search or a solver hands back, before a
// line believes it: a full grid of the puzzle's shape that keeps the rules
// in force and every given.
#pragma once

#include <cstdint>
#include <span>

#include "model/puzzle.h"

namespace quillion {

// Whether grid solves the givens on the puzzle's shape under its rules: full,
// every rule in force kept, every given (a nonzero cell of givens) in place.
bool SolvesGivens(const Puzzle& shape, std::span<const std::uint16_t> givens, std::span<const std::uint16_t> grid);

}  // namespace quillion
