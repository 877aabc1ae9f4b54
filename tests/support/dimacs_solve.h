// Independent truth for the formula tests, written apart from the core: DIMACS
// text solved with the CaDiCaL library, and the grid of a model. (The rules of
// a full grid are checked by KeepsRules, support/reference_solver.h.)
#pragma once

#include <optional>
#include <string_view>
#include <vector>

namespace quillion::testing {

// Solves a DIMACS text with the CaDiCaL library. Returns nothing when it is
// unsatisfiable, else the model's true variables. A variable that occurs in
// no clause, or only negated, is reported false.
std::optional<std::vector<bool>> SolveDimacs(std::string_view dimacs);

// The grid of a model of the Sudoku encoding (variable N*(r*N + c) + d):
// per cell the one true digit, 0 when none or several are true.
std::vector<int> GridOfModel(const std::vector<bool>& model, int gridSize);

}  // namespace quillion::testing
