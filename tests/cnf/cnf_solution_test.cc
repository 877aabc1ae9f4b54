// The formula against independent truth: CaDiCaL (the library) solves it, and
// the solutions are the known ones, or obey every rule in force.
#include <gtest/gtest.h>

#include <fstream>
#include <random>
#include <string>

#include "cnf/cnf_encoder.h"
#include "support/dimacs_solve.h"
#include "support/paths.h"
#include "support/reference_solver.h"
#include "support/solver_fixtures.h"

namespace quillion {
namespace {

using testing::Bench;

std::string CellsText(const std::vector<int>& grid, int n) {
  std::string text;
  for (int v : grid)
    text +=
        n < 10 ? std::string(1, v == 0 ? '.' : static_cast<char>('0' + v)) : (v == 0 ? ". " : std::to_string(v) + " ");
  return text;
}

TEST(CnfSolutionTest, KnownPuzzlesGiveTheirSolutions) {
  std::ifstream in(testing::TestDataPath("9x9-solution-counts.txt"));
  ASSERT_TRUE(in) << "puzzle collection missing";
  int checked = 0;
  for (std::string line; std::getline(in, line);) {
    const std::string puzzle = line.substr(0, 81);
    const int count = std::stoi(line.substr(82));
    Bench b(3, 3);
    b.SetGrid(puzzle);
    const auto model = testing::SolveDimacs(CnfText(b.wb.puzzle));
    ASSERT_EQ(model.has_value(), count > 0) << puzzle;
    if (!model) {
      continue;
    }
    const std::vector<int> grid = testing::GridOfModel(*model, 9);
    EXPECT_TRUE(testing::KeepsRules({}, grid)) << puzzle;
    const std::vector<int> givens = testing::ParseCells(puzzle);
    for (int i = 0; i < 81; ++i) {
      if (givens[i] != 0) {
        EXPECT_EQ(grid[i], givens[i]) << puzzle;
      }
    }
    if (count == 1) {
      EXPECT_EQ(grid, testing::ParseCells(line.substr(84))) << puzzle;
    }
    ++checked;
  }
  EXPECT_GT(checked, 30);
}

struct VariantCase {
  int rows, cols;
  bool x, p, w, nc;
  int keepPercent = 25;  // of the solution's digits given (large random puzzles near half full are hard)
};

int Rand(std::mt19937& rng, int n) { return static_cast<int>(rng() % static_cast<unsigned>(n)); }

class CnfVariantTest : public ::testing::TestWithParam<VariantCase> {};

// A grid found for the empty puzzle obeys every rule; a puzzle made from it,
// with candidates pruned as a deduction could (never the solution's own),
// still has solutions, and each obeys every rule and keeps the givens.
TEST_P(CnfVariantTest, SolutionsObeyEveryRule) {
  const VariantCase& c = GetParam();
  const int n = c.rows * c.cols;
  const testing::RuleCase rules{c.rows, c.cols, c.x, c.p, c.w, c.nc};
  Bench b(c.rows, c.cols);
  b.SetVariants(c.x, c.p, c.w, c.nc);
  b.SetGrid(CellsText(std::vector<int>(n * n, 0), n));
  const auto first = testing::SolveDimacs(CnfText(b.wb.puzzle));
  ASSERT_TRUE(first.has_value());
  const std::vector<int> solution = testing::GridOfModel(*first, n);
  ASSERT_TRUE(testing::KeepsRules(rules, solution));

  std::mt19937 rng(11);
  for (int round = 0; round < 4; ++round) {
    std::vector<int> givens(n * n, 0);
    for (int i = 0; i < n * n; ++i) givens[i] = Rand(rng, 100) < c.keepPercent ? solution[i] : 0;
    b.SetGrid(CellsText(givens, n));
    for (int k = 0; k < n * n; ++k) {
      const int r = Rand(rng, n), col = Rand(rng, n), d = Rand(rng, n);
      if (d + 1 != solution[r * n + col]) b.wb.puzzle.EliminateCandidate(r, col, d);
    }
    const auto model = testing::SolveDimacs(CnfText(b.wb.puzzle));
    ASSERT_TRUE(model.has_value()) << "round " << round;
    const std::vector<int> grid = testing::GridOfModel(*model, n);
    EXPECT_TRUE(testing::KeepsRules(rules, grid)) << "round " << round;
    for (int i = 0; i < n * n; ++i) {
      if (givens[i] != 0) {
        EXPECT_EQ(grid[i], givens[i]);
      }
    }
  }
}

INSTANTIATE_TEST_SUITE_P(
    RuleSet, CnfVariantTest,
    ::testing::Values(VariantCase{3, 3, false, false, false, false}, VariantCase{3, 3, true, false, false, false},
                      VariantCase{3, 3, false, true, false, false}, VariantCase{3, 3, false, false, true, false},
                      VariantCase{3, 3, false, false, false, true}, VariantCase{3, 3, true, true, true, false},
                      VariantCase{3, 3, true, false, false, true}, VariantCase{2, 3, false, true, false, false},
                      VariantCase{3, 2, false, false, false, true}, VariantCase{4, 4, true, false, true, false},
                      VariantCase{4, 4, false, true, false, false}, VariantCase{5, 5, false, false, false, false, 50}));

}  // namespace
}  // namespace quillion
