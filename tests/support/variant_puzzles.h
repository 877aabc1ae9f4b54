// The rules and puzzles that the tests of several layers build alike: rule
// sets by box shape and variant letters, the 9x9 variant puzzles of
// tests/data/variant-puzzles-9x9.txt with their solutions, and the name of a
// rule set as a test parameter.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "support/reference_solver.h"

namespace quillion::testing {

// Box rows x columns with the variants named by letters: X, P, W, N (NC+),
// K (anti-knight), G (anti-king), C (nonconsecutive), R (the irregular
// regions of tests/data/regions/ for the size: six.txt, nine.txt or
// sixteen.txt), E (extra regions: squares of R x C cells one row and one
// column in from the top-left corner and, from 9x9, from the bottom-right
// corner).
RuleCase Rules(int rows, int cols, std::string_view variants = "");

// The rules of a line of variant-puzzles-9x9.txt: "x", "p", "w" or "nc".
RuleCase RulesOfVariant(std::string_view name);

struct VariantPuzzle {
  RuleCase rules;
  Grid givens;
  Grid solution;
  std::string name;  // "x 1...."
};

// The puzzles of variant-puzzles-9x9.txt with one solution, in file order.
std::vector<VariantPuzzle> UniqueVariantPuzzles();

// "3x3_X_NCp": the rule set as a test parameter's name.
std::string ParamName(const RuleCase& rules);

}  // namespace quillion::testing
