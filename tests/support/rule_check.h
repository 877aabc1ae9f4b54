// Independent truth for the SAT tests, written apart from the core: a checker
// of every Sudoku rule on a full grid, and a solve of DIMACS text with the
// CaDiCaL library.
#pragma once

#include <optional>
#include <string_view>
#include <vector>

namespace quillion::testing {

struct Rules {
  int boxRows = 3, boxCols = 3;
  bool x = false, p = false, w = false, nc = false;
};

// True when grid (row-major, N*N digits 1..N) is full and obeys the classic
// rules and every variant switched on in rules.
bool GridFollowsRules(const std::vector<int>& grid, const Rules& rules);

// Solves a DIMACS text with the CaDiCaL library. Returns nothing when it is
// unsatisfiable, else the model's true variables. A variable that occurs in
// no clause, or only negated, is reported false.
std::optional<std::vector<bool>> SolveDimacs(std::string_view dimacs);

// The grid of a model of the Sudoku encoding (variable N*(r*N + c) + d):
// per cell the one true digit, 0 when none or several are true.
std::vector<int> GridOfModel(const std::vector<bool>& model, int gridSize);

}  // namespace quillion::testing
