// The SAT reduction's question asked cell by cell, logic first: along a
// greedy thinning of full grids by symmetry orbits, under several rule sets,
// every verdict of AskRemoval against the reference solver, with both the
// techniques and the SAT solver deciding some; and a stop that ends it. (The
// reductions of 16x16 grids asked so are in reduce_truth_test.cc.)
#include "generate/reduce_logic.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <numeric>
#include <random>

#include "generate/symmetry.h"
#include "support/reference_solver.h"
#include "support/solver_fixtures.h"

namespace quillion {
namespace {

using testing::Grid;
using testing::RuleCase;
using Verdict = UniquenessOracle::Verdict;

// One run of the thinning. The seed fixes both the full grid and the order in which its cells are
// tried, so a failing case can be repeated.
struct ThinningCase {
  RuleCase rules;
  int code;  // symmetry code of the orbits removed
  unsigned seed;
};

std::vector<std::uint16_t> Cells(const Grid& grid) { return {grid.begin(), grid.end()}; }

TEST(ReduceLogicTest, VerdictsAlongAThinningAgreeWithTheReferenceSolver) {
  RuleCase knight;
  knight.antiKnight = true;
  RuleCase nonconsecutive;
  nonconsecutive.nonconsecutive = true;
  const ThinningCase cases[] = {
      {{3, 3}, 0, 1},
      {{3, 3}, 4, 2},
      {{3, 3, true}, 0, 3},
      {{2, 3, false, true}, 1, 4},
      {{3, 3, false, false, true}, 8, 6},
      {{3, 3, false, false, false, true}, 0, 7},
      {knight, 0, 8},
      {nonconsecutive, 0, 9},
  };
  for (const ThinningCase& c : cases) {
    SCOPED_TRACE(c.rules.Name() + " code " + std::to_string(c.code));
    // One generator feeds the grid and then the shuffle, so an extra draw between them changes the
    // thinning of each case.
    std::mt19937 rng(c.seed);
    const std::optional<Grid> full = testing::RandomGrid(c.rules, rng);
    ASSERT_TRUE(full);
    const int n = c.rules.GridSize();
    testing::Bench b(c.rules.boxRows, c.rules.boxCols);
    b.SetRules(c.rules);
    Puzzle& puzzle = b.wb.puzzle;
    puzzle.grid = Cells(*full);
    puzzle.RebuildCandidates();
    UniquenessOracle oracle;
    oracle.Start(puzzle, puzzle.grid);
    std::vector<int> order(static_cast<std::size_t>(n) * n);
    std::iota(order.begin(), order.end(), 0);
    std::shuffle(order.begin(), order.end(), rng);
    // The last grid found unique, from which each question starts. The full grid stays its only
    // solution throughout.
    std::vector<std::uint16_t> accepted = puzzle.grid;
    int unique = 0, another = 0, byLogic = 0, bySolver = 0;
    for (int cell : order) {
      // An earlier accepted orbit has emptied this cell. Under code 4 on a 9x9 grid, removing cell
      // 0 empties cell 80 too, so 80 is passed over when its turn comes.
      if (accepted[cell] == 0) continue;
      // Puts back the digits of a refused orbit, which are still missing from the puzzle after the
      // round before.
      puzzle.grid = accepted;
      ClearOrbit(puzzle.grid, n, c.code, cell);
      const Grid asked(puzzle.grid.begin(), puzzle.grid.end());
      // Two solutions are enough to tell. There is never none, since the full grid solves whatever
      // is left of it.
      const bool isUnique = testing::Solutions(c.rules, asked, 2).size() == 1;
      const RemovalAnswer answer = AskRemoval(puzzle, accepted, Cells(*full), oracle, b.wb.Poller(), {});
      ASSERT_NE(answer.verdict, Verdict::Failed) << answer.message;
      ASSERT_EQ(answer.verdict, isUnique ? Verdict::Unique : Verdict::Another) << "cell " << cell;
      (isUnique ? unique : another) += 1;
      (answer.clauses == 0 ? byLogic : bySolver) += 1;
      if (isUnique) accepted = puzzle.grid;
    }
    oracle.End();
    // Without these counts the case could pass with a single kind of verdict, or with one of the
    // two ways of deciding never used.
    EXPECT_GT(unique, 0);
    EXPECT_GT(another, 0);
    EXPECT_GT(byLogic, 0);
    EXPECT_GT(bySolver, 0) << "no case came to the SAT solver";
  }
}

TEST(ReduceLogicTest, AStopEndsTheQuestion) {
  std::mt19937 rng(11);
  const Grid full = *testing::RandomGrid({}, rng);
  testing::Bench b(3, 3);
  Puzzle& puzzle = b.wb.puzzle;
  puzzle.grid = Cells(full);
  puzzle.RebuildCandidates();
  UniquenessOracle oracle;
  oracle.Start(puzzle, puzzle.grid);
  const std::vector<std::uint16_t> accepted = puzzle.grid;
  // Empties rows 0 to 4 and the first five cells of row 5 (50 = 5 * 9 + 5), leaving 31 givens.
  std::fill(puzzle.grid.begin(), puzzle.grid.begin() + 50, 0);
  const bool isUnique = testing::Solutions({}, Grid(puzzle.grid.begin(), puzzle.grid.end()), 2).size() == 1;
  // The flag is up before the question is put, so the result does not hang on timing.
  b.wb.stopRequested = true;
  EXPECT_EQ(AskRemoval(puzzle, accepted, accepted, oracle, b.wb.Poller(), [] { return true; }).verdict,
            Verdict::Stopped);
  // The same question again, on the same oracle and without another Start: a stopped question must
  // not spoil the next verdict.
  b.wb.stopRequested = false;
  EXPECT_EQ(AskRemoval(puzzle, accepted, accepted, oracle, b.wb.Poller(), {}).verdict,
            isUnique ? Verdict::Unique : Verdict::Another);
  oracle.End();
}

}  // namespace
}  // namespace quillion
