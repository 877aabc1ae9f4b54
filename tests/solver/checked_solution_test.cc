// The check a solution passes before a batch line believes it: the grid
// must be full, keep every rule in force and every given.
#include "search/checked_solution.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "solver_test_support.h"

namespace quillion {
namespace {

std::vector<std::uint16_t> Cells(const std::string& text) {
  std::vector<std::uint16_t> cells;
  for (char ch : text) cells.push_back(ch == '.' ? 0 : static_cast<std::uint16_t>(ch - '0'));
  return cells;
}

// kUniqueSolution with two of its cells traded.
std::string Traded(std::string grid, int a, int b) {
  std::swap(grid[a], grid[b]);
  return grid;
}

TEST(CheckedSolution, TakesOnlyAFullGridOfTheRulesAndGivens) {
  Puzzle shape;
  shape.Resize(3, 3);
  const std::vector<std::uint16_t> givens = Cells(kUniquePuzzle);
  const struct {
    std::string grid;
    bool solves;
  } cases[] = {
      {kUniqueSolution, true},
      {Traded(kUniqueSolution, 0, 2), false},                     // one row and box, empty cells: two columns break
      {Traded(kUniqueSolution, 0, 72), false},                    // one column: two rows and boxes break, and a given
      {std::string(kUniqueSolution).replace(80, 1, "."), false},  // not full
  };
  for (const auto& c : cases) EXPECT_EQ(SolvesGivens(shape, givens, Cells(c.grid)), c.solves) << c.grid;

  // A solution of the classic rules that does not keep a given.
  std::vector<std::uint16_t> otherGivens = givens;
  otherGivens[1] = static_cast<std::uint16_t>(otherGivens[1] % 9 + 1);
  EXPECT_FALSE(SolvesGivens(shape, otherGivens, Cells(kUniqueSolution)));
  // Under X the same grid breaks a diagonal.
  shape.rules.Set(Rule::X, true);
  EXPECT_FALSE(SolvesGivens(shape, givens, Cells(kUniqueSolution)));
}

}  // namespace
}  // namespace quillion
