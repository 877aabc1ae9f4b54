// Two solutions of a puzzle, or proof of one or none (search/solution_pair.h),
// judged by the reference checker: by the search on a grid it takes, and on
// a 81x81 grid, which it does not search, by the compact formula's first
// model and a second one that differs from it.
#include "search/solution_pair.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "support/reference_solver.h"

namespace quillion {
namespace {

using testing::Grid;

// The pattern grid of box x box boxes with the cells of the rows listed
// emptied: two rows of one band can trade their digits column by column,
// so emptying them leaves two solutions at least.
Grid PatternGrid(int box, const std::vector<int>& emptyRows = {}) {
  const int n = box * box;
  Grid grid(static_cast<std::size_t>(n) * n);
  for (int r = 0; r < n; ++r) {
    const bool empty = std::find(emptyRows.begin(), emptyRows.end(), r) != emptyRows.end();
    for (int c = 0; c < n; ++c) grid[r * n + c] = empty ? 0 : ((r % box) * box + r / box + c) % n + 1;
  }
  return grid;
}

Puzzle PuzzleOf(int box, const Grid& grid) {
  Puzzle p;
  p.Resize(box, box);
  for (std::size_t i = 0; i < grid.size(); ++i) p.grid[i] = static_cast<std::uint16_t>(grid[i]);
  p.RebuildCandidates();
  return p;
}

Grid GridOf(const std::vector<std::uint16_t>& cells) { return Grid(cells.begin(), cells.end()); }

struct PairCase {
  const char* name;
  int box;
  Grid puzzle;
  SolutionCount count;
};

class SolutionPairTest : public ::testing::TestWithParam<PairCase> {};

// The count the puzzle calls for, and every grid that comes back a solution
// of the puzzle by the reference check; two of them differ.
TEST_P(SolutionPairTest, CountAndCheckedSolutions) {
  const PairCase& c = GetParam();
  const testing::RuleCase rules{c.box, c.box};
  const Puzzle p = PuzzleOf(c.box, c.puzzle);
  EmbeddedSolver solver;
  const SolutionPair pair = FindTwoSolutions(p, solver, {});
  EXPECT_EQ(pair.count, c.count);
  if (c.count == SolutionCount::None) return;
  EXPECT_TRUE(testing::SolvesPuzzle(rules, c.puzzle, GridOf(pair.first)));
  if (c.count == SolutionCount::One) {
    EXPECT_EQ(GridOf(pair.first), PatternGrid(c.box));
  }
  if (!pair.second.empty()) {
    EXPECT_TRUE(testing::SolvesPuzzle(rules, c.puzzle, GridOf(pair.second)));
    EXPECT_NE(pair.second, pair.first);
  }
}

// The 81x81 grid is beyond the search: its second solution comes from the
// SAT solver with the first blocked.
TEST(SolutionPair, LargeGridGetsASecondSolutionFromTheSolver) {
  const Puzzle p = PuzzleOf(9, PatternGrid(9, {0, 1}));
  EmbeddedSolver solver;
  const SolutionPair pair = FindTwoSolutions(p, solver, {});
  ASSERT_EQ(pair.count, SolutionCount::Several);
  ASSERT_FALSE(pair.second.empty());
  EXPECT_EQ(solver.BlockingClauses().size(), 1u);
}

// A stop before anything is found settles nothing.
TEST(SolutionPair, StopLeavesItUnknown) {
  const Puzzle p = PuzzleOf(9, PatternGrid(9, {0, 1}));
  EmbeddedSolver solver;
  EXPECT_EQ(FindTwoSolutions(p, solver, [] { return true; }).count, SolutionCount::Unknown);
}

// Two givens of a kind in the first row.
Grid Broken(Grid grid) {
  grid[2] = grid[1];
  return grid;
}

// The first cell of every row emptied: each is a naked single.
Grid FirstColumnEmpty(int box) {
  Grid grid = PatternGrid(box);
  for (int r = 0; r < box * box; ++r) grid[r * box * box] = 0;
  return grid;
}

INSTANTIATE_TEST_SUITE_P(Puzzles, SolutionPairTest,
                         ::testing::Values(PairCase{"Several36BySearch", 6, PatternGrid(6, {0, 1}),
                                                    SolutionCount::Several},
                                           PairCase{"One36BySearch", 6, FirstColumnEmpty(6), SolutionCount::One},
                                           PairCase{"Several81", 9, PatternGrid(9, {0, 1}), SolutionCount::Several},
                                           PairCase{"One81", 9, FirstColumnEmpty(9), SolutionCount::One},
                                           PairCase{"None81", 9, Broken(FirstColumnEmpty(9)), SolutionCount::None}),
                         [](const ::testing::TestParamInfo<PairCase>& c) { return std::string(c.param.name); });

}  // namespace
}  // namespace quillion
